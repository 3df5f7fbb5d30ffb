/*
 * Plays the colouring games from their list entries and inspects their layout and pictures. A
 * shared helper colours every picture to the victory; it runs once on the normal entries and once
 * on a copied catalogue that sends other game names to the number template. Further tests check
 * that the pieces fit the view at two screen shapes, that each label can be read on its own
 * region, and that the game can be left early.
 */
#include "games/counting/color_by_number/color_by_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "app/testing/catalogue_copy.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/common/colour_by_number_templates.h"
#include "games/counting/color_by_number_and_sight_words/color_by_number_and_sight_words.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Game = ColourByNumberGame;

// An entry's game name and the mode it must lead to: 0 for numbers, 1 for animals, 2 for vehicles,
// 3 for birds.
struct Case {
  const char* gameName;
  int mode;
};

class ColourByNumberTest : public Testing::AppTest, public ::testing::WithParamInterface<Case> {
 protected:
  // A point of the region that no region above it covers.
  static engine::Vec3 TapPoint(Game& game, engine::Object& region) { return Zentaly::Testing::UncoveredPoint(game.regions(), region); }
  // Runs on for 0.15 s after the tap, so that its sound and filling can be checked straight away.
  void TapAt(engine::Vec3 at) {
    app().TapWorld(at);
    app().StepSeconds(0.15f);
  }
  void Tap(engine::Object& obj) {
    app().Tap(obj);
    app().StepSeconds(0.15f);
  }
  static bool IsNumber(const std::string& s) {
    // An empty label is not a number, although all_of alone would accept it. The unsigned char
    // parameter matters because isdigit is undefined for negative values.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  }

  // Colours every picture of the game, swatch by swatch, to the victory and back to the list.
  void PlayToTheEnd(Game& game, const std::string& screenshot) {
    int mode = game.mode();
    for (int p = 0; p < Game::Pictures(mode); ++p) {
      // Taken before the wait, which therefore needs a clip newer than those of the picture
      // before.
      size_t mark = Played().size();
      ASSERT_TRUE(app().RunUntil(
          [&] {
            return game.started() == p + 1 && Heard("color the picture_Nubo") && !PlayedSince(mark).empty();
          },
          10))
          << p;
      app().StepSeconds(0.8f);  // the last of six swatches has slid in
      ASSERT_FALSE(game.swatches().empty());
      // A set drops duplicates, so its size equals the number of swatches only when no two share a
      // label.
      std::set<std::string> swatchLabels;
      for (auto& s : game.swatches()) swatchLabels.insert(Game::Label(*s));
      EXPECT_EQ(swatchLabels.size(), game.swatches().size()) << "every swatch its own label";
      for (auto& r : game.regions()) {
        // Each region needs a swatch with its label, or the picture could not be finished.
        EXPECT_TRUE(swatchLabels.count(Game::Label(*r))) << Game::Label(*r);
        EXPECT_EQ(IsNumber(Game::Label(*r)), mode == 0) << "numbers, or words in the word modes";
      }
      if (p == 0) {
        Screenshot(screenshot);
        for (auto& s : game.swatches()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *s));
        for (auto& r : game.regions()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *r));
      }
      // A region before any swatch is picked: encouragement, nothing filled.
      engine::Object& first = *game.regions()[0];
      // Filling empties a region's label, so an unchanged label together with a full count of
      // regions left shows that the tap filled nothing.
      std::string firstLabel = Game::Label(first);
      size_t before = Played().size();
      TapAt(TapPoint(game, first));
      EXPECT_EQ(PlayedSince(before).size(), 1u);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(Game::Label(first), firstLabel);
      EXPECT_EQ(game.left(), static_cast<int>(game.regions().size()));
      if (p == 0) {
        // A finger held on a region of another number plays one clip, not one a frame.
        engine::Object& swatch = *game.swatches()[0];
        Tap(swatch);
        app().StepSeconds(0.3f);
        // Read after the picked swatch has had time to step aside; a second step on the next tap
        // would show up as a difference from this point.
        engine::Vec3 picked = swatch.transform().position();
        engine::Object* other = nullptr;
        // Has no break, so the last region with a different label is the one used.
        for (auto& r : game.regions())
          if (Game::Label(*r) != Game::Label(swatch)) other = r.Get();
        ASSERT_NE(other, nullptr);
        // Counted from after the swatch was picked, so that only the held press is measured.
        before = Played().size();
        app().PressHoldRelease(app().WorldToScreen(TapPoint(game, *other)), 1.0f);
        app().StepSeconds(0.2f);
        EXPECT_EQ(PlayedSince(before).size(), 1u) << "one wrong clip for one press";
        // The picked swatch tapped again changes nothing.
        Tap(swatch);
        app().StepSeconds(0.3f);
        EXPECT_EQ(game.selected(), &swatch);
        EXPECT_LT((swatch.transform().position() - picked).Length(), 1e-3f);
      }
      // Walks a copy, here and for the regions below, so that the loop does not depend on the game
      // leaving its lists unchanged during play.
      for (auto& s : std::vector<engine::Handle<engine::Object>>(game.swatches())) {
        // Copied before any tapping, as the regions are compared with it throughout this swatch's
        // turn.
        std::string label = Game::Label(*s);
        Tap(*s);
        EXPECT_EQ(game.selected(), s.Get());
        app().StepSeconds(0.3f);
        for (auto& r : std::vector<engine::Handle<engine::Object>>(game.regions())) {
          // Regions filled earlier have an empty label and are passed over here too.
          if (Game::Label(*r) != label) continue;
          before = Played().size();
          TapAt(TapPoint(game, *r));
          EXPECT_EQ(Game::Label(*r), "") << "filled";
          auto now = PlayedSince(before);
          ASSERT_EQ(now.size(), 1u);
          // In the number mode the clip names the number, so label 3 expects "3_Nubo"; the word
          // modes share one clip for every word.
          EXPECT_EQ(now[0], mode == 0 ? label + "_Nubo" : std::string("ColorByNumber"));
        }
        app().StepSeconds(0.3f);
      }
      EXPECT_EQ(game.left(), 0);
      before = Played().size();
      // Time for the praise to be heard and the swatches to be put away once the last region is
      // filled.
      app().StepSeconds(0.7f);
      EXPECT_TRUE(HeardAnyOf({"amazing!_Nubo", "good answer!_Nubo", "good job!_Nubo"}));
      for (auto& s : game.swatches()) EXPECT_FALSE(s->activeSelf());
    }
    ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
    app().Step(2);
    EXPECT_TRUE(HeardCompletion());
    ASSERT_TRUE(ReturnsToList());
  }
};

