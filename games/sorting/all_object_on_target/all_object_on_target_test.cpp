/*
 * Plays the game from its list entry as a child would: it drags pictures, then reads back which
 * options are active, what the slots show and which clips were heard. WaitForLevel must succeed
 * before a level is touched, Shown then splits the active options by the game's own IsRight, and
 * PlaceAll drags the right ones and expects the activity to rise by one. One parameterised test
 * goes through the four entries with the full catalogue, another through catalogues with pictures
 * left out, and a third checks the layout in a 4:3 view.
 */
#include "games/sorting/all_object_on_target/all_object_on_target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "app/testing/app_test.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/common/sorting_skeleton.h"
#include "games/sorting/common/sorting_test_support.h"

namespace Zentaly::Games::Sorting {
namespace {

// What differs between the list entries. The instruction is the name of a clip to be heard, the
// prompt is the text on the screen, and raisesMiddle says whether the middle slot floats up.
struct AreaCase {
  const char* gameName;
  const char* prefab;
  const char* instruction;
  const char* prompt;
  bool raisesMiddle;
};

// The order matters, since the 4:3 test takes the sky entry as kCases[3]. The game names must stay
// unique, because they name the tests and serve as the key for the short catalogues.
const AreaCase kCases[] = {
    {"AllVehicleOnRoad", "AllObjectOnTarget_Road", "find all the road vehicles_Nubo", "Drag all Road vehicles", false},
    {"AllAnimalsInJungle", "AllObjectOnTarget_Jungle", "place all the animals in the jungle_Nubo",
     "Drag all Jungle animals", false},
    {"AllVehicleOnWater", "AllObjectOnTarget_Water", "place all the water vehicles_Nubo", "Drag all Water vehicles",
     true},
    {"AllVehicleOnAir", "AllObjectOnTarget_Sky", "place all the vehicles that can fly_Nubo", "Drag all Air vehicles",
     true},
};

// The name of the picture an object shows, or an empty string when it has no renderer or no
// sprite.
std::string Name(engine::Object& o) {
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

class AllObjectOnTargetTest : public SortingGameTest {
 protected:
  AllObjectOnTarget* Game() { return app().FindComponent<AllObjectOnTarget>(); }
  // The level is in: its options grown and open, its instruction said; or the game is over.
  bool WaitForLevel(AllObjectOnTarget& game, int level, const std::string& instruction) {
    return app().RunUntil(
        [&] {
          // Victory also ends the wait, because a short catalogue may run out before the third
          // level. A caller that needs a real level has to check VictoryShown() afterwards.
          if (VictoryShown()) return true;
          // The entry has one instruction for all its levels, so the count tells them apart: level
          // 0 needs it heard once, level 2 three times. An extra repeat would make the wait fail.
          if (game.activity() != level || TimesHeard(instruction) != level + 1) return false;
          // One active option with an enabled collider is enough; the others are not looked at.
          for (auto& o : game.options()) {
            auto* c = o->GetComponent<engine::Collider2D>();
            if (o->activeSelf() && c && c->enabled()) return true;
          }
          return false;
        },
        20);
  }
  // Lists the active options that do or don't belong on the area, in the order of options(). A
  // placed picture turns inactive and so drops out of a later call.
  std::vector<engine::Object*> Shown(AllObjectOnTarget& game, bool right) {
    std::vector<engine::Object*> out;
    for (auto& o : game.options())
      if (o->activeSelf() && game.IsRight(Name(*o)) == right) out.push_back(o.Get());
    return out;
  }
  // Needs a level that WaitForLevel has let in, and ends with the activity one higher.
  void PlaceAll(AllObjectOnTarget& game) {
    int level = game.activity();
    // Taken once before the first drag, as the list would shrink with each placed picture and the
    // index would no longer match the slots.
    auto right = Shown(game, true);
    EXPECT_EQ(static_cast<int>(right.size()), game.rightCount());
    for (size_t i = 0; i < right.size(); ++i) {
      engine::Object* option = right[i];
      std::string name = Name(*option);
      // Clips from here on belong to this drag, so an earlier one of the same name is not counted.
      size_t mark = Played().size();
      // The drop goes to the middle of the area and not to a slot; the game picks the slot, and
      // the i-th drop is expected on child i.
      app().Drag(*option, game.area()->transform().position(), 0.4f);
      app().StepSeconds(0.5f);
      auto heard = PlayedSince(mark);
      // Pictures with _jcb_ in their name are spoken as an excavator, so their clip can't be
      // derived from the name.
      std::string said = name.find("_jcb_") != std::string::npos ? "excavator_Nubo" : Testing::WordClip(name);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), said), 1) << name;
      EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), IsWrongClip)) << name;
      EXPECT_FALSE(option->activeSelf()) << name << " is on the area";
      engine::Object* slot = game.area()->GetChild(static_cast<int>(i));
      EXPECT_TRUE(slot->activeSelf());
      EXPECT_EQ(Name(*slot), name) << "each picture on a slot of its own";
      // The last right picture ends the level, so the old activity is expected only before it:
      // with three pictures, after the first and the second.
      if (i + 1 < right.size()) {
        EXPECT_EQ(game.activity(), level);
      }
    }
    EXPECT_EQ(game.activity(), level + 1);
  }
};

