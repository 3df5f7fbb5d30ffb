#include <gtest/gtest.h>

#include "core/touch/drag_drop_handler.h"
#include "engine/core/screen.h"
#include "games/lifeskills/common/routine_test_support.h"
#include "games/lifeskills/potty_training/potty_training_script.h"

namespace Zentaly::Games::PottyTraining {
namespace {

using LifeSkills::Testing::DraggablesAtTheRoot;
using LifeSkills::Testing::Ending;
using LifeSkills::Testing::InViewAndClearOfBack;
using LifeSkills::Testing::Open;

const std::vector<std::string> kLines = {
    "potty training_Tivra",
    "everybody goes potty every single day_Tivra",
    "when my stomach feels funny i go to the potty_Tivra",
    "first i pull my pants down_Tivra",
    "then i sit down and potty_Tivra",
    "sometimes i will have to sit for a while_Tivra",
    "i take the toilet paper and wipe my bottom_Tivra",
    "then i pull my pants up_Tivra",
    "then i flush the toilet_Tivra",
    "i am happy that i can go to the potty_Tivra",
};

float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }

class PottyTrainingTest : public LifeSkills::Testing::AppTest {
 protected:
  void OpenIt() {
    ASSERT_TRUE(OpenGame("SocialGames", "PottyTraining"));
    game_ = app().FindComponent<PottyTrainingScript>();
    ASSERT_NE(game_, nullptr);
    start_ = engine::Time::time();
  }
  std::string State() { return game_->Character->currentStateName(); }
  engine::Vec3 At(const engine::Handle<engine::Object>& obj) { return obj->transform().position(); }
  void TapOn(const engine::Handle<engine::Object>& obj) {
    app().Tap(*obj);
    app().Step(2);
  }
  // The finger takes the boy by his middle, where the hint shows, and lets go with him
  // standing at `feet`.
  void DragBoyTo(engine::Vec3 feet) {
    const engine::Vec3 up{0, PottyTrainingScript::BelowFinger, 0};
    app().DragWorld(At(game_->Boy) + up, feet + up, 0.4f);
    app().Step(2);
  }
  void WaitOpen(const engine::Handle<engine::Object>& obj, float seconds = 15) {
    ASSERT_TRUE(app().RunUntil([&] { return Open(obj); }, seconds)) << obj->name();
  }

  // From the opening to the boy seated on the toilet, with a missed drag on the way.
  void PlayToTheSeat() {
    OpenIt();
    if (HasFatalFailure()) return;
    // Nothing reacts during the opening; the pants' own callback is set, its collider not.
    app().StepSeconds(16.5f);
    ASSERT_FALSE(Open(game_->PantDownHit));
    TapOn(game_->PantDownHit);
    EXPECT_NE(State(), "Act_01_Boy_Open");
    WaitOpen(game_->PantDownHit, 1);
    EXPECT_NEAR(engine::Time::time() - start_, 17.0, 0.05);
    EXPECT_TRUE(game_->HandShown());
    app().StepSeconds(0.3f);
    Screenshot("potty_training_closeup");
    for (const char* part : {"Pants", "Underwear"})
      EXPECT_TRUE(InViewAndClearOfBack(app(), *app().Find(part))) << part << " in the close-up";
    TapOn(game_->PantDownHit);
    EXPECT_EQ(State(), "Act_01_Boy_Open");
    EXPECT_FALSE(Open(game_->PantDownHit)) << "a second tap reaches nothing";
    WaitOpen(game_->UnderwearDownHit, 5);
    TapOn(game_->UnderwearDownHit);
    EXPECT_EQ(State(), "Act_01_Boy_Open_Underwear");

    // Dropped on the floor the boy glides back, closed on the way, and nothing is said.
    WaitOpen(game_->Boy, 10);
    const engine::Vec3 home = At(game_->Boy);
    size_t mark = Played().size();
    DragBoyTo({-3.0f, -6.0f, 0});
    EXPECT_FALSE(Open(game_->Boy)) << "not draggable while he goes back";
    app().StepSeconds(0.55f);
    EXPECT_LT(Distance(At(game_->Boy), home), 0.02f);
    EXPECT_TRUE(Open(game_->Boy));
    EXPECT_TRUE(PlayedSince(mark).empty()) << PlayedSince(mark).front();
    DragBoyTo(At(game_->Commode));
    app().StepSeconds(0.15f);
    EXPECT_LT(Distance(At(game_->Boy), PottyTrainingScript::OnCommodePos), 1e-3f);
    EXPECT_EQ(State(), "Act_04_Boy_On_toilet2");
  }

