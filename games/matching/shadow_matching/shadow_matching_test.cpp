/*
 * Plays the shadow game from opening to the return to the selection list by simulated drags, once
 * for each of three game names and once with a catalogue whose birds are all owls. ShadowOf picks
 * the shadow to aim at by sprite name. The outcome of a drop is then read from the clips heard,
 * the colours of picture and shadow, and whether the picture still has its drag handler.
 */
#include "games/matching/shadow_matching/shadow_matching.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Matching {
namespace {

struct ShadowCase {
  const char* gameName;
  const char* category;  // every picture of the game is of it
};

const ShadowCase kCases[] = {
    {"ShadowMatching_Birds", "birds"},
    {"ShadowMatching_DomesticAnimals", "domestic"},
    {"ShadowMatching_Fruits", "fruits"},
};

// Needs a live object; Name also needs a renderer with a sprite, which the game gives each piece
// when it makes it.
engine::SpriteRenderer* R(const engine::Handle<engine::Object>& o) {
  return o->GetComponent<engine::SpriteRenderer>();
}
std::string Name(const engine::Handle<engine::Object>& o) { return R(o)->sprite->name; }
// Returns the part between the first two underscores, so birds_owl_2 gives owl. Without a second
// underscore the rest of the name is returned.
std::string ObjectOf(const std::string& picture) {
  size_t a = picture.find('_'), b = picture.find('_', a + 1);
  return picture.substr(a + 1, b - a - 1);
}
using Testing::WordClip;

class ShadowMatchingTest : public Testing::AppTest, public ::testing::WithParamInterface<ShadowCase> {
 protected:
  // Handlers are added in list order after the last entry tween, so one on the third picture means
  // that all three can be dragged and the pieces stand still.
  static bool Draggable(ShadowMatching& game) {
    return game.objects().size() == 3 && game.objects()[2]->GetComponent<DragDropHandler>() != nullptr;
  }
  // A still dark shadow of the picture itself; or a shadow of another picture, one of the
  // same object when the level has one (another drawing of it is still another picture).
  static engine::Object* ShadowOf(ShadowMatching& game, const std::string& name, bool own) {
    engine::Object* pick = nullptr;
    for (auto& s : game.shadows()) {
      if ((Name(s) == name) != own) continue;
      if (own) {
        // Opacity tells the two states apart: a waiting shadow has 0.5, a filled one 1. If each
        // matching shadow is filled, the result is null.
        if (R(s)->color.a < 0.99f) return s.Get();
        continue;
      }
      // The first other picture is kept as a fallback, and one of the same object replaces it,
      // which gives the closest wrong target.
      if (!pick || ObjectOf(Name(s)) == ObjectOf(name)) pick = s.Get();
    }
    return pick;
  }
  // Both conditions are needed: before the tutorial the hand is transparent, and after a drag its
  // object is inactive.
  static bool HandShown(ShadowMatching& game) {
    engine::Object* hand = game.TutorialHand.Get();
    auto* sprite = hand ? hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>() : nullptr;
    return hand && hand->activeInHierarchy() && sprite && sprite->color.a > 0.99f;
  }
};

TEST_P(ShadowMatchingTest, EveryPictureOntoItsShadowForThreeLevelsThenBackToTheList) {
  const ShadowCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  auto* game = app().FindComponent<ShadowMatching>();
  ASSERT_NE(game, nullptr);

  for (int level = 1; level <= 3; ++level) {
    // The instruction count is part of the condition because the sound runs on its own timer, and
    // the first level's hand is shown just before it.
    ASSERT_TRUE(app().RunUntil(
        [&] {
          return game->level() == level && Draggable(*game) &&
                 TimesHeard("find the correct shadow_Nubo") == level;
        },
        15))
        << "level " << level;
    app().StepSeconds(0.5f);
    EXPECT_EQ(HandShown(*game), level == 1) << "the hand shows the way in the first level only";
    for (auto& s : game->shadows()) {
      EXPECT_NEAR(R(s)->color.a, 0.5f, 1e-4f) << "a shadow is the picture in black at half opacity";
      EXPECT_EQ(Name(s).rfind(c.category, 0), 0u) << Name(s);
    }
    if (level == 1) {
      Screenshot(std::string("shadow_matching_") + c.category);
      // A picture on another picture's shadow: encouragement, and back where it was.
      auto& first = game->objects()[0];
      // Local values are compared because those are what the game saves and restores.
      engine::Vec3 home = first->transform().localPosition(), scale = first->transform().localScale();
      app().Drag(*first, ShadowOf(*game, Name(first), false)->transform().position(), 0.4f);
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_LT((first->transform().localPosition() - home).Length(), 1e-3f);
      EXPECT_LT((first->transform().localScale() - scale).Length(), 1e-4f);
      EXPECT_FALSE(HandShown(*game)) << "a drag stops the hand for good";
      EXPECT_NEAR(R(first)->color.a, 1.0f, 1e-4f);

      // A short tap moves nothing.
      app().Tap(*first);
      app().Step(2);
      EXPECT_LT((first->transform().localPosition() - home).Length(), 1e-3f);
    }
    if (level == 2) {
      // Dropped across two shadows, a picture fits its own.
      auto& a = game->shadows()[0];
      auto& b = game->shadows()[1];
      // Two shadows with the same name would both be right, so the check is made only when they
      // differ.
      if (Name(a) != Name(b)) {
        engine::Object* picture = nullptr;
        // The picture belongs to the second shadow, while the game tries the first one first. This
        // shows that touching a wrong shadow earlier in the list does not decide the drop.
        for (auto& p : game->objects())
          if (Name(p) == Name(b)) picture = p.Get();
        ASSERT_NE(picture, nullptr);
        // The encouragement is picked at random, so the three clips are counted together.
        int wrongBefore =
            TimesHeard("good try!_Nubo") + TimesHeard("keep going!_Nubo") + TimesHeard("try again!_Nubo");
        engine::Vec3 across = (a->transform().position() + b->transform().position()) * 0.5f;
        app().Drag(*picture, across, 0.4f);
        app().StepSeconds(0.6f);
        // Red is enough to tell the states apart: the black tint has 0 and the white of a filled
        // shadow has 1.
        EXPECT_NEAR(R(b)->color.r, 1.0f, 1e-4f) << "its own shadow took it";
        EXPECT_NEAR(R(a)->color.r, 0.0f, 1e-4f);
        EXPECT_EQ(
            TimesHeard("good try!_Nubo") + TimesHeard("keep going!_Nubo") + TimesHeard("try again!_Nubo"),
            wrongBefore);
      }
    }
    // The list may be walked while pictures are placed: a placed one stays in it, and the next
    // level clears it only after the 2 s wait and the panel's exit.
    for (auto& picture : game->objects()) {
      if (!picture->GetComponent<DragDropHandler>()) continue;  // already placed
      std::string name = Name(picture);
      engine::Object* shadow = ShadowOf(*game, name, true);
      ASSERT_NE(shadow, nullptr);
      app().Drag(*picture, shadow->transform().position(), 0.4f);
      // Lets the shadow's half-second punch finish before the next drag.
      app().StepSeconds(0.6f);
      EXPECT_TRUE(Heard(WordClip(name))) << name;
      EXPECT_NEAR(shadow->GetComponent<engine::SpriteRenderer>()->color.r, 1.0f, 1e-4f)
          << "the shadow shows the picture";
      EXPECT_NEAR(R(picture)->color.a, 0.0f, 1e-4f);
      EXPECT_EQ(picture->GetComponent<DragDropHandler>(), nullptr)
          << "a placed picture cannot be dragged again";
    }
  }
  // After the last answer come 2 s of waiting and 1 s for the panel to leave, so the victory is
  // due about 3 s in.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  // The game leaves 5 s after the confetti starts, so it must still be there at this point.
  EXPECT_TRUE(app().FindComponent<ShadowMatching>() != nullptr);
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "back to the list";
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

// Birds that are all owls, each its own drawing: a level holds three pictures of one
// object, and each fits only the shadow of its own name.
class ShadowMatchingOneObjectTest : public ShadowMatchingTest {
 protected:
  // The lambda is true for the ids to leave out. Only ids that begin with AllImages/birds_owl_ are
  // spared, so each one under domestic$birds_ goes too, whatever its object. The copy is a member
  // so that it lasts as long as the fixture.
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [](const std::string& id) {
          bool bird = id.rfind("AllImages/birds_", 0) == 0 || id.rfind("AllImages/domestic$birds_", 0) == 0;
          return bird && id.rfind("AllImages/birds_owl_", 0) != 0;
        });
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

// Runs once, without a parameter, although the fixture inherits the parameter interface; GetParam
// must not be called here.
TEST_F(ShadowMatchingOneObjectTest, APictureFitsTheShadowOfItsOwnNameNotAnotherOfItsObject) {
  ASSERT_TRUE(OpenGame("Matching", "ShadowMatching_Birds"));
  auto* game = app().FindComponent<ShadowMatching>();
  ASSERT_NE(game, nullptr);
  auto wrongHeard = [&] {
    return TimesHeard("good try!_Nubo") + TimesHeard("keep going!_Nubo") + TimesHeard("try again!_Nubo");
  };
  for (int level = 1; level <= 3; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return game->level() == level && Draggable(*game); }, 15)) << level;
    std::set<std::string> names;
    for (auto& p : game->objects()) names.insert(Name(p));
    // Distinct names are a precondition for the rest: if two were equal, a drop meant to be wrong
    // could be right.
    ASSERT_EQ(names.size(), 3u) << "three owls of three names";
    for (auto& picture : game->objects()) {
      std::string name = Name(picture);
      // This shadow may already be filled. The drop is wrong in either case, because the names
      // differ.
      engine::Object* other = ShadowOf(*game, name, false);
      ASSERT_NE(other, nullptr);
      ASSERT_EQ(ObjectOf(Name(other)), "owl");
      int wrongBefore = wrongHeard();
      app().Drag(*picture, other->transform().position(), 0.4f);
      app().StepSeconds(0.6f);
      // Exactly one more clip: a wrong drop is answered once, however many shadows it touches.
      EXPECT_EQ(wrongHeard(), wrongBefore + 1) << name << " on the shadow of " << Name(other);
      EXPECT_NE(picture->GetComponent<DragDropHandler>(), nullptr) << "still to be placed";
      app().Drag(*picture, ShadowOf(*game, name, true)->transform().position(), 0.4f);
      app().StepSeconds(0.6f);
      EXPECT_EQ(picture->GetComponent<DragDropHandler>(), nullptr) << name << " placed on its own shadow";
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "back to the list";
}

// The game name becomes the end of the test name, so a failure shows which entry it belongs to.
INSTANTIATE_TEST_SUITE_P(Entries, ShadowMatchingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Matching
