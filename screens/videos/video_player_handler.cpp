/*
 * Finds the clip in the local store or downloads it, then prepares and plays it. FetchVideo is the
 * hub: it runs at the start, on retry, after a finished download and after a playback error, and
 * goes on to PlayVideo once the file exists. From there the player's own events lead the way, from
 * prepared to the end of the clip or to an error. The music preference, the player's state and the
 * two flags _isVideoPlaying and _onSliderTapped decide what sounds and what the controls show.
 * Component handles are checked before use, so an unset one skips its step.
 */
#include "screens/videos/video_player_handler.h"

#include <cmath>
#include <cstdio>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/ui/safe_area.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/tweens.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "engine/video/video_player.h"
#include "screens/videos/video_download_handler.h"

namespace Zentaly {

using MainApp::GamePlay::GameLoader;
using MainApp::PlayerPreferences::AppConstants;
using MainApp::PlayerPreferences::PlayerPrefsHandler;
using MainApp::PlayerPreferences::PrefsAttribute;
using MainApp::Worksheets::VideoDownloadHandler;
namespace tw = engine::tween;

namespace {

constexpr float kHideControlsDelay = 2.0f;
// Seconds for both the fade-in under the clip and the fade-out before leaving.
constexpr float kMusicFade = 2.0f;

void SetActive(engine::Handle<engine::Object>& obj, bool active) {
  if (auto* o = obj.Get()) o->SetActive(active);
}

void SetSprite(engine::Handle<engine::Button>& button, const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* b = button.Get())
    if (auto* image = b->GetComponent<engine::Image>()) image->sprite = sprite;
}

bool MusicOn() { return PlayerPrefsHandler::GetStatus(PrefsAttribute::VideoBgMusicStatus); }

}  // namespace

// Fractions are cut off, and negative times or NaN read as 00:00. Minutes wrap at the hour: 3662 s
// is 61 minutes and 2 seconds, shown as 01:02. The text therefore has five characters and fits the
// buffer with its terminator.
std::string VideoPlayerHandler::FormatTime(double seconds) {
  long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
  return text;
}

// Collects what the other methods rely on, and fetches last because a stored clip goes straight on
// to PlayVideo. The panel's size is taken before the margin callback is bound, since
// OnBottomMarginChanged adds to that size.
void VideoPlayerHandler::Start() {
  if (auto* host = GameLoader::Instance()) _videoUrl = host->GameName();
  if (auto* c = controlsPanel.Get()) {
    _controlPanelRectTransform = &engine::RectTransform::Of(*c);
    _controlPanelOrgSizeDelta = _controlPanelRectTransform->sizeDelta();
  }
  if (auto* p = progressBar.Get()) _progressBarSlider = p->GetComponent<engine::Slider>();
  if (auto* safe = safeAreaPanel.Get())
    safe->OnBottomMarginChanged = Bind(&VideoPlayerHandler::OnBottomMarginChanged);
  if (auto* r = retryButton.Get())
    if (auto* b = r->GetComponent<engine::Button>()) b->onClick.Add(*this, &VideoPlayerHandler::OnRetry);
  FetchVideo();
}

// Drops a pending HideControls or ChangeSliderStatus, so neither fires on a destroyed component.
void VideoPlayerHandler::OnDestroy() { CancelInvoke(); }

// Also serves as the download's success callback: the second pass finds the file and plays it.
// Without the file, the controls and music button are hidden until the clip is prepared.
void VideoPlayerHandler::FetchVideo() {
  if (VideoDownloadHandler::IsFileExists(_videoUrl)) {
    PlayVideo();
    return;
  }
  SetActive(infoPanel, false);
  SetActive(controlsPanel, false);
  SetSurfaceColor(engine::Color::Black());
  if (auto* m = musicToggleButton.Get()) m->object().SetActive(false);
  if (auto* downloads = VideoDownloadHandler::Instance())
    downloads->DownloadVideo(_videoUrl, Bind(&VideoPlayerHandler::FetchVideo),
                             Bind(&VideoPlayerHandler::OnDownloadProgress),
                             Bind(&VideoPlayerHandler::OnDownloadFailed));
  SetInfoPanel(InfoState::Loading);
}

