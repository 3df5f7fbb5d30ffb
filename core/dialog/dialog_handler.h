/*
 * Declares the dialog component, which other code reaches through Instance() and drives with
 * ShowDialog and HideDialog. The handles to its parts are filled in from outside and tested before
 * use, so a missing text or button is skipped. Clicks come back through the two button methods,
 * which use the callbacks and auto-close flag stored by the last ShowDialog.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

namespace Zentaly::MainApp::Dialog {

// The one modal dialog: title, message and up to two buttons, popped up by scaling over
// a dimmed background.
class DialogHandler : public engine::Component {
 public:
  // The values index _visibilityStates, so their order and the array's must stay the same.
  enum class Visibility { Show = 0, Hide = 1 };
  struct VisibilityState {
    engine::Color PanelColor;
    engine::Vec3 ScaleSize;
  };
  static constexpr float Duration = 0.5f;
  static constexpr const char* Ok = "OK";
  static constexpr const char* Cancel = "Cancel";

  // Null until a dialog has run Awake and again after it is destroyed.
  static DialogHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> dialogPanel;
  engine::Handle<engine::Object> backgroundPanel;
  engine::Handle<engine::Text> titleTxt, messageTxt;
  engine::Handle<engine::Object> positiveButton, negativeButton;
  engine::Handle<engine::Text> positiveButtonTxt, negativeButtonTxt;

  // With only a title and message this gives a single OK button that closes the dialog. Every
  // argument replaces its predecessor, so nothing carries over from the previous dialog.
  void ShowDialog(const std::string& title = "", const std::string& message = "",
                  const std::string& positiveButtonLabel = Ok, bool positiveButtonVisibility = true,
                  std::function<void()> onPositiveButtonClick = nullptr, bool autoClose = true,
                  const std::string& negativeButtonLabel = Cancel, bool negativeButtonVisibility = false,
                  std::function<void()> onNegativeButtonClick = nullptr);
  void HideDialog();
  void OnPositiveButtonClicked();
  void OnNegativeButtonClicked();

  // Where the dialog is heading (the target of the last change that ran).
  bool shown() const { return target_ == Visibility::Show; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ChangeVisibility(Visibility v);
  void SetBackground(engine::Color c);
  engine::Color Background() const;

  static inline engine::Handle<DialogHandler> instance_;
  std::function<void()> _onPositiveButtonClick, _onNegativeButtonClick;
  bool _autoClose = true;
  // Show comes first, at full size over 0.6 dimming, then Hide, at a thousandth of the size over a
  // clear background.
  std::array<VisibilityState, 2> _visibilityStates = {
      {{{0, 0, 0, 0.6f}, {1, 1, 1}}, {{0, 0, 0, 0}, {0.001f, 0.001f, 0.001f}}}};
  Visibility target_ = Visibility::Hide;
  engine::tween::Tween running_;  // the change under way
};

}  // namespace Zentaly::MainApp::Dialog
