/*
 * Plays the memory game through the running app and checks what a child would see and hear. One
 * test rebuilds the rows of the three levels, with wrong drops mixed into the first, and goes on
 * to victory and the list. Two more leave in the middle of an animation, and a plain test checks
 * the picture comparison without opening the game. The app tests advance time by stepping, so
 * their limits and pauses depend on the waits and tween lengths of the game.
 */
#include "games/counting/b20_dino/b20_dino.h"

#include <gtest/gtest.h>

#include "engine/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

// Reads the state from renderers, text and animator, so the checks cover what is displayed as well
// as the game's counters.
class B20DinoTest : public Testing::AppTest {
 protected:
  static std::string Picture(const engine::Handle<engine::Object>& obj) {
    auto* r = obj->GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  static float Alpha(const engine::Handle<engine::Object>& obj) {
    return obj->GetComponent<engine::SpriteRenderer>()->color.a;
  }
  // The option that shows the picture of the row's place k.
  static engine::Object* OptionFor(B20_Dino& game, int k) {
    // Placed options stay in the list with alpha 0, so the alpha test skips them. Null means that
    // no visible option shows the picture.
    for (auto& o : game.options())
      if (Alpha(o) > 0.5f && B20_Dino::LooksSame(Picture(o), game.row()[k]->name)) return o.Get();
    return nullptr;
  }
  std::string Timer(B20_Dino& game) { return game.timer->GetComponent<engine::TextMesh>()->text; }
  bool Dino(B20_Dino& game, const char* state) { return game.anim->IsInState(state); }
  engine::Vec3 At(const engine::Handle<engine::Object>& obj) { return obj->transform().position(); }
};

TEST_F(B20DinoTest, RebuildsEveryRowFromMemoryToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("Memory", "B20_Dino"));
  auto* game = app().FindComponent<B20_Dino>();
  ASSERT_NE(game, nullptr);
  for (int level = 1; level <= B20_Dino::Levels; ++level) {
    size_t mark = Played().size();
    // The text "5" marks the first tick of a level's countdown. The limit leaves room for the
    // opening wait or for the previous row's slide-out; mark is taken beforehand so that the
    // level's first clip is counted.
    ASSERT_TRUE(app().RunUntil([&] { return game->level() == level && Timer(*game) == "5"; }, 15)) << level;
    // The countdown, a second a number, between the two pattern clips.
    std::vector<std::string> shown{"5"};
    bool memorised = false;
    auto completeAsked = [&] {
      auto since = PlayedSince(mark);
      return !since.empty() && since.back() == "complete the pattern_Nubo";
    };
    // Collects each new non-empty text until the second clip starts. The size limit ends the test
    // if the countdown runs on with further numbers.
    while (!completeAsked()) {
      app().Step();
      std::string now = Timer(*game);
      if (now != shown.back() && !now.empty()) shown.push_back(now);
      ASSERT_LT(shown.size(), 7u);
      // Three collected texts (5, 4, 3) mean about two seconds have passed, so the one-second rise
      // is over and the boxes can be checked at rest.
      if (level == 1 && now == "3" && shown.size() == 3 && !memorised) {
        Screenshot("b20_dino_memorise");
        for (auto& b : game->boxes()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *b));
        memorised = true;
      }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(Timer(*game), "");
    auto said = PlayedSince(mark);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.front(), "memorise the pattern_Nubo");
    EXPECT_EQ(said.back(), "complete the pattern_Nubo");
    // The boxes fade for one second after the clip, and asking() turns true when the lit one has
    // finished; dragging earlier would test a half-faded row.
    ASSERT_TRUE(app().RunUntil([&] { return game->asking(); }, 3));
    ASSERT_EQ(game->boxes().size(), 4u);
    ASSERT_EQ(game->row().size(), 4u);
    for (int k = 1; k < 4; ++k)
      EXPECT_LT(At(game->boxes()[k - 1]).x, At(game->boxes()[k]).x) << "left to right";
    // Exact equality is intended for the lit box, since the game accepts a drop only at exactly
    // this alpha. The dim ones are compared with a tolerance.
    EXPECT_EQ(Alpha(game->boxes()[0]), 1.0f) << "the leftmost box is lit";
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(Alpha(game->boxes()[k]), 0.3f, 1e-4f);