void VideoPlayerHandler::SetInfoPanel(InfoState infoState) {
  switch (infoState) {
    case InfoState::Loading:
      SetActive(infoPanel, true);
      if (auto* t = loadingText.Get()) {
        t->object().SetActive(true);
        t->SetText(DownloadingMessage);
      }
      SetActive(progressBar, true);
      // Back to zero, so a retry does not begin with the progress of the attempt before.
      if (auto* s = _progressBarSlider.Get()) s->SetValueWithoutNotify(0);
      SetActive(retryButton, false);
      break;
    case InfoState::Failed:
      SetActive(infoPanel, true);
      SetActive(retryButton, true);
      if (auto* t = loadingText.Get()) {
        t->object().SetActive(true);
        t->SetText(ErrorMessage);
      }
      SetActive(progressBar, false);
      break;
    case InfoState::Success:
      SetActive(infoPanel, false);
      break;
  }
}

void VideoPlayerHandler::OnDownloadProgress(float percentage) {
  auto* bar = progressBar.Get();
  auto* s = _progressBarSlider.Get();
  // Values above 100 are dropped, and a bar hidden by the failure panel is left alone.
  if (percentage > 100 || !bar || !s || !bar->activeInHierarchy()) return;
  s->SetValueWithoutNotify(percentage);
}

void VideoPlayerHandler::OnDownloadFailed() { SetInfoPanel(InfoState::Failed); }

void VideoPlayerHandler::OnRetry() {
  // A retry by hand gives the clip its one automatic refetch again.
  refetches_ = 0;
  FetchVideo();
  if (!VideoDownloadHandler::IsFileExists(_videoUrl)) SetInfoPanel(InfoState::Loading);
}

void VideoPlayerHandler::PlayVideo() {
  auto* player = videoPlayer.Get();
  if (!player) return;
  SetSurfaceColor(engine::Color::White());
  // The player gets the path of the stored file, not the address it was downloaded from.
  player->url = VideoDownloadHandler::GetLocalFilePathFromUrl(_videoUrl).string();
  // PlayVideo runs again after a refetch or a retry. The flag keeps the handlers from being added
  // twice, which would make one error count as two.
  if (!subscribed_) {
    subscribed_ = true;
    player->prepareCompleted.Add(*this, &VideoPlayerHandler::VideoPlayerOnprepareCompleted);
    player->started.Add(*this, &VideoPlayerHandler::OnStarted);
    player->errorReceived.Add(*this, &VideoPlayerHandler::OnError);
    if (auto* host = GameLoader::Instance())
      host->OnBackButtonClickHandler.Add(*this, &VideoPlayerHandler::OnBackButtonClick);
  }
  player->Prepare();
}

// The texture and the length are read here, once the player reports the clip as prepared. Play
// comes before ShowPlayBackSprite, which reads the player's state to pick the icon.
void VideoPlayerHandler::VideoPlayerOnprepareCompleted(engine::VideoPlayer& vPlayer) {
  SetInfoPanel(InfoState::Success);
  if (auto* s = surface.Get()) s->texture = vPlayer.texture();
  if (auto* audio = AudioHandler::Instance()) audio->PauseBgSound();
  _videoTotalDuration = FormatTime(vPlayer.length());
  if (!endSubscribed_) {
    endSubscribed_ = true;
    vPlayer.loopPointReached.Add(*this, &VideoPlayerHandler::CloseScene);
  }
  vPlayer.Play();
  _isVideoPlaying = true;
  ShowPlayBackSprite();
  ShowMusicSprite();
  PlayBgMusic();
  auto* controls = controlsPanel.Get();
  // Puts the controls straight into their shown position, undoing the offset and zero scale that
  // an earlier hide may have left.
  if (controls && !controls->activeSelf()) {
    controls->SetActive(true);
    if (auto* m = musicToggleButton.Get()) {
      m->object().SetActive(true);
      m->transform().SetLocalScale({1, 1, 1});
    }
    if (auto* rect = _controlPanelRectTransform.Get())
      rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
  }
  if (auto* s = slider.Get()) s->SetMaxValue(static_cast<float>(vPlayer.length()));
  // If a tap has already hidden the controls by then, HideControls does nothing.
  Invoke("HideControls", kHideControlsDelay, &VideoPlayerHandler::HideControls);
}

