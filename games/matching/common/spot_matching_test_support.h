#pragma once

// The end-to-end play of a single-game drag-to-spot variant, shared by their tests: each
// game gives its row of the table (its clip, hint rule, wrong-drop fade and what a right
// drop looks like) and the play is the same.

#include <functional>
#include <string>

#include "app/testing/app_test.h"
#include "core/game_host/game_counter.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/common/spot_matching_game.h"

namespace Zentaly::Games::Matching {

struct SpotCase {
  const char* gameName;
  const char* instructionClip;
  float hintDelay;
  bool hintOnEveryLevel;
  float wrongAlpha;
  // What the child sees 0.8 s after a right drop.
  std::function<void(SpotMatchingGame& game, engine::Object& placed)> expectAfterRightDrop;
};

inline engine::SpriteRenderer* R(engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>(); }

class SpotMatchingTest : public Testing::AppTest {
 protected:
  static bool Touchable(engine::Object& option) {
    auto* c = option.GetComponent<engine::Collider2D>();
    return option.activeInHierarchy() && c && c->enabled();
  }
  static engine::Object* Option(SpotMatchingGame& game, bool right) {
    auto prompt = R(*game.promptObject())->sprite;
    for (auto& o : game.setObjs())
      if (Touchable(*o) && (R(*o)->sprite == prompt) == right) return o.Get();
    return nullptr;
  }
  static bool HandShown() {
    auto* hand = HandInstructionHandler::Instance() ? HandInstructionHandler::Instance()->hand() : nullptr;
    return hand && hand->activeInHierarchy();
  }

  void PlayToVictory(const SpotCase& c, const std::string& screenshot) {
    ASSERT_TRUE(OpenGame("Matching", c.gameName));
    auto* game = app().FindComponent<SpotMatchingGame>();
    ASSERT_NE(game, nullptr);
    for (int level = 0; level < 5; ++level) {
      ASSERT_TRUE(app().RunUntil(
          [&] { return TimesHeard(c.instructionClip) == level + 1 && Touchable(*game->setObjs()[0]); }, 20))
          << "level " << level;
      ASSERT_EQ(GameCounter::counter, level);
      engine::Vec3 spot = game->placingSpot->transform().position();
      if (level < 2) {
        // The hand comes after the instruction: in the first level, and in every level
        // where the game says so.
        app().StepSeconds(c.hintDelay + 0.2f);
        EXPECT_EQ(HandShown(), level == 0 || c.hintOnEveryLevel) << "level " << level;
      }
      if (level == 0) {
        Screenshot(screenshot);
        engine::Object* wrong = Option(*game, false);
        ASSERT_NE(wrong, nullptr);
        engine::Vec3 home = wrong->transform().position();
        app().Drag(*wrong, spot, 0.4f);
        app().StepSeconds(0.6f);
        EXPECT_FALSE(HandShown()) << "a drag hides the hand";
        EXPECT_TRUE(HeardWrong());
        EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
        EXPECT_NEAR(R(*wrong)->color.a, c.wrongAlpha, 1e-4f);
        EXPECT_FALSE(Touchable(*wrong));
        EXPECT_EQ(GameCounter::counter, 0);
      }
      engine::Object* right = Option(*game, true);
      ASSERT_NE(right, nullptr) << "level " << level;
      std::string picture = R(*right)->sprite->name;
      app().Drag(*right, spot, 0.4f);
      app().StepSeconds(0.8f);
      EXPECT_TRUE(Heard(Testing::WordClip(picture))) << picture;
      c.expectAfterRightDrop(*game, *right);
    }
    ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
    app().Step(2);
    EXPECT_TRUE(HeardCompletion()) << "the completion praise plays at once";
    ASSERT_TRUE(ReturnsToList()) << "back to the list";
    ExpectNoMissingAssets();
  }
};

}  // namespace Zentaly::Games::Matching
