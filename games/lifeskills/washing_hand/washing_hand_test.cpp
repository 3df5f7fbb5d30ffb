/*
 * Plays the hand-washing story in the running app and watches its objects, animator states and
 * played clips from the outside. The main test walks a table of seven targets: it waits for each
 * to open, taps it and checks what that tap must change at once or a moment later. The other two
 * tests leave in the middle of the story and check the layout at two screen shapes. Sounds are
 * judged by position in the list of played clips: a test notes the list's size as a mark and later
 * looks at what was added after it.
 */
#include "games/lifeskills/washing_hand/washing_hand.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_test_support.h"

namespace Zentaly::Games::LifeSkills {
namespace {

using MainApp::GamePlay::GameLoader;
using Testing::Ending;
using Testing::InViewAndClearOfBack;
using Testing::Open;

// The spoken lines in story order, nine of them for seven taps. The shared ending is what the main
// test filters the played clips by, so sound effects such as the running water stay out of the
// comparison.
const std::vector<std::string> kLines = {
    "when i have to wash my hands i go to the sink_Tivra",
    "i turn the tap on_Tivra",
    "i wet my hands with water_Tivra",
    "then i turn the tap off_Tivra",
    "i take the soap and apply it to my hands_Tivra",
    "i rub my hands with each other_Tivra",
    "i turn on the tap again_Tivra",
    "i wash my hands_Tivra",
    "after washing my hands i turn the tap off_Tivra",
};

class WashingHandTest : public Testing::AppTest {
 protected:
  WashingHand* Game() { return app().FindComponent<WashingHand>(); }
  // Dirt counts as gone when the handle is empty or the object has no sprite renderer left. Merely
  // switching the object off would still count as dirty.
  static bool Dirty(const engine::Handle<engine::Object>& dirt) {
    return dirt && dirt->GetComponent<engine::SpriteRenderer>() != nullptr;
  }
  static std::string State(const engine::Handle<engine::Animator>& a) { return a->currentStateName(); }
};

// The clock starts once the game is open, so the final time covers the story's own opening as well
// as the seven taps.
TEST_F(WashingHandTest, SevenPromptTapsWashTheHandsToVictoryInAboutFiftySecondsAndBackToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", "WashingHand"));
  const double start = engine::Time::time();
  WashingHand* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Tapknob->name(), "kock");
  ASSERT_EQ(game->TweenHandWash->name(), "bg_0010");
  ASSERT_EQ(game->StartWashHandHit->name(), "StartWashHandHit");
  app().Step(2);
  EXPECT_FALSE(game->SoapImage->activeSelf());
  EXPECT_FALSE(game->WaterOnHand->activeSelf());

  // The knob before its step: nothing runs, nothing is said.
  app().StepSeconds(3.0f);
  EXPECT_FALSE(Open(game->Tapknob)) << "nothing can be tapped while the story opens";
  size_t mark = Played().size();
  app().Tap(*game->Tapknob);
  app().StepSeconds(0.5f);
  EXPECT_NE(State(game->BasinAnimation), "basin_tap_on");
  EXPECT_FALSE(game->TapWater->activeSelf());
  EXPECT_TRUE(PlayedSince(mark).empty());

