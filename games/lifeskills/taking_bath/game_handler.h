#pragma once

#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "games/lifeskills/common/scripted_routine.h"
#include "games/lifeskills/taking_bath/instruction_handler.h"

namespace Zentaly::Games::SocialGames::TakingBath {

// The bath story: the child undresses, opens the bathroom door and goes in (the camera
// follows), turns the shower on, shampoos, soaps, rinses, turns it off, dries with the
// towel, comes out and dresses. Nine taps; each line waits for its own clip.
class GameHandler : public LifeSkills::ScriptedRoutine {
 public:
  // Template fields.
  engine::Handle<ClickHandler> character;
  engine::Handle<ClickHandler> door;
  engine::Handle<ClickHandler> bathroomTouchArea;
  engine::Handle<ClickHandler> towel;
  engine::Handle<engine::Animator> characterAnimator;

  static constexpr float CameraOffset = 11.75f;
  static constexpr const char* CharcterOpenDressAnim = "Act_02_01_Taking_Shower_Open";
  static constexpr const char* OpenDoorAnim = "Act_02_03_Taking_Shower_Open_Door";
  static constexpr const char* OpenShowerAnim = "Act_03_04_Taking_Shower_press_the_button";
  static constexpr const char* TakeSampooAnim = "Act_06_Taking_Shower_taking_sampoo";
  static constexpr const char* TakeSoapAnim = "Act_08_Taking_Shower_soap";
  static constexpr const char* CloseShowerAnim = "Act_10_04_Taking_Shower_off";
  static constexpr const char* TakeTowelAnim = "Act_11_01_Taking_Shower_giving_tawel";
  static constexpr const char* OpenDoorToExitAnim = "Act_11_03_Taking_Shower_Door_Open";
  static constexpr const char* WearNewClothAnim = "Act_12_Taking_Shower_wearing_cloth";

  // The hint points of the taps.
  static inline const engine::Vec3 CharacterHint{-0.75f, -3, 0};
  static inline const engine::Vec3 DoorHint{6.68f, -0.44f, 0};
  static inline const engine::Vec3 ShowerOnHint{16.6f, -1.1f, 0};
  static inline const engine::Vec3 ShampooHint{18.3f, -1, 0};
  static inline const engine::Vec3 SoapHint{18.42f, -2.65f, 0};
  static inline const engine::Vec3 ShowerOffHint{16.25f, -1, 0};
  static inline const engine::Vec3 TowelHint{9, -1, 0};

 protected:
  void Start() override;
  engine::Routine StartGame() override;

 private:
  // Plays a line or an effect of the story's clips; the seconds to wait after a line.
  float Line(Clip InstructionHandler::*clip) const;
  void Effect(Clip InstructionHandler::*clip) const;
  void Anim(const char* state);
  // The camera's x, moved in `seconds` (the camera's y and z stay).
  void PanTo(float x, float seconds);
  static engine::Handle<engine::Object> Of(const engine::Handle<ClickHandler>& target);

  engine::Handle<engine::Camera> _camera;
};

}  // namespace Zentaly::Games::SocialGames::TakingBath