  PottyTrainingScript* game_ = nullptr;
  double start_ = 0;
};

// The opening closes every target, the two pull-up targets at the waist too: left open they
// would take the taps meant for the pants.
TEST_F(PottyTrainingTest, EveryTargetIsClosedAtTheStart) {
  OpenIt();
  if (HasFatalFailure()) return;
  app().Step(2);
  for (auto* target :
       {&game_->Commode, &game_->ToiletPaper, &game_->PantDownHit, &game_->UnderwearDownHit,
        &game_->UnderwearUpHit, &game_->PantUpHit, &game_->FlushHit, &game_->BoyDragEndPoint1,
        &game_->BoyDragEndPoint2, &game_->Boy, &game_->SwipeStart, &game_->SwipeEnd, &game_->SwipeStartThrow})
    EXPECT_FALSE(Open(*target)) << (*target)->name();
}

TEST_F(PottyTrainingTest, TenStepsFromPantsDownToTheFlushToVictoryAndBackToTheList) {
  PlayToTheSeat();
  if (HasFatalFailure()) return;
  // The counted drop took his touch component: he stays on the seat.
  EXPECT_EQ(game_->Boy->GetComponent<DragDropHandler>(), nullptr);
  DragBoyTo({-5.0f, -6.5f, 0});
  EXPECT_LT(Distance(At(game_->Boy), PottyTrainingScript::OnCommodePos), 1e-3f);

  WaitOpen(game_->ToiletPaper);
  Screenshot("potty_training_story");
  TapOn(game_->ToiletPaper);
  EXPECT_EQ(State(), "Act_05_Boy_On_Toilet_Taking_Toilt_Paper");
  WaitOpen(game_->Boy, 6);
  DragBoyTo(At(game_->BoyDragEndPoint1));
  app().StepSeconds(0.15f);
  EXPECT_LT(Distance(At(game_->Boy), PottyTrainingScript::StandPos), 1e-3f);
  EXPECT_EQ(State(), "Act_08_Boy_standup_Idle");
  WaitOpen(game_->Commode, 2);
  TapOn(game_->Commode);
  EXPECT_EQ(State(), "Act_09_Boy_trhrow_the_pepar_Idle");

  // The underwear comes up once the camera has come close.
  WaitOpen(game_->UnderwearUpHit, 3);
  TapOn(game_->UnderwearUpHit);
  app().StepSeconds(0.8f);
  EXPECT_NE(State(), "Act_010_Boy_pull_the_undewear_up");
  app().StepSeconds(0.3f);
  EXPECT_EQ(State(), "Act_010_Boy_pull_the_undewear_up");
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, game_->PantWore.orthographicSize, 1e-3f);
  WaitOpen(game_->PantUpHit, 5);
  for (const char* part : {"Pants", "Underwear"})
    EXPECT_TRUE(InViewAndClearOfBack(app(), *app().Find(part))) << part << " in the close-up";
  TapOn(game_->PantUpHit);
  EXPECT_EQ(State(), "Act_010_Boy_pull_the_pant_up");

  WaitOpen(game_->Boy, 5);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, game_->defaultCamera.orthographicSize, 1e-3f);
  DragBoyTo(At(game_->BoyDragEndPoint2));
  app().StepSeconds(0.15f);
  EXPECT_LT(Distance(At(game_->Boy), PottyTrainingScript::NearFlushPos), 1e-3f);
  EXPECT_NEAR(std::abs(game_->Boy->transform().localEulerAngles().y), 180.0f, 0.5f) << "he faces the flush";
  WaitOpen(game_->FlushHit, 4);
  TapOn(game_->FlushHit);
  EXPECT_EQ(State(), "Act_011_Boy_flush");
  ASSERT_TRUE(app().RunUntil([&] { return Heard("flush sound"); }, 2));

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 14));
  EXPECT_EQ(State(), "Act_013_Boy_victory 0");
  app().Step(5);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_EQ(Ending(Played(), "_Tivra"), kLines);
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Back with the boy on the seat: the lines and the paper step due later never come.
TEST_F(PottyTrainingTest, BackMidStoryPlaysAndCelebratesNothingMore) {
  PlayToTheSeat();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(LeaveByBackAndStayQuiet("_Tivra"));
  ExpectNoMissingAssets();
}

// The boy hangs from the root, and the room's pieces are in the wide view and off the back
// button at both screen shapes.
TEST_F(PottyTrainingTest, TheBoyLiesUnderTheRootAndTheRoomIsInView) {
  OpenIt();
  if (HasFatalFailure()) return;
  app().Step(2);
  EXPECT_TRUE(DraggablesAtTheRoot(game_->object(), {}));
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    app().Step();
    for (auto* piece :
         {game_->Boy.Get(), game_->Commode.Get(), game_->ToiletPaper.Get(), game_->FlushHit.Get()})
      EXPECT_TRUE(InViewAndClearOfBack(app(), *piece)) << piece->name() << " at " << w << "x" << h;
  }
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::PottyTraining
