#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_counter.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/drag_to_spot/game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

using B5::Matching::GameHandler;
namespace fs = std::filesystem;

struct DragToSpotCase {
  const char* gameName;
  const char* instructionClip;
  const char* character;  // the object that carries the character's animator
  const char* firstState;
};

const DragToSpotCase kCases[] = {
    {"B5_MatchLowerCase", "choose the same alphabet_Nubo", "Character", "hippo_idle"},
    {"B5_MatchNumber", "choose the same number_Nubo", "Character", "dinosaur_idle"},
    {"B5_Match2dShapes", "choose the correct shape_Nubo", "Character", "bird_idle"},
    {"B5_Match3dShapes", "choose the correct shape_Nubo", "Character", "caterpillar_idle"},
    {"B5_MatchToys", "give crocodile the toy he wants_Nubo", "Character", "crocodile_idle"},
    {"B5_MatchMusicalInstruments", "give panda the instrument he wants_Nubo", "Character", "panda_idle"},
    {"B5_MatchFish", "choose the correct fish_Nubo", "Character", "cat_idle"},
};

engine::SpriteRenderer* R(engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>(); }

// What the child hears for a right picture: the letter of a letter picture, otherwise the
// object word of its name.
std::string WordClip(const std::string& gameName, const std::string& picture) {
  return gameName == "B5_MatchLowerCase" ? Testing::LetterClip(picture) : Testing::WordClip(picture);
}

class DragToSpotTest : public Testing::AppTest, public ::testing::WithParamInterface<DragToSpotCase> {
 protected:
  bool Touchable(engine::Object& option) {
    auto* c = option.GetComponent<engine::Collider2D>();
    return option.activeInHierarchy() && c && c->enabled();
  }
  // Waits for the row to arrive and the instruction of level `level`.
  bool WaitForLevel(GameHandler& game, int level, const char* clip) {
    return app().RunUntil(
        [&] { return TimesHeard(clip) == level + 1 && Touchable(*game.setObjs()[0].Get()); }, 20);
  }
  engine::Object* RightOption(GameHandler& game) {
    auto prompt = R(*game.cloudObj)->sprite;
    for (auto& o : game.setObjs())
      if (Touchable(*o) && R(*o)->sprite == prompt) return o.Get();
    return nullptr;
  }
  engine::Object* WrongOption(GameHandler& game) {
    auto prompt = R(*game.cloudObj)->sprite;
    for (auto& o : game.setObjs())
      if (Touchable(*o) && R(*o)->sprite != prompt) return o.Get();
    return nullptr;
  }
};

TEST_P(DragToSpotTest, PlaysFiveLevelsFromTheListToVictoryAndBack) {
  const DragToSpotCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  auto* game = app().FindComponent<GameHandler>();
  ASSERT_NE(game, nullptr);
  auto* animator = app().Find(c.character)->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->currentStateName(), c.firstState);

  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instructionClip)) << "level " << level;
    ASSERT_EQ(GameCounter::counter, level);
    engine::Vec3 spot = game->placingSpot->transform().position();
    if (level == 0) {
      // The hand shows the way until the first drag.
      app().StepSeconds(3.2f);
      auto* hand = HandInstructionHandler::Instance()->hand();
      EXPECT_TRUE(hand && hand->activeInHierarchy()) << "the hand hint after the instruction";
      Screenshot(std::string("drag_to_spot_") + c.gameName);

      // A drop beside the spot goes back silently and stays touchable.
      engine::Object* right = RightOption(*game);
      ASSERT_NE(right, nullptr);
      engine::Vec3 home = right->transform().position();
      size_t heardBefore = app().audio().PlayedClips().size();
      app().Drag(*right, {4.5f, 1.5f, 0}, 0.4f);
      app().Step(2);
      EXPECT_LT((right->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(app().audio().PlayedClips().size(), heardBefore);
      EXPECT_TRUE(Touchable(*right));
      EXPECT_FALSE(hand->activeInHierarchy()) << "the first drag hides the hand";

      // A tap moves nothing and says nothing.
      app().Tap(*right);
      app().Step(10);
      EXPECT_LT((right->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(app().audio().PlayedClips().size(), heardBefore);

      // A wrong picture on the spot: encouragement, back home, faded and out of play.
      engine::Object* wrong = WrongOption(*game);
      ASSERT_NE(wrong, nullptr);
      engine::Vec3 wrongHome = wrong->transform().position();
      app().Drag(*wrong, spot, 0.4f);
      app().StepSeconds(0.6f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_LT((wrong->transform().position() - wrongHome).Length(), 1e-3f);
      EXPECT_NEAR(R(*wrong)->color.a, 0.65f, 1e-4f);
      EXPECT_FALSE(Touchable(*wrong));
      EXPECT_EQ(GameCounter::counter, 0);
    }
    engine::Object* right = RightOption(*game);
    ASSERT_NE(right, nullptr) << "level " << level;
    std::string picture = R(*right)->sprite->name;
    app().Drag(*right, spot, 0.4f);
    app().StepSeconds(0.6f);
    EXPECT_TRUE(Heard(WordClip(c.gameName, picture))) << picture;
    EXPECT_EQ(R(*game->placingSpot)->sprite, R(*game->cloudObj)->sprite) << "the spot shows the picture";
    EXPECT_FALSE(right->activeSelf());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  app().StepSeconds(1.7f);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "back to the list";
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

// A category that delivers a single picture: the provider deals five sets of that one
// picture, every option is right, and the prompt has to repeat; the game must still play
// through instead of redrawing forever.
class DragToSpotSinglePictureTest : public DragToSpotTest {
 protected:
  std::string CatalogueDir() override {
    bool first = true;
    copy_ = std::make_unique<Testing::CatalogueCopy>(std::map<std::string, std::string>{},
                                                     std::map<std::string, Testing::CatalogueCopy::Added>{},
                                                     [&](const std::string& id) {
                                                       if (id.rfind("AllImages/music-instruments_", 0) != 0)
                                                         return false;
                                                       return !std::exchange(first, false);
                                                     });
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_F(DragToSpotSinglePictureTest, PlaysThroughWhenEveryLevelShowsTheSamePicture) {
  ASSERT_TRUE(OpenGame("Matching", "B5_MatchMusicalInstruments"));
  auto* game = app().FindComponent<GameHandler>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, "give panda the instrument he wants_Nubo")) << "level " << level;
    EXPECT_EQ(WrongOption(*game), nullptr) << "all four show the one picture";
    engine::Object* right = game->setObjs()[3].Get();
    app().Drag(*right, game->placingSpot->transform().position(), 0.4f);
    app().StepSeconds(0.6f);
    EXPECT_FALSE(right->activeSelf());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10));
}

INSTANTIATE_TEST_SUITE_P(Entries, DragToSpotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Matching
