/*
 * Plays the fish game through simulated taps and checks what a child would see and hear. The
 * fixture opens the game, waits until a level accepts taps and picks fish by colour. The tests
 * cover a full run of four levels, the layout on a 4:3 screen, the timing of the background
 * bubbles, and leaving while the fish are still dropping in.
 */
#include "games/counting/select_fish/c48_select_fish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/bubbles/bubbles.h"
#include "games/counting/common/counting_test_support.h"

namespace Zentaly::Games::Counting {
namespace {

class SelectFishTest : public Testing::AppTest {
 protected:
  C48_SelectFish* Open() {
    if (!OpenGame("ReceptiveLanguage", "C48_SelectFish")) return nullptr;
    return app().FindComponent<C48_SelectFish>();
  }
  // The level's question stands and its fish take taps.
  bool Asking(C48_SelectFish& game, int level) {
    // The level number moves on with the last right tap, well before the new fish arrive, so the
    // collider and the label must be checked too. The new level starts 4 s after that tap and nine
    // fish need 7 s more, 11 s in all, which fits into the 15 s limit.
    return app().RunUntil(
        [&] {
          if (game.level() != level || game.activeFish().empty()) return false;
          auto* c = game.activeFish().front()->GetComponent<engine::Collider2D>();
          return c && c->enabled() && !Label(game).empty();
        },
        15);
  }
  static std::string Label(C48_SelectFish& game) {
    auto* text = game.object().GetChild(1)->GetChild(0)->GetChild(0)->GetComponent<engine::TextMesh>();
    return text ? text->text : "";
  }
  // A fish still in play of the asked colour (or of another), not one already tapped.
  static engine::Object* FishOf(C48_SelectFish& game, bool right, const std::vector<engine::Object*>& tapped = {}) {
    for (auto& f : game.activeFish())
      if ((C48_SelectFish::Colour(*f) == game.askedColour()) == right &&
          std::find(tapped.begin(), tapped.end(), f.Get()) == tapped.end())
        return f.Get();
    return nullptr;
  }
  static bool Open(const engine::Object& fish) {
    auto* c = fish.GetComponent<engine::Collider2D>();
    return c && c->enabled();
  }
};

TEST_F(SelectFishTest, TapsEveryFishOfTheAskedColourThroughFourLevelsAndBackToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < C48_SelectFish::gameLevels; ++level) {
    // Taken before the wait, because the question is spoken while Asking is still waiting for the
    // colliders.
    size_t mark = Played().size();
    ASSERT_TRUE(Asking(*game, level)) << level;
    const std::string colour = game->askedColour();
    int right = game->rightInLevel();
    int count = static_cast<int>(game->levelFish().size());
    EXPECT_GE(count, C48_SelectFish::MinNoOfObjects);
    EXPECT_LE(count, C48_SelectFish::MaxNoOfObjects);
    EXPECT_GE(right, 1);
    // At least three fish are kept for the other colours.
    EXPECT_LE(right, count - 3);
    // Three other colours, each there at least once.
    std::vector<std::string> others;
    for (auto& f : game->levelFish())
      if (C48_SelectFish::Colour(*f) != colour) others.push_back(C48_SelectFish::Colour(*f));
    std::sort(others.begin(), others.end());
    others.erase(std::unique(others.begin(), others.end()), others.end());
    EXPECT_EQ(others.size(), 3u);
    EXPECT_EQ(Label(*game), "Find the " + colour + (right == 1 ? " fish" : " fishes"));
    auto saidFish = [&] {
      auto since = PlayedSince(mark);
      return std::find(since.begin(), since.end(), "fish_Nubo") != since.end();
    };
    // With five fish, taps open at 5.0 s but the word "fish" starts at 5.075 s, so the recording
    // may still be to come here.
    ASSERT_TRUE(app().RunUntil(saidFish, 4));
    auto said = PlayedSince(mark);
    auto at = std::find(said.begin(), said.end(), "find the_Nubo");
    ASSERT_NE(at, said.end());
    // Makes sure that the two entries after the found one exist before they are read.
    ASSERT_GE(said.end() - at, 3);
    EXPECT_EQ(*(at + 1), colour + "_Nubo");
    EXPECT_EQ(*(at + 2), "fish_Nubo");
    for (auto& f : game->levelFish()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *f)) << f->name();

