#pragma once

#include <map>
#include <string>

#include "engine/animator/animator.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/common/chained_routine.h"

// The eating story at the table: the child picks up the spoon, takes six bites (a dip in
// the bowl, then the spoon to the mouth), puts the spoon back in the bowl, takes the napkin
// and wipes the mouth. Besides taps and drops it has hold steps: an invisible proxy lies
// over the spoon or napkin in the child's hand, and the step is taken as soon as a touch on
// it turns into a drag.
class EatingWithSpoon : public Zentaly::Games::LifeSkills::ChainedRoutine {
 public:
  // Template fields.
  engine::Handle<engine::Animator> PlayerCharacter;
  engine::Handle<engine::Object> Spoon;
  engine::Handle<engine::Object> SpoonHitArea;
  engine::Handle<engine::Object> AnimatedSpoon;
  engine::Handle<engine::Object> FeedingAnimatedSpoon;
  engine::Handle<engine::Object> FeedingSpoon;
  engine::Handle<engine::Object> Bowl;
  engine::Handle<engine::Object> Mouth;
  engine::Handle<engine::Object> Towel;
  engine::Handle<engine::Object> TowelHitArea;
  engine::Handle<engine::Object> AnimatedTowel;

  static constexpr int Bites = 6;
  static constexpr float SnapToHand = 0.5f;
  // Where the napkin lies over the mouth for the wipe.
  static inline const engine::Vec3 WipePosition{0.28f, 1.52f, 0};

  // Bites completed so far (0 to 6).
  int bites() const { return TappedCounter; }

 protected:
  void Start() override;
  const std::map<int, std::string>& Clips() const override;
  void SetAllColliderFalse() override { setAllColliderFalse(); }

 private:
  void setAllColliderFalse();
  void PlaySound2();
  void StartActivity();
  void OnSpoonGrabbed(engine::Object& obj, engine::Vec3 start);
  void CheckIfMatched(engine::Object& obj, engine::Vec3 start);
  void tweenSpoon();
  void PlaySounds3();
  void MakeBowlTappable();
  void BowlTapped(engine::Object& obj);
  void BowlTapped2(engine::Object& obj, engine::Vec3 point);
  void DragSpoonToMouth();
  void SpoonDgarredToMouth(engine::Object& obj, engine::Vec3 point);
  void PlaySound5();
  void putSpoonBackToBowl();
  void PutSpoonBack(engine::Object& obj, engine::Vec3 point);
  void PickTowel();
  void OnTowelGrabbed(engine::Object& obj, engine::Vec3 start);
  void OnTowelClick(engine::Object& obj, engine::Vec3 start);
  void tweenTowel();
  void SwipeTowel();
  void SwipeTowelOnMouth(engine::Object& obj, engine::Vec3 point);
  void prepareEnd();

  // The proxy spoon laid, invisible, over the spoon's pose in the eating animation.
  void PlaceFeedingSpoon();
  static void MakeInvisible(const engine::Handle<engine::Object>& obj);
  void PlayState(const char* state);
  // Bowl drags hold the bowl where it stands.
  void HoldBowl(engine::Object& obj, engine::Vec3 point);

  int TappedCounter = 0;
  // Where the spoon and the napkin lay when their drop step began: a miss goes back there,
  // even after the child caught the object on its way back.
  engine::Vec3 spoonHome_;
  engine::Vec3 towelHome_;
  engine::Vec3 bowlHome_;
};