// Looks the game up by its base class, because the number entry and the word entries open
// different components that share it.
TEST_P(ColourByNumberTest, ColoursEveryPictureFromItsListEntryToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("Coloring", GetParam().gameName));
  auto* game = app().FindComponent<Game>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->mode(), GetParam().mode);
  EXPECT_EQ(app().FindComponent<ColorByNumber>() != nullptr, GetParam().mode == 0)
      << "the word entries open the sight-word templates";
  PlayToTheEnd(*game, std::string("color_by_number_") + GetParam().gameName);
  ExpectNoMissingAssets();
}

// The game name becomes the test's suffix, so it must be unique here and made of characters that
// GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Entries, ColourByNumberTest,
                         ::testing::Values(Case{"ColorByNumber", 0}, Case{"SightWordAnimals", 1},
                                           Case{"SightWordVehicles", 2}, Case{"SightWordBirds", 3}),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The number game's template serves every word name as well; a name it does not know plays
// the numbers. Its list entry is copied under each name.
class ColorByNumberModesTest : public ColourByNumberTest {
 protected:
  // Rewrites the list in memory and hands out the folder of a copy. For SightWordAnimals the
  // number entry takes that name and keeps its own template, while the real animals entry becomes
  // OtherSightWordAnimals, so that the name leads to one entry only.
  std::string CatalogueDir() override {
    nlohmann::json list =
        nlohmann::json::parse(Zentaly::Testing::BuiltFile("Lists/GameButtons_Coloring.json"));
    for (auto& b : list["buttons"])
      if (b["gameName"] == "ColorByNumber") {
        b["gameName"] = GetParam().gameName;
        b["prefabName"] = "ColorByNumber";
      } else {
        b["gameName"] = std::string("Other") + b["gameName"].get<std::string>();
      }
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{{"Lists/GameButtons_Coloring", list.dump()}});
    return copy_->dir();
  }
  // Held by the fixture, so the copy lasts as long as the test that reads from its folder.
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

