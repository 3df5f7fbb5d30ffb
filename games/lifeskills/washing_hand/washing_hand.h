#pragma once

#include <map>
#include <string>

#include "engine/animator/animator.h"
#include "games/lifeskills/common/chained_routine.h"

// The hand-washing story at the sink: the child turns the tap on, turns it off, takes the
// soap, rubs the hands, turns the tap on again, washes and turns the tap off; seven taps,
// each on the one object the story wants next.
class WashingHand : public Zentaly::Games::LifeSkills::ChainedRoutine {
 public:
  // Template fields.
  engine::Handle<engine::Animator> BasinAnimation;
  engine::Handle<engine::Animator> HandAnimation;
  engine::Handle<engine::Animator> BottleAnimation;
  engine::Handle<engine::Animator> BubblesAnimation;
  engine::Handle<engine::Object> Tapknob;           // named "kock"
  engine::Handle<engine::Object> TweenHandWash;     // the bottle on the shelf, named "bg_0010"
  engine::Handle<engine::Object> StartWashHandHit;  // named "StartWashHandHit"
  engine::Handle<engine::Object> HandWash;          // the bottle's pose over the hands
  engine::Handle<engine::Object> SoapImage;
  engine::Handle<engine::Object> TapWater;
  engine::Handle<engine::Object> WaterFallClouds;
  engine::Handle<engine::Object> WaterOnHand;
  engine::Handle<engine::Object> Bubble;
  engine::Handle<engine::Object> HandDirtLeft;
  engine::Handle<engine::Object> HandDirtRight;

  static constexpr const char* KnobName = "kock";
  static constexpr const char* BottleName = "bg_0010";
  static constexpr const char* HandsName = "StartWashHandHit";
  static constexpr float BottleTilt = 300.0f;
  static constexpr float BottleMove = 0.5f;

 protected:
  void Start() override;
  const std::map<int, std::string>& Clips() const override;
  void SetAllColliderFalse() override;

 private:
  void PlaySound1();
  void TapTurnOn();
  void CheckIfTapTurnedOn(engine::Object& tapped);
  void TapWaterVisible();
  void PlaySound2();
  void PlaySound3();
  void WaterParticlesOnHandVisible();
  void TurnTapOff();
  void CheckIFTapTurnedOff(engine::Object& tapped);
  void TapWaterInVisible();
  void WaterParticlesOnHandInVisible();
  void tweenBottle();
  void CheckIfHandWashTapped(engine::Object& tapped);
  void HandWet();
  void BottleBackOnShelf();
  void StartWashHand();
  void CheckIfTappedWashHand(engine::Object& tapped);
  void PlaySound6();
  void TurnTapOn2();
  void CheckIfTapTurnedOn2(engine::Object& tapped);
  void WaterParticlesOnHandVisible2();
  void StartWashHandAgain();
  void CheckIfTappedWashHand2(engine::Object& tapped);
  void PlaySound8();
  void TurnTapOff2();
  void CheckIfTapTurnedOff2(engine::Object& tapped);
  void WaterParticlesOnHandInVisible2();
  void CleaningComplete();

  static void Show(const engine::Handle<engine::Object>& obj, bool active);
  static void Play(const engine::Handle<engine::Animator>& animator, const char* state);

  engine::Vec3 storeHandWashPosition;
};
