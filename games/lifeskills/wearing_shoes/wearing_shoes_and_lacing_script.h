#pragma once

#include <map>
#include <string>

#include "engine/animator/animator.h"
#include "games/lifeskills/common/chained_routine.h"
#include "games/lifeskills/wearing_shoes/shoe_scene.h"

// The shoe story without a narrator: the girl walks in, takes her shoes from the rack, sits
// on the chair, puts on the left and the right shoe (seen close up), stands up, takes her
// school bag and walks out. Three taps and three drags.
class WearingShoesAndLacingScript : public Zentaly::Games::LifeSkills::ChainedRoutine,
                                    public Zentaly::Games::SocialGames::WearingShoes::ShoeRoom {
 public:
  static inline const engine::Vec3 WalkFrom{-22.0f, -6.5f, 0};
  static inline const engine::Vec3 WalkTo{4.5f, -6.5f, 0};
  // The walk-in is cut before it ends: the standing girl takes over here.
  static constexpr float WalkCut = 8.0f;
  static constexpr float BelowFinger = 3.75f;
  static constexpr float RightShoeHintDrop = 2.0f;

 protected:
  void Start() override;
  const std::map<int, std::string>& Clips() const override;
  void SetAllColliderFalse() override;

 private:
  void MakeGirlStandStill();
  void CheckIfShoeClicked(engine::Object& tapped);
  void AfterPickingShoes();
  void AppearShoes();
  void MakeGirlSitOnChair();
  void CheckIfMovedToChair(engine::Object& obj, engine::Vec3 start);
  void OnDragMovingToChair(engine::Object& obj, engine::Vec3 point);
  void ClickOnLeftShoe();
  void CheckIfLeftShoeClicked(engine::Object& tapped);
  void ClickOnRightShoe();
  void CheckIfRightShoeClicked(engine::Object& tapped);
  void ChangeSceneToNormal();
  void MakeGirlStand();
  void CheckIfMadeToStand(engine::Object& obj, engine::Vec3 start);
  void OnDragMadeToStand(engine::Object& obj, engine::Vec3 point);
  void StoodUp();
  void WearBag();
  void CheckIfBagMoved(engine::Object& obj, engine::Vec3 start);

  // Ends a counted drop: the callbacks go and so does the object's touch component.
  void DropCounted(const engine::Handle<engine::Object>& obj,
                   void (WearingShoesAndLacingScript::*release)(engine::Object&, engine::Vec3),
                   void (WearingShoesAndLacingScript::*follow)(engine::Object&, engine::Vec3));
};