  // The target of each tap in order. The knob comes up four times (taps 1, 2, 5 and 7) and the
  // hands twice (taps 4 and 6), so a target must open again after it was closed.
  const engine::Handle<engine::Object> steps[] = {
      game->Tapknob, game->Tapknob,          game->TweenHandWash, game->StartWashHandHit,
      game->Tapknob, game->StartWashHandHit, game->Tapknob};
  for (int i = 0; i < 7; ++i) {
    const auto& target = steps[i];
    // Taps 1 and 2 use the same knob. This wait proves a new opening for tap 2 only because the
    // loop has already checked that the knob closed after tap 1.
    ASSERT_TRUE(app().RunUntil([&] { return Open(target); }, 15)) << "step " << i + 1 << " is armed";
    EXPECT_TRUE(game->HandShown()) << "the hint blinks on the target of step " << i + 1;
    if (i == 2) Screenshot("washing_hand_hint");
    app().Tap(*target);
    // Checked with no step after the tap, so the closing may not wait for a later frame; otherwise
    // a quick second tap could count twice.
    EXPECT_FALSE(Open(target)) << "a tapped target closes at once";
    EXPECT_FALSE(game->TutorialHand->activeSelf());
    switch (i) {
      case 0:
        EXPECT_EQ(State(game->BasinAnimation), "basin_tap_on");
        app().StepSeconds(1.5f);
        EXPECT_TRUE(game->TapWater->activeSelf());
        EXPECT_TRUE(game->WaterFallClouds->activeSelf());
        Screenshot("washing_hand_water");
        // The knob between its steps: the water keeps running.
        app().Tap(*game->Tapknob);
        // The knob is closed at this point, so the extra tap must leave the basin's state as it
        // was.
        EXPECT_EQ(State(game->BasinAnimation), "basin_tap_on");
        EXPECT_FALSE(game->WaterOnHand->activeSelf());
        break;
      case 1:
        // The hands were still dry at the end of step 1, so the water reached them during the wait
        // for this tap, without any touch.
        EXPECT_TRUE(game->WaterOnHand->activeSelf());
        break;
      case 2:
        app().StepSeconds(1.0f);
        Screenshot("washing_hand_soap");
        EXPECT_TRUE(game->HandWash->activeSelf()) << "the bottle pours over the hands";
        EXPECT_EQ(State(game->BottleAnimation), "liquide_on");
        break;
      case 3:
        EXPECT_TRUE(game->Bubble->activeSelf());
        EXPECT_FALSE(game->SoapImage->activeSelf());
        EXPECT_TRUE(Dirty(game->HandDirtLeft) && Dirty(game->HandDirtRight))
            << "the dirt stays through the rub";
        app().StepSeconds(1.0f);
        Screenshot("washing_hand_foam");
        break;
      case 5:
        // One frame passes before the dirt is looked at, unlike the checks made directly after a
        // tap.
        app().Step();
        EXPECT_FALSE(Dirty(game->HandDirtLeft) || Dirty(game->HandDirtRight))
            << "washing takes the dirt away";
        break;
      default:
        break;
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  EXPECT_EQ(State(game->HandAnimation), "hand_wash_step6");
  ASSERT_TRUE(app().RunUntil([&] { return GameLoader::Instance()->leaving(); }, 5));
  // Accepts 49.0 to 50.0 seconds. The extra steps inside the loop do not lengthen the run as long
  // as they end before the next target opens, since the next wait is then shorter by the same
  // amount.
  EXPECT_NEAR(engine::Time::time() - start, 49.5, 0.5) << "with every tap made as its hint shows";
  EXPECT_TRUE(HeardCompletion());
  // Compares the whole list, so a missing, repeated or swapped line fails as well as a wrong one.
  EXPECT_EQ(Ending(Played(), "_Tivra"), kLines);
  EXPECT_EQ(TimesHeard("tap water onn"), 2);
  EXPECT_EQ(TimesHeard("soap dispenser"), 1);
  EXPECT_EQ(TimesHeard("applying soap and shampoo"), 2);
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Back right after the tap is turned on: the lines and the water due a moment later never
// come, and the child is back at the list.
TEST_F(WashingHandTest, BackMidStoryStopsEveryPendingStepAndReturnsToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", "WashingHand"));
  WashingHand* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Open(game->Tapknob); }, 15));
  // Press and release are sent by hand with a frame after each, so the mark below is taken when
  // the tap is complete and only later clips are held against the story.
  app().Press(app().ScreenPointOf(*game->Tapknob));
  app().Step();
  app().Release(app().ScreenPointOf(*game->Tapknob));
  app().Step();
  size_t mark = Played().size();
  ASSERT_TRUE(LeaveByBack());
  for (const auto& clip : PlayedSince(mark)) {
    EXPECT_EQ(clip.find("_Tivra"), std::string::npos) << clip << " was said after back";
    EXPECT_NE(clip, "tap water onn");
  }
  EXPECT_FALSE(Heard("i wet my hands with water_Tivra"));
  ExpectNoMissingAssets();
}

// Every piece the child taps or watches stays in the view and off the back button, at
// both screen shapes; the bottle also where it pours. (The sink's foot runs off the
// bottom of the screen on purpose.)
TEST_F(WashingHandTest, EveryPieceIsInTheViewAndClearOfTheBackButton) {
  ASSERT_TRUE(OpenGame("SocialGames", "WashingHand"));
  WashingHand* game = Game();
  ASSERT_NE(game, nullptr);
  // A wide 16:9 view and a narrower 4:3 one; the height stays the same, so the second shape tests
  // the left and right edges.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    app().Step();
    for (auto* piece : {game->Tapknob.Get(), game->TweenHandWash.Get(), game->StartWashHandHit.Get(),
                        &game->HandAnimation->object(), game->TapWater.Get(), game->WaterFallClouds.Get(),
                        game->HandWash.Get()}) {
      // Some pieces are hidden when the story opens. Each is switched on for its check and put
      // back afterwards, so one piece's check does not change the scene for the next.
      bool wasActive = piece->activeSelf();
      piece->SetActive(true);
      EXPECT_TRUE(InViewAndClearOfBack(app(), *piece)) << piece->name() << " at " << w << "x" << h;
      piece->SetActive(wasActive);
    }
  }
  // The size is set through a static call and would outlast the loop, so the wide shape is put
  // back at the end.
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
