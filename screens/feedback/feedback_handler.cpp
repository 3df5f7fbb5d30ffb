/*
 * Runs the feedback form's controls and keeps its panel clear of the on-screen keyboard. The input
 * field's change events fill the stored message, and the send button passes that text to
 * EmailHandler. Start has to run first, because it records the canvas, the height source and the
 * panel's resting height that LateUpdate reads each frame.
 */
#include "screens/feedback/feedback_handler.h"

#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/scenes/scene_handler.h"
#include "core/ui/safe_area.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"
#include "screens/common/screen_helpers.h"
#include "screens/feedback/email_handler.h"

namespace Zentaly::FeedBack {

using SceneManagement::SceneHandler;
using SceneManagement::ZentalyScenes;

void FeedbackHandler::Start() {
  _canvasRectTransform = &engine::RectTransform::Of(object());
  // A height source set before Start is kept; LateUpdate calls this function without a check, so
  // it must never stay empty.
  if (!keyboardHeight)
    keyboardHeight = [](const engine::RectTransform& rect) {
      return SoftKeyboardHandler::GetRelativeKeyboardHeight(rect, true);
    };
  // Taken before LateUpdate first moves the panel, so this is the height it returns to when the
  // keyboard closes.
  if (auto* panel = mainPanelRectTransform.Get()) panelTargetY_ = panel->anchoredPosition().y;
}

void FeedbackHandler::LateUpdate() {
  auto* canvas = _canvasRectTransform.Get();
  auto* panel = mainPanelRectTransform.Get();
  if (!canvas || !panel) return;
  Screens::FollowKeyboard(*this, *panel, keyboardHeight(*canvas), panelTargetY_);
}

void FeedbackHandler::OnSendClick() {
  // An empty message sends nothing and says nothing.
  if (_userMessage.empty()) return;
  EmailHandler::SendEmail(_userMessage);
}

void FeedbackHandler::OnBackPressed() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayButtonClickSound();
  auto scene = ZentalyScenes::CategorySelectionScene;
  if (!engine::Engine::Current().HasScene(static_cast<int>(scene))) {
    engine::log::Warning("Scene not available: CategorySelectionScene");
    return;
  }
  // With no scene handler present the engine loads the scene directly, so the button still leaves
  // the form.
  if (auto* scenes = SceneHandler::Instance())
    scenes->SwitchScene(scene, false);
  else
    engine::Engine::Current().LoadScene(static_cast<int>(scene));
}

}  // namespace Zentaly::FeedBack
