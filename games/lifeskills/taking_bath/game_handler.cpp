/*
 * Tells the story of taking a bath as one long coroutine that speaks a line, waits for a tap,
 * plays an animation and moves on. Lines are waited for by the length that Line() returns, while
 * animations and effects have fixed waits written beside them. Each tap follows the same order:
 * arm the target, wait until the action is done, then close the target before the next step.
 * Enter() is called with the step numbers 0 to 44 in rising order.
 */
#include "games/lifeskills/taking_bath/game_handler.h"

#include "core/audio/audio_handler.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::SocialGames::TakingBath {

namespace tween = engine::tween;

namespace {
using IH = InstructionHandler;

// Takes a pointer to a member, so callers name a clip without holding the instance; with no
// InstructionHandler the result is null.
Clip Get(Clip IH::*clip) {
  IH* clips = IH::Instance();
  return clips ? clips->*clip : nullptr;
}
}  // namespace

void GameHandler::Start() {
  // Set before the base class starts, so the camera is there for the pans.
  _camera = engine::Handle<engine::Camera>(engine::Camera::main());
  ScriptedRoutine::Start();
}

// An unset target gives an empty handle instead of being dereferenced.
engine::Handle<engine::Object> GameHandler::Of(const engine::Handle<ClickHandler>& target) {
  return target ? target->object().handle() : engine::Handle<engine::Object>();
}

// The returned time is what the story waits for before its next step.
float GameHandler::Line(Clip IH::*clip) const { return PlayAudio(Get(clip)); }

// An effect is timed by its state's own wait, so a missing one only goes unheard.
void GameHandler::Effect(Clip IH::*clip) const {
  if (Clip c = Get(clip))
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound(c);
}

void GameHandler::Anim(const char* state) {
  if (characterAnimator) characterAnimator->Play(state);
}

// Starts the move and returns at once, so the caller has to add its own wait. Without a camera
// nothing moves.
void GameHandler::PanTo(float x, float seconds) {
  if (engine::Camera* cam = _camera.Get()) tween::MoveX(*this, cam->object().handle(), x, seconds);
}

