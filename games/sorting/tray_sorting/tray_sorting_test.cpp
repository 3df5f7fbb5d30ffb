/*
 * Plays the tray sorting game from the list as a child would, by dragging options onto boxes and
 * checking sounds, positions and counts. One table row per list entry drives the main test, which
 * goes through the levels, makes two bad drops in the first, then waits for the victory and the
 * list. Further tests check the layout on two screen shapes and the play with a catalogue that
 * lacks toys. They share the helpers of TraySortingTest, which find a box by asking the game
 * itself which category a picture belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/sorting_test_support.h"
#include "games/sorting/tray_sorting/gen_sorting.h"

namespace Zentaly::Games::Sorting {
namespace {

struct TrayCase {
  const char* gameName;
  const char* instruction;
  const char* box0;  // the category word of each box when the game fixes it, else ""
  const char* box1;
  bool speaksWord;  // the farm and wild animals answer with the category alone
};

// Later tests pick rows by position: kCases[5] is ClothesvsToys and kCases[9] is
// KitchenLivingRoom. A row inserted before them would silently give those tests the wrong
// instruction or speech rule, so add new rows at the end.
const TrayCase kCases[] = {
    {"Sorting_Vehicles", "sort the pictures where they belong_Nubo", "", "", true},
    {"Sorting_Animals", "sort the wild and farm animals_Nubo", "wildanimals", "domestic", false},
    {"Sorting_Home", "sort the pictures where they belong_Nubo", "bathroom", "kitchen", true},
    {"Sorting_Fish", "sort birds and fishes_Nubo", "birds", "fish", true},
    {"Sorting_Ship", "sort water and air vehicles_Nubo", "water", "air", true},
    {"ClothesvsToys", "sort clothes and toys_Nubo", "clothes", "toys", true},
    {"ConstructionVehicles", "sort normal vehicles and construction vehicles_Nubo", "car", "construction",
     true},
    {"BedroomLivingRoom", "sort the objects in bedroom and livingroom_Nubo", "livingroom", "bedroom", true},
    {"AnimalsBirds", "sort animals and birds_Nubo", "", "birds", true},
    {"KitchenLivingRoom", "sort the objects in the kitchen and living room_Nubo", "kitchen", "livingroom",
     true},
    {"RoadWaterVehicles", "sort road and water vehicles_Nubo", "land", "water", true},
    {"BathroomBedroom", "sort the objects in the bedroom and bathroom_Nubo", "bedroom", "bathroom", true},
};

engine::SpriteRenderer* R(engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>(); }
// A slot without a sprite gives an empty name instead of a null access.
std::string Name(engine::Object& o) { return R(o)->sprite ? R(o)->sprite->name : std::string(); }

class TraySortingTest : public SortingGameTest {
 protected:
  // Boxes and question() share an index, so box b is judged by question()[b]. With right set, the
  // first box that takes the picture is returned; without it, the first that refuses it. Null
  // means no box fits, which callers must check.
  static engine::Object* BoxFor(Gen_Sorting& game, const std::string& picture, bool right) {
    for (size_t b = 0; b < game.boxes().size(); ++b)
      if (game.Belongs(picture, game.question()[b]) == right) return game.boxes()[b].Get();
    return nullptr;
  }
  // The handle is tested first because it may be empty, and activeInHierarchy also counts a hand
  // under a hidden parent as hidden.
  static bool HandShown(Gen_Sorting& game) {
    return game.TutorialHand && game.TutorialHand->activeInHierarchy();
  }
  // Drops the active options one by one on their right box. An ASSERT in here ends only this
  // helper, not the test that called it.
  void PlaceEveryOption(Gen_Sorting& game, const TrayCase& c) {
    for (auto& option : game.options()) {
      // When a category came short, some option slots stay inactive and have nothing to drag.
      if (!option->activeSelf()) continue;
      std::string name = Name(*option);
      engine::Object* box = BoxFor(game, name, true);
      ASSERT_NE(box, nullptr) << name;
      // Taken before the drag, so that only sounds caused by this drop are counted.
      size_t mark = Played().size();
      app().Drag(*option, box->transform().position(), 0.4f);
      app().StepSeconds(0.5f);
      auto heard = PlayedSince(mark);
      // The air conditioner's word clip has a shorter name than its picture, so it is mapped by
      // hand.
      std::string word = Testing::WordClip(name == "bedroom_air-conditioner_1_#_#_#" ? "bedroom_ac_1" : name);
      // The count must match exactly: a word spoken twice fails, and so does a word spoken in the
      // animals game, where none is expected.
      EXPECT_EQ(std::count(heard.begin(), heard.end(), word), c.speaksWord ? 1 : 0) << name;
      EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), IsWrongClip)) << name;
      EXPECT_FALSE(option->activeSelf()) << name << " is placed";
    }
  }
};

class TraySortingEntryTest : public TraySortingTest, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TraySortingEntryTest, SortsFourLevelsFromItsListEntryThenBackToTheList) {
  const TrayCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Sorting", c.gameName));
  auto* game = app().FindComponent<Gen_Sorting>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < Gen_Sorting::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    // Each box shows a sample of its own category; every option belongs to one box.
    for (size_t b = 0; b < 2; ++b) {
      engine::Object* sample = game->boxes()[b]->GetChild(0);
      EXPECT_TRUE(game->Belongs(Name(*sample), game->question()[b])) << Name(*sample);
    }
    // An empty word means the game chooses this category itself, so there is nothing fixed to
    // compare.
    if (*c.box0) {
      EXPECT_EQ(game->question()[0], c.box0);
    }
    if (*c.box1) {
      EXPECT_EQ(game->question()[1], c.box1);
    }
    if (std::string(c.gameName) == "Sorting_Vehicles") {
      const std::vector<std::string> order = {"car", "motorcycle", "bicycle", "plane", "rocket"};
      // Gives the position of a word in the list, so motorcycle and bicycle are 1 and 2 and pass.
      // Rocket followed by car gives 4 and 0 and fails, as the order does not wrap round.
      auto at = [&](const std::string& w) {
        return std::find(order.begin(), order.end(), w) - order.begin();
      };
      EXPECT_EQ(at(game->question()[1]), at(game->question()[0]) + 1) << "neighbours in the vehicle order";
    }
    for (auto& option : game->options()) {
      ASSERT_TRUE(option->activeSelf());
      EXPECT_NE(BoxFor(*game, Name(*option), true), nullptr) << Name(*option);
    }
    if (level == 0) {
      app().StepSeconds(0.5f);
      EXPECT_TRUE(HandShown(*game)) << "the hand shows the way in the first level";
      Screenshot(std::string("tray_sorting_") + c.gameName);
      // Into the other box: encouragement, and back where it was.
      engine::Object* first = game->options()[0].Get();
      engine::Object* wrong = BoxFor(*game, Name(*first), false);
      ASSERT_NE(wrong, nullptr);
      // Read before the drag, as this is the place the picture must return to after both bad
      // drops.
      engine::Vec3 home = first->transform().position();
      app().Drag(*first, wrong->transform().position(), 0.4f);
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_LT((first->transform().position() - home).Length(), 1e-3f);
      // A wrong drop must not use up an option, or the level would end with pictures still
      // unsorted.
      EXPECT_EQ(game->remaining(), static_cast<int>(game->options().size()));
      // Let go over nothing: the same.
      size_t mark = Played().size();
      // The mark keeps the sound of the first wrong drop from satisfying the check for this one.
      app().Drag(*first, {0, 0.8f, 0}, 0.4f);
      app().Step(2);
      auto heard = PlayedSince(mark);
      EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), IsWrongClip));
      EXPECT_LT((first->transform().position() - home).Length(), 1e-3f);
    }
    PlaceEveryOption(*game, c);
    // This runs at the end of each level, so it also fails if the hand is showing at the end of a
    // later one.
    EXPECT_FALSE(HandShown(*game)) << "the first right drop ends the hint";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, TraySortingEntryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

// Every picture and box inside the view, on a wide and on a squarer screen.
class TraySortingScreenTest : public TraySortingTest,
                              public ::testing::WithParamInterface<std::pair<int, int>> {};

// The size is set before the game opens, so the level is laid out for that shape from the start.
// 1440x1080 is the 4:3 case.
TEST_P(TraySortingScreenTest, EveryPieceStaysInsideTheView) {
  auto [width, height] = GetParam();
  engine::Screen::SetSize(width, height);
  ASSERT_TRUE(OpenGame("Sorting", "KitchenLivingRoom"));
  auto* game = app().FindComponent<Gen_Sorting>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForLevel(*game, 0, kCases[9].instruction));
  ExpectInsideView(*game);
  Screenshot("tray_sorting_" + std::to_string(width) + "x" + std::to_string(height));
  // The screen size is static and outlives the test, so it is put back for those that follow.
  engine::Screen::SetSize(1920, 1080);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TraySortingScreenTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1440, 1080)),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The catalogue holds fewer toy pictures than the game asks for: one, or none.
class TraySortingShortCatalogueTest : public TraySortingTest {
 protected:
  std::string CatalogueDir() override {
    // The filter picks the pictures to leave out: ids that start with the toy prefix, except
    // keptToy_. When keptToy_ is never set it matches no id, so no toy remains. The copy is held
    // in a member because the returned directory must exist while the app reads it.
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [this](const std::string& id) { return id.rfind("AllImages/toys_", 0) == 0 && id != keptToy_; });
    return copy_->dir();
  }
  std::string keptToy_;
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

class OneToyTest : public TraySortingShortCatalogueTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so the name is in place when the catalogue is copied.
    keptToy_ = "AllImages/toys_doll_1_#_#_play";
    TraySortingShortCatalogueTest::SetUp();
  }
};

// The single toy is needed as the sample of its box, which leaves no toy to drag. The level must
// still be playable, with remaining() counting only what was dealt; a count that included the
// missing toys would never reach zero.
TEST_F(OneToyTest, PlaysWhatArrivedWhenACategoryCameShort) {
  ASSERT_TRUE(OpenGame("Sorting", "ClothesvsToys"));
  auto* game = app().FindComponent<Gen_Sorting>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < Gen_Sorting::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, "sort clothes and toys_Nubo")) << "level " << level;
    EXPECT_EQ(Name(*game->boxes()[1]->GetChild(0)), "toys_doll_1_#_#_play") << "the one toy is the sample";
    int dealt = static_cast<int>(std::count_if(game->options().begin(), game->options().end(),
                                               [](auto& o) { return o->activeSelf(); }));
    EXPECT_EQ(dealt, 2) << "only the clothes are left to sort";
    EXPECT_EQ(game->remaining(), dealt);
    PlaceEveryOption(*game, kCases[5]);
  }
  // The limit is longer than in the empty case because the victory comes before the list.
  ASSERT_TRUE(ReturnsToList(15));
}

class NoToyTest : public TraySortingShortCatalogueTest {};

// Without any toy there is no sample for the second box, so the game has to go back to the list by
// itself instead of waiting on an empty level.
TEST_F(NoToyTest, LeavesForTheListWhenACategoryCameEmpty) {
  ASSERT_TRUE(OpenGame("Sorting", "ClothesvsToys"));
  ASSERT_TRUE(ReturnsToList(10));
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
