/*
 * Plays the bath story in the running app, sending the child's taps and checking the story's
 * state, the animations, the camera and the sounds. `OpenIt` opens the game and notes the engine
 * time; after that `ReachState` waits for a step and `TapAt` answers it, so each check belongs to
 * a known point of the story. The state numbers are those of `GameHandler`, so a step added to or
 * taken from the story shifts the numbers used here. A second fixture runs the same game with the
 * first line's clip left out.
 */
#include <gtest/gtest.h>

#include "app/testing/catalogue_copy.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_test_support.h"
#include "games/lifeskills/taking_bath/bubble_anim_handler.h"
#include "games/lifeskills/taking_bath/game_handler.h"

namespace Zentaly::Games::SocialGames::TakingBath {
namespace {

using LifeSkills::Testing::Ending;
using LifeSkills::Testing::InViewAndClearOfBack;

// The order counts as much as the content: the full story compares the whole list with what was
// played, so a line skipped, repeated or moved fails the test. The effects have no `_Tivra` ending
// and are counted separately.
const std::vector<std::string> kLines = {
    "taking a bath_Tivra",
    "i shower at least once a day_Tivra",
    "first i remove my clothes_Tivra",
    "then i go inside_Tivra",
    "then i turn on the shower and wet my body_Tivra",
    "then i use some shampoo and massage my hair_Tivra",
    "then i take the soap and apply it to my body_Tivra",
    "then i wash off the soap_Tivra",
    "then i turn the tap off_Tivra",
    "i take the towel and wipe my body_Tivra",
    "then i get dressed_Tivra",
};

class TakingBathTest : public LifeSkills::Testing::AppTest {
 protected:
  GameHandler* OpenIt() {
    // A null result lets the test stop at its own `ASSERT_NE`, since a helper that returns a value
    // cannot use a fatal assertion itself.
    if (!OpenGame("SocialGames", "TakingBath")) return nullptr;
    // Read once the game is open, so that the time taken to open it is not counted in the first
    // line's wait.
    start_ = engine::Time::time();
    return app().FindComponent<GameHandler>();
  }
  // Waits up to `seconds` for the state and succeeds only if the story stands exactly there. The
  // wait ends on a later state too: a story that jumps from 5 to 7 while 6 is awaited fails at
  // once instead of using up the 40 seconds.
  bool ReachState(GameHandler* g, int state, float seconds = 40) {
    return app().RunUntil([&] { return g->state() >= state; }, seconds) && g->state() == state;
  }
  // A tap of the child at a world point, as the hint shows it.
  void TapAt(engine::Vec3 p) {
    // The steps after the tap let the app handle it, so that callers can check the state and the
    // animation on their next line.
    app().TapWorld(p);
    app().Step(2);
  }
  // The x alone tells the rooms apart: 0 is the hall and 11.75 the bathroom.
  float CameraX() { return engine::Camera::main()->transform().position().x; }
  // Returned as a string, so that comparing it with the handler's `const char*` names compares the
  // text and not the addresses.
  std::string Anim(GameHandler* g) { return g->characterAnimator->currentStateName(); }
  engine::Vec3 At(const engine::Handle<ClickHandler>& c) { return c->object().transform().position(); }

