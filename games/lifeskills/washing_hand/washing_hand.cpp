/*
 * Runs the hand washing story as a chain of small steps, from the first line to the end of the
 * game. A step changes what is shown, plays a sound or an animation and schedules what follows
 * with `Next`; where the child has to act, it calls `ArmTap` with a target and a handler instead.
 * The handler ignores a tap whose object does not match and otherwise carries the chain on. Seven
 * taps do this, on the knob, knob, bottle, hands, knob, hands and knob, and the bottle's flight is
 * the one link that waits for a tween.
 */
#include "games/lifeskills/washing_hand/washing_hand.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace tween = engine::tween;

namespace {
constexpr const char* Folder = "Instructions/SocialGames/WashingHands/";
}  // namespace

// The keys are the numbers given to `PlaySounds`: 0 to 8 are the spoken lines in story order, 13
// to 15 the effects, and 9 to 12 are unused. The map is built on the first call and kept, so the
// returned reference stays valid.
const std::map<int, std::string>& WashingHand::Clips() const {
  static const std::map<int, std::string> clips = {
      {0, std::string(Folder) + "when i have to wash my hands i go to the sink_Tivra"},
      {1, std::string(Folder) + "i turn the tap on_Tivra"},
      {2, std::string(Folder) + "i wet my hands with water_Tivra"},
      {3, std::string(Folder) + "then i turn the tap off_Tivra"},
      {4, std::string(Folder) + "i take the soap and apply it to my hands_Tivra"},
      {5, std::string(Folder) + "i rub my hands with each other_Tivra"},
      {6, std::string(Folder) + "i turn on the tap again_Tivra"},
      {7, std::string(Folder) + "i wash my hands_Tivra"},
      {8, std::string(Folder) + "after washing my hands i turn the tap off_Tivra"},
      {13, std::string(Folder) + "applying soap and shampoo"},
      {14, std::string(Folder) + "soap dispenser"},
      {15, std::string(Folder) + "tap water onn"},
  };
  return clips;
}

