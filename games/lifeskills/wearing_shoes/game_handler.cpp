/*
 * Plays the narrated shoe story as one coroutine that speaks, waits for a tap or a drag, then
 * changes the room for the next step. Start closes the colliders first, and StartGame then arms
 * one action at a time. The CheckIf methods run only after an awaited drop and apply its result to
 * the shared ShoeRoom objects. Steps rely on the visibility and positions left by earlier ones, so
 * their order matters.
 */
#include "games/lifeskills/wearing_shoes/game_handler.h"

#include <string>

#include "core/audio/audio_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/wearing_shoes/shoe_scene.h"

namespace Zentaly::Games::SocialGames::WearingShoes {

namespace tween = engine::tween;

namespace {

constexpr const char* Folder = "Instructions/SocialGames/WearingShoes/";

void Play(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

engine::Vec3 Shifted(engine::Vec3 p, float dy) { return {p.x, p.y + dy, 0}; }

engine::Vec3 At(const engine::Handle<engine::Object>& obj) { return obj->transform().position(); }

}  // namespace

// The sentence doubles as part of the sound's name, so changing its wording or spacing asks for a
// different sound. With no audio handler the story goes on silently.
void GameHandler::Say(const char* sentence) {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(std::string(Folder) + sentence + "_Tivra");
}

void GameHandler::SetAllColliderFalse() { CloseAll(); }

void GameHandler::Start() {
  SetAllColliderFalse();
  if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
  ScriptedRoutine::Start();
}

engine::Routine GameHandler::StartGame() {
  using ShoeScene::Show;
  Enter(0);
  Say("wearing shoes");
  co_await engine::Wait(2.0f);
  Enter(1);
  Say("when i want to go outside i wear my shoes");
  co_await engine::Wait(2.0f);
  Enter(2);
  Show(GirlWalking, false);
  GirlShoesPickDrop->transform().SetPosition(StandAtRack);
  Show(GirlShoesPickDrop, true);
  co_await engine::Wait(4.0f);
  Enter(3);
  Say("first i take my shoes from the shoe rack");
  co_await engine::Wait(5.0f);

  Enter(4);
  ArmTap(ShoePickHit, At(ShoePickHit));
  co_await UntilActionDone();
  Enter(5);
  Done(ShoePickHit);
  Play(GirlShoesPickDropAnim, "wearing_shoes_side_tacking_so");
  Show(ShoeRack1, false);
  Show(ShoeRack2, true);
  co_await engine::Wait(1.1f);
  Enter(6);
  // WalkOutWithBag later turns her by -180, so the two turns must stay in balance.
  ShoeScene::TurnAround(GirlShoesPickDrop, 180);
  Play(GirlShoesPickDropAnim, "wearing_shoes_side_droping");
  co_await engine::Wait(1.0f);
  Enter(7);
  Show(Shoes, true);
  ShoeScene::DropShoesFromHands(GirlShoesPickDrop);
  co_await engine::Wait(1.0f);
  Enter(8);
  Say("then i sit on the chair");
  co_await engine::Wait(3.5f);

  Enter(9);
  // Her own point is at her feet, so the hint starts BelowFinger above it. The template already
  // gives her a DragDropHandler, unlike the seated girl and the bag, whose calls end in true.
  ArmDrag(GirlShoesPickDrop, Chair, Shifted(At(GirlShoesPickDrop), BelowFinger), At(Chair), Follow::Below,
          false);
  co_await UntilActionDone();
  CheckIfMovedToChair();
  co_await engine::NextFrame();
  Enter(10);
  if (auto* drag = GirlShoesPickDrop->GetComponent<DragDropHandler>())
    engine::Engine::Current().Destroy(drag);
  co_await engine::Wait(0.5f);
  Enter(11);
  Say("i wear my shoes");
  co_await engine::Wait(3.0f);
  Enter(12);
  Say("i wear left shoe on my left leg");
  co_await engine::Wait(5.0f);

  Enter(13);
  ArmTap(LeftShoe, At(LeftShoe));
  co_await UntilActionDone();
  Enter(14);
  Done(LeftShoe);
  ShowCloseUp();
  co_await engine::Wait(5.0f);
  Enter(15);
  Say("and right shoe on the right leg");
  co_await engine::Wait(4.5f);
  Enter(16);
  // The shoe is a child of WearingShoes, so the close-up must be showing by now. With the
  // template's root at the origin the shoe lies at y -1.5 - 1.4 = -2.9, which puts the hand at
  // -5.9.
  ArmTap(RightShoe, Shifted(At(RightShoe), -RightShoeHintDrop));
  co_await UntilActionDone();
  Enter(17);
  Done(RightShoe);
  Play(WearingShoesAnim, "shoses_02");
  co_await engine::Wait(5.0f);
  Enter(18);
  ShowRoom();
  co_await engine::Wait(0.1f);

  Enter(19);
  ArmDrag(GirlSitting, EndHit, At(GirlSitting), At(EndHit), Follow::AtFinger, true);
  co_await UntilActionDone();
  CheckIfMadeToStand();
  Enter(20);
  co_await engine::Wait(0.1f);
  Enter(21);
  Say("i wear my bag and go to the school");
  co_await engine::Wait(4.0f);

  Enter(22);
  ArmDrag(Bag, GirlSitting, At(Bag), At(GirlSitting), Follow::AtFinger, true);
  co_await UntilActionDone();
  CheckIfBagMoved();
  Enter(23);
  co_await engine::Wait(3.0f);
  Enter(24);
  Victory(3.0f);
}

// The counted drops: the shared drop has closed both colliders and hidden the hand, so the
// moves below are not stopped by it.
void GameHandler::CheckIfMovedToChair() {
  SitDown();
  tween::Move(*this, GirlSitting, SeatedPos, SnapSeconds);
}

// The move takes 0.3 seconds, while StartGame waits 0.1 + 4.0 seconds before arming the bag. By
// then StoodUp has removed her drag handler and At(GirlSitting) reads StoodUpPos.
void GameHandler::CheckIfMadeToStand() {
  tween::Move(*this, GirlSitting, StoodUpPos, StandUpSeconds).OnComplete(&GameHandler::StoodUp);
}

void GameHandler::StoodUp() {
  Play(GirlSittingAnim, "standing_Idle_01");
  if (auto* drag = GirlSitting->GetComponent<DragDropHandler>()) engine::Engine::Current().Destroy(drag);
}

// WalkOutWithBag must place her at x 3.7 before the move begins. The tween then covers 18.3 units
// in 9 seconds, and StartGame calls Victory 3 seconds in, while she is still walking.
void GameHandler::CheckIfBagMoved() {
  WalkOutWithBag();
  tween::Move(*this, GirlShoesPickDrop, WalkOutTo, WalkSeconds);
  if (auto* drag = Bag->GetComponent<DragDropHandler>()) engine::Engine::Current().Destroy(drag);
}

}  // namespace Zentaly::Games::SocialGames::WearingShoes
