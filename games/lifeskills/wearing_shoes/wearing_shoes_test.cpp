/*
 * Plays both variants of the shoe story end to end, one narrated and one without a narrator,
 * through the same templated helpers, so the two game classes must offer the same handles and
 * positions. OpenStory opens a game and stamps the clock. PlayToTheChair has to run before
 * PlayFromTheChair, which expects the girl to be seated already. The list of played clips is the
 * record of what was said, and a mark taken in it separates old clips from new ones. A failed
 * ASSERT leaves only the helper it stands in, so the tests ask HasFatalFailure after each long
 * helper.
 */
#include <gtest/gtest.h>

#include "core/touch/drag_drop_handler.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "games/lifeskills/common/routine_test_support.h"
#include "games/lifeskills/wearing_shoes/game_handler.h"
#include "games/lifeskills/wearing_shoes/wearing_shoes_and_lacing_script.h"

namespace Zentaly::Games::LifeSkills {
namespace {

using Narrated = SocialGames::WearingShoes::GameHandler;
using Unvoiced = WearingShoesAndLacingScript;
using Testing::DraggablesAtTheRoot;
using Testing::Ending;
using Testing::InViewAndClearOfBack;
using Testing::Open;

// The narrated test compares the heard lines with this whole list, so a line that is repeated,
// left out or out of order fails it.
const std::vector<std::string> kLines = {
    "wearing shoes_Tivra",
    "when i want to go outside i wear my shoes_Tivra",
    "first i take my shoes from the shoe rack_Tivra",
    "then i sit on the chair_Tivra",
    "i wear my shoes_Tivra",
    "i wear left shoe on my left leg_Tivra",
    "and right shoe on the right leg_Tivra",
    "i wear my bag and go to the school_Tivra",
};

float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }
engine::Vec3 At(const engine::Handle<engine::Object>& obj) { return obj->transform().position(); }
bool Shown(const engine::Handle<engine::Object>& obj) { return obj && obj->activeInHierarchy(); }

class WearingShoesTest : public Testing::AppTest {
 protected:
  template <class G>
  G* OpenStory(const char* gameName) {
    if (!OpenGame("SocialGames", gameName)) return nullptr;
    // The stamp is taken once the game is open, so the 8 s and 4 s checks leave out the time spent
    // getting there.
    start_ = engine::Time::time();
    return app().FindComponent<G>();
  }
  void WaitOpen(const engine::Handle<engine::Object>& obj, float seconds = 15) {
    // The object's name in the message tells which step of the story got stuck.
    ASSERT_TRUE(app().RunUntil([&] { return Open(obj); }, seconds)) << obj->name();
  }
  void TapOn(const engine::Handle<engine::Object>& obj) {
    app().Tap(*obj);
    // Gives the game frames to handle the tap before the caller looks at its effect.
    app().Step(2);
  }
  // A drop that misses: the piece glides back, closed on the way, and nothing is said.
  void MissAndComeBack(const engine::Handle<engine::Object>& obj, engine::Vec3 from, engine::Vec3 to) {
    // Home is read before the drag. It can't be taken from the grab point, because the girl is
    // grabbed above her own position.
    const engine::Vec3 home = At(obj);
    size_t mark = Played().size();
    app().DragWorld(from, to, 0.4f);
    // Two frames after the release the piece must still be gliding, and 0.55 s later it must be
    // home and open again. A much faster or slower glide fails one of the two checks.
    app().Step(2);
    EXPECT_FALSE(Open(obj)) << obj->name() << " is not draggable on its way back";
    app().StepSeconds(0.55f);
    EXPECT_LT(Distance(At(obj), home), 0.02f) << obj->name();
    EXPECT_TRUE(Open(obj)) << obj->name();
    EXPECT_TRUE(PlayedSince(mark).empty());
  }

