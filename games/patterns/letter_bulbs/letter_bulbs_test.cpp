/*
 * Plays the bulb game from its list entry to the victory and back, steering by what is on screen
 * and by the clips that were played. The fixture's helpers find options and sockets by letter and
 * pick the letter clips out of the sound record. Marks taken from the length of that record before
 * an action separate its sounds from earlier ones, so a mark has to be read before the drag it
 * belongs to.
 */
#include "games/patterns/letter_bulbs/game_handler_character_seriation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers

class LetterBulbsTest : public Testing::AppTest {
 protected:
  // Dereferences the search result, so it may be called only while the game exists; the test waits
  // for the component first.
  GameHandler_CharacterSeriation& Game() { return *app().FindComponent<GameHandler_CharacterSeriation>(); }
  // Options that were placed are inactive and are skipped. The result is therefore also true when
  // no active option is left.
  bool Touchable() {
    for (auto& o : Game().Options())
      if (o->activeSelf() && !Enabled(*o)) return false;
    return true;
  }
  bool Empty(const Bulb& bulb) { return bulb.bulb->GetComponent<engine::SpriteRenderer>()->sprite == nullptr; }
  // Looks at active options only, so a letter that was already placed gives nullptr.
  engine::Object* OptionWith(char letter) {
    for (auto& b : Game().OptionBulbs())
      if (b->object().activeSelf() && b->GetText() == letter) return &b->object();
    return nullptr;
  }
  // Clip names start with a lower-case letter: 'D' gives "d_Nubo".
  static std::string Clip(char letter) {
    return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))) + "_Nubo";
  }
  // A letter clip is one character plus the five of "_Nubo", six in all. The length test drops
  // longer clips with the same ending, such as the instruction.
  std::vector<std::string> LettersSince(size_t mark) {
    std::vector<std::string> out;
    for (auto& clip : PlayedSince(mark))
      if (clip.size() == 6 && clip.substr(1) == "_Nubo") out.push_back(clip);
    return out;
  }
};

// Opens the bulbs entry from its list and screws the two missing letters into three rows:
// each letter is spoken as it goes in, and the finished row lights up bulb by bulb, each
// saying its letter as its punch starts.
TEST_F(LetterBulbsTest, LightsThreeRowsOfLettersFromItsListEntry) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "LetterSeriation_Bulbs", "CharacterSeriation"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<GameHandler_CharacterSeriation>() != nullptr; }, 5));

  for (int level = 0; level < OrderingGame::Levels; ++level) {
    // The count runs over the whole test, so the instruction must have been heard once at level 0
    // and three times at level 2.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("fill the missing alphabets_Nubo") == level + 1; }, 8)) << level;
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 1));
    const std::string run = Game().Run();
    ASSERT_EQ(run.size(), Game().Bulbs().size());
    // For a run of four the limit is 90 - 4 = 86, the letter V, which is the highest start
    // GenerateData can draw.
    EXPECT_LE(run[0], 'Z' - static_cast<int>(run.size()));
    for (size_t i = 1; i < run.size(); ++i) EXPECT_EQ(run[i], run[0] + static_cast<int>(i));
    std::string missing;
    // The letters are read from the sockets themselves, since an empty one keeps its text while
    // its label is hidden.
    for (auto& b : Game().Bulbs())
      if (Empty(*b)) missing.push_back(b->GetText());
    ASSERT_EQ(missing.size(), 2u);
    // Apart from the two missing letters, no option may carry a letter of the run, or it would
    // name a bulb that is already lit.
    int others = 0;
    for (char c : Game().OptionLetters())
      if (missing.find(c) == std::string::npos) {
        ++others;
        EXPECT_EQ(run.find(c), std::string::npos) << c;
      }
    EXPECT_EQ(others, static_cast<int>(Game().OptionLetters().size()) - 2);

    if (level == 0) {
      Screenshot("letter_bulbs");
      // This option belongs to the first empty socket, so the second one is sure to refuse it.
      engine::Object* first = OptionWith(missing[0]);
      ASSERT_NE(first, nullptr);
      const engine::Vec3 home = first->transform().position();
      // Onto a lit bulb: back in silence.
      const Bulb* lit = nullptr;
      const Bulb* otherSocket = nullptr;
      for (auto& b : Game().Bulbs()) {
        if (!Empty(*b) && !lit) lit = b.Get();
        if (Empty(*b) && b->GetText() == missing[1]) otherSocket = b.Get();
      }
      size_t mark = Played().size();
      DragAndHold(app(), *first, lit->bulb->transform().position());
      // Both conditions are needed: the bulb has to be back at its place and input has to be on
      // again, which OnWrong does only when the return tween ends.
      ASSERT_TRUE(app().RunUntil([&] { return Touchable() && engine::Vec3::Distance(first->transform().position(), home) < 0.01f; }, 2));
      EXPECT_TRUE(PlayedSince(mark).empty()) << ::testing::PrintToString(PlayedSince(mark));
      // Onto the other empty socket: the wrong clip, and back.
      mark = Played().size();
      DragAndHold(app(), *first, otherSocket->bulb->transform().position());
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1));
      ASSERT_TRUE(app().RunUntil([&] { return Touchable() && engine::Vec3::Distance(first->transform().position(), home) < 0.01f; }, 2));
      EXPECT_TRUE(Empty(*otherSocket));
    }

    for (auto& b : Game().Bulbs()) {
      // Emptiness is read afresh on each pass. The bulbs filled earlier in this loop are not
      // revisited, and those that were lit from the start are skipped.
      if (!Empty(*b)) continue;
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2));
      engine::Object* option = OptionWith(b->GetText());
      ASSERT_NE(option, nullptr) << b->GetText();
      const size_t mark = Played().size();
      DragAndHold(app(), *option, b->bulb->transform().position());
      ASSERT_TRUE(app().RunUntil([&] { return !Empty(*b); }, 1)) << b->GetText();
      ASSERT_TRUE(app().RunUntil([&] { return !LettersSince(mark).empty(); }, 1));
      // Exactly one letter may be heard for a drop, and it must be the letter of this socket.
      EXPECT_EQ(LettersSince(mark), std::vector<std::string>{Clip(b->GetText())});
      ASSERT_TRUE(app().RunUntil([&] { return !option->activeSelf(); }, 1));
    }
    // Taken after the last bulb was seated, so the letter spoken at that moment is not counted
    // among those of the finished row.
    const size_t mark = Played().size();
    std::vector<std::string> expected;
    for (char c : run) expected.push_back(Clip(c));
    // With four bulbs the last letter comes about 3.75 seconds after the option is hidden: 0.5 for
    // the check, 1 for the close and three punches of 0.75.
    ASSERT_TRUE(app().RunUntil([&] { return LettersSince(mark).size() >= run.size(); }, 6));
    EXPECT_EQ(LettersSince(mark), expected);
    // The last letter is spoken when its punch starts, but the glow is set when the punch ends,
    // 0.75 seconds later.
    ASSERT_TRUE(app().RunUntil([&] {
      return Game().Bulbs().back()->bulb->GetComponent<engine::SpriteRenderer>()->sprite == Game().BULB_GLOW;
    }, 2));
    for (auto& b : Game().Bulbs()) EXPECT_EQ(b->bulb->GetComponent<engine::SpriteRenderer>()->sprite, Game().BULB_GLOW);
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Stops short of the end delay. The 1.2 seconds leave room for the wait of up to one second for
  // the completion sound just before.
  app().StepSeconds(OrderingGame::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<GameHandler_CharacterSeriation>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