// Asks for ColorByNumber itself rather than the base class, which proves that the number template
// was opened under the word name.
TEST_P(ColorByNumberModesTest, TheNumberTemplatePlaysTheModeOfItsGameName) {
  ASSERT_TRUE(OpenGame("Coloring", GetParam().gameName, "ColorByNumber"));
  auto* game = app().FindComponent<ColorByNumber>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->mode(), GetParam().mode);
  PlayToTheEnd(*game, std::string("color_by_number_template_") + GetParam().gameName);
}

// SomeOtherName stands for a name the game does not know and must play mode 0.
INSTANTIATE_TEST_SUITE_P(Names, ColorByNumberModesTest,
                         ::testing::Values(Case{"SightWordAnimals", 1}, Case{"SightWordVehicles", 2},
                                           Case{"SightWordBirds", 3}, Case{"SomeOtherName", 0}),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The game reads the screen's left edge when it sets up a picture: the list is walked at
// 16:9 and the entry opened at the case's screen.
struct ScreenCase {
  int width, height;
  // Goes into test and screenshot names, hence 4x3 and not 4:3, as GoogleTest does not accept a
  // colon there.
  const char* name;
};

class ColourByNumberLayoutTest : public Testing::AppTest,
                                 public ::testing::WithParamInterface<std::tuple<Case, ScreenCase>> {};

TEST_P(ColourByNumberLayoutTest, EverySwatchRegionAndPanelIsInTheViewAndClearOfTheBackButton) {
  const auto& [entry, screen] = GetParam();
  ASSERT_TRUE(OpenCategory("Coloring"));
  // Set between the list and the entry: the list keeps its 16:9 layout, and the game sets up its
  // first picture at the case's shape.
  engine::Screen::SetSize(screen.width, screen.height);
  ASSERT_TRUE(OpenFromList(entry.gameName));
  Game* game = nullptr;
  ASSERT_TRUE(app().RunUntil(
      [&] {
        // Looked up again on each poll, since the component may not exist yet when the wait
        // begins.
        game = app().FindComponent<Game>();
        return game && game->started() == 1 && Heard("color the picture_Nubo");
      },
      10));
  app().StepSeconds(1.5f);  // the last swatch has slid in
  Screenshot(std::string("color_by_number_layout_") + entry.gameName + "_" + screen.name);
  // The border may be null; the loop below asserts each piece before using it.
  std::vector<engine::Object*> pieces{game->border()};
  for (auto& s : game->swatches()) pieces.push_back(s.Get());
  for (auto& r : game->regions()) pieces.push_back(r.Get());
  // An inactive frame is not drawn, so its place is not checked.
  if (game->frame->activeSelf()) pieces.push_back(game->frame.Get());
  // The sight-word games' panel beside the swatches.
  if (entry.mode != 0) pieces.push_back(game->frame->parent()->GetChild(1));
  for (engine::Object* p : pieces) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *p)) << p->name();
  }
  // A picked swatch steps right: it stays in the view and off the picture.
  engine::Object& swatch = *game->swatches().back();
  app().Tap(swatch);
  app().StepSeconds(0.4f);
  EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), swatch));
  auto* picked = swatch.GetComponent<engine::SpriteRenderer>();
  // Compares the swatch's right edge with the left edge of each region, so even the leftmost
  // region must lie wholly to its right.
  for (auto& r : game->regions())
    EXPECT_LT(picked->bounds().max().x, r->GetComponent<engine::SpriteRenderer>()->bounds().min().x) << r->name();
  // The size is set through a static call and is not tied to this game, so it is put back to 16:9
  // at the end.
  engine::Screen::SetSize(1920, 1080);
}