void VideoPlayerHandler::OnStarted(engine::VideoPlayer&) { SetSurfaceColor(engine::Color::White()); }

// Starts from silence and fades in. The old volume tween is stopped first, or a fade still running
// would compete with the new one over the same volume.
void VideoPlayerHandler::PlayBgMusic() {
  auto* source = audioSource.Get();
  if (!source || !MusicOn()) return;
  tw::KillTweensOf(*source);
  source->volume = 0;
  source->Play();
  tw::Volume(*this, source, 1.0f, kMusicFade);
}

void VideoPlayerHandler::HideControls() {
  if (auto* c = controlsPanel.Get(); c && c->activeSelf()) ToggleControlsPanel();
}

// Shows or hides by the panel's active flag. The panel stays active while it slides out, so a tap
// during the slide starts the hide again and does not reverse it. The host's back button follows
// the controls.
void VideoPlayerHandler::ToggleControlsPanel() {
  auto* player = videoPlayer.Get();
  auto* controls = controlsPanel.Get();
  auto* rect = _controlPanelRectTransform.Get();
  if (!player || !player->isPrepared() || !controls || !rect) return;
  bool show = !controls->activeSelf();
  if (auto* host = GameLoader::Instance()) host->SetBackButtonVisibility(show);
  auto* music = musicToggleButton.Get();
  tw::KillTweensOf(*rect);
  if (music) tw::KillTweensOf(music->object());
  if (show) {
    controls->SetActive(true);
    if (music) music->object().SetActive(true);
    if (auto* s = slider.Get()) s->SetMaxValue(static_cast<float>(player->length()));
    if (music) tw::Scale(*this, music->object().handle(), 1.0f, Duration);
    tw::AnchorPosY(*this, rect, 0, Duration);
  } else {
    if (music) tw::Scale(*this, music->object().handle(), AppConstants::ZeroScale, Duration);
    // Moves the panel down by its own height, bottom margin included: 230 high ends at y = -230.
    // It is switched off only when the slide is over, otherwise the movement would not be seen.
    tw::AnchorPosY(*this, rect, -rect->sizeDelta().y, Duration)
        .OnComplete(&VideoPlayerHandler::OnControlsHidden);
  }
}

void VideoPlayerHandler::OnControlsHidden() {
  SetActive(controlsPanel, false);
  if (auto* m = musicToggleButton.Get()) m->object().SetActive(false);
}

// Pausing stops the music outright, and resuming starts it again with a fresh fade-in if the
// preference allows it.
void VideoPlayerHandler::TogglePlayBack() {
  auto* player = videoPlayer.Get();
  if (!player || !player->isPrepared()) return;
  if (player->isPlaying()) {
    player->Pause();
    if (auto* source = audioSource.Get()) source->Stop();
    _isVideoPlaying = false;
  } else {
    player->Play();
    PlayBgMusic();
    _isVideoPlaying = true;
  }
  ShowPlayBackSprite();
}

void VideoPlayerHandler::ToggleBgMusic() {
  // Stored before the two calls below, because both read the preference back.
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::VideoBgMusicStatus, MusicOn() ? 0 : 1);
  ShowMusicSprite();
  ToggleBgState();
}

void VideoPlayerHandler::ToggleBgState() {
  auto* player = videoPlayer.Get();
  // While the clip is paused the music stays silent even when just switched on; TogglePlayBack
  // starts it on resume.
  if (player && player->isPlaying() && MusicOn()) {
    PlayBgMusic();
  } else if (auto* source = audioSource.Get()) {
    tw::KillTweensOf(*source);
    source->Stop();
  }
}

// Pauses the clip but leaves _isVideoPlaying as it was, so the release knows whether to play on.
// The flag keeps Update from moving the knob under the finger.
void VideoPlayerHandler::OnSliderPressed() {
  _onSliderTapped = true;
  if (auto* player = videoPlayer.Get()) player->Pause();
}

void VideoPlayerHandler::OnSliderValueChanged(float time) {
  if (!_onSliderTapped) return;
  // Rounded to hundredths of a second: 3.14159 becomes 314 and then 3.14. The clip itself moves
  // only on release.
  _targetTime = static_cast<float>(std::nearbyint(static_cast<double>(time) * 100.0) / 100.0);
}

