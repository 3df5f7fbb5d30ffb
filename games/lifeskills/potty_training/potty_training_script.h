#pragma once

#include <map>
#include <string>

#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "games/lifeskills/common/chained_routine.h"

namespace Zentaly::Games::PottyTraining {

// The toilet story in a bathroom: the boy pulls his pants and underwear down, sits on the
// toilet, takes paper, stands up, throws the paper in, pulls his clothes up, walks to the
// flush and flushes. Seven taps and three drags of the boy; the camera comes close for the
// clothes and goes back out.
class PottyTrainingScript : public LifeSkills::ChainedRoutine {
 public:
  struct CameraData {
    float orthographicSize = 5.0f;
    engine::Vec3 cameraPos;
  };

  // Template fields.
  CameraData defaultCamera;
  CameraData PantRemoved;
  CameraData PantWore;
  engine::Handle<engine::Animator> Character;
  engine::Handle<engine::Object> Boy;
  engine::Handle<engine::Object> Commode;
  engine::Handle<engine::Object> ToiletPaper;
  engine::Handle<engine::Object> PantDownHit;
  engine::Handle<engine::Object> UnderwearDownHit;
  engine::Handle<engine::Object> UnderwearUpHit;
  engine::Handle<engine::Object> PantUpHit;
  engine::Handle<engine::Object> FlushHit;
  engine::Handle<engine::Object> BoyDragEndPoint1;
  engine::Handle<engine::Object> BoyDragEndPoint2;
  engine::Handle<engine::Object> SwipeStart;
  engine::Handle<engine::Object> SwipeEnd;
  engine::Handle<engine::Object> SwipeStartThrow;

  // The names the tap checks compare; both pull-up targets share one.
  static constexpr const char* CommodeName = "CommodeFront";
  static constexpr const char* ToiletPaperName = "ToiletPaper";
  static constexpr const char* PantDownName = "PantDownHit";
  static constexpr const char* UnderwearDownName = "UnderwearDownHit";
  static constexpr const char* PullUpName = "sprit0039";
  static constexpr const char* FlushName = "FlushHit";

  // Where the boy stands after each counted drag.
  static inline const engine::Vec3 OnCommodePos{2.7f, -5.7f, 0};
  static inline const engine::Vec3 StandPos{-1.0f, -6.5f, 0};
  static inline const engine::Vec3 NearFlushPos{6.5f, -5.0f, 0};
  // The finger holds the boy this far above his feet.
  static constexpr float BelowFinger = 3.75f;
  static constexpr float SnapSeconds = 0.1f;
  static constexpr float CameraSeconds = 1.0f;
  static constexpr float SmallHand = 0.25f;
  static constexpr float LargeHand = 0.5f;

 protected:
  void Start() override;
  const std::map<int, std::string>& Clips() const override;
  void SetAllColliderFalse() override;

 private:
  void PlaySound1();
  void PlaySound2();
  void PlaySound3();
  void CameraZoomInPantDown();
  void CameraZoomInPantWore();
  void CameraZoomOut();
  void InvokeSetTapHandPositionPantDown();
  void InvokeSetTapHandPositionUnderwearDown();
  void PlayIdleAnim();
  void PlaySound4();
  void SitOnCommode();
  void PlaySound5();
  void PlaySound6();
  void TakeToiletPaper();
  void StandUp();
  void ThrowToiletPaper();
  void WearUnderwear();
  void PlaySound7();
  void WearPant();
  void MoveBoyNearFlush();
  void TapOnFlush();
  void PlaySound10();

  void CheckIfPantRemoved(engine::Object& tapped);
  void CheckIfUnderwearRemoved(engine::Object& tapped);
  void CheckIfToiletPaperTapped(engine::Object& tapped);
  void CheckIfPaperThrown(engine::Object& tapped);
  void CheckIfUnderwearWore(engine::Object& tapped);
  void CheckIfPantWore(engine::Object& tapped);
  void CheckIfFlushTapped(engine::Object& tapped);
  void CheckIfMovedToCommode(engine::Object& obj, engine::Vec3 start);
  void CheckIfMovedToStandPos(engine::Object& obj, engine::Vec3 start);
  void CheckIfMovedNearFlush(engine::Object& obj, engine::Vec3 start);
  void OnDrag(engine::Object& obj, engine::Vec3 point);
  void NearFlush();

  // A drop step of the boy onto `target`, with `release` as its release callback.
  void ArmBoyDrag(const engine::Handle<engine::Object>& target,
                  void (PottyTrainingScript::*release)(engine::Object&, engine::Vec3));
  // Whether the boy's drop onto `target` counts; a counted one closes both colliders, stops
  // the hint and takes the boy's touch component away, a missed one sends him back.
  bool BoyDropped(engine::Object& obj, engine::Vec3 start, const engine::Handle<engine::Object>& target,
                  void (PottyTrainingScript::*release)(engine::Object&, engine::Vec3));
  engine::tween::Sequence MoveCamera(const CameraData& pose);
  void SetHandScale(float scale);
  void PlayState(const char* state);

  engine::Handle<engine::Camera> _camera;
};

}  // namespace Zentaly::Games::PottyTraining
