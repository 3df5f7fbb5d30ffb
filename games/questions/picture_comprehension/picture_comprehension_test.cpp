/*
 * Plays each of the four scene games from its list entry to victory and checks layout, questions,
 * clips, hint and the reaction to a wrong tap. The fixture finds the current target through the
 * game's answer() and turns it into an index, which also selects the expected text and clip. A
 * second test leaves the game while the next question is pending and checks that nothing more is
 * heard from it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/testing/app_test.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/common/question_test_support.h"
#include "games/questions/picture_comprehension/picture_comprehension.h"

namespace Zentaly::Games::Questions {
namespace {

// scene must match what SceneOf returns for the name, and targets the number of children in that
// scene.
struct Entry {
  const char* gameName;
  int scene;
  int targets;
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

class PictureComprehensionTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  PictureComprehension& Game() { return *app().FindComponent<PictureComprehension>(); }
  std::string ClipOf(int question) {
    return std::string(PictureComprehension::Scenes()[Game().scene()][question].clip) + "_Nubo";
  }
  // The position in targets() is also the question's number in Scenes(). An object that is not a
  // target gives -1, which must not be used as an index.
  int Index(const engine::Object* target) {
    const auto& t = Game().targets();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].Get() == target) return static_cast<int>(i);
    return -1;
  }
  // Every tap target lies inside the view, clear of the back button, and only the target
  // itself answers a tap at its centre (no neighbour's box covers it).
  void CheckLayout() {
    engine::Camera* cam = engine::Camera::main();
    // The half width is worked out for a 4:3 screen whatever the window's shape: a half height of
    // 6 gives a half width of 8.
    const float halfH = cam->orthographicSize, halfW = halfH * 4.0f / 3.0f;
    for (auto& t : Game().targets()) {
      auto b = t->GetComponent<engine::SpriteRenderer>()->bounds();
      EXPECT_GE(b.min().x, -halfW) << t->name();
      EXPECT_LE(b.max().x, halfW) << t->name();
      EXPECT_GE(b.min().y, -halfH) << t->name();
      // Both parts must hold for a failure: the box reaches into the left 1.6 units and also into
      // the top 1.6 units. Touching just one of these edges is allowed.
      EXPECT_FALSE(b.min().x < -halfW + 1.6f && b.max().y > halfH - 1.6f) << t->name() << " under the back button";
      engine::Vec3 c = t->transform().position();
      for (auto& other : Game().targets()) {
        if (other.Get() == t.Get()) continue;
        auto* box = other->GetComponent<engine::Collider2D>();
        EXPECT_FALSE(box->OverlapPoint({c.x, c.y})) << other->name() << " covers " << t->name();
      }
    }
  }
};

TEST_P(PictureComprehensionTest, AnswersEightQuestionsToVictoryFromItsListEntry) {
  const Entry& e = GetParam();
  // Marked before the game opens, so the first question is found even if it is spoken while
  // OpenGame is still running.
  size_t mark = Played().size();
  ASSERT_TRUE(OpenGame("WHQuestions", e.gameName));
  ASSERT_NE(app().FindComponent<PictureComprehension>(), nullptr);
  EXPECT_EQ(Game().scene(), e.scene);
  EXPECT_EQ(static_cast<int>(Game().targets().size()), e.targets);
  CheckLayout();
  std::set<int> asked;
  for (int q = 0; q < PictureComprehension::Questions; ++q) {
    // The counter moves on at the moment of a right tap, while the targets stay closed until the
    // next text has faded in, so both conditions have to be awaited.
    ASSERT_TRUE(app().RunUntil([&] { return Game().answered() == q && Game().Open(); }, 6)) << q;
    engine::Object* answer = Game().answer();
    ASSERT_NE(answer, nullptr);
    const int index = Index(answer);
    EXPECT_TRUE(asked.insert(index).second) << "each question once";
    EXPECT_EQ(Game().question(), PictureComprehension::Scenes()[e.scene][index].text);
    EXPECT_TRUE(app().RunUntil([&] { return InOrder(PlayedSince(mark), {ClipOf(index)}); }, 2)) << ClipOf(index);
    if (q == 0) {
      // The hint sits on the answer and blinks; any tap ends it.
      ASSERT_TRUE(app().RunUntil([&] { return Game().handShown(); }, 1));
      engine::Vec3 hand = Game().TutorialHand->transform().position();
      EXPECT_NEAR(hand.x, answer->transform().position().x, 1e-3f);
      EXPECT_NEAR(hand.y, answer->transform().position().y, 1e-3f);
      Screenshot(std::string("picture_") + e.gameName);
      // A wrong part darkens with its parts for a moment; the question stays.
      engine::Object* wrong = Game().targets()[(index + 1) % e.targets].Get();
      size_t before = Played().size();
      app().Tap(*wrong);
      // One second is half of the two-second darkening, the point where the colours are close to
      // black.
      app().StepSeconds(1.0f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_FALSE(Game().handShown());
      for (auto* r : wrong->GetComponentsInChildren<engine::SpriteRenderer>()) EXPECT_LT(r->color.r, 0.2f);
      EXPECT_FALSE(Game().Open()) << "a second tap while it is dark is ignored";
      // About one second of the way back to white is left, so a limit of 1.5 allows for it with
      // some room.
      ASSERT_TRUE(app().RunUntil([&] { return Game().Open(); }, 1.5f));
      for (auto* r : wrong->GetComponentsInChildren<engine::SpriteRenderer>()) EXPECT_NEAR(r->color.r, 1.0f, 1e-3f);
      EXPECT_EQ(Game().answer(), answer);
      for (const auto& clip : PlayedSince(before)) EXPECT_NE(clip, ClipOf(index)) << "not asked again";
      EXPECT_FALSE(Game().handShown()) << "not shown again after a wrong first answer";
    } else {
      EXPECT_FALSE(Game().handShown());
    }
    // Moved up before the answer is given, so that the next round's search does not find an older
    // clip and still covers all that this answer sets off.
    mark = Played().size();
    if (q == 2) {
      // A press held on the answer through the next question answers once.
      engine::Vec3 before = answer->transform().position();
      app().Press(app().ScreenPointOf(*answer));
      // The next question takes taps about 3.5 seconds after a right answer, so the finger stays
      // down for some 1.5 seconds while a second answer would be possible.
      app().StepSeconds(5.0f);
      EXPECT_EQ(Game().answered(), q + 1) << "one press, one answer";
      EXPECT_NEAR(answer->transform().position().x, before.x, 1e-3f) << "a target never follows the finger";
      app().Release(app().ScreenPointOf(*answer));
      // The held press has answered this question already; a tap below would go to the one that is
      // now open.
      continue;
    }
    app().Tap(*answer);
    app().StepSeconds(0.2f);
    EXPECT_EQ(Game().answered(), q + 1);
  }
  // The confetti is started in the same call that handles the eighth right answer, so a short wait
  // is enough; the return to the list comes 5 seconds after that answer.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 2));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The first three scenes have more targets than the 8 questions of a game, so a run asks a random
// part of them. The last has exactly 8 and is asked in full.
INSTANTIATE_TEST_SUITE_P(Entries, PictureComprehensionTest,
                         ::testing::Values(Entry{"Picture_Comprehension", 0, 13}, Entry{"Picture_Negation", 1, 13},
                                           Entry{"Picture_Comprehension2", 2, 13}, Entry{"Picture_Negation2", 3, 8}),
                         [](const auto& info) { return std::string(info.param.gameName); });

class PictureComprehensionBackTest : public Testing::AppTest {};

TEST_F(PictureComprehensionBackTest, TheBackButtonMidQuestionLeavesNothingRunning) {
  ASSERT_TRUE(OpenGame("WHQuestions", "Picture_Negation2"));
  auto* game = app().FindComponent<PictureComprehension>();
  ASSERT_TRUE(app().RunUntil([&] { return game->Open(); }, 4));
  app().Tap(*game->answer());  // the next question is due in 2.5 s
  // Leaves while the text's fade-out, due after 1 second, and the next question, due after 2.5,
  // are still waiting to run.
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Six seconds reach past the moment, 3.5 seconds after the tap, at which the next question would
  // have been spoken.
  app().StepSeconds(6.0f);
  EXPECT_EQ(app().FindComponent<PictureComprehension>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) {
    EXPECT_EQ(clip.find("which"), std::string::npos) << "nothing of the game speaks: " << clip;
    EXPECT_FALSE(IsCompletionClip(clip));
  }
}

}  // namespace
}  // namespace Zentaly::Games::Questions
