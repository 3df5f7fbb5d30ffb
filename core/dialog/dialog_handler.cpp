/*
 * Runs the modal dialog: ShowDialog fills in texts, buttons and callbacks, and ChangeVisibility
 * plays the scaling together with the background fade. target_ records the direction of the last
 * change and running_ holds its sequence, so a change the other way can kill the one under way.
 * Touch is blocked when a change starts and given back when its sequence completes. With
 * auto-close on, a click starts the hide before it runs its callback, which lets that callback
 * open the dialog again.
 */
#include "core/dialog/dialog_handler.h"

#include "core/scenes/touch_block_handler.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Zentaly::MainApp::Dialog {

void DialogHandler::Awake() {
  instance_ = this;
  // The app shell's motions survive a game's kill-all.
  engine::tween::SetKillAllImmune(*this);
}

void DialogHandler::Start() {
  if (auto* d = dialogPanel.Get()) {
    // The resting state matches target_'s initial Hide, so a hide requested before any show finds
    // nothing to do.
    d->transform().SetLocalScale(_visibilityStates[1].ScaleSize);
    d->SetActive(false);
  }
  if (auto* b = backgroundPanel.Get()) b->SetActive(false);
}

void DialogHandler::OnDestroy() {
  // Leaves the registration alone when another dialog has already replaced this one.
  if (instance_.Get() == this) instance_.Reset();
}

void DialogHandler::SetBackground(engine::Color c) {
  if (auto* b = backgroundPanel.Get())
    if (auto* image = b->GetComponent<engine::Image>()) image->SetColor(c);
}

engine::Color DialogHandler::Background() const {
  if (auto* b = backgroundPanel.Get())
    if (auto* image = b->GetComponent<engine::Image>()) return image->GetColor();
  return {0, 0, 0, 0};
}

void DialogHandler::ShowDialog(const std::string& title, const std::string& message,
                               const std::string& positiveButtonLabel, bool positiveButtonVisibility,
                               std::function<void()> onPositiveButtonClick, bool autoClose,
                               const std::string& negativeButtonLabel, bool negativeButtonVisibility,
                               std::function<void()> onNegativeButtonClick) {
  if (auto* t = titleTxt.Get()) t->SetText(title);
  if (auto* t = messageTxt.Get()) t->SetText(message);
  if (auto* t = positiveButtonTxt.Get()) t->SetText(positiveButtonLabel);
  if (auto* t = negativeButtonTxt.Get()) t->SetText(negativeButtonLabel);
  _onPositiveButtonClick = std::move(onPositiveButtonClick);
  _onNegativeButtonClick = std::move(onNegativeButtonClick);
  _autoClose = autoClose;
  if (auto* b = positiveButton.Get()) b->SetActive(positiveButtonVisibility);
  if (auto* b = negativeButton.Get()) b->SetActive(negativeButtonVisibility);
  // If the dialog is already up or on its way up, this returns at once and the new texts, buttons
  // and callbacks simply take over in place.
  ChangeVisibility(Visibility::Show);
}

void DialogHandler::HideDialog() { ChangeVisibility(Visibility::Hide); }

void DialogHandler::ChangeVisibility(Visibility v) {
  engine::Object* dialog = dialogPanel.Get();
  if (!dialog) return;
  const VisibilityState& state = _visibilityStates[static_cast<int>(v)];
  // Compared with where the dialog is heading, not with its scale this frame: a show
  // asked for while a hide still animates (a button's own callback re-opening the dialog)
  // must turn it round, and a hide during a show must not be lost.
  if (v == target_) return;
  target_ = v;
  dialog->SetActive(true);
  if (auto* b = backgroundPanel.Get()) b->SetActive(true);
  if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(true);

  // The change heading the other way stops where it is, and its closing step (which
  // would switch the dialog off) never runs.
  running_.Kill(false);
  auto fade = [this](engine::Color to) {
    return engine::tween::To(
        *this, [this] { return Background(); }, [this](engine::Color c) { SetBackground(c); }, to, Duration);
  };
  engine::tween::Sequence seq(*this);
  running_ = seq;
  if (v == Visibility::Hide) {
    // The fade starts at the full 0.6 dimming, whatever alpha a killed show had reached.
    SetBackground(_visibilityStates[0].PanelColor);
    seq.Append(
           engine::tween::Scale(dialogPanel, state.ScaleSize, Duration).SetEase(engine::tween::Ease::InBack))
        .Join(fade(state.PanelColor))
        .AppendCallback([this] {
          if (auto* b = backgroundPanel.Get()) b->SetActive(false);
          if (auto* d = dialogPanel.Get()) d->SetActive(false);
        });
  } else {
    SetBackground(_visibilityStates[1].PanelColor);
    seq.Append(
           engine::tween::Scale(dialogPanel, state.ScaleSize, Duration).SetEase(engine::tween::Ease::OutBack))
        .Join(fade(state.PanelColor));
  }
  // A killed change never gets here; the sequence that replaced it gives touch back instead.
  seq.OnComplete([] {
    if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(false);
  });
}

void DialogHandler::OnPositiveButtonClicked() {
  // The hide must come before the callback. If the callback shows another dialog, target_ is then
  // already Hide, so the show counts as a change and turns the animation round. In the other order
  // the show would be ignored as a repeat and the hide would close the new dialog.
  if (_autoClose) ChangeVisibility(Visibility::Hide);
  // Called through a copy, because a callback that calls ShowDialog replaces the stored function
  // while it is still running.
  if (auto cb = _onPositiveButtonClick) cb();
}

void DialogHandler::OnNegativeButtonClicked() {
  if (_autoClose) ChangeVisibility(Visibility::Hide);
  if (auto cb = _onNegativeButtonClick) cb();
}

}  // namespace Zentaly::MainApp::Dialog