  // Both stories from the rack to the chair, with a missed drag of the girl.
  template <class G>
  void PlayToTheChair(G* g) {
    // Both ends of a drag are raised by the same offset, so the finger moves as far as the girl
    // should. In the unvoiced story, with 3.75, the missed drop aimed at (-5, -6, 0) is released
    // at (-5, -2.25, 0).
    const engine::Vec3 up{0, G::BelowFinger, 0};
    WaitOpen(g->ShoePickHit);
    TapOn(g->ShoePickHit);
    EXPECT_FALSE(Shown(g->ShoeRack1));
    EXPECT_TRUE(Shown(g->ShoeRack2));
    EXPECT_EQ(g->GirlShoesPickDropAnim->currentStateName(), "wearing_shoes_side_tacking_so");

    WaitOpen(g->GirlShoesPickDrop, 10);
    EXPECT_TRUE(Shown(g->Shoes)) << "the shoes are on the floor";
    // The class picks the picture's name, so that one story doesn't overwrite the other's
    // screenshot.
    Screenshot(std::is_same_v<G, Unvoiced> ? "wearing_shoes_story" : "wearing_shoes_narrated_story");
    MissAndComeBack(g->GirlShoesPickDrop, At(g->GirlShoesPickDrop) + up, engine::Vec3{-5, -6, 0} + up);
    app().DragWorld(At(g->GirlShoesPickDrop) + up, At(g->Chair) + up, 0.4f);
    app().StepSeconds(0.2f);
    // The standing and the seated girl are separate objects: the drop hides one and shows the
    // other. She must sit exactly at SeatedPos, not where the finger let go.
    EXPECT_FALSE(Shown(g->GirlShoesPickDrop));
    EXPECT_TRUE(Shown(g->GirlSitting));
    EXPECT_LT(Distance(At(g->GirlSitting), G::SeatedPos), 1e-3f);
  }

  // From the chair to the bag, with a missed drag of the bag.
  template <class G>
  void PlayFromTheChair(G* g) {
    WaitOpen(g->LeftShoe);
    TapOn(g->LeftShoe);
    EXPECT_TRUE(Shown(g->WearingShoes)) << "the close-up of the feet";
    EXPECT_FALSE(Shown(g->MainBG));
    app().StepSeconds(0.5f);
    Screenshot(std::is_same_v<G, Unvoiced> ? "wearing_shoes_closeup" : "wearing_shoes_narrated_closeup");
    // The right shoe waits for its turn.
    EXPECT_FALSE(Open(g->RightShoe));
    // Taps the closed shoe on purpose: its animation must not start before the left shoe is done.
    TapOn(g->RightShoe);
    EXPECT_NE(g->WearingShoesAnim->currentStateName(), "shoses_02");
    WaitOpen(g->RightShoe, 10);
    TapOn(g->RightShoe);
    EXPECT_EQ(g->WearingShoesAnim->currentStateName(), "shoses_02");
    EXPECT_TRUE(Shown(g->WearingShoes)) << "the close-up stays a while";

    // The seated girl opens for dragging only after the close-up has given way to the room, so
    // this wait also covers that change of scene.
    WaitOpen(g->GirlSitting, 7);
    EXPECT_TRUE(Shown(g->MainBG));
    EXPECT_EQ(g->GirlSittingAnim->currentStateName(), "Sitting_Idle_02");
    app().DragWorld(At(g->GirlSitting), At(g->EndHit), 0.4f);
    app().StepSeconds(0.4f);
    // She has to snap to StoodUpPos wherever the drag ended. The same object now plays a standing
    // state, which is why the bag is later dropped on GirlSitting.
    EXPECT_LT(Distance(At(g->GirlSitting), G::StoodUpPos), 1e-3f);
    EXPECT_EQ(g->GirlSittingAnim->currentStateName(), "standing_Idle_01");

    WaitOpen(g->Bag, 6);
    // Kept so that a missed bag that dragged the girl along would be noticed.
    const engine::Vec3 girl = At(g->GirlSitting);
    MissAndComeBack(g->Bag, At(g->Bag), {-2, 3, 0});
    EXPECT_LT(Distance(At(g->GirlSitting), girl), 1e-3f) << "the girl does not move";
    app().DragWorld(At(g->Bag), At(g->GirlSitting), 0.4f);
    app().Step(3);
    EXPECT_FALSE(Shown(g->Bag));
    // The object hidden at the chair comes back for the walk out, now in its state with the bag.
    EXPECT_TRUE(Shown(g->GirlShoesPickDrop)) << "she walks out";
    EXPECT_EQ(g->GirlShoesPickDropAnim->currentStateName(), "wearing_shoes_side_walking_with_bag");
  }

