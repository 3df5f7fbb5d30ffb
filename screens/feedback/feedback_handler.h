#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.h"

namespace engine {
class RectTransform;
}

namespace Zentaly::FeedBack {

// The feedback form: a free-text message sent to support as a mail with the device facts.
// The form rises by half the on-screen keyboard's height while the keyboard is up.
class FeedbackHandler : public engine::Component {
 public:

  // Template fields.
  engine::Handle<engine::RectTransform> mainPanelRectTransform;
  // The keyboard's height in this canvas's units; the soft keyboard's by default, a
  // stand-in in tests (desktop keyboards take no screen space).
  std::function<int(const engine::RectTransform&)> keyboardHeight;

  // Bound to the form's controls.
  void SaveUserMessage(std::string text) { _userMessage = std::move(text); }
  void OnSendClick();
  void OnBackPressed();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Handle<engine::RectTransform> _canvasRectTransform;
  std::string _userMessage;
  float panelTargetY_ = 0;
};

}  // namespace Zentaly::FeedBack