// Combines four entries with two screens into eight runs, named in the style of ColorByNumber_4x3.
INSTANTIATE_TEST_SUITE_P(Entries, ColourByNumberLayoutTest,
                         ::testing::Combine(::testing::Values(Case{"ColorByNumber", 0}, Case{"SightWordAnimals", 1},
                                                              Case{"SightWordVehicles", 2},
                                                              Case{"SightWordBirds", 3}),
                                            ::testing::Values(ScreenCase{1920, 1080, "16x9"},
                                                              ScreenCase{1440, 1080, "4x3"})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).gameName) + "_" + std::get<1>(info.param).name;
                         });

// Every region's label is read on its own region: inside it, on no region drawn above it,
// and clear of every other label, with the longest sight word in the word modes.
class ColouringPictureLabelsTest : public Testing::AppTest, public ::testing::WithParamInterface<const char*> {};

// Makes each picture on its own at the origin, without a game, and measures its labels in the
// world.
TEST_P(ColouringPictureLabelsTest, EveryLabelSitsOnItsRegionApartFromTheOthers) {
  const std::string mode = GetParam();
  const bool words = mode != "Number";
  const auto pictures = ColouringPictures(mode);
  ASSERT_FALSE(pictures.empty());
  for (const auto& prefab : pictures) {
    engine::Object* picture = prefab.Instantiate(engine::Vec3{0, 0, 0});
    ASSERT_NE(picture, nullptr) << prefab.id;
    app().Step();
    std::vector<engine::Object*> regions;
    // Child order is kept because the overlap check below treats a later child as lying above an
    // earlier one.
    for (int c = 0; c < picture->childCount(); ++c) regions.push_back(picture->GetChild(c));
    std::vector<engine::Rect> boxes;
    for (engine::Object* region : regions) {
      auto* label = region->GetChild(0)->GetChild(0)->GetComponent<engine::TextMesh>();
      if (words) {
        label->text = "She";
        // Only lowers the size: a label already smaller than 3.2 keeps its own, a larger one comes
        // down to 3.2.
        label->fontSize = std::min(label->fontSize, 3.2f);
      }
      engine::Bounds b = label->bounds();
      boxes.push_back({b.min().x, b.min().y, b.size.x, b.size.y});
    }
    for (size_t k = 0; k < regions.size(); ++k) {
      // Against the regions only the middle of a label is tested; against other labels the whole
      // box is.
      engine::Vec2 middle = boxes[k].center();
      EXPECT_TRUE(regions[k]->GetComponent<engine::Collider2D>()->OverlapPoint(middle))
          << prefab.id << " " << regions[k]->name() << " has its label off its region";
      // Starting at k + 1 tests each pair of labels once, and tests a label only against regions
      // that come after its own.
      for (size_t j = k + 1; j < regions.size(); ++j) {
        EXPECT_FALSE(regions[j]->GetComponent<engine::Collider2D>()->OverlapPoint(middle))
            << prefab.id << " " << regions[k]->name() << "'s label lies under " << regions[j]->name();
        const engine::Rect &a = boxes[k], &b = boxes[j];
        // Two boxes are apart when one ends before the other begins on either axis. Touching
        // counts as apart: a box from 0 to 1 beside one starting at 1 gives 1 <= 1.
        bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << prefab.id << " " << regions[k]->name() << " and " << regions[j]->name()
                           << " have overlapping labels";
      }
    }
    Screenshot("colouring_picture_" + picture->name());
    // Removed before the next picture is made in the same place, so that each screenshot shows one
    // alone.
    engine::Destroy(picture);
    app().Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ColouringPictureLabelsTest, ::testing::Values("Number", "Animals", "Vehicles", "Birds"));

// TEST_F needs a fixture that takes no parameter, which the parameterised ones above cannot offer.
class ColourByNumberBackTest : public Testing::AppTest {};

TEST_F(ColourByNumberBackTest, BackWhileTheSwatchesSlideInReturnsToTheList) {
  ASSERT_TRUE(OpenGame("Coloring", "SightWordBirds"));
  app().StepSeconds(0.6f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
