/*
 * Drives the staged sorting games through the running app, with dragged pictures and stepped time.
 * One parameterised test plays every row of a case table from its list entry through all levels to
 * the victory and back to the list; it makes one wrong drop in the first level and then places
 * each picture. A second test opens the train game in two screen shapes and checks that its pieces
 * stay in view. The expected slot comes from asking the game itself, so the test follows whatever
 * pictures and categories are dealt.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/app_test.h"
#include "engine/animator/animator.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/sorting_skeleton.h"
#include "games/sorting/common/sorting_test_support.h"
#include "games/sorting/staged_sorting/foodvs_vegetables.h"

namespace Zentaly::Games::Sorting {
namespace {

struct StagedCase {
  const char* gameName;
  const char* instruction;
  std::vector<std::string> rightStates;  // what the character plays after a right drop
  const char* wrongState;
};

// The order counts: the screen test reads row 4 for the train game's instruction.
const StagedCase kCases[] = {
    {"Sorting_Vegetables", "sort the fruits and vegetables_Nubo", {"Right1", "Right2"}, "Wrong2"},
    {"shapesSorting", "sort the pictures by their shapes_Nubo", {"Happy"}, "Sad"},
    {"ToysAndMusicItems", "sort toys and musical instruments_Nubo", {"Happy"}, "Sad"},
    {"2D3DSorting", "sort 2d and 3d shapes_Nubo", {"Right1", "Right2"}, "Wrong2"},
    {"Train_Sorting", "sort the same type of vehicles_Nubo", {"Right"}, "Wrong"},
    {"WildVsFarm", "sort farm and wild animals_Nubo", {"Farm_and_Wild_happy"}, "Farm_and_Wild_Sad"},
};

// Gives an empty string when there is no renderer or no sprite, so callers can compare names
// without checking first.
std::string Name(engine::Object& o) {
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

class StagedSortingBase : public SortingGameTest {
 protected:
  // A free drop slot of the box that takes the picture, or of the other box.
  static engine::Object* SlotFor(FoodvsVegetables& game, const std::string& picture, bool right) {
    // A slot's name is the category it takes, apart from two marks: DisplayImage for the sample
    // and Completed for a filled slot. Both are skipped, so a call after a right drop moves on to
    // the next free slot, and null means that no fitting one is left.
    for (auto& slot : game.slots())
      if (slot->name() != "DisplayImage" && slot->name() != "Completed" &&
          game.Belongs(picture, slot->name()) == right)
        return slot.Get();
    return nullptr;
  }
  std::string State(FoodvsVegetables& game) { return game.PlayerCharacter->currentStateName(); }
  // The word a right drop says: the shape in the shape game, else the object.
  static std::string Spoken(const std::string& game, const std::string& picture) {
    return game == "shapesSorting" ? PictureField(picture, 4) + "_Nubo" : Testing::WordClip(picture);
  }
};

class StagedSortingTest : public StagedSortingBase, public ::testing::WithParamInterface<StagedCase> {};

TEST_P(StagedSortingTest, SortsFourLevelsFromItsListEntryThenBackToTheList) {
  const StagedCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Sorting", c.gameName));
  auto* game = app().FindComponent<FoodvsVegetables>();
  ASSERT_NE(game, nullptr);
  // The first level waits four seconds before its pictures show.
  app().StepSeconds(3.5f);
  for (auto& o : game->options()) EXPECT_LT(o->transform().localScale().x, 1e-4f);

  for (int level = 0; level < FoodvsVegetables::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    // The first child of each box is its sample picture, which has to belong to the category that
    // box asks for.
    for (size_t b = 0; b < 2; ++b) {
      std::string sample = Name(*game->boxes()[b]->GetChild(0));
      EXPECT_TRUE(game->Belongs(sample, game->question()[b])) << sample;
      // Membership alone is not enough here: the sample must also be one of two named animals for
      // its box.
      if (std::string(c.gameName) == "WildVsFarm") {
        std::vector<std::string> leads = game->question()[b] == "wildanimals"
                                             ? std::vector<std::string>{"lion", "tiger"}
                                             : std::vector<std::string>{"cow", "pig"};
        EXPECT_TRUE(HoldsOneOf(sample, leads)) << sample;
      }
    }
    if (level == 0) {
      app().StepSeconds(0.5f);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "the hand shows the way in the first level";
      Screenshot(std::string("staged_sorting_") + c.gameName);
      // Onto a slot of the other box: encouragement, the character's sad turn, back again.
      engine::Object* first = game->options()[0].Get();
      engine::Object* wrong = SlotFor(*game, Name(*first), false);
      ASSERT_NE(wrong, nullptr);
      // Read before the drag, because the check below compares where the option comes to rest with
      // where it started.
      engine::Vec3 home = first->transform().position();
      app().Drag(*first, wrong->transform().position(), 0.4f);
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(State(*game), c.wrongState);
      EXPECT_LT((first->transform().position() - home).Length(), 1e-3f);
      // A wrong drop must not count as placed, so the number left still equals the number of
      // options.
      EXPECT_EQ(game->remaining(), static_cast<int>(game->options().size()));
    }
    for (auto& option : game->options()) {
      if (!option->activeSelf()) continue;
      std::string name = Name(*option);
      engine::Object* slot = SlotFor(*game, name, true);
      ASSERT_NE(slot, nullptr) << name;
      // The mark limits the search to clips played from this drag on, since an earlier picture may
      // have used the same word. The word must then be heard exactly once.
      size_t mark = Played().size();
      app().Drag(*option, slot->transform().position(), 0.4f);
      app().Step(2);
      auto heard = PlayedSince(mark);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), Spoken(c.gameName, name)), 1) << name;
      EXPECT_FALSE(option->activeSelf()) << name << " is placed";
      EXPECT_EQ(slot->name(), "Completed");
      EXPECT_NE(std::find(c.rightStates.begin(), c.rightStates.end(), State(*game)), c.rightStates.end())
          << State(*game);
      app().StepSeconds(0.3f);
    }
    EXPECT_FALSE(game->TutorialHand->activeInHierarchy()) << "the first right drop ends the hint";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  // Both sides are truth values, so the whistle must be heard in WildVsFarm and must stay silent
  // in the other five games, Train_Sorting included.
  EXPECT_EQ(Heard("TrainWhistle"), std::string(c.gameName) == "WildVsFarm")
      << "the whistle is the farm train's";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The list names become test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Entries, StagedSortingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The character and its boxes, in their place for a level, inside a wide and a squarer view.
class StagedSortingScreenTest : public StagedSortingBase,
                                public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StagedSortingScreenTest, EveryPieceStaysInsideTheView) {
  auto [width, height] = GetParam();
  // Set before the game opens, so that anything laid out from the screen size at the start sees
  // this shape.
  engine::Screen::SetSize(width, height);
  ASSERT_TRUE(OpenGame("Sorting", "Train_Sorting"));
  auto* game = app().FindComponent<FoodvsVegetables>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForLevel(*game, 0, kCases[4].instruction));
  ExpectInsideView(*game);
  // The template makes Body the first child of the player and the picture the first child of Body.
  // Another child put ahead of either would make this check look at the wrong object.
  EXPECT_TRUE(InsideView(*game->player->GetChild(0)->GetChild(0))) << "the character";
  Screenshot("staged_sorting_" + std::to_string(width) + "x" + std::to_string(height));
  // The screen size is global state, so 1920x1080 is put back for the tests that follow.
  engine::Screen::SetSize(1920, 1080);
}

// The shapes are 16:9 and 4:3 at the same height, so only the width of the view differs.
INSTANTIATE_TEST_SUITE_P(Shapes, StagedSortingScreenTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1440, 1080)),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace Zentaly::Games::Sorting
