/*
 * Builds the game scene and fills the video panel that its GameLoader points to. The picture,
 * player, music source and downloader come first, then the controls, then the information panel
 * with its progress bar and retry button. All of them are handed to one VideoPlayerHandler, and
 * the input events are connected last, when its fields are filled.
 */
#include "screens/videos/video_panel.h"

#include "core/app_services.h"
#include "core/game_host/game_loader.h"
#include "core/ui/safe_area.h"
#include "core/ui/ui_builder.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "screens/common/screen_helpers.h"
#include "screens/videos/video_download_handler.h"
#include "screens/videos/video_player_handler.h"

namespace Zentaly::Screens {
namespace {

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
constexpr float kControlsHeight = 190;
constexpr float kSeekLeft = 250, kSeekRight = 390;
constexpr const char* kVideoMusic = "Audios/Music/zentaly_game_bg_3";

// Builds a slider from a background, a fill and, if asked, a handle. Fill and handle take no
// touches, so a press anywhere on them lands on the slider's own object, where the Slider sits and
// where the seek bar's EventTrigger is added.
engine::Slider& MakeSlider(engine::Object& parent, const char* name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, bool withHandle) {
  engine::Object& obj = Ui::MakeRect(parent, name, anchor, position, size);
  Ui::AddImage(obj, nullptr, engine::Color::Hex(0xD8DEE6));
  engine::Object& fill = Ui::MakeStretched(obj, "Fill");
  Ui::AddImage(fill, nullptr, engine::Color::Hex(0x5DBB63)).raycastTarget = false;
  auto& slider = obj.AddComponent<engine::Slider>();
  slider.fillRect = &engine::RectTransform::Of(fill);
  if (withHandle) {
    engine::Object& handle = Ui::MakeRect(obj, "Handle", {0, 0.5f}, {0, 0}, {70, 70});
    Ui::AddImage(handle, UiSprite("UI/Buttons/Round_Green"), engine::Color::White()).raycastTarget = false;
    slider.handleRect = &engine::RectTransform::Of(handle);
  } else {
    // Without a handle the bar only displays a value, so touch must not change it.
    slider.interactable = false;
  }
  return slider;
}

}  // namespace

void BuildGameSceneWithVideoPanel(engine::Scene& scene) {
  BuildGameScene(scene);
  engine::Object* hostObj = scene.Find("GameLoader");
  auto* host = hostObj ? hostObj->GetComponent<MainApp::GamePlay::GameLoader>() : nullptr;
  engine::Object* panel = host ? host->videoPanel.Get() : nullptr;
  // Each lookup above passes null on, so a scene without the loader or its panel stays as
  // BuildGameScene left it.
  if (!panel) return;

  // The clip keeps its proportions on any screen: black bars fill the rest of the panel.
  auto& backing = Ui::AddImage(*panel, nullptr, engine::Color::Black());
  auto& surfaceButton = panel->AddComponent<engine::Button>();
  // The black backing fills the whole panel and is what the button is pressed through, so a tap on
  // the bars beside the clip counts too.
  surfaceButton.targetGraphic = &backing;
  engine::Object& picture = Ui::MakeStretched(*panel, "Surface");
  auto& surface = picture.AddComponent<engine::RawImage>();
  surface.color = engine::Color::Black();
  surface.preserveAspect = true;
  // The picture lies over the button's backing and would otherwise catch the taps that show or
  // hide the controls.
  surface.raycastTarget = false;
  auto& player = panel->AddComponent<engine::VideoPlayer>();
  auto& music = panel->AddComponent<engine::AudioSource>();
  music.clip = engine::Catalogue::Get().TemplateClip(kVideoMusic);
  music.loop = true;
  panel->AddComponent<MainApp::Worksheets::VideoDownloadHandler>();

  // The controls and the music button go inside this area, while the picture and the information
  // panel hang on the panel itself.
  engine::Object& safe = Ui::MakeStretched(*panel, "SafeArea");
  auto& safeArea = safe.AddComponent<SafeWidthArea>();

  engine::Object& controls = Ui::MakeRect(safe, "ControlsPanel", {0.5f, 0}, {0, 0}, {0, kControlsHeight});
  auto& controlsRect = engine::RectTransform::Of(controls);
  // Stretches the bar along the bottom edge. With anchors at both sides, a width of 0 in the size
  // means exactly as wide as the parent, while the height stays kControlsHeight.
  controlsRect.SetAnchors({0, 0}, {1, 0});
  controlsRect.SetPivot({0.5f, 0});
  controlsRect.SetSizeDelta({0, kControlsHeight});
  controlsRect.SetAnchoredPosition({0, 0});
  Ui::AddImage(controls, nullptr, {0, 0, 0, 0.55f});
  auto& playBack = Ui::MakeButton(controls, "PlayBackButton", {0, 0.5f}, {130, 0}, {140, 140},
                                  UiSprite("UI/Buttons/Pause"), engine::Color::White());
  auto& seek = MakeSlider(controls, "SeekSlider", {0.5f, 0.5f}, {0, 0}, {0, 40}, true);
  // Between the play button and the time at any width (4:3 as well as 16:9).
  auto& seekRect = engine::RectTransform::Of(seek.object());
  // With the anchors at both edges, the offsets are margins: in a bar 1920 wide the slider is 1920
  // - 250 - 390 = 1280 wide, and -20 to 20 makes it 40 high.
  seekRect.SetAnchors({0, 0.5f}, {1, 0.5f});
  seekRect.SetOffsetMin({kSeekLeft, -20});
  seekRect.SetOffsetMax({-kSeekRight, 20});
  auto& seekEvents = seek.object().AddComponent<engine::EventTrigger>();
  engine::Object& time = Ui::MakeRect(controls, "TimeText", {1, 0.5f}, {-190, 0}, {320, 90});
  auto& timeText = Ui::AddText(time, "00:00/00:00", 46, engine::Color::White());

  auto& musicButton = Ui::MakeButton(safe, "MusicToggleButton", {1, 1}, {-110, -110}, {150, 150},
                                     UiSprite("UI/Buttons/MusicOn"), engine::Color::White());

  engine::Object& info = Ui::MakeRect(*panel, "InfoPanel", {0.5f, 0.5f}, {0, 0}, {1300, 460});
  Ui::AddImage(info, UiSprite("UI/Panels/Panel"), engine::Color::White());
  engine::Object& loading = Ui::MakeRect(info, "LoadingText", {0.5f, 1}, {0, -120}, {1160, 170});
  auto& loadingText = Ui::AddText(loading, "", 48, kInk);
  // The progress bar and the retry button below share almost the same place, 130 and 120 above the
  // panel's lower edge, so showing both at once would draw one over the other.
  auto& progress = MakeSlider(info, "ProgressBar", {0.5f, 0}, {0, 130}, {1000, 50}, false);
  auto& retry = Ui::MakeButton(info, "RetryButton", {0.5f, 0}, {0, 120}, {420, 130},
                               UiSprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "Retry", 54);

  auto& handler = panel->AddComponent<VideoPlayerHandler>();
  handler.videoPlayer = &player;
  handler.surface = &surface;
  handler.playBackButton = &playBack;
  handler.musicToggleButton = &musicButton;
  handler.loadingText = &loadingText;
  handler.safeAreaPanel = &safeArea;
  // These four take the object's handle and not a component, which gives the handler the whole
  // object with everything under it.
  handler.controlsPanel = controls.handle();
  handler.infoPanel = info.handle();
  handler.progressBar = progress.object().handle();
  handler.retryButton = retry.object().handle();
  // The buttons were built with the Pause and MusicOn pictures, so their first look is that of a
  // running clip with music; the handler receives both pictures of each pair.
  handler.play = UiSprite("UI/Buttons/Play");
  handler.pause = UiSprite("UI/Buttons/Pause");
  handler.musicOn = UiSprite("UI/Buttons/MusicOn");
  handler.musicOff = UiSprite("UI/Buttons/MusicOff");
  handler.slider = &seek;
  handler.timeDesc = &timeText;
  handler.audioSource = &music;

  surfaceButton.onClick.Add(handler, &VideoPlayerHandler::ToggleControlsPanel);
  playBack.onClick.Add(handler, &VideoPlayerHandler::TogglePlayBack);
  musicButton.onClick.Add(handler, &VideoPlayerHandler::ToggleBgMusic);
  seek.onValueChanged.Add(handler, &VideoPlayerHandler::OnSliderValueChanged);
  // A value change alone does not tell who moved the slider; press and release mark the time a
  // finger holds it. The lambdas drop the event, which the handler's methods do not take, and may
  // hold a reference because the component belongs to the panel and outlives this function.
  seekEvents.onPointerDown.Add(handler, [&handler](engine::PointerEvent) { handler.OnSliderPressed(); });
  seekEvents.onPointerUp.Add(handler, [&handler](engine::PointerEvent) { handler.OnSliderReleased(); });
}

}  // namespace Zentaly::Screens
