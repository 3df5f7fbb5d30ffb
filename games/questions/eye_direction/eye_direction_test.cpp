/*
 * Plays the eye direction game end to end: it opens the game from its list entry, steps the app's
 * time, taps pictures and checks what is then seen and heard. The fixture's small helpers say when
 * a level can be tapped, when the hand is up and where the pupils point, and the five-level test
 * builds its waits and checks on them. A second test covers a tap before the hint is due and then
 * leaving by back. A mark into the list of played clips separates what was heard before a step
 * from what came after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/common/question_test_support.h"
#include "games/questions/eye_direction/eye_direction.h"

namespace Zentaly::Games::Questions {
namespace {

struct Entry {
  const char* gameName;
  int pictures;
  // How often each direction is looked at over the five levels, at the least.
  std::map<std::string, int> atLeast;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the game name for a
// failing parameter instead of its raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

class EyeDirectionTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  EyeDirection& Game() { return *app().FindComponent<EyeDirection>(); }
  // The empty check matters because all_of over no pictures is true, which would report a level as
  // open before it has any.
  bool Open() {
    auto& p = Game().pictures();
    return !p.empty() && std::all_of(p.begin(), p.end(), [&](auto& o) { return Game().Tappable(*o); });
  }
  bool HandShown() {
    auto* hand = HandInstructionHandler::Instance();
    return hand && hand->hand() && hand->hand()->activeInHierarchy();
  }
  // The pupils stand off the middle of their eyes the way the eyes look.
  engine::Vec2 Gaze() {
    engine::Object* pupil = Game().eyeObject->Find("RightPupil");
    engine::Vec3 p = pupil->transform().localPosition();
    // The numbers are the right pupil's resting place in the template (EyeAt), so they must change
    // together. A pupil at rest gives (0, 0), and a finished look to the right gives (0.17, 0).
    return {p.x - 0.5f, p.y - 0.19f};
  }
};

TEST_P(EyeDirectionTest, FollowsTheEyesThroughFiveLevelsFromItsListEntry) {
  const Entry& e = GetParam();
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", e.gameName));
  ASSERT_NE(app().FindComponent<EyeDirection>(), nullptr);
  std::map<std::string, int> looked;
  std::vector<std::string> order;
  size_t mark = Played().size();
  for (int level = 1; level <= EyeDirection::Levels; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return Game().level() == level && Open(); }, 8)) << level;
    ASSERT_EQ(static_cast<int>(Game().pictures().size()), e.pictures);
    engine::Object* right = Game().lookedAt();
    ASSERT_NE(right, nullptr);
    app().StepSeconds(0.4f);  // the look takes 0.3 s
    const std::string dir = Game().lastTrigger();
    looked[dir]++;
    order.push_back(dir);
    // The eyes plainly look at the picture: the pupils point its way.
    engine::Vec2 gaze = Gaze();
    engine::Vec3 at = right->transform().position();
    // The dot product is positive only when the gaze and the picture lie on the same side. A look
    // left at a picture at x = -4 gives -0.17 * -4 = 0.68; the same look with the picture at x = 4
    // would give -0.68.
    EXPECT_GT(gaze.x * at.x + gaze.y * at.y, 0.1f) << dir << " towards " << right->name();
    EXPECT_TRUE(app().RunUntil([&] { return InOrder(PlayedSince(mark), {"where is he looking at_Nubo"}); }, 3));
    for (auto& o : Game().pictures()) {
      auto b = o->GetComponent<engine::SpriteRenderer>()->bounds();
      // Works out to 6.67 by 5 units from the centre, checked whatever the shape of the window the
      // test runs in; the 1e-3 absorbs rounding.
      const float halfH = 5, halfW = halfH * 4.0f / 3.0f;
      EXPECT_TRUE(b.min().x >= -halfW - 1e-3f && b.max().x <= halfW + 1e-3f && b.min().y >= -halfH - 1e-3f &&
                  b.max().y <= halfH + 1e-3f)
          << o->name() << " inside a 4:3 view";
    }
    if (level == 1) {
      // The hint comes 2 s after the eyes look, a unit up and right of the picture.
      ASSERT_TRUE(app().RunUntil([&] { return HandShown(); }, 2.5f));
      engine::Vec3 hand = HandInstructionHandler::Instance()->hand()->transform().position();
      EXPECT_NEAR(hand.x, at.x + 1, 1e-3f);
      // The height is capped at 5 - 1.8 = 3.2 to keep the hand in view: a picture at y = 3 expects
      // 3.2 rather than 4, one at y = 0 expects 1.
      EXPECT_NEAR(hand.y, std::min(at.y + 1, 5.0f - EyeDirection::HandMargin), 1e-3f);
      Screenshot(std::string("eye_direction_") + e.gameName);
      // A wrong picture: the eyes show "Wrong", then look again; that picture is out.
      engine::Object* wrong = nullptr;
      for (auto& o : Game().pictures())
        if (o.Get() != right) wrong = o.Get();
      app().Tap(*wrong);
      app().StepSeconds(0.3f);
      EXPECT_EQ(Game().lastTrigger(), "Wrong");
      EXPECT_TRUE(HeardWrong());
      EXPECT_FALSE(Game().Tappable(*wrong));
      EXPECT_NEAR(wrong->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-3f);
      EXPECT_TRUE(HandShown()) << "a wrong tap leaves the hint";
      // Together with the 0.3 s above this is 1.8 s after the wrong tap, past LookAgainDelay (1.5
      // s).
      app().StepSeconds(1.5f);
      EXPECT_EQ(Game().lastTrigger(), dir) << "the eyes look again";
    }
    // Taken before the tap, so the next round's search for the spoken instruction covers
    // everything from here on.
    mark = Played().size();
    app().Tap(*right);
    app().StepSeconds(0.3f);
    EXPECT_EQ(Game().lastTrigger(), "Happy");
    EXPECT_FALSE(HandShown());
    for (auto& o : Game().pictures()) EXPECT_FALSE(Game().Tappable(*o));
  }
  // A direction that was never looked at reads as 0 from the map and fails here.
  for (const auto& [dir, n] : e.atLeast) EXPECT_GE(looked[dir], n) << dir;
  // Indices 3 and 4 are levels four and five; both exist, since a failed ASSERT in the loop would
  // have ended the test.
  EXPECT_EQ(order[3], order[4]) << "the fifth level keeps the last direction";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, EyeDirectionTest,
                         ::testing::Values(Entry{"simple", 2, {{"Right", 1}, {"Left", 2}}},
                                           Entry{"complicated", 4, {{"Right", 1}, {"Left", 1}, {"Up", 1}, {"Down", 1}}}),
                         [](const auto& info) { return std::string(info.param.gameName); });

class EyeDirectionHintTest : public Testing::AppTest {};

TEST_F(EyeDirectionHintTest, ATapBeforeTheHintIsDueMeansNoHintAndBackLeavesNothingRunning) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "complicated"));
  auto* game = app().FindComponent<EyeDirection>();
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1 && !game->pictures().empty() &&
                                          game->Tappable(*game->pictures()[0]); }, 8));
  for (auto& o : game->pictures())
    if (o.Get() != game->lookedAt()) {
      app().Tap(*o);
      break;
    }
  bool seen = false;
  // Three seconds at 60 steps each, past the 2 s HandDelay. Looking after each step also catches a
  // hand that shows only briefly.
  for (int i = 0; i < 60 * 3; ++i) {
    app().Step();
    auto* hand = HandInstructionHandler::Instance();
    seen = seen || (hand && hand->hand() && hand->hand()->activeInHierarchy());
  }
  EXPECT_FALSE(seen) << "the first tap came before the hint";
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Longer than EndDelay (5 s), the longest delay the game declares, so a timer that outlived the
  // game would fire within this time.
  app().StepSeconds(6.0f);
  EXPECT_EQ(app().FindComponent<EyeDirection>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) {
    EXPECT_NE(clip, "where is he looking at_Nubo") << "nothing of the game speaks";
    EXPECT_FALSE(IsCompletionClip(clip));
  }
}

}  // namespace
}  // namespace Zentaly::Games::Questions
