#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RawImage;
class RectTransform;
class Slider;
class Sprite;
class Text;
class VideoPlayer;
}  // namespace engine

namespace Zentaly {

class SafeWidthArea;

// The social-video player on the game scene's video panel: plays the entry's clip from the
// local cache, downloading it first with a progress bar (and a retry button when that
// fails), with optional background music, tap-to-show controls (play and pause, music on
// and off, a seek slider and the time), and leaves the game when the clip ends.
class VideoPlayerHandler : public engine::Component {
 public:
  enum class InfoState { Loading = 0, Failed = 1, Success = 2 };
  static constexpr const char* DownloadingMessage = "Downloading...";
  static constexpr const char* ErrorMessage =
      "Something went wrong. Please check your internet connection and try again.";
  static constexpr float Duration = 0.25f;

  // Template fields.
  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::Handle<engine::RawImage> surface;  // shows the clip; a tap toggles the controls
  engine::Handle<engine::Button> playBackButton, musicToggleButton;
  engine::Handle<engine::Text> loadingText;
  engine::Handle<SafeWidthArea> safeAreaPanel;
  engine::Handle<engine::Object> controlsPanel, infoPanel, progressBar, retryButton;
  std::shared_ptr<engine::Sprite> play, pause, musicOn, musicOff;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Text> timeDesc;
  engine::Handle<engine::AudioSource> audioSource;

  // Control handlers.
  void ToggleControlsPanel();
  void TogglePlayBack();
  void ToggleBgMusic();
  void OnSliderPressed();
  void OnSliderValueChanged(float time);
  void OnSliderReleased();

  // "mm:ss" of a time in seconds (the minutes within the hour, as the clip's clock reads).
  static std::string FormatTime(double seconds);
  bool isVideoPlaying() const { return _isVideoPlaying; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FetchVideo();
  void SetInfoPanel(InfoState infoState);
  void OnDownloadProgress(float percentage);
  void OnDownloadFailed();
  void OnRetry();
  void PlayVideo();
  void VideoPlayerOnprepareCompleted(engine::VideoPlayer& vPlayer);
  void OnStarted(engine::VideoPlayer& vPlayer);
  void PlayBgMusic();
  void HideControls();
  void ToggleBgState();
  void ChangeSliderStatus();
  void OnError(engine::VideoPlayer& source, const std::string& message);
  void CloseScene(engine::VideoPlayer& source);
  void LeaveGame();
  void OnBackButtonClick();
  void OnBottomMarginChanged(float marginValue);
  void OnControlsHidden();
  void SetSurfaceColor(engine::Color c);
  void ShowPlayBackSprite();
  void ShowMusicSprite();

  engine::Handle<engine::Slider> _progressBarSlider;
  engine::Handle<engine::RectTransform> _controlPanelRectTransform;
  engine::Vec2 _controlPanelOrgSizeDelta;
  std::string _videoUrl;
  std::string _videoTotalDuration;
  bool _onSliderTapped = false;
  bool _isVideoPlaying = false;
  float _targetTime = 0;
  bool subscribed_ = false;
  bool endSubscribed_ = false;
  bool leaving_ = false;
  // A clip that will not play is fetched again once; a second failure shows the panel.
  int refetches_ = 0;
};

}  // namespace Zentaly