class AllObjectOnTargetEntryTest : public AllObjectOnTargetTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AllObjectOnTargetEntryTest, FillsThreeLevelsFromItsListEntryThenBackToTheList) {
  const AreaCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Sorting", c.gameName, c.prefab));
  AllObjectOnTarget* game = Game();
  ASSERT_NE(game, nullptr);
  bool hadThree = false;
  for (int level = 0; level < AllObjectOnTarget::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    // WaitForLevel returns true on victory as well, so that has to be ruled out here.
    ASSERT_FALSE(VictoryShown()) << "the full catalogue plays three levels";
    EXPECT_EQ(game->textField->text, c.prompt);
    int n = game->rightCount();
    ASSERT_TRUE(n == 2 || n == 3) << n;
    EXPECT_EQ(Shown(*game, true).size() + Shown(*game, false).size(), 5u) << "five options";
    // The slots of a level of three spread out; the middle one floats up on water and in
    // the sky, and stays up in a later level of two.
    engine::Object* middle = game->area()->GetChild(1);
    if (n == 3) {
      // With the template's numbers the middle slot stands at x 0 in a level of three and at 2.6,
      // as the right one of the pair, in a level of two.
      EXPECT_NEAR(middle->transform().position().x, game->ThreeObjectPosX[1], 1e-3f);
      hadThree = true;
    } else {
      EXPECT_NEAR(middle->transform().position().x, game->TwoObjectPosX[1], 1e-3f);
    }
    // hadThree carries over between levels: after a three and then a two the height is still
    // checked, while a two that comes first is not.
    if (c.raisesMiddle && hadThree) {
      EXPECT_NEAR(middle->transform().localPosition().y, game->raisedSlotY, 1e-3f);
    }
    if (level == 0) {
      app().StepSeconds(0.5f);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "the hand shows the way in the first level";
      Screenshot(std::string("all_object_on_target_") + c.gameName);
      // A picture of another kind onto the area: encouragement, and back it goes.
      auto wrong = Shown(*game, false);
      ASSERT_FALSE(wrong.empty());
      engine::Vec3 home = wrong[0]->transform().position();
      app().Drag(*wrong[0], game->area()->transform().position(), 0.4f);
      app().StepSeconds(0.5f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_LT((wrong[0]->transform().position() - home).Length(), 1e-3f);
      // A right one let go beside the area: the same.
      engine::Object* right = Shown(*game, true)[0];
      home = right->transform().position();
      // The wrong drop before this has already been heard, so only clips after this mark can prove
      // that this drop was turned down too.
      size_t mark = Played().size();
      // From the template's row at y 1.9 this lifts the picture to 3.7, far from the area, whose
      // top edge is at -0.6.
      app().Drag(*right, {home.x, home.y + 1.8f, 0}, 0.4f);
      app().StepSeconds(0.5f);
      auto heard = PlayedSince(mark);
      EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), IsWrongClip)) << "outside the area";
      EXPECT_LT((right->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(game->placed(), 0);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "wrong drops leave the hint running";
    }
    PlaceAll(*game);
    if (level == 0) {
      Screenshot(std::string("all_object_on_target_placed_") + c.gameName);
      EXPECT_FALSE(game->TutorialHand->activeInHierarchy()) << "the first right drop ends the hint";
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList(8));
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, AllObjectOnTargetEntryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

TEST_F(AllObjectOnTargetTest, EveryPieceStaysInsideASquarerView) {
  // 1440 by 1080 is 4:3. It is set before the game opens so that the whole game runs in that view.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenGame("Sorting", kCases[3].gameName, kCases[3].prefab));
  AllObjectOnTarget* game = Game();
  ASSERT_NE(game, nullptr);
  // A level of three spreads its slots widest.
  for (int level = 0; level < AllObjectOnTarget::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, kCases[3].instruction));
    for (auto& o : game->options()) {
      if (!o->activeSelf()) continue;
      EXPECT_TRUE(InsideView(*o)) << o->name();
      EXPECT_TRUE(ClearOfBack(app(), *o)) << o->name();
    }
    // The slots are checked once PlaceAll has filled them. Levels of two are played through to
    // reach a level of three.
    if (game->rightCount() == 3) {
      PlaceAll(*game);
      for (int i = 0; i < game->area()->childCount(); ++i)
        EXPECT_TRUE(InsideView(*game->area()->GetChild(i))) << game->area()->GetChild(i)->name();
      Screenshot("all_object_on_target_1440x1080");
      break;
    }
    PlaceAll(*game);
  }
  // The size is static state of the engine, so the usual one is put back for the tests that
  // follow.
  engine::Screen::SetSize(1920, 1080);
}

