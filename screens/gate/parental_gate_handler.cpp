#include "screens/gate/parental_gate_handler.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "core/audio/audio_handler.h"
#include "core/dialog/common_canvas_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace Zentaly::MainApp::ParentalGate {

using CommonCanvas::CommonCanvasHandler;

namespace {

void PlayClick() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayButtonClickSound();
}

void BlockTouch(bool status) {
  if (auto* blocker = TouchBlockHandler::Instance()) blocker->BlockTouch(status);
}

// The whole text as a number, or nothing (no sign, spaces or trailing characters).
std::optional<int> ParseWholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void ParentalGateHandler::Start() {
  instance_ = this;
  if (auto* panel = parentalGatePanel.Get()) {
    if (auto* panels = CommonCanvasHandler::Instance()) panels->InitPanel(*panel);
    // Hidden means inactive as well as out of view: its full-screen image takes no touch.
    panel->SetActive(false);
  } else {
    engine::log::Error("Parental gate has no panel");
  }
}

void ParentalGateHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

int ParentalGateHandler::CurrentUtcYear() {
  auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(today).year());
}

bool ParentalGateHandler::IsAdultYear(const std::string& typedYear, int currentYear) {
  std::optional<int> year = ParseWholeNumber(typedYear);
  if (!year) return false;
  int age = currentYear - *year;
  return age >= MinAge && age <= MaxAge;
}

void ParentalGateHandler::ShowParentalGate(std::function<void()> onAccessGranted) {
  _onAccessGranted = std::move(onAccessGranted);
  // A pending reset or action of an earlier answer belongs to that answer only.
  CancelInvoke();
  InitParentalGate();
  SetGateVisible(true);
}

void ParentalGateHandler::InitParentalGate() {
  for (auto& slot : inputTexts)
    if (auto* t = slot.Get()) t->SetText(EmptySlot);
  BlockTouch(false);
}

void ParentalGateHandler::OnButtonClicked(int digit) {
  if (digit < 0 || digit > 9) return;
  engine::Text* free = nullptr;
  for (auto& slot : inputTexts)
    if (auto* t = slot.Get(); t && t->text() == EmptySlot) {
      free = t;
      break;
    }
  // A tap after the last slot filled (before the gate has closed) changes nothing.
  if (!free) return;
  free->SetText(std::to_string(digit));
  PlayClick();

  std::string typed;
  for (auto& slot : inputTexts) {
    auto* t = slot.Get();
    if (!t || t->text() == EmptySlot) return;
    typed += t->text();
  }
  ValidateInput(typed);
  // The slide-out releases the blocker when it ends.
  BlockTouch(true);
}

void ParentalGateHandler::ValidateInput(const std::string& text) {
  if (IsAdultYear(text, CurrentUtcYear())) {
    engine::log::Info("Access granted!");
    SetGateVisible(false);
    Invoke("RunAccessGranted", AccessGrantedDelay, &ParentalGateHandler::RunAccessGranted);
    return;
  }
  if (ParseWholeNumber(text)) {
    engine::log::Info("Access denied!");
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound("MainApp/Buzzer");
  }
  Invoke("InitParentalGate", ResetDelay, &ParentalGateHandler::InitParentalGate);
  SetGateVisible(false);
}

void ParentalGateHandler::RunAccessGranted() {
  if (_onAccessGranted) _onAccessGranted();
}

void ParentalGateHandler::HideParentalGate() {
  PlayClick();
  SetGateVisible(false);
}

void ParentalGateHandler::SetGateVisible(bool show) {
  auto* panel = parentalGatePanel.Get();
  if (!panel) return;
  if (auto* panels = CommonCanvasHandler::Instance()) {
    panels->SetVisibility(
        show ? CommonCanvasHandler::PanelVisibility::Show : CommonCanvasHandler::PanelVisibility::Hide,
        *panel);
  } else {
    // Without the app services (a scene built alone) the gate simply appears and goes.
    panel->SetActive(show);
  }
}

}  // namespace Zentaly::MainApp::ParentalGate
