#include "games/lifeskills/eating_with_spoon/eating_with_spoon.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_test_support.h"

namespace Zentaly::Games::LifeSkills {
namespace {

using MainApp::GamePlay::GameLoader;
using Testing::DraggablesAtTheRoot;
using Testing::Ending;
using Testing::InViewAndClearOfBack;
using Testing::Open;

const std::vector<std::string> kLines = {
    "when i eat my meal i stay at the table and sit on my chair_Tivra",
    "when i eat my meal i use a spoon_Tivra",
    "first i pick up my spoon_Tivra",
    "then i dip my spoon in the bowl and take some food in it_Tivra",
    "then i put the spoon in my mouth and eat_Tivra",
    "when i chew the food my mouth is closed_Tivra",
    "i finish the remaining food in the bowl_Tivra",
    "when i finish my food i keep the spoon in the bowl_Tivra",
    "after finishing my food i take the napkin and wipe my mouth_Tivra",
    "great job_Tivra",
};

const char* const kMouthStates[] = {"Eating_with_Spoon_Eating",          "Eating_with_Spoon_Eating_step2_02",
                                    "Eating_with_Spoon_Eating_step3_02", "Eating_with_Spoon_Eating_step4_02",
                                    "Eating_with_Spoon_Eating_step5_02", "Eating_with_Spoon_Eating_step6_02"};

float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }

class EatingWithSpoonTest : public Testing::AppTest {
 protected:
  EatingWithSpoon* Game() { return app().FindComponent<EatingWithSpoon>(); }
  std::string State() { return game_->PlayerCharacter->currentStateName(); }
  engine::Vec3 At(const engine::Handle<engine::Object>& obj) { return obj->transform().position(); }
  // Holds the finger on the object a little over the tap-or-drag decision, without moving.
  void Hold(const engine::Handle<engine::Object>& obj) {
    app().PressHoldRelease(app().ScreenPointOf(*obj), 0.2f);
  }
  // A quick tap: pressed and released well before the decision.
  void QuickTap(const engine::Handle<engine::Object>& obj) {
    engine::Vec2 p = app().ScreenPointOf(*obj);
    app().Press(p);
    app().Step(2);
    app().Release(p);
    app().StepSeconds(0.3f);
  }