// Catalogues that lack pictures: the game places what came, or leaves with none of the kind.
struct ShortCase {
  const char* gameName;
  const char* prefab;
  // True for a picture that is to be left out of the catalogue.
  std::function<bool(const std::string& picture)> dropped;
  // False when the game is expected to go back to the list without a level.
  bool plays;
};

bool IsWaterVehicle(const std::string& p) { return PictureField(p, 0) == "vehicles$water"; }

const ShortCase kShort[] = {
    // The boats and submarines, five water vehicles of eleven: at least three of the nine
    // asked for arrive, too few for three levels of two or three.
    {"AllVehicleOnWater", "AllObjectOnTarget_Water",
     [](const std::string& p) {
       return IsWaterVehicle(p) && PictureField(p, 1) != "boat" && PictureField(p, 1) != "submarine";
     },
     true},
    {"AllVehicleOnWater", "AllObjectOnTarget_Water", IsWaterVehicle, false},
    {"AllAnimalsInJungle", "AllObjectOnTarget_Jungle",
     [](const std::string& p) { return PictureField(p, 0) == "wildanimals"; }, false},
};

// The parameter is an index into kShort, which Case() looks up.
class AllObjectOnTargetShortTest : public AllObjectOnTargetTest, public ::testing::WithParamInterface<size_t> {
 protected:
  const ShortCase& Case() const { return kShort[GetParam()]; }
  std::string CatalogueDir() override {
    // The fixture holds the copy, so it lives as long as the test that reads from its directory.
    copy_ = CatalogueWithout(Case().dropped);
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_P(AllObjectOnTargetShortTest, PlacesWhatCameOrLeaves) {
  const ShortCase& s = Case();
  // The result is dereferenced unchecked, so each game name in kShort must also stand in kCases.
  const AreaCase& c = *std::find_if(std::begin(kCases), std::end(kCases),
                                    [&](const AreaCase& k) { return std::string(k.gameName) == s.gameName; });
  ASSERT_TRUE(OpenGame("Sorting", s.gameName, s.prefab));
  if (!s.plays) {
    ASSERT_TRUE(ReturnsToList(10)) << "nothing of the kind: back to the list";
    return;
  }
  AllObjectOnTarget* game = Game();
  ASSERT_NE(game, nullptr);
  // Fewer right pictures than three levels need: the game ends when they are all placed.
  for (int level = 0; level < AllObjectOnTarget::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    // With five right pictures, for example, a level of three and one of two use them all, and the
    // third wait ends on the victory.
    if (VictoryShown()) break;
    // What is left for a last level may be a single picture, so two or three can't be demanded
    // here.
    EXPECT_GE(game->rightCount(), 1);
    PlaceAll(*game);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(ReturnsToList(8));
}

INSTANTIATE_TEST_SUITE_P(Catalogues, AllObjectOnTargetShortTest, ::testing::Range(size_t{0}, std::size(kShort)),
                         [](const auto& info) {
                           // The index at the end keeps test names apart when two cases share a
                           // game and an outcome.
                           const ShortCase& s = kShort[info.param];
                           return std::string(s.gameName) + (s.plays ? "_PlacesWhatCame" : "_Leaves") +
                                  std::to_string(info.param);
                         });

}  // namespace
}  // namespace Zentaly::Games::Sorting