void VideoPlayerHandler::OnSliderReleased() {
  auto* player = videoPlayer.Get();
  if (!player) return;
  player->SetTime(_targetTime);
  // A clip paused before the drag stays paused at its new position.
  if (_isVideoPlaying) player->Play();
  // Update leaves the slider alone for another 0.1 s after the seek.
  Invoke("ChangeSliderStatus", 0.1f, &VideoPlayerHandler::ChangeSliderStatus);
}

void VideoPlayerHandler::ChangeSliderStatus() { _onSliderTapped = false; }

// Copies the clip's time to the slider and the clock while the controls are up and the clip runs.
// The slider is set without notifying, since this is no seek by the user.
void VideoPlayerHandler::Update() {
  auto* player = videoPlayer.Get();
  auto* controls = controlsPanel.Get();
  if (!player || !controls || !controls->activeSelf() || !player->isPrepared() || !player->isPlaying() ||
      _onSliderTapped)
    return;
  if (auto* s = slider.Get()) s->SetValueWithoutNotify(static_cast<float>(player->time()));
  if (auto* t = timeDesc.Get()) t->SetText(FormatTime(player->time()) + "/" + _videoTotalDuration);
}

void VideoPlayerHandler::OnError(engine::VideoPlayer&, const std::string& message) {
  engine::log::Warning("Video cannot be played: " + message);
  // The file must go first, since FetchVideo would otherwise find it and play the same bytes
  // again.
  VideoDownloadHandler::DeleteFile(_videoUrl);
  // Fetched once more: a clip that still does not play after a fresh download would
  // otherwise be downloaded again and again.
  if (refetches_ >= 1) {
    // PlayVideo had turned the surface white for the picture; black puts it out of sight behind
    // the failure panel.
    SetSurfaceColor(engine::Color::Black());
    SetInfoPanel(InfoState::Failed);
    return;
  }
  ++refetches_;
  FetchVideo();
}

// Reached at the end of the clip. With music sounding, the scene stays up for the two-second fade
// and LeaveGame follows; without it the game is left at once. The flag lets only the first call
// through.
void VideoPlayerHandler::CloseScene(engine::VideoPlayer&) {
  if (leaving_) return;
  leaving_ = true;
  auto* source = audioSource.Get();
  if (!source || !source->isPlaying()) {
    LeaveGame();
    return;
  }
  tw::KillTweensOf(*source);
  tw::Volume(*this, source, 0.0f, kMusicFade).OnComplete(&VideoPlayerHandler::LeaveGame);
}

void VideoPlayerHandler::LeaveGame() {
  if (auto* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void VideoPlayerHandler::OnBackButtonClick() {
  if (auto* player = videoPlayer.Get(); player && player->isPlaying()) player->Pause();
  if (auto* source = audioSource.Get()) source->Stop();
}

void VideoPlayerHandler::OnBottomMarginChanged(float marginValue) {
  auto* rect = _controlPanelRectTransform.Get();
  if (!rect) return;
  // Counted from the original height, so margins do not add up: with 200, a margin of 30 gives 230
  // and a later one of 10 gives 210.
  float height = _controlPanelOrgSizeDelta.y + marginValue;
  if (std::abs(height - rect->sizeDelta().y) < 0.01f) return;
  engine::log::Info("Margin Value: " + std::to_string(marginValue));
  rect->SetSizeDelta({_controlPanelOrgSizeDelta.x, height});
}

void VideoPlayerHandler::SetSurfaceColor(engine::Color c) {
  if (auto* s = surface.Get()) s->color = c;
}

void VideoPlayerHandler::ShowPlayBackSprite() {
  auto* player = videoPlayer.Get();
  // The icon shows what a tap will do, so a running clip gets the pause sprite. Call this after
  // the player's state has changed.
  SetSprite(playBackButton, player && player->isPlaying() ? pause : play);
}

void VideoPlayerHandler::ShowMusicSprite() { SetSprite(musicToggleButton, MusicOn() ? musicOn : musicOff); }

}  // namespace Zentaly