    if (level == 1) {
      Screenshot("b20_dino");
      for (auto& b : game->boxes()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *b));
      for (auto& o : game->options()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o));
      // The right picture for a box not lit yet: back to the top row in silence, and the
      // dinosaur shakes its head.
      engine::Object* second = OptionFor(*game, 1);
      ASSERT_NE(second, nullptr);
      engine::Vec3 home = second->transform().position();
      size_t quiet = Played().size();
      // Box 1 has the right picture but is still dim, so the game treats the drop as touching
      // nothing: no sound, no progress, and the option returns home.
      app().Drag(*second, At(game->boxes()[1]), 0.4f);
      EXPECT_TRUE(Dino(*game, "Wrong2"));
      EXPECT_TRUE(PlayedSince(quiet).empty());
      EXPECT_LT((second->transform().position() - home).Length(), 1e-3f);
      EXPECT_EQ(game->filled(), 0);
      // Beside every box: the same.
      app().StepSeconds(0.8f);
      app().Drag(*second, {0, 0.4f, 0}, 0.4f);
      EXPECT_TRUE(Dino(*game, "Wrong2"));
      EXPECT_TRUE(PlayedSince(quiet).empty());
      EXPECT_LT((second->transform().position() - home).Length(), 1e-3f);
    }
    // Boxes must be filled from left to right, because filling box k is what lights box k + 1.
    for (int k = 0; k < 4; ++k) {
      engine::Object* option = OptionFor(*game, k);
      ASSERT_NE(option, nullptr) << "level " << level << " place " << k;
      size_t before = Played().size();
      app().Drag(*option, At(game->boxes()[k]), 0.4f);
      EXPECT_EQ(game->filled(), k + 1) << "level " << level << " place " << k;
      EXPECT_TRUE(B20_Dino::LooksSame(Picture(game->boxes()[k]), game->row()[k]->name));
      auto now = PlayedSince(before);
      ASSERT_FALSE(now.empty());
      EXPECT_EQ(now.back().rfind("good", 0) == 0 || now.back() == "amazing!_Nubo", true) << now.back();
      EXPECT_TRUE(Dino(*game, "Right1") || Dino(*game, "Right2") || Dino(*game, "Right3"));
      if (k < 3) {
        EXPECT_EQ(Alpha(game->boxes()[k + 1]), 1.0f) << "the next box lights at once";
      }
      if (level == 1 && k == 0) {
        // A picture on a box already filled: encouragement, back to the top row.
        engine::Object* other = OptionFor(*game, 2);
        engine::Vec3 home = other->transform().position();
        // Box 0 is filled but still at full alpha, so this drop is compared and rejected with a
        // sound, unlike the silent drop on a dim box. The pause lets the Right reaction end first.
        app().StepSeconds(0.8f);
        app().Drag(*other, At(game->boxes()[0]), 0.4f);
        EXPECT_TRUE(HeardWrong());
        EXPECT_TRUE(Dino(*game, "Wrong2"));
        EXPECT_LT((other->transform().position() - home).Length(), 1e-3f);
        EXPECT_EQ(game->filled(), 1);
      }
    }
  }
  // Ten seconds cover the 2 second wait, 1.2 seconds of slide-out and the 3 second end delay, 6.2
  // in all.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(B20DinoTest, BackWhileTheRowRisesReturnsToTheList) {
  ASSERT_TRUE(OpenGame("Memory", "B20_Dino"));
  ASSERT_TRUE(app().RunUntil([&] { return Heard("memorise the pattern_Nubo"); }, 15));
  // Half a second into the one-second rise, the move tweens are still running when the game is
  // left.
  app().StepSeconds(0.5f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

TEST_F(B20DinoTest, BackWhileTheBoxesShrinkReturnsToTheList) {
  ASSERT_TRUE(OpenGame("Memory", "B20_Dino"));
  auto* game = app().FindComponent<B20_Dino>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1 && Timer(*game) == "1"; }, 15));
  // The "1" appears four seconds into the countdown and the shrinking starts at five, so 1.1
  // seconds later falls inside its 0.3 seconds, before the completion callback starts the options.
  app().StepSeconds(1.1f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

TEST(B20DinoLooks, PicturesOfOneObjectInOneColourLookTheSame) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // The pairs cover identical names, a different category, the wildcard colour "#", a different
  // colour and a different object, in that order.
  const Case cases[] = {
      {"fruits_apple_1_red_#_eat", "fruits_apple_1_red_#_eat", true},
      {"fruits_apple_1_red_#_eat", "food_apple_1_red_#_eat", true},
      {"fruits_apple_1_red_#_eat", "fruits_apple_1_#_#_eat", true},
      {"fruits_apple_1_red_#_eat", "fruits_apple_1_green_#_eat", false},
      {"fruits_apple_1_red_#_eat", "fruits_pear_1_red_#_eat", false},
  };
  for (const auto& c : cases) EXPECT_EQ(B20_Dino::LooksSame(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace Zentaly::Games::Counting
