/*
 * Plays the clothes colours game from its list entry by tapping, with Play() doing the shared
 * work: it waits for a level, finds the asked picture by the colour in its name and taps it. The
 * tests cover a full game, the pairs with an uncoloured picture, leaving in mid-level, and pairs
 * that lack a picture. Names are split by a local Field(), so the checks do not lean on the game's
 * own parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/clothes_colours/c47_adjectives.h"
#include "app/testing/dropped_pictures_test.h"

namespace Zentaly::Games::Words {
namespace {

// Skips one underscore per field, counting from 0. For field 3 of "clothes_shirt_1_red_#_wear" the
// start moves to 8, 14 and 16, and the text up to the next underscore is "red". The last field
// works as well, since substr stops at the end of the name. The name must have at least as many
// underscores as the field number.
std::string Field(const std::string& name, int field) {
  size_t at = 0;
  for (int i = 0; i < field; ++i) at = name.find('_', at) + 1;
  return name.substr(at, name.find('_', at) - at);
}

class ClothesColoursTest : public Testing::AppTest {
 protected:
  // Null once the game has been closed, so waits test the pointer before using it.
  C47Adjectives* Game() { return app().FindComponent<C47Adjectives>(); }
  static std::string Name(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->sprite->name; }
  // Plays the game to its end, tapping the asked picture; returns the asked colour of each level.
  std::vector<std::string> Play(bool wrongFirst) {
    std::vector<std::string> asked;
    const std::vector<std::string> kinds = {"dress", "pants", "shirt", "skirt", "socks"};
    for (int level = 0; level < C47Adjectives::Levels; ++level) {
      // Both conditions are needed: after a right tap the level number stays the same until the
      // pictures have left, and asking() is false until the next pair has dropped in.
      EXPECT_TRUE(app().RunUntil([&] { return Game() && Game()->level() == level && Game()->asking(); }, 5)) << level;
      // EXPECT does not stop the run, so this return keeps a level that never came from being
      // read.
      if (::testing::Test::HasFailure()) return asked;
      const std::string colour = Game()->selected();
      asked.push_back(colour);
      // The loop below files each picture under one of these by its colour. If both had the asked
      // colour, or neither, one pointer would stay null and the check after the loop would report
      // it.
      engine::Object *right = nullptr, *wrong = nullptr;
      for (auto& o : Game()->objects()) {
        EXPECT_EQ(Field(Name(*o), 1), kinds[level]) << "the pairs come in order";
        (Field(Name(*o), 3) == colour ? right : wrong) = o.Get();
      }
      EXPECT_EQ(Game()->question->text, "Select " + colour + " " + kinds[level]);
      if (!right || !wrong) {
        ADD_FAILURE() << "one picture of the pair is asked for";
        return asked;
      }
      if (wrongFirst && level == 0) {
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *right));
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *wrong));
        Screenshot("clothes_colours");
        app().Tap(*wrong);
        EXPECT_TRUE(app().RunUntil([&] { return HeardWrong(); }, 1));
        EXPECT_NEAR(wrong->GetComponent<engine::SpriteRenderer>()->color.r, 0.3f, 1e-3f);
        EXPECT_FALSE(Game()->Touchable(*wrong)) << "a greyed picture is out";
      }
      // The colour must be heard after this tap; earlier sounds do not count.
      const size_t mark = Played().size();
      app().Tap(*right);
      EXPECT_TRUE(app().RunUntil([&] {
        for (const auto& c : PlayedSince(mark))
          if (c == colour + "_Nubo") return true;
        return false;
      }, 1)) << colour;
    }
    return asked;
  }
};

TEST_F(ClothesColoursTest, TapsTheAskedColourOfFivePairsFromItsListEntry) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "ClothesColours"));
  ASSERT_NE(Game(), nullptr);
  auto asked = Play(true);
  ASSERT_EQ(asked.size(), 5u);
  // Leaving takes 3 seconds after the last tap, 2 of delay and two rises of 0.5, so 4 seconds are
  // enough for the victory to show.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The shirt and the socks have one picture without a colour: whichever way the draw falls,
// the question names the coloured one.
TEST_F(ClothesColoursTest, AsksForTheColouredOneOfAPairWithoutColour) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    ASSERT_TRUE(seed == 1 ? OpenGame("ReceptiveLanguage", "ClothesColours") : OpenFromList("ClothesColours"));
    // Seeded after opening but before the first question is drawn, which happens only when the
    // drop has ended. Several seeds make it likely that the draw lands on the uncoloured picture
    // at least once.
    engine::Random::Seed(seed);
    auto asked = Play(false);
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[2], "red") << "seed " << seed;
    EXPECT_EQ(asked[4], "pink") << "seed " << seed;
    ASSERT_TRUE(ReturnsToList());
  }
}

// Back in the middle of a level leaves nothing of the game running.
TEST_F(ClothesColoursTest, LeavesByBackMidLevel) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "ClothesColours"));
  ASSERT_TRUE(app().RunUntil([&] { return Game() && Game()->asking(); }, 5));
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Longer than the game's longest delay, the 5 seconds before it ends, so a timer left running
  // would fire within this wait.
  app().StepSeconds(6.0f);
  EXPECT_EQ(Game(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(IsCompletionClip(clip)) << clip;
}

// A pair with a picture missing is left out; the others play to the victory.
class ClothesColoursShortTest : public Testing::DroppedPicturesTest {
 protected:
  bool Dropped(const std::string& id) const override {
    // Each id is one half of a pair, in levels 2 and 4, so those pairs arrive with a single
    // picture.
    return id == "AllImages/clothes_shirt_2_#_#_wear" || id == "AllImages/clothes_socks_1_#_#_wear";
  }
  C47Adjectives* Game() { return app().FindComponent<C47Adjectives>(); }
};

TEST_F(ClothesColoursShortTest, PlaysThePairsThatArrivedWhole) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "ClothesColours"));
  std::vector<std::string> kinds;
  // Skipped pairs still use up their level number, so the wait after level 1 is for level 3.
  for (int level : {0, 1, 3}) {
    ASSERT_TRUE(app().RunUntil([&] { return Game() && Game()->level() == level && Game()->asking(); }, 5)) << level;
    for (auto& o : Game()->objects()) {
      const std::string name = o->GetComponent<engine::SpriteRenderer>()->sprite->name;
      if (Field(name, 3) != Game()->selected()) continue;
      kinds.push_back(Field(name, 1));
      app().Tap(*o);
      break;
    }
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"dress", "pants", "skirt"}));
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  // Counts the levels shown, not those passed: five pairs less the two that were skipped.
  EXPECT_EQ(Game()->played(), 3);
  ASSERT_TRUE(ReturnsToList());
}

}  // namespace
}  // namespace Zentaly::Games::Words
