#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"
#include "core/touch/pointer_events.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/tracing_board/alphabet_data.h"

namespace Zentaly::Games::Words {

class AlphabetButton;

// The bar of letter buttons along the bottom: one button per letter or digit in order, in
// styles that repeat along the bar, scrolled by holding a side button.
class AlphabetScrollHandler : public engine::Component {
 public:
  static constexpr float ButtonGap = 1.5f;
  static constexpr float ScrollStep = 0.01f;  // of the bar's length, per frame a side button is held
  static AlphabetScrollHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> Content;  // the buttons, in order
  float viewHalfWidth = 4.6f;              // the part of the bar between the side buttons
  Prefab alphabetScroll;                   // the button template
  engine::Handle<engine::Object> scrollBgObj, leftBtn, rightBtn;
  engine::Handle<engine::SpriteRenderer> bgImg;
  AlphabetBgAndButtons alphabetBgAndBtn;

  std::vector<SetDetails> currentBgButtonSet;
  AlphabetButton* CurrectActiveButton() const;
  int alphabetStartValue = 0;
  float horizontalNormalizedPosition = 0;

  void LeftButtonPressed();
  void RightButtonPressed();
  // Gives the highlighted button back its size.
  void CheckIfAnyButtonPressed();
  void Highlight(AlphabetButton& button);
  AlphabetButton* Button(int index) const;
  int buttonCount() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void AlphabetsValue(int startValue);
  void SetScroll(AlphabetButton& button);
  void ApplyScroll();

  engine::Handle<AlphabetButton> active_;
  bool mouseDown = false, leftButton = false, rightButton = false;
  size_t count = 0;
  static inline engine::Handle<AlphabetScrollHandler> instance_;
};

// One button of the bar: its letter or digit, its style's background and colour.
class AlphabetButton : public engine::Component {
 public:
  char AlphabetName = 0;
  int Number = -1;
  CommonData::SpriteRef background;
  engine::Color color{0, 0, 0, 0};
  float orgWidth = 0, orgHeight = 0;  // its scale when it woke

  void OnButtonPress();
  void IncreaseButtonSize();
  void ResetButtonSize();
  // The letter's index in its board's list.
  int Index(const std::string& gameType) const;

 protected:
  void Awake() override;
};

// A side button of the bar: held down, it scrolls the bar its way.
class ScrollButtons : public PointerEvents {
 public:
  engine::Handle<AlphabetScrollHandler> alphabetScrollHandler;  // template field
  bool isRightButton = false;

  void OnPointerDown(const engine::PointerEvent& eventData) override {
    PointerEvents::OnPointerDown(eventData);
    if (AlphabetScrollHandler* bar = alphabetScrollHandler.Get())
      isRightButton ? bar->RightButtonPressed() : bar->LeftButtonPressed();
  }
};

}  // namespace Zentaly::Games::Words