  double start_ = 0;
};

TEST_F(TakingBathTest, NineTapsFromUndressingToNewClothesToVictoryAndBackToTheList) {
  GameHandler* g = OpenIt();
  ASSERT_NE(g, nullptr);
  auto* clips = InstructionHandler::Instance();
  ASSERT_NE(clips, nullptr);
  // A line waits for its own clip and one second more.
  ASSERT_TRUE(ReachState(g, 1, 10));
  EXPECT_NEAR(engine::Time::time() - start_, clips->takingABath->length() + 1.0, 0.05);

  // The child reacts only once the story asks for the tap.
  ASSERT_TRUE(ReachState(g, 2, 10));
  TapAt(At(g->character));
  EXPECT_NE(Anim(g), GameHandler::CharcterOpenDressAnim);
  ASSERT_TRUE(ReachState(g, 3, 10));
  Screenshot("taking_bath_story");
  TapAt(GameHandler::CharacterHint);
  EXPECT_EQ(g->state(), 4);
  EXPECT_EQ(Anim(g), GameHandler::CharcterOpenDressAnim);

  // States 4 to 6 pass without a tap; the story stops again where it wants the door.
  ASSERT_TRUE(ReachState(g, 6, 15));
  TapAt(GameHandler::DoorHint);
  EXPECT_EQ(Anim(g), GameHandler::OpenDoorAnim);
  EXPECT_FALSE(LifeSkills::Testing::Open(g->door->object().handle())) << "closed while the child is inside";

  ASSERT_TRUE(ReachState(g, 11, 20));
  // The small tolerance means that the camera has arrived by state 11, not that it is still on its
  // way.
  EXPECT_NEAR(CameraX(), GameHandler::CameraOffset, 1e-3f) << "the bathroom";
  Screenshot("taking_bath_bathroom");
  // The towel's turn has not come.
  TapAt(At(g->towel));
  EXPECT_EQ(g->state(), 11);
  EXPECT_NE(Anim(g), GameHandler::TakeTowelAnim);
  TapAt(GameHandler::ShowerOnHint);
  EXPECT_EQ(Anim(g), GameHandler::OpenShowerAnim);

  ASSERT_TRUE(ReachState(g, 15, 20));
  TapAt(GameHandler::ShampooHint);
  EXPECT_EQ(Anim(g), GameHandler::TakeSampooAnim);
  ASSERT_TRUE(ReachState(g, 21, 30));
  TapAt(GameHandler::SoapHint);
  EXPECT_EQ(Anim(g), GameHandler::TakeSoapAnim);

  // The rinse line waits two seconds beyond its clip.
  ASSERT_TRUE(ReachState(g, 28, 30));
  // Taken on arrival at state 28 with no step in between, so the difference below covers that
  // line's whole wait. A clip of 3 seconds would give 5.
  double rinse = engine::Time::time();
  ASSERT_TRUE(ReachState(g, 29, 15));
  EXPECT_NEAR(engine::Time::time() - rinse, clips->thenIWashOffTheSoap->length() + 2.0, 0.05);
  ASSERT_TRUE(ReachState(g, 30, 15));
  // The soap's animation has washed the foam off.
  for (const char* foam : {"HairFoam", "BodyFoam"}) {
    engine::Object* f = app().Find(foam);
    ASSERT_NE(f, nullptr) << foam;
    EXPECT_EQ(f->GetComponent<engine::Animator>()->currentStateName(),
              std::string(BubbleAnimHandler::BubbleOff))
        << foam;
  }
  TapAt(GameHandler::ShowerOffHint);
  EXPECT_EQ(Anim(g), GameHandler::CloseShowerAnim);

  ASSERT_TRUE(ReachState(g, 33, 15));
  TapAt(GameHandler::TowelHint);
  EXPECT_EQ(Anim(g), GameHandler::TakeTowelAnim);
  ASSERT_TRUE(ReachState(g, 36, 20));
  // The same point as on the way in, but the story's place now makes it the exit, hence the other
  // animation.
  TapAt(GameHandler::DoorHint);
  EXPECT_EQ(Anim(g), GameHandler::OpenDoorToExitAnim);
  ASSERT_TRUE(ReachState(g, 41, 20));
  EXPECT_NEAR(CameraX(), 0.0f, 1e-3f) << "back in the hall";
  TapAt(GameHandler::CharacterHint);
  EXPECT_EQ(Anim(g), GameHandler::WearNewClothAnim);

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  app().Step(5);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_EQ(Ending(Played(), "_Tivra"), kLines);
  // Exact counts, so an effect played once too often fails as well as a missing one. The check
  // does not stop the test, so one wrong count still lets the others be reported.
  for (auto [effect, times] : {std::pair{"door open", 2}, std::pair{"door close", 2}, std::pair{"shower", 3},
                               std::pair{"applying soap and shampoo", 8}, std::pair{"wiping body", 1}})
    EXPECT_EQ(TimesHeard(effect), times) << effect;
  // Leaving comes before the asset check, so that the check also covers the way back to the list.
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Back in the bathroom with the shower asked for: the lines due later never come.
TEST_F(TakingBathTest, BackMidStoryPlaysAndCelebratesNothingMore) {
  GameHandler* g = OpenIt();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(ReachState(g, 3, 15));
  TapAt(GameHandler::CharacterHint);
  ASSERT_TRUE(ReachState(g, 6, 15));
  TapAt(GameHandler::DoorHint);
  ASSERT_TRUE(ReachState(g, 11, 20));
  ASSERT_TRUE(LeaveByBackAndStayQuiet("_Tivra"));
  ExpectNoMissingAssets();
}

// The hall's and the bathroom's pieces are in their view and off the back button, at both
// screen shapes: a narrow screen sees the rooms taller rather than cut.
TEST_F(TakingBathTest, EachRoomKeepsItsPiecesInViewAtBothScreenShapes) {
  GameHandler* g = OpenIt();
  ASSERT_NE(g, nullptr);
  engine::Camera* cam = engine::Camera::main();
  struct Room {
    float x;
    std::vector<const char*> pieces;
  };
  // Here `x` is the camera's place, not the room picture's. The door leaf is listed twice because
  // it must be seen from both sides: at x 6.68 it is 6.68 right of the hall's view centre and 5.07
  // left of the bathroom's.
  const Room rooms[] = {
      {0, {"Child", "DoorLeaf"}},
      {GameHandler::CameraOffset, {"DoorLeaf", "TowelOnRack", "Controls", "Shelf", "Soap", "ShowerHead"}}};
  // 16:9 and 4:3. A half width of 8.95 takes a half height of about 5 in the first and about 6.7
  // in the second.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    for (const Room& room : rooms) {
      engine::Vec3 p = cam->transform().position();
      // Moves the camera straight to the room instead of playing the story up to it; y and z keep
      // the values the game gave them.
      cam->transform().SetPosition({room.x, p.y, p.z});
      app().Step();
      for (const char* name : room.pieces) {
        engine::Object* piece = app().Find(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_TRUE(InViewAndClearOfBack(app(), *piece))
            << name << " at " << w << "x" << h << ", x " << room.x;
      }
    }
  }
  // The size is set through a static call and is not part of the fixture, so it is put back for
  // whatever runs next.
  engine::Screen::SetSize(1920, 1080);
}

// Without the first line's clip the story says what it has and goes on at once.
class TakingBathMissingClipTest : public TakingBathTest {
 protected:
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [](const std::string& id) {
          // An exact match, so just this one line is left out and the story's other clips stay.
          return id == "Audios/Game/Instructions/SocialGames/TakingBath/taking a bath_Tivra";
        });
    return copy_->dir();
  }
  // Held by the fixture so that the copy outlives the call that returns its path.
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_F(TakingBathMissingClipTest, AMissingLineCountsAsNoTime) {
  GameHandler* g = OpenIt();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(ReachState(g, 1, 2));
  // Neither a clip length nor the extra second is waited for; with the second alone this would
  // come to about 1.0.
  EXPECT_LT(engine::Time::time() - start_, 0.1);
  ASSERT_TRUE(ReachState(g, 3, 20)) << "the story goes on";
  EXPECT_FALSE(Heard("taking a bath_Tivra"));
}

}  // namespace
}  // namespace Zentaly::Games::SocialGames::TakingBath
