#pragma once

#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/brushing_teeth/scene_instance.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The steps of the tooth-brushing story: it arms the props one after another and moves the
// camera between the sink, the paste close-up and the child; the props report back. Each
// line's length times the step after it.
class GameHandler : public SceneInstance<GameHandler> {
 public:
  struct CameraData {
    float orthographicSize = 5;
    engine::Vec3 cameraPos{0, 0, -10};
  };
  static constexpr float OneSecond = 1.0f;

  // Template fields.
  engine::Handle<engine::Object> toothBrush;
  engine::Handle<engine::Object> toothPaste;
  CameraData defaultCamera, brushWashing, takingPaste, brushing;

  // Reported by the props.
  void OnBrushPlaced(const std::string& brushName);
  void OnPastePlaced();
  void OnBrushWetComplete();
  void OnBrushCleanComplete();
  void OnBrushingComplete();

  bool left() const { return left_; }

 protected:
  void Start() override;

 private:
  template <class C>
  void Next(const std::string& name, float delay, void (C::*method)()) {
    if (!left_) Invoke(name, delay, method);
  }
  engine::tween::Sequence MoveCamera(const CameraData& pose);
  void PlayIntroAudio();
  void IntroAnim();
  void StartGame();
  void EnableBrush();
  void InvokeEnablePaste();
  void EnablePaste();
  void CameraZoomBrushWashing();
  void AfterZoomBrushWashing();
  void EnableTap();
  void AfterTapOpened();
  void OnTapOpen();
  void OnTapClosed();
  void CameraZoomTakingPaste();
  void AfterZoomTakingPaste();
  void SetToothPasteCap();
  void OnPasteCapOpened();
  void AfterPastePose();
  void EnableToothPaste();
  void OnPasteTaken();
  void ReadyToBrush();
  void StartBrushingTutorial();
  void AfterBrushingView();
  void SplitInSink();
  void TurnTapOnAgain();
  void TapCloseInstruction();
  void OnTapClosedFinal();
  void EndGame();
  void OnBackButtonClicked();
  // A one-shot callback for a prop that does nothing once the child has left.
  std::function<void()> Report(void (GameHandler::*method)());

  engine::Handle<engine::Camera> _camera;
  bool left_ = false;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
