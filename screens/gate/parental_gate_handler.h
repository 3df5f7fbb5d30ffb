#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Text;
}

namespace Zentaly::MainApp::ParentalGate {

// The year-of-birth question in front of the adult corners of the app (settings,
// worksheets, feedback). The caller hands over an action; it runs only when the typed
// year makes the person an adult. Every complete answer closes the gate, right or wrong.
class ParentalGateHandler : public engine::Component {
 public:
  static constexpr int MinAge = 18;
  static constexpr int MaxAge = 110;
  static constexpr const char* EmptySlot = "-";
  // Time the slide-out takes before the granted action runs.
  static constexpr float AccessGrantedDelay = 0.625f;
  // A wrong answer leaves the typed digits visible this long while the gate slides out.
  static constexpr float ResetDelay = 1.0f;

  static ParentalGateHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> parentalGatePanel;
  std::vector<engine::Handle<engine::Text>> inputTexts;  // the digit slots, in reading order

  // Remembers the action, clears the slots and slides the gate in. Pass a callable bound
  // to its owner (Component::Bind / BindFn): it may run after the caller is gone.
  void ShowParentalGate(std::function<void()> onAccessGranted);
  // A digit button (0-9).
  void OnButtonClicked(int digit);
  // The close button: the stored action is not run.
  void HideParentalGate();

  // Whether a typed year of birth gives an adult age in `currentYear`.
  static bool IsAdultYear(const std::string& typedYear, int currentYear);
  static int CurrentUtcYear();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void InitParentalGate();
  void ValidateInput(const std::string& text);
  void RunAccessGranted();
  void SetGateVisible(bool show);

  static inline engine::Handle<ParentalGateHandler> instance_;
  std::function<void()> _onAccessGranted;
};

}  // namespace Zentaly::MainApp::ParentalGate
