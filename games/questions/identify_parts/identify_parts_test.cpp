/*
 * Plays both find-the-part games through the app, from the list entry to the return to the list.
 * The tests ask the running game which part it wants and tap that one, so they don't depend on
 * which pictures come up or in what order. The full run checks the written and spoken question,
 * the praise and the skip list; the other test leaves in the middle of a question on a 4:3 screen
 * and listens for anything left running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/screen.h"
#include "games/questions/common/question_test_support.h"
#include "games/questions/identify_parts/identify_the_parts.h"

namespace Zentaly::Games::Questions {
namespace {

struct Entry {
  const char* gameName;
  bool places;  // the second component, with its own skip list
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const std::vector<std::string>& SkipList(bool places) {
  return places ? IdentifyTheParts2Handler::SkipList() : IdentifyThePartsHandler::SkipList();
}

class IdentifyPartsTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  IdentifyThePartsGame* Game() { return app().FindComponent<IdentifyThePartsGame>(); }
  // False when the game no longer exists as well as between questions, so it can be polled at any
  // time.
  bool Asked() { return Game() && Game()->asked(); }
  static bool Correct(const std::string& clip) {
    return clip == "amazing!_Nubo" || clip == "good answer!_Nubo" || clip == "good job!_Nubo";
  }
};

TEST_P(IdentifyPartsTest, FindsEveryAskedPartOfFourPicturesFromItsListEntry) {
  const Entry& e = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", e.gameName));
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->pictures(), IdentifyThePartsGame::GameRepeatCount);
  const auto& skip = SkipList(e.places);
  std::set<engine::Object*> seen;
  size_t mark = Played().size();
  int asked = 0;
  while (Game()->counter() < IdentifyThePartsGame::GameRepeatCount) {
    // The counter is part of the condition because the last picture ends without another question:
    // the wait then stops as the count reaches its limit, and the break below leaves the loop.
    ASSERT_TRUE(app().RunUntil([&] { return Asked() || Game()->counter() >= IdentifyThePartsGame::GameRepeatCount; }, 10));
    if (!Asked()) break;
    engine::Object* picture = Game()->picture();
    // insert reports true only the first time a picture turns up, so the view is checked once per
    // picture. Finished pictures get destroyed, so the stored addresses are for counting and must
    // not be followed.
    if (seen.insert(picture).second) {
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *picture)) << picture->name();
      if (seen.size() == 1) Screenshot(std::string("identify_parts_") + e.gameName);
    }
    engine::Object& part = *Game()->asked();
    // A copy, since the part is destroyed once it has been tapped and the messages below still use
    // its word.
    const std::string word = Lower(part.name());
    EXPECT_EQ(std::count(skip.begin(), skip.end(), part.name()), 0) << part.name() << " is never asked";
    EXPECT_EQ(Game()->question->text, "Find the " + word);
    EXPECT_TRUE(InOrder(PlayedSince(mark), {"find the_Nubo", word + "_Nubo"})) << word;
        if (asked == 0) {
      // Every other part of the picture is there to be tapped, and does nothing.
      for (engine::Object* other : picture->children()) {
        if (other == &part) continue;
        size_t before = Played().size();
        app().Tap(*other);
        app().StepSeconds(0.3f);
        EXPECT_EQ(Game()->asked(), &part) << "a tap on " << other->name();
        for (const auto& clip : PlayedSince(before))
          EXPECT_TRUE(!Correct(clip) && !IsWrongClip(clip)) << clip << " after a tap on " << other->name();
      }
    }
    // Moved up to just before the tap so the praise found belongs to this answer; it moves again
    // after the praise so that the next search begins at the next question.
    mark = Played().size();
    app().Tap(part);
    ASSERT_TRUE(app().RunUntil([&] { return !Asked(); }, 1)) << "a tap on the asked " << word;
    EXPECT_TRUE(app().RunUntil([&] {
      auto since = PlayedSince(mark);
      return std::any_of(since.begin(), since.end(), [&](const std::string& c) { return Correct(c); });
    }, 1));
    mark = Played().size();
    ++asked;
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(IdentifyThePartsGame::GameRepeatCount)) << "four distinct pictures";
  // At least two questions per picture on average, so 8 over four pictures.
  EXPECT_GE(asked, 2 * IdentifyThePartsGame::GameRepeatCount);
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, IdentifyPartsTest,
                         ::testing::Values(Entry{"IdentifyTheParts", false}, Entry{"IdentifyTheParts2", true}),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The first picture at 4:3 stays in view and clear of the back button; leaving in the
// middle of a question leaves nothing of the game running.
TEST_P(IdentifyPartsTest, BackMidQuestionAtFourThreeLeavesNothingRunning) {
  ASSERT_TRUE(OpenCategory("ReceptiveLanguage"));
  // Set before the game opens, so the game starts on a screen of 1440 / 1080 = 4:3.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(GetParam().gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Asked(); }, 10));
  EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *Game()->picture()));
  Screenshot(std::string("identify_parts_1440x1080_") + GetParam().gameName);
  app().StepSeconds(0.2f);
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  app().StepSeconds(6.0f);
  EXPECT_EQ(Game(), nullptr);
  // The question and praise clips all carry "_Nubo" in their names, so one search covers both.
  for (const auto& clip : PlayedSince(mark)) EXPECT_EQ(clip.find("_Nubo"), std::string::npos) << clip;
  // The size is held by the static Screen and not by the fixture, so it would carry over into
  // tests that run later.
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::Questions