  // Plays from the opening to the moment the wipe is taken, with one wrong move of each
  // kind on the way; records the times the timing test needs.
  void PlayToTheWipe() {
    ASSERT_TRUE(OpenGame("SocialGames", "EatingWithSpoon"));
    start_ = engine::Time::time();
    game_ = Game();
    ASSERT_NE(game_, nullptr);
    const engine::Vec3 spoonHome = At(game_->Spoon);
    const engine::Vec3 bowlHome = At(game_->Bowl);

    // The spoon to the hand. Dropped off the hand it glides back and can be caught on its
    // way; caught and dropped again, it still goes to where it lay on the table.
    ASSERT_TRUE(app().RunUntil([&] { return Open(game_->Spoon); }, 15));
    spoonArmed_ = engine::Time::time();
    app().StepSeconds(0.5f);
    Screenshot("eating_with_spoon_hint");
    app().Drag(*game_->Spoon, {-1.5f, 0.5f, 0}, 0.3f);
    app().StepSeconds(0.15f);
    EXPECT_TRUE(Open(game_->Spoon)) << "the spoon can be caught on its way back";
    EXPECT_GT(Distance(At(game_->Spoon), spoonHome), 0.5f);
    app().Drag(*game_->Spoon, {-2.0f, 1.0f, 0}, 0.3f);
    app().StepSeconds(0.6f);
    EXPECT_LT(Distance(At(game_->Spoon), spoonHome), 0.02f) << "back where it lay when its step began";
    EXPECT_FALSE(game_->AnimatedSpoon->activeSelf());
    app().Drag(*game_->Spoon, At(game_->SpoonHitArea), 0.4f);
    spoonDropped_ = engine::Time::time() - 2.0f / 60.0f;
    app().StepSeconds(0.6f);
    EXPECT_TRUE(game_->AnimatedSpoon->activeSelf()) << "the spoon is in the hand";
    EXPECT_FALSE(game_->Spoon->activeSelf());

    for (int bite = 0; bite < EatingWithSpoon::Bites; ++bite) {
      ASSERT_TRUE(app().RunUntil([&] { return Open(game_->Bowl); }, 15)) << bite;
      if (bite == 0) bowlArmed_ = engine::Time::time();
      EXPECT_TRUE(game_->HandShown());
      if (bite % 2 == 0) {
        // A tap on the bowl.
        engine::Vec2 p = app().ScreenPointOf(*game_->Bowl);
        app().Press(p);
        app().Step(2);
        app().Release(p);
        ASSERT_TRUE(app().RunUntil([&] { return !Open(game_->Bowl); }, 1)) << bite;
        if (bite == 0) bowlTaken_ = engine::Time::time();
        app().StepSeconds(0.2f);
      } else {
        // A drag on the bowl counts at its start, and the bowl stays where it stands.
        app().Drag(*game_->Bowl, {-4.5f, 2.5f, 0}, 0.4f);
        EXPECT_LT(Distance(At(game_->Bowl), bowlHome), 1e-3f) << "the bowl stays put";
      }
      EXPECT_FALSE(Open(game_->Bowl));
      ASSERT_TRUE(app().RunUntil([&] { return Open(game_->FeedingSpoon); }, 5)) << bite;
      if (bite == 0) {
        feedingArmed_ = engine::Time::time();
        // A quick tap on the invisible spoon does nothing.
        QuickTap(game_->FeedingSpoon);
        EXPECT_EQ(game_->bites(), 0);
        EXPECT_TRUE(Open(game_->FeedingSpoon));
      }
      EXPECT_EQ(game_->FeedingSpoon->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
      Hold(game_->FeedingSpoon);
      EXPECT_EQ(game_->bites(), bite + 1);
      EXPECT_EQ(State(), kMouthStates[bite]);
      if (bite == 0) {
        app().StepSeconds(0.5f);
        Screenshot("eating_with_spoon_bite");
        EXPECT_TRUE(InViewAndClearOfBack(app(), *game_->AnimatedSpoon));
      }
    }
    // The spoon back in the bowl.
    ASSERT_TRUE(app().RunUntil([&] { return Open(game_->FeedingSpoon); }, 8));
    Hold(game_->FeedingSpoon);
    EXPECT_EQ(State(), "Eating_with_Spoon_poting_in_bowel");

    // The napkin to the other hand, once off it first.
    const engine::Vec3 towelHome = At(game_->Towel);
    ASSERT_TRUE(app().RunUntil([&] { return Open(game_->Towel); }, 8));
    app().Drag(*game_->Towel, {3.0f, 1.0f, 0}, 0.3f);
    app().StepSeconds(0.6f);
    EXPECT_LT(Distance(At(game_->Towel), towelHome), 0.02f);
    app().Drag(*game_->Towel, At(game_->TowelHitArea), 0.4f);
    app().StepSeconds(0.6f);
    EXPECT_TRUE(game_->AnimatedTowel->activeSelf());
    EXPECT_EQ(State(), "Eating_with_Spoon_Taking_Napkin");

    // The wipe: the napkin, now invisible over the mouth, held.
    ASSERT_TRUE(app().RunUntil([&] { return Open(game_->Towel); }, 5));
    EXPECT_LT(Distance(At(game_->Towel), EatingWithSpoon::WipePosition), 1e-3f);
    Hold(game_->Towel);
    EXPECT_EQ(State(), "Eating_with_Spoon_Taking_Napkin_Swaip");
    app().StepSeconds(1.0f);
    Screenshot("eating_with_spoon_wipe");
  }

  EatingWithSpoon* game_ = nullptr;
  double start_ = 0, spoonArmed_ = 0, spoonDropped_ = 0, bowlArmed_ = 0, bowlTaken_ = 0, feedingArmed_ = 0;
};

TEST_F(EatingWithSpoonTest, SixBitesThenSpoonBackAndWipeToVictoryAndBackToTheList) {
  PlayToTheWipe();
  if (HasFatalFailure()) return;
  // The first spoonful reaches the mouth 19 s after the start, plus what the child's own
  // moves took: 12 s of narration, 5 s from the spoon's drop to the bowl, 2 s from the bowl.
  EXPECT_NEAR(spoonArmed_ - start_, 12.0, 0.05);
  EXPECT_NEAR(bowlArmed_ - spoonDropped_, 5.0, 0.05);
  EXPECT_NEAR(feedingArmed_ - bowlTaken_, 2.0, 0.05);
  EXPECT_NEAR((spoonArmed_ - start_) + (bowlArmed_ - spoonDropped_) + (feedingArmed_ - bowlTaken_), 19.0,
              0.1);

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  app().Step(5);
  EXPECT_TRUE(Heard("great job_Tivra"));
  EXPECT_FALSE(HeardCompletion()) << "the story's own line is the praise";
  EXPECT_EQ(Ending(Played(), "_Tivra"), kLines);
  EXPECT_EQ(TimesHeard("eating sound"), 6);
  EXPECT_EQ(TimesHeard("dipping the spoon in the bowl"), 6);
  for (const char* effect : {"spoon pick sound", "keeping spoon in bowl after last bite", "wiping"})
    EXPECT_EQ(TimesHeard(effect), 1) << effect;
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Back a moment before the closing line: the line, the confetti and the record of a
// finished game never come.
TEST_F(EatingWithSpoonTest, BackJustBeforeTheEndPlaysAndRecordsNothingMore) {
  PlayToTheWipe();
  if (HasFatalFailure()) return;
  app().StepSeconds(3.7f);  // the closing line is due 5 s after the wipe
  ASSERT_FALSE(VictoryShown());
  ASSERT_TRUE(LeaveByBack());
  EXPECT_FALSE(Heard("great job_Tivra"));
  ExpectNoMissingAssets();
}

TEST_F(EatingWithSpoonTest, DraggablesLieUnderTheRootAndEveryPieceClearsTheBackButton) {
  ASSERT_TRUE(OpenGame("SocialGames", "EatingWithSpoon"));
  EatingWithSpoon* game = Game();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(DraggablesAtTheRoot(game->object(), {game->FeedingSpoon.Get(), game->Towel.Get()}));
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    app().Step();
    for (auto* piece :
         {game->Spoon.Get(), game->Bowl.Get(), game->Towel.Get(), &game->PlayerCharacter->object()})
      EXPECT_TRUE(InViewAndClearOfBack(app(), *piece)) << piece->name() << " at " << w << "x" << h;
  }
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