    if (level == 0) {
      Screenshot("select_fish");
      // A press held past a tap picks nothing.
      engine::Object* held = FishOf(*game, true);
      app().PressHoldRelease(app().ScreenPointOf(*held), 0.4f);
      app().Step(2);
      EXPECT_EQ(game->rightFound(), 0);
      // A wrong fish shakes and goes dark; every tap waits 1.75 s, and it takes no more.
      engine::Object* wrong = FishOf(*game, false);
      ASSERT_NE(wrong, nullptr);
      app().Tap(*wrong);
      EXPECT_TRUE(app().RunUntil([&] { return HeardWrong(); }, 1));
      // About one second after the wrong tap falls inside the 1.75 s pause; the further second
      // below passes its end.
      app().StepSeconds(1.0f);
      engine::Object* next = FishOf(*game, true);
      EXPECT_FALSE(Open(*next)) << "taps wait while the wrong fish darkens";
      app().Tap(*next);
      EXPECT_EQ(game->rightFound(), 0);
      app().StepSeconds(1.0f);
      EXPECT_TRUE(Open(*next));
      EXPECT_FALSE(Open(*wrong));
      // The darkened fish ends up black at half opacity.
      auto c = wrong->GetComponent<engine::SpriteRenderer>()->color;
      EXPECT_NEAR(c.r, 0, 1e-3f);
      EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    }
    std::vector<engine::Object*> tapped;
    while (game->rightFound() < right) {
      engine::Object* fish = FishOf(*game, true, tapped);
      ASSERT_NE(fish, nullptr);
      tapped.push_back(fish);
      // After a right fish the others open again only when it has bounced and shrunk, 1.5 s later.
      ASSERT_TRUE(app().RunUntil([&] { return Open(*fish); }, 3));
      int found = game->rightFound();
      size_t before = Played().size();
      app().Tap(*fish);
      app().Step(2);
      // The find is counted with the tap itself, not at the end of the animation, so two steps are
      // enough.
      ASSERT_EQ(game->rightFound(), found + 1);
      auto now = PlayedSince(before);
      EXPECT_NE(std::find(now.begin(), now.end(), colour + "_Nubo"), now.end()) << "the colour is praised";
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(SelectFishTest, EveryFishIsInTheViewAtFourByThree) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  // The places are fitted to the view as a level begins: the first level is won at 16:9,
  // and the second comes at 4:3.
  ASSERT_TRUE(Asking(*game, 0));
  std::vector<engine::Object*> tapped;
  const int right = game->rightInLevel();
  while (game->rightFound() < right) {
    engine::Object* fish = FishOf(*game, true, tapped);
    ASSERT_NE(fish, nullptr);
    tapped.push_back(fish);
    ASSERT_TRUE(app().RunUntil([&] { return Open(*fish); }, 3));
    app().Tap(*fish);
    app().Step(2);
  }
  // The last right tap has just been made and the next level reads the view 4 s later, so the new
  // size is in place in time.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(Asking(*game, 1));
  app().StepSeconds(2.0f);
  Screenshot("select_fish_4x3");
  for (auto& f : game->levelFish()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *f)) << f->name();
  // The size is held by the Screen class rather than by this test's app, so it is set back for the
  // tests that follow.
  engine::Screen::SetSize(1920, 1080);
}

TEST_F(SelectFishTest, TheSeaBubblesRiseEveryThreeSecondsAndLastSevenOnTheHeadlessClock) {
  ASSERT_NE(Open(), nullptr);
  auto rising = [&] { return app().engine().FindComponents<BubbleFloating>(); };
  // The game's one straight-rising emitter made its first bubble when the template came.
  app().Step();
  ASSERT_EQ(rising().size(), 1u);
  BubbleFloating* first = rising().front();
  float x = first->transform().position().x;
  // A bubble's x is a whole number from -9 to 8.
  EXPECT_EQ(x, std::round(x));
  EXPECT_GE(x, -9);
  EXPECT_LE(x, 8);
  float y = first->transform().position().y;
  EXPECT_LT(y, BubbleFloating::StartY + 0.2f * 0.12f * 2) << "starts at the bottom of the view";
  EXPECT_GE(first->rise(), 0.1f);
  EXPECT_LE(first->rise(), 0.2f);
  app().Step();
  EXPECT_NEAR(first->transform().position().x, x, 1e-5f) << "rises straight";
  EXPECT_GT(first->transform().position().y, y);
  // About 2.9 s after the first bubble the second is not yet due; 0.2 s later the three-second
  // mark has passed.
  app().StepSeconds(2.9f);
  EXPECT_EQ(rising().size(), 1u);
  app().StepSeconds(0.2f);
  ASSERT_EQ(rising().size(), 2u);
  // The order in which FindComponents lists the bubbles is not relied upon; the second is
  // whichever one is not the first.
  BubbleFloating* second = rising().back() == first ? rising().front() : rising().back();
  EXPECT_NEAR(second->transform().position().y, BubbleFloating::StartY, 0.2f * 0.12f * 15);
  app().StepSeconds(3.0f);
  EXPECT_EQ(rising().size(), 3u);
  app().StepSeconds(1.0f);  // the first is past its 7 s
  // At about 7.1 s the first bubble has gone and the fourth is not due before 9 s, so the second
  // and third remain.
  EXPECT_EQ(rising().size(), 2u);
  auto drifting = app().engine().FindComponents<FloatingBubble>();
  ASSERT_FALSE(drifting.empty());
  for (auto* b : drifting) {
    EXPECT_GE(b->drift(), -0.3f);
    EXPECT_LE(b->drift(), 0.3f);
  }
}

TEST_F(SelectFishTest, BackWhileTheFishDropInReturnsToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return !game->levelFish().empty(); }, 10));
  // By now two fish have set off, at 0.5 s and 1.0 s, so the game is left with its entry routine,
  // its floating and the delayed question still pending.
  app().StepSeconds(1.2f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
