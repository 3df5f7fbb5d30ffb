/*
 * Moves the main screen between its home page, index 0, and its menu page, index 1. Start places
 * everything for the last saved page without animation; after that, each page change goes through
 * ParallaxTo, which builds one sequence for the layers and small buttons and another for the menu
 * buttons. Touch is blocked while the first runs, and its closing callback saves the page and
 * frees touch. The handler also answers the back key, asks before quitting, and sends settings and
 * worksheets through the parental gate.
 */
#include "screens/main/parallax_handler.h"

#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"
#include "screens/common/screen_helpers.h"
#include "screens/gate/parental_gate_handler.h"
#include "screens/settings/settings_handler.h"

namespace Zentaly::MainApp::MainScreen {

using PlayerPreferences::AppConstants;
using SceneManagement::ZentalyScenes;
namespace tw = engine::tween;

namespace {
constexpr float kSmallButtonTime = 0.25f;
constexpr float kPageInterval = 0.01f;
constexpr float kButtonOvershoot = 0.75f;

// Entries with no value for a page are skipped, so they stay where they are.
bool HasPoint(const std::vector<float>& points, int index) {
  return index >= 0 && static_cast<size_t>(index) < points.size();
}
}  // namespace

void ParallaxHandler::Start() {
  // Lifts the block that was set when a scene switch led here.
  Zentaly::Screens::BlockTouch(false);
  // The index is static and outlives the scene, so coming back from a game list opens the menu
  // page again.
  int page = _saveCurrentScreenIndex;
  for (auto& layer : animObjs) {
    engine::Object* obj = layer.obj.Get();
    if (!obj || !HasPoint(layer.points, page)) continue;
    engine::Vec3 p = obj->transform().position();
    obj->transform().SetPosition({layer.points[page], p.y, 0});
  }
  for (auto& button : animButtons) {
    engine::RectTransform* rect = button.rectTransform.Get();
    if (rect && HasPoint(button.points, page)) rect->SetAnchoredPositionY(button.points[page]);
  }
  // Hidden on both pages at first; after half a second ShowSmallButtons brings them in, but only
  // on the menu page.
  for (auto* b : {&backBtn, &settingsBtn, &worksheetsBtn})
    if (engine::Object* o = b->Get()) o->transform().SetLocalScale(AppConstants::ZeroScale);
  Invoke("ShowSmallButtons", 0.5f, &ParallaxHandler::ShowSmallButtons);
  _currentScreen = page != 0 ? Screens::MainScreen : Screens::HomeScreen;
}

void ParallaxHandler::ShowSmallButtons() {
  if (_saveCurrentScreenIndex != 1) return;
  for (auto* b : {&backBtn, &settingsBtn, &worksheetsBtn})
    if (*b) tw::Scale(*this, *b, 1.0f, kSmallButtonTime).SetEase(tw::Ease::OutBack);
}

void ParallaxHandler::GoToMainScreen() {
  // The menu buttons can still be moving when touch returns: the last takes 1.75 seconds to rise,
  // the page about 1.25. Finishing them here puts them at their end before a new sequence takes
  // over.
  _btnEntrySequence.Complete();
  _currentScreen = Screens::MainScreen;
  ParallaxTo(1);
}

void ParallaxHandler::GoToHomeScreen() {
  _btnEntrySequence.Complete();
  _currentScreen = Screens::HomeScreen;
  ParallaxTo(0);
}

// Expects the caller to have completed the old button sequence and set _currentScreen. Only the
// page sequence decides when touch comes back.
void ParallaxHandler::ParallaxTo(int index) {
  Zentaly::Screens::PlayClickSound();
  Zentaly::Screens::BlockTouch(true);
  tw::Sequence page(*this);
  // Neither sequence may run before it is filled; both are started together at the end.
  page.SetAutoPlay(false);
  _btnEntrySequence = tw::Sequence(*this);
  _btnEntrySequence.SetAutoPlay(false);

  if (index == 0) {
    page.Append(
        tw::Scale(*this, backBtn, AppConstants::ZeroScale, kSmallButtonTime).SetEase(tw::Ease::InBack));
    for (auto* b : {&settingsBtn, &worksheetsBtn})
      page.Join(tw::Scale(*this, *b, AppConstants::ZeroScale, kSmallButtonTime).SetEase(tw::Ease::InBack));
    // Gives the layer moves below a new step to join, so they begin once the small buttons have
    // shrunk.
    page.AppendInterval(kPageInterval);
    // The buttons drop away from the last to the first, each a little slower.
    float d = 0.25f;
    // With four buttons the times are 0.25, 0.40, 0.55 and 0.70 seconds, the last button being the
    // quickest.
    for (auto it = animButtons.rbegin(); it != animButtons.rend(); ++it, d += 0.15f)
      if (it->rectTransform && HasPoint(it->points, 0))
        _btnEntrySequence.Join(tw::AnchorPosY(*this, it->rectTransform, it->points[0], d)
                                   .SetEase(tw::Ease::InBack, kButtonOvershoot));
  }
  for (auto& layer : animObjs)
    if (layer.obj && HasPoint(layer.points, index))
      page.Join(tw::MoveX(*this, layer.obj, layer.points[index], Duration).SetEase(tw::Ease::OutBack, 1.0f));
  if (index == 1) {
    // The menu buttons rise from the first to the last, each a little later to settle.
    float d = 1.0f;
    // All start together and differ only in length: 1.0, 1.25, 1.5 and 1.75 seconds for four
    // buttons. A skipped entry still uses up its step.
    for (auto& button : animButtons) {
      if (button.rectTransform && HasPoint(button.points, 1))
        _btnEntrySequence.Join(tw::AnchorPosY(*this, button.rectTransform, button.points[1], d)
                                   .SetEase(tw::Ease::OutBack, kButtonOvershoot));
      d += 0.25f;
    }
    // Here the layers come first, and the small buttons grow once the page has arrived.
    page.AppendInterval(kPageInterval);
    for (auto* b : {&backBtn, &settingsBtn, &worksheetsBtn})
      page.Join(tw::Scale(*this, *b, 1.0f, kSmallButtonTime).SetEase(tw::Ease::OutBack));
  }
  // Holds a handle instead of a bare pointer, so the callback does nothing if the component has
  // gone by then.
  page.AppendCallback([self = engine::Handle<ParallaxHandler>(this), index] {
    if (ParallaxHandler* p = self.Get()) p->OnParallaxComplete(index);
  });
  page.Play();
  _btnEntrySequence.Play();
}

void ParallaxHandler::OnParallaxComplete(int index) {
  Zentaly::Screens::BlockTouch(false);
  // Saved only on arrival. During a move _currentScreen already names the new page while this
  // index still holds the old one.
  _saveCurrentScreenIndex = index;
}

void ParallaxHandler::Update() {
  // Escape on the desktop, the back key on a phone; ignored while a move or a scene
  // change holds the screen.
  if (!Zentaly::Screens::BackKeyPressed() || !Zentaly::Screens::TouchEnabled()) return;
  // On the menu page the back key does the same as the back button; on the home page it asks about
  // leaving.
  if (_currentScreen == Screens::MainScreen) {
    _btnEntrySequence.Complete();
    _currentScreen = Screens::HomeScreen;
    ParallaxTo(0);
  } else {
    ShowExitAlert();
  }
}

void ParallaxHandler::ShowExitAlert() {
  // The flag is static like the alert's callback, so a rebuilt screen cannot put a second alert
  // over one still open.
  if (exitAlertShowing_) return;
  exitAlertShowing_ = true;
  // The answer may come after this screen is gone; it needs nothing of it.
  engine::system::Alert::Show(ExitTitle, ExitMessage, "Yes", "No", [](bool yes) {
    // Cleared for either answer, so that after a No the back key can ask again.
    exitAlertShowing_ = false;
    if (yes) engine::Input::InjectQuit();
  });
}

void ParallaxHandler::OpenSettingsScene() {
  Zentaly::Screens::PlayClickSound();
  auto* gate = ParentalGate::ParentalGateHandler::Instance();
  // Without a gate nothing opens, so the settings are never shown unguarded.
  if (!gate) return;
  gate->ShowParentalGate(BindFn([] {
    // Looked up when the gate lets the user through, not when the button is tapped.
    if (auto* settings = Settings::SettingsHandler::Instance()) settings->ShowSettings();
  }));
}

void ParallaxHandler::OpenWorkSheetsScene() {
  Zentaly::Screens::PlayClickSound();
  auto* gate = ParentalGate::ParentalGateHandler::Instance();
  if (!gate) return;
  // Whether the worksheet scene is available is checked only after the gate has been passed.
  gate->ShowParentalGate(BindFn([] { OpenScene(ZentalyScenes::WorksheetScene, false); }));
}

void ParallaxHandler::OpenScene(ZentalyScenes scene, bool activateOnLoad) {
  // Comes first, since an unavailable scene must not leave touch blocked here.
  if (!Zentaly::Screens::SceneAvailable(scene)) return;
  Zentaly::Screens::BlockTouch(true);
  Zentaly::Screens::PlayClickSound();
  Zentaly::Screens::SwitchScene(scene, activateOnLoad);
}

}  // namespace Zentaly::MainApp::MainScreen