// The targets keep the colliders the template gives them: a tap on one does something only
// while its step has set a callback. The door alone is closed while the child is inside.
engine::Routine GameHandler::StartGame() {
  // Looked up once; the same four handles serve every tap of the story.
  const auto characterObj = Of(character), doorObj = Of(door), areaObj = Of(bathroomTouchArea),
             towelObj = Of(towel);
  Enter(0);
  co_await engine::Wait(Line(&IH::takingABath));
  Enter(1);
  co_await engine::Wait(Line(&IH::iShowerAtLeastOnceADay));
  Enter(2);
  co_await engine::Wait(Line(&IH::firstIRemoveMyClothes));
  Enter(3);
  ArmTap(characterObj, CharacterHint, false);
  co_await UntilActionDone();
  Enter(4);
  Done(characterObj, false);
  Anim(CharcterOpenDressAnim);
  co_await engine::Wait(7.0f);

  Enter(5);
  co_await engine::Wait(Line(&IH::thenIGoInside));
  Enter(6);
  ArmTap(doorObj, DoorHint, false);
  co_await UntilActionDone();
  Enter(7);
  Done(doorObj, false);
  Effect(&IH::doorOpen);
  // The door takes no taps from here until step 36, where its collider is switched on again.
  ToggleCollider(doorObj, false);
  Anim(OpenDoorAnim);
  co_await engine::Wait(1.3f);
  Enter(8);
  // The pan takes 3 seconds and the wait 3.5, so the camera is at rest before the door is heard
  // closing.
  PanTo(CameraOffset, 3.0f);
  co_await engine::Wait(3.5f);
  Enter(9);
  Effect(&IH::doorClose);
  co_await engine::Wait(2.5f);

  Enter(10);
  co_await engine::Wait(Line(&IH::thenITurnOnTheShowerAndWetMyBody));
  Enter(11);
  // The same area takes four taps, for water on, shampoo, soap and water off, so each has to be
  // closed by Done() before the next is armed.
  ArmTap(areaObj, ShowerOnHint, false);
  co_await UntilActionDone();
  Enter(12);
  Done(areaObj, false);
  Anim(OpenShowerAnim);
  co_await engine::Wait(2.0f);
  Enter(13);
  Effect(&IH::shower);
  co_await engine::Wait(3.0f);

  Enter(14);
  co_await engine::Wait(Line(&IH::thenIUseSomeShampooAndMassageMyHair));
  Enter(15);
  Effect(&IH::shower);
  ArmTap(areaObj, ShampooHint, false);
  co_await UntilActionDone();
  Enter(16);
  Done(areaObj, false);
  Anim(TakeSampooAnim);
  co_await engine::Wait(2.5f);
  Enter(17);
  Effect(&IH::applyingSoapAndShampoo);
  co_await engine::Wait(5.0f);
  Enter(18);
  Effect(&IH::applyingSoapAndShampoo);
  co_await engine::Wait(5.0f);
  Enter(19);
  Effect(&IH::applyingSoapAndShampoo);
  co_await engine::Wait(5.5f);

  Enter(20);
  co_await engine::Wait(Line(&IH::thenITakeTheSoapAndApplyItToMyBody));
  Enter(21);
  ArmTap(areaObj, SoapHint, false);
  co_await UntilActionDone();
  Enter(22);
  Done(areaObj, false);
  Anim(TakeSoapAnim);
  co_await engine::Wait(3.0f);
  // Four rounds of 5 seconds and the 2 seconds of step 27 make 22 seconds of soaping, with the
  // sound started again at each step.
  for (int s = 23; s <= 26; ++s) {
    Enter(s);
    Effect(&IH::applyingSoapAndShampoo);
    co_await engine::Wait(5.0f);
  }
  Enter(27);
  Effect(&IH::applyingSoapAndShampoo);
  co_await engine::Wait(2.0f);

  Enter(28);
  // The rinse takes a second longer than the other lines.
  co_await engine::Wait(Line(&IH::thenIWashOffTheSoap) + 1.0f);
  Enter(29);
  co_await engine::Wait(Line(&IH::thenITurnTheTapOff));
  Enter(30);
  Effect(&IH::shower);
  ArmTap(areaObj, ShowerOffHint, false);
  co_await UntilActionDone();
  Enter(31);
  Done(areaObj, false);
  Anim(CloseShowerAnim);
  co_await engine::Wait(3.5f);

  Enter(32);
  co_await engine::Wait(Line(&IH::iTakeTheTowelAndWipeMyBody));
  Enter(33);
  ArmTap(towelObj, TowelHint, false);
  co_await UntilActionDone();
  Enter(34);
  Done(towelObj, false);
  Anim(TakeTowelAnim);
  co_await engine::Wait(2.5f);
  Enter(35);
  Effect(&IH::wipingbody);
  co_await engine::Wait(10.5f);

  Enter(36);
  // Has to come before the door is armed: with its collider still off the tap could not reach it
  // and the story would wait here.
  ToggleCollider(doorObj, true);
  ArmTap(doorObj, DoorHint, false);
  co_await UntilActionDone();
  Enter(37);
  Done(doorObj, false);
  Anim(OpenDoorToExitAnim);
  Effect(&IH::doorOpen);
  co_await engine::Wait(1.3f);
  Enter(38);
  // Back to x 0. The pan is 0.15 seconds longer than the wait after it, so the camera is still
  // settling when the door closes.
  PanTo(0, 2.35f);
  co_await engine::Wait(2.2f);
  Enter(39);
  Effect(&IH::doorClose);
  co_await engine::Wait(1.8f);

  Enter(40);
  co_await engine::Wait(Line(&IH::thenIGetDressed));
  Enter(41);
  ArmTap(characterObj, CharacterHint, false);
  co_await UntilActionDone();
  Enter(42);
  Done(characterObj, false);
  Anim(WearNewClothAnim);
  co_await engine::Wait(10.0f);
  Enter(43);
  // The wait below equals the 5 seconds given here, so the last step comes when that time is over.
  Victory(5.0f);
  co_await engine::Wait(5.0f);
  Enter(44);
}

}  // namespace Zentaly::Games::SocialGames::TakingBath