// An unset handle is skipped, so a piece left out of the template does not stop the chain.
void WashingHand::Show(const engine::Handle<engine::Object>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

void WashingHand::Play(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (animator) animator->Play(state);
}

// Lists the story's three tap targets; a new one has to be added here to start switched off like
// the others.
void WashingHand::SetAllColliderFalse() {
  ToggleCollider(Tapknob, false);
  ToggleCollider(TweenHandWash, false);
  ToggleCollider(StartWashHandHit, false);
}

void WashingHand::Start() {
  StartChain();
  SetAllColliderFalse();
  // The template leaves these four active, so they are hidden before the story begins.
  Show(HandWash, false);
  Show(Bubble, false);
  Show(TapWater, false);
  Show(WaterFallClouds, false);
  PlaySounds(0);
  // Both delays count from the start: the second line comes at 6 seconds and the knob is armed at
  // 8, two seconds into that line's turn.
  Next("PlaySound1", 6.0f, &WashingHand::PlaySound1);
  Next("TapTurnOn", 8.0f, &WashingHand::TapTurnOn);
}

void WashingHand::PlaySound1() { PlaySounds(1); }

// Tap 1: the water runs.
void WashingHand::TapTurnOn() { ArmTap(Tapknob, &WashingHand::CheckIfTapTurnedOn); }

void WashingHand::CheckIfTapTurnedOn(engine::Object& tapped) {
  if (!TapMatches(tapped, KnobName)) return;
  Play(BasinAnimation, "basin_tap_on");
  Next("TapWaterVisible", 0.05f, &WashingHand::TapWaterVisible);
  Next("PlaySound2", 0.05f, &WashingHand::PlaySound2);
  // Counted from the tap, the splash comes at 1.3 seconds, the line about turning the tap off at
  // 4.05, and the knob is armed by the splash's step at 1.3 + 5.0 = 6.3.
  Next("WaterParticlesOnHandVisible", 1.3f, &WashingHand::WaterParticlesOnHandVisible);
  Next("PlaySound3", 4.05f, &WashingHand::PlaySound3);
}

// Shared by both times the tap is turned on, so it schedules nothing itself; what differs is left
// to the two handlers.
void WashingHand::TapWaterVisible() {
  PlaySounds(15);
  Show(TapWater, true);
}

void WashingHand::PlaySound2() { PlaySounds(2); }
void WashingHand::PlaySound3() { PlaySounds(3); }

void WashingHand::WaterParticlesOnHandVisible() {
  Show(WaterFallClouds, true);
  Next("TurnTapOff", 5.0f, &WashingHand::TurnTapOff);
}

// Tap 2: the hands are wet, the water stops.
void WashingHand::TurnTapOff() { ArmTap(Tapknob, &WashingHand::CheckIFTapTurnedOff); }

void WashingHand::CheckIFTapTurnedOff(engine::Object& tapped) {
  if (!TapMatches(tapped, KnobName)) return;
  // The droplets stay on the hands from here until the last tap.
  Show(WaterOnHand, true);
  Play(BasinAnimation, "basin_tap_off");
  Next("TapWaterInVisible", 0.02f, &WashingHand::TapWaterInVisible);
  Next("WaterParticlesOnHandInVisible", 0.05f, &WashingHand::WaterParticlesOnHandInVisible);
}

void WashingHand::TapWaterInVisible() { Show(TapWater, false); }

// Moves the story on to the soap. The last tap uses its own variant, since the same step there
// leads to the ending.
void WashingHand::WaterParticlesOnHandInVisible() {
  Show(WaterFallClouds, false);
  PlaySounds(4);
  Next("tweenBottle", 4.0f, &WashingHand::tweenBottle);
}

// Tap 3: the bottle comes over the hands and gives soap.
void WashingHand::tweenBottle() { ArmTap(TweenHandWash, &WashingHand::CheckIfHandWashTapped); }

void WashingHand::CheckIfHandWashTapped(engine::Object& tapped) {
  if (!TapMatches(tapped, BottleName)) return;
  // Kept before the move starts, because `BottleBackOnShelf` needs the place to send the bottle
  // back to.
  storeHandWashPosition = TweenHandWash->transform().position();
  TweenHandWash->transform().SetEulerAngles({0, 0, BottleTilt});
  // `HandWash` is still hidden and serves here only for its position. The chain goes on when the
  // move completes, so a change to `BottleMove` needs no matching delay.
  tween::Move(*this, TweenHandWash, HandWash->transform().position(), BottleMove)
      .OnComplete(&WashingHand::HandWet);
}

// Swaps the shelf bottle for the tilted one at the same place, tilt and size. The tilted one is
// shown first and then animated, as its animator sits on that object.
void WashingHand::HandWet() {
  Show(TweenHandWash, false);
  Show(HandWash, true);
  PlaySounds(14);
  Play(BottleAnimation, "liquide_on");
  Next("BottleBackOnShelf", 2.0f, &WashingHand::BottleBackOnShelf);
}

void WashingHand::BottleBackOnShelf() {
  Show(SoapImage, true);
  Show(HandWash, false);
  Show(TweenHandWash, true);
  TweenHandWash->transform().SetEulerAngles({0, 0, 0});
  // Nothing waits for this move: the 3 seconds below run alongside it, so `BottleMove` should stay
  // shorter if the bottle is to be back before the hands are armed.
  tween::Move(*this, TweenHandWash, storeHandWashPosition, BottleMove);
  PlaySounds(5);
  Next("StartWashHand", 3.0f, &WashingHand::StartWashHand);
}

// Tap 4: the soap foams as the hands rub; the dirt stays for now.
void WashingHand::StartWashHand() { ArmTap(StartWashHandHit, &WashingHand::CheckIfTappedWashHand); }

void WashingHand::CheckIfTappedWashHand(engine::Object& tapped) {
  if (!TapMatches(tapped, HandsName)) return;
  Show(SoapImage, false);
  Show(Bubble, true);
  Play(BubblesAnimation, "bubble_anim");
  PlaySounds(13);
  Play(HandAnimation, "hand_wash_step1");
  // The foam goes and the next line starts at 5 seconds; the knob is armed at 7, leaving two
  // seconds to hear what to do.
  Next("PlaySound6", 5.0f, &WashingHand::PlaySound6);
  Next("TurnTapOn2", 7.0f, &WashingHand::TurnTapOn2);
}

// Also ends the foam of the first rubbing, so the delay set for this step decides how long the
// foam is seen.
void WashingHand::PlaySound6() {
  Show(Bubble, false);
  PlaySounds(6);
}

// Tap 5: the water runs again.
void WashingHand::TurnTapOn2() { ArmTap(Tapknob, &WashingHand::CheckIfTapTurnedOn2); }

void WashingHand::CheckIfTapTurnedOn2(engine::Object& tapped) {
  if (!TapMatches(tapped, KnobName)) return;
  Play(BasinAnimation, "basin_tap_on");
  Next("TapWaterVisible", 0.05f, &WashingHand::TapWaterVisible);
  Next("WaterParticlesOnHandVisible2", 1.3f, &WashingHand::WaterParticlesOnHandVisible2);
}

void WashingHand::WaterParticlesOnHandVisible2() {
  Show(WaterFallClouds, true);
  PlaySounds(7);
  // The hands are armed 1.3 + 3.0 = 4.3 seconds after the tap on the knob.
  Next("StartWashHandAgain", 3.0f, &WashingHand::StartWashHandAgain);
}

// Tap 6: washing under the water takes the dirt away for good.
void WashingHand::StartWashHandAgain() { ArmTap(StartWashHandHit, &WashingHand::CheckIfTappedWashHand2); }

void WashingHand::CheckIfTappedWashHand2(engine::Object& tapped) {
  if (!TapMatches(tapped, HandsName)) return;
  Show(Bubble, true);
  Play(BubblesAnimation, "bubble_anim");
  PlaySounds(13);
  Play(HandAnimation, "hand_wash_step1");
  // Removes only the renderers: the dirt objects and their handles remain, but there is no picture
  // left to show again. An unset handle or an object without a sprite is passed over.
  for (const auto& dirt : {HandDirtLeft, HandDirtRight})
    if (auto* sprite = dirt ? dirt->GetComponent<engine::SpriteRenderer>() : nullptr)
      engine::Engine::Current().Destroy(sprite);
  Next("PlaySound8", 5.0f, &WashingHand::PlaySound8);
  // Unlike the first rubbing, the foam stays while the line at 5 seconds is spoken and goes at 9,
  // in the step that arms the knob.
  Next("TurnTapOff2", 9.0f, &WashingHand::TurnTapOff2);
}

void WashingHand::PlaySound8() { PlaySounds(8); }

// Tap 7: the tap goes off and the clean hands show.
void WashingHand::TurnTapOff2() {
  Show(Bubble, false);
  ArmTap(Tapknob, &WashingHand::CheckIfTapTurnedOff2);
}

void WashingHand::CheckIfTapTurnedOff2(engine::Object& tapped) {
  if (!TapMatches(tapped, KnobName)) return;
  Show(WaterOnHand, false);
  Play(BasinAnimation, "basin_tap_off");
  Next("TapWaterInVisible", 0.02f, &WashingHand::TapWaterInVisible);
  // From the last tap the splash goes at 0.05 seconds, the clean hands' animation starts at 0.05 +
  // 0.25 = 0.3 and the game ends at 3.3.
  Next("WaterParticlesOnHandInVisible2", 0.05f, &WashingHand::WaterParticlesOnHandInVisible2);
}

void WashingHand::WaterParticlesOnHandInVisible2() {
  Show(WaterFallClouds, false);
  Next("CleaningComplete", 0.25f, &WashingHand::CleaningComplete);
}

// Runs once the water and splash are hidden; the 3 seconds give the closing animation time to be
// seen before the end.
void WashingHand::CleaningComplete() {
  Play(HandAnimation, "hand_wash_step6");
  Next("InvokeEndGame", 3.0f, &WashingHand::InvokeEndGame);
}
