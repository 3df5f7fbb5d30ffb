/*
 * Plays the colour scenes end to end through the app: it opens a game from the list, answers by
 * tap or drag, and judges the outcome by item sprites, question text and the clips played. Clip
 * checks work from a mark: the number of clips played so far is stored before an action, and what
 * follows the mark is searched for the expected order. One parameterised suite covers a full game
 * and leaving midway, another test drags an item during its move-in, and a last suite withholds
 * pictures so that the game has nothing to ask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/colour_scenes/game_script.h"
#include "app/testing/dropped_pictures_test.h"

namespace Zentaly::Games::Words {
namespace {

struct Entry {
  const char* gameName;
  bool drag;             // into the box, not a tap
  const char* question;  // the line before the colour and the object
  const char* suffix;    // after them
  std::vector<std::string> clips;  // the question's clips before the colour word
};
// GoogleTest finds this by argument lookup and prints the game's name for a parameter instead of
// its raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

// Returns the part of a picture name after `field` underscores, counting from 0. For
// "a_ball_b_red_c" and field 3, `at` goes 0, 2, 7, 9 and the next underscore is at 12, so the
// result is "red". For the last part find gives npos, and the oversized count makes substr run to
// the end. The name must hold at least `field` underscores.
std::string Field(const std::string& name, int field) {
  size_t at = 0;
  for (int i = 0; i < field; ++i) at = name.find('_', at) + 1;
  return name.substr(at, name.find('_', at) - at);
}

// Picture names join words with a hyphen where clip names have a space: "chalkboard-eraser"
// becomes "chalkboard eraser_Nubo".
std::string Spoken(const std::string& word) {
  std::string s = word;
  std::replace(s.begin(), s.end(), '-', ' ');
  return s + "_Nubo";
}

// Other clips may lie between the expected ones, but the order must hold. Stepping past each match
// means a clip listed twice must have been played twice. An empty list passes.
bool InOrder(const std::vector<std::string>& played, const std::vector<std::string>& clips) {
  auto at = played.begin();
  for (const auto& clip : clips) {
    at = std::find(at, played.end(), clip);
    if (at == played.end()) return false;
    ++at;
  }
  return true;
}

class ColourSceneTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Null while no colour scene is open, which the leave test relies on.
  ColourSceneGame* Game() { return app().FindComponent<ColourSceneGame>(); }
  static std::string Name(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->sprite->name; }
  engine::Object* Answer() {
    for (auto& item : Game()->items())
      if (Name(*item) == Game()->correctAnswer()) return item.Get();
    return nullptr;
  }
  // The level's question stands and every item is at rest and takes touches.
  bool Ready(int level) {
    ColourSceneGame* g = Game();
    // The level number alone is not enough: it goes up at the moment of the right answer, while
    // the old question still stands. The touch check rejects that stretch, and the empty question
    // rejects the move-in of the next level.
    if (!g || g->level() != level || g->question().empty()) return false;
    for (auto& item : g->items())
      if (!g->Touchable(*item)) return false;
    return true;
  }
  SchoolGameScript* School() { return app().FindComponent<SchoolGameScript>(); }
  void Answer(engine::Object& item, bool drag) {
    if (drag)
      app().Drag(item, School()->box()->transform().position(), 0.5f);
    else
      app().Tap(item);
  }
};

TEST_P(ColourSceneTest, PicksTheAskedColourThroughFiveLevelsFromItsListEntry) {
  const Entry& e = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", e.gameName));
  ASSERT_NE(Game(), nullptr);
  std::set<std::string> kinds;
  for (int level = 0; level < ColourSceneGame::gameLevels; ++level) {
    // Taken before the wait, because the question's first clip starts in the same step that sets
    // the question text.
    size_t mark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return Ready(level); }, 8)) << level;
    app().StepSeconds(0.1f);  // the items finish their move-in with the question
    EXPECT_EQ(Game()->levels(), ColourSceneGame::gameLevels);
    // Three colours of one kind; the answer is one of them.
    std::set<std::string> colours, objects;
    for (auto& item : Game()->items()) {
      colours.insert(Field(Name(*item), 3));
      objects.insert(Field(Name(*item), 1));
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *item)) << Name(*item);
    }
    EXPECT_EQ(colours.size(), 3u);
    ASSERT_EQ(objects.size(), 1u);
    // insert reports false for a kind already seen, so a repeat in a later level fails here.
    EXPECT_TRUE(kinds.insert(*objects.begin()).second) << "a new kind each level";
    engine::Object* answer = Answer();
    ASSERT_NE(answer, nullptr);
    const std::string colour = Field(Game()->correctAnswer(), 3), object = Field(Game()->correctAnswer(), 1);
    EXPECT_EQ(Game()->question(), std::string(e.question) + colour + " " + object + e.suffix);
    std::vector<std::string> clips = e.clips;
    clips.push_back(Spoken(colour));
    clips.push_back(Spoken(object));
    if (e.drag) clips.push_back("drag the _____ in the box_part2_Nubo");
    // The longest question is the school's: its last clip starts 0.549 + 1.0 + 1.933 = 3.482 s
    // after the first, which fits in the 5 s.
    EXPECT_TRUE(app().RunUntil([&] { return InOrder(PlayedSince(mark), clips); }, 5)) << e.gameName;
    // The hint belongs to the first level, so the hand and the wrong answer are tried there.
    if (level == 0) {
      ASSERT_TRUE(Game()->HandShown());
      Screenshot(std::string("colour_scene_") + e.gameName);
      engine::Object* wrong = nullptr;
      for (auto& item : Game()->items())
        if (item.Get() != answer) wrong = item.Get();
      Answer(*wrong, e.drag);
      ASSERT_TRUE(app().RunUntil([&] { return HeardWrong(); }, 1));
      // One second outlasts both the 0.75 s for which a tap game switches touch off and the 0.5 s
      // in which the school fades the item and sends it back.
      app().StepSeconds(1.0f);
      EXPECT_NEAR(wrong->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 0.02f);
      // A tap game takes the dimmed item again; in the school it is out for the level.
      EXPECT_EQ(Game()->Touchable(*wrong), !e.drag);
      EXPECT_TRUE(Game()->HandShown()) << "the hint runs until a right answer";
    }
    // A new mark, since the question has already played the same colour clip and would satisfy the
    // check below.
    mark = Played().size();
    Answer(*answer, e.drag);
    ASSERT_TRUE(app().RunUntil([&] { return InOrder(PlayedSince(mark), {Spoken(colour)}); }, 1.5f)) << colour;
    EXPECT_FALSE(Game()->HandShown());
    for (auto& item : Game()->items()) EXPECT_FALSE(Game()->Touchable(*item)) << "touch is off after a right answer";
  }
  // The end sequence starts 2 s after the last right answer.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// At 4:3 the items, the box and the mascot stay inside the view; leaving mid-level leaves
// nothing of the game running.
TEST_P(ColourSceneTest, FitsAFourThreeViewAndLeavesByBackMidLevel) {
  const Entry& e = GetParam();
  ASSERT_TRUE(OpenCategory("ReceptiveLanguage"));
  // The size must change before the game opens: the school fits its box to the view in Start, and
  // the items get their fitted places when they move in.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(e.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Ready(0); }, 8));
  app().StepSeconds(0.1f);
  for (auto& item : Game()->items()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *item)) << Name(*item);
  EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *Game()->PlayerAnim->object().GetChild(0)));
  if (e.drag) {
    EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *School()->box()));
  }
  Screenshot(std::string("colour_scene_1440x1080_") + e.gameName);
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Longer than a whole question takes to speak, so a clip still pending from the game would show
  // up after the mark.
  app().StepSeconds(6.0f);
  EXPECT_EQ(Game(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_EQ(clip.find("_Nubo"), std::string::npos) << clip;
  engine::Screen::SetSize(1920, 1080);
}

// The last argument names each case after its game, so the game names must differ from one
// another.
INSTANTIATE_TEST_SUITE_P(
    Entries, ColourSceneTest,
    ::testing::Values(Entry{"ColourScene_Playground", false, "Find the ", "", {"find the_Nubo"}},
                      Entry{"ColourScene_Home", false, "Find the ", "", {"find the_Nubo"}},
                      Entry{"ColourScene_School", true, "Drag the ", " in the box",
                            {"drag the _____ in the box_part1_Nubo"}}),
    [](const auto& info) { return std::string(info.param.gameName); });

// A drag during the move-in stops it: the item stays under the finger.
class ColourSchoolTest : public Testing::AppTest {};

TEST_F(ColourSchoolTest, ADragDuringTheMoveInKeepsTheItemUnderTheFinger) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "ColourScene_School"));
  auto* game = app().FindComponent<SchoolGameScript>();
  ASSERT_NE(game, nullptr);
  // The second level's items slide in from beyond the right edge.
  ASSERT_TRUE(app().RunUntil([&] { return !game->question().empty(); }, 8));
  for (auto& item : game->items())
    if (item->GetComponent<engine::SpriteRenderer>()->sprite->name == game->correctAnswer())
      app().Drag(*item, game->box()->transform().position(), 0.4f);
  // The level number changes on the drop itself, well before the items leave.
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1; }, 2));
  engine::Object& item = *game->items()[1];
  // The items are sent out to x = 22 and start the next move-in from there, so passing 20 shows
  // that they have left.
  ASSERT_TRUE(app().RunUntil([&] { return item.transform().position().x > 20; }, 3)) << "the items leave";
  // This item's place is x = 7, so at 8.5 it is in view with its move-in still running, which is
  // the moment the test needs.
  ASSERT_TRUE(app().RunUntil([&] { return item.transform().position().x < 8.5f; }, 3)) << "and come back into view";
  const engine::Vec3 finger{0, -2, 0};
  app().Press(app().ScreenPointOf(item));
  app().StepSeconds(0.12f);  // a drag by now
  app().MoveTo(app().WorldToScreen(finger));
  app().Step();  // the move-in would still be pulling
  // Had the move-in survived the drag, its next update would have drawn the item back towards its
  // place.
  EXPECT_NEAR(item.transform().position().x, finger.x, 0.05f);
  EXPECT_NEAR(item.transform().position().y, finger.y, 0.05f);
  app().Release(app().WorldToScreen(finger));
}

// Short pictures: a kind that arrives in fewer than three colours is no level, and with no
// level the game goes back to its list.
struct Short {
  const char* gameName;
  // A plain function pointer, so the lambdas given below cannot capture. It returns true for a
  // picture id that is to be withheld.
  bool (*dropped)(const std::string& id);
};
void PrintTo(const Short& c, std::ostream* os) { *os << c.gameName; }

class ColourSceneShortTest : public Testing::DroppedPicturesTest, public ::testing::WithParamInterface<Short> {
 protected:
  bool Dropped(const std::string& id) const override { return GetParam().dropped(id); }
};

TEST_P(ColourSceneShortTest, LeavesWhenNoKindArrivesInThreeColours) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", GetParam().gameName));
  ASSERT_TRUE(ReturnsToList(8)) << "nothing to ask: back to the list";
  // Leaving for lack of pictures skips the end sequence, so no victory may show.
  EXPECT_FALSE(VictoryShown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourSceneShortTest,
    ::testing::Values(Short{"ColourScene_Home",
                            [](const std::string& id) {
                              // rfind with position 0 can match at the start alone, which makes
                              // this a prefix test.
                              return id.rfind("AllImages/Adjectives/Adjectives_Home/", 0) == 0;
                            }},
                      Short{"ColourScene_School",
                            [](const std::string& id) {
                              // Blue and green only.
                              return id.rfind("AllImages/Adjectives/Adjectives_School/", 0) == 0 &&
                                     id.find("_blue_") == std::string::npos && id.find("_green_") == std::string::npos;
                            }}),
    [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Words