  double start_ = 0;
};

TEST_F(WearingShoesTest, UnvoicedWalkInIsCutAtEightSecondsThenTheShoesAndTheBagToVictory) {
  Unvoiced* g = OpenStory<Unvoiced>("WearingShoesAndLacing");
  ASSERT_NE(g, nullptr);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 8.0f, 1e-3f) << "the wide view of the room";
  // Stops a tenth of a second before the cut, when the walking girl must still be there. The wait
  // that follows finds the swap, and the clock then pins it to 8 s within 0.05 s.
  app().StepSeconds(7.9f);
  EXPECT_TRUE(Shown(g->GirlWalking));
  EXPECT_FALSE(Shown(g->GirlShoesPickDrop));
  ASSERT_TRUE(app().RunUntil([&] { return Shown(g->GirlShoesPickDrop); }, 1));
  EXPECT_NEAR(engine::Time::time() - start_, 8.0, 0.05);
  EXPECT_FALSE(Shown(g->GirlWalking));
  // The hidden walker keeps the place where she was cut off, so an x below 4.5 shows that she had
  // not arrived.
  EXPECT_LT(At(g->GirlWalking).x, Unvoiced::WalkTo.x) << "cut before the walk ended";
  EXPECT_LT(Distance(At(g->GirlShoesPickDrop), Unvoiced::StandAtRack), 1e-3f);
  PlayToTheChair(g);
  if (HasFatalFailure()) return;
  PlayFromTheChair(g);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(5);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_TRUE(Ending(Played(), "_Tivra").empty()) << "no narrator";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(WearingShoesTest, NarratedStoryTellsEachStepInOrderToVictory) {
  Narrated* g = OpenStory<Narrated>("WearingShoes");
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Shown(g->GirlShoesPickDrop); }, 6));
  // The standing girl appears after 4 s here, and the walking girl must not be on the stage.
  EXPECT_NEAR(engine::Time::time() - start_, 4.0, 0.05) << "no walk-in";
  EXPECT_FALSE(Shown(g->GirlWalking));
  PlayToTheChair(g);
  if (HasFatalFailure()) return;
  PlayFromTheChair(g);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(5);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_EQ(Ending(Played(), "_Tivra"), kLines);
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Back in the narrated close-up, and back as the unvoiced girl has taken her shoes: nothing
// more is said, done or celebrated, and the child is at the list.
TEST_F(WearingShoesTest, BackMidStoryPlaysAndCelebratesNothingMore) {
  {
    Narrated* g = OpenStory<Narrated>("WearingShoes");
    ASSERT_NE(g, nullptr);
    PlayToTheChair(g);
    if (HasFatalFailure()) return;
    WaitOpen(g->LeftShoe);
    TapOn(g->LeftShoe);
    // Leaves right after the tap, while later steps of the story are still due.
    ASSERT_TRUE(LeaveByBackAndStayQuiet("_Tivra"));
  }
  {
    // The first block ended at the list, so the second story is opened from there.
    ASSERT_TRUE(OpenFromList("WearingShoesAndLacing"));
    auto* g = app().FindComponent<Unvoiced>();
    ASSERT_NE(g, nullptr);
    WaitOpen(g->ShoePickHit);
    TapOn(g->ShoePickHit);
    size_t mark = Played().size();
    ASSERT_TRUE(LeaveByBack());
    // Long enough for steps that were already scheduled when the child left to show themselves.
    app().StepSeconds(6.0f);
    for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(IsCompletionClip(clip)) << clip;
    EXPECT_FALSE(VictoryShown());
  }
  ExpectNoMissingAssets();
}

// Every form of the girl and the bag hangs from the root, and every piece of the room and
// of the close-up is in the view and off the back button at both screen shapes.
TEST_F(WearingShoesTest, PiecesLieUnderTheRootAndStayInViewInTheRoomAndTheCloseUp) {
  Unvoiced* g = OpenStory<Unvoiced>("WearingShoesAndLacing");
  ASSERT_NE(g, nullptr);
  app().Step(2);
  EXPECT_TRUE(DraggablesAtTheRoot(g->object(), {g->GirlWalking.Get(), g->GirlSitting.Get(), g->Bag.Get()}));
  // One wide shape, 16:9, and one narrow, 4:3, where pieces near the sides are the first to fall
  // out of view.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    app().Step();
    for (auto* piece : {&g->GirlShoesPickDrop, &g->GirlSitting, &g->ShoeRack1, &g->Chair, &g->Bag, &g->Table,
                        &g->Window, &g->Frame, &g->LeftShoe, &g->RightShoe, &g->WearingShoes, &g->Shoes}) {
      engine::Object* obj = piece->Get();
      // Many pieces are hidden at this point of the story. The piece and its parents below the
      // game's root are switched on for the check, and each one's own flag is remembered and put
      // back, so one piece's check doesn't change the next.
      std::vector<std::pair<engine::Object*, bool>> chain;
      for (engine::Object* o = obj; o && o != &g->object(); o = o->parent())
        chain.push_back({o, o->activeSelf()});
      for (auto& [o, was] : chain) o->SetActive(true);
      EXPECT_TRUE(InViewAndClearOfBack(app(), *obj)) << obj->name() << " at " << w << "x" << h;
      for (auto& [o, was] : chain) o->SetActive(was);
    }
  }
  // The size is set through a static call, so it is put back for the tests that follow.
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
