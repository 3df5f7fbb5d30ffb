#include "games/counting/feed_the_hippo/feed_the_hippo.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_host/game_counter.h"
#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

using Testing::NumberClip;

class FeedTheHippoTest : public Testing::AppTest {
 protected:
  // Where a finger takes hold of a stack: the middle of its pieces.
  static engine::Vec3 Grip(engine::Object* stack) {
    engine::Rect r = stack->GetComponent<engine::Collider2D>()->bounds();
    return {r.center().x, r.center().y, 0};
  }
  static bool Open(engine::Object* stack) { return stack->GetComponent<engine::Collider2D>()->enabled(); }
  engine::Vec3 Mouth(FeedTheHippo& game) { return game.hippoMouth->transform().position(); }
  void Feed(FeedTheHippo& game, engine::Object* stack, float seconds = 0.4f) {
    app().DragWorld(Grip(stack), Mouth(game), seconds);
  }
};

TEST_F(FeedTheHippoTest, FeedsTheStackOfTheCloudsNumberOnEveryLevelToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "FeedTheHippo"));
  auto* game = app().FindComponent<FeedTheHippo>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < FeedTheHippo::GAME_REPETITION; ++level) {
    size_t mark = Played().size();
    ASSERT_TRUE(app().RunUntil([&] { return game->asking() && GameCounter::counter == level; }, 25)) << level;
    app().Step(2);
    EXPECT_EQ(PlayedSince(mark).back(), "count and match_Nubo");
    int asked = game->asked();
    EXPECT_EQ(game->cloudNumberText->GetComponent<engine::TextMesh>()->text, std::to_string(asked));
    EXPECT_TRUE(game->cloudNumberText->activeInHierarchy());
    auto stacks = game->levelStacks();
    ASSERT_EQ(stacks.size(), 3u);
    std::set<int> sizes;
    for (auto& s : stacks) sizes.insert(FeedTheHippo::Pieces(*s));
    EXPECT_EQ(sizes.size(), 3u) << "no two stacks of one size";
    EXPECT_TRUE(sizes.count(asked)) << "the cloud's number is on a plate";
    engine::Object* right = game->RightStack();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(FeedTheHippo::Pieces(*right), asked);
    app().StepSeconds(0.3f);
    EXPECT_EQ(game->HandShown(), level == 0);

    if (level == 0) {
      Screenshot("feed_the_hippo");
      for (auto& s : stacks) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *s));
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game->cloud->object().parent()));
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game->hippoAnim->object().parent()));
      engine::Object* wrong = nullptr;
      for (auto& s : stacks)
        if (s.Get() != right) wrong = s.Get();
      // Released beside the hippo: back to its plate in silence.
      engine::Vec3 home = wrong->transform().position();
      size_t quiet = Played().size();
      app().DragWorld(Grip(wrong), {0, 2.5f, 0}, 0.4f);
      EXPECT_TRUE(PlayedSince(quiet).empty());
      app().StepSeconds(0.6f);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      // A stack of another size in the mouth: the hippo's wrong state, encouragement, back
      // to its plate, and no stack can be taken on its way.
      Feed(*game, wrong);
      EXPECT_TRUE(HeardWrong());
      EXPECT_TRUE(game->hippoAnim->IsInState(FeedTheHippo::wrongAnims));
      EXPECT_FALSE(Open(right));
      app().StepSeconds(0.6f);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(Open(right));
      EXPECT_EQ(GameCounter::counter, 0);
    }
    mark = Played().size();
    Feed(*game, right);
    EXPECT_TRUE(game->hippoAnim->IsInState(FeedTheHippo::eatAnims));
    EXPECT_EQ(PlayedSince(mark).front(), NumberClip(asked));
    EXPECT_FALSE(game->HandShown());
    if (level == 0) {
      // The fed stack shrinks in the mouth for 0.5 s; dropping it there again meanwhile
      // feeds nothing more.
      Feed(*game, right, 0.1f);
      app().StepSeconds(0.5f);
      EXPECT_EQ(GameCounter::counter, 1) << "one feeding, one level";
      EXPECT_EQ(Testing::Numbers(PlayedSince(mark)), std::vector<std::string>{NumberClip(asked)});
    }
    for (auto& s : stacks) EXPECT_FALSE(Open(s.Get())) << "nothing to take until the next question";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_TRUE(game->hippoAnim->IsInState(FeedTheHippo::rightAnims));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The first level starts at the later of its 0.5 s delay and its pictures' arrival. The
// pictures come two frames after the game starts (their places, then the sprites): a long
// first frame lets the delay run out before they are in; short frames bring them well before.
struct StartCase {
  const char* name;
  float firstFrame;
};

class FeedTheHippoStartTest : public FeedTheHippoTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FeedTheHippoStartTest, TheFirstLevelWaitsForItsPicturesAndItsDelay) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "FeedTheHippo"));
  FeedTheHippo* game = nullptr;
  // The game has started once its plate has been put beyond the right edge to slide in.
  ASSERT_TRUE(app().RunUntil(
      [&] {
        game = app().FindComponent<FeedTheHippo>();
        return game && game->plateGameObj->transform().position().x > engine::Camera::main()->orthographicSize;
      },
      5));
  auto started = [&] { return !game->levelStacks().empty(); };
  app().Step(1, GetParam().firstFrame);
  EXPECT_FALSE(started()) << "no level before its pictures and its delay";
  if (GetParam().firstFrame < 0.5f) {
    app().StepSeconds(0.45f - GetParam().firstFrame);
    EXPECT_FALSE(started()) << "no level before its delay";
  }
  ASSERT_TRUE(app().RunUntil(started, 0.2f));
  for (auto& stack : game->levelStacks())
    for (engine::Object* piece : stack->children())
      EXPECT_NE(piece->GetComponent<engine::SpriteRenderer>()->sprite, nullptr) << "the level shows its food";
}

INSTANTIATE_TEST_SUITE_P(Arrivals, FeedTheHippoStartTest,
                         ::testing::Values(StartCase{"PicturesAfterTheDelay", 0.6f},
                                           StartCase{"PicturesBeforeTheDelay", engine::testing::HeadlessApp::kFrame}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedTheHippoTest, BackWhileTheStacksGrowReturnsToTheList) {
  ASSERT_TRUE(OpenGame("NumbersAndCounting", "FeedTheHippo"));
  auto* game = app().FindComponent<FeedTheHippo>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil(
      [&] { return game->levelStacks().size() == 3 && game->levelStacks()[0]->activeSelf(); }, 10));
  app().StepSeconds(0.7f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
