#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/pointer.h"
#include "engine/ui/clone_refs.h"
#include "engine/ui/graphic.h"

namespace engine {

// Colours a selectable's target graphic is tinted with in each state.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

// Sprites shown in each state by the SpriteSwap transition.
struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

// Base of the controls: interactable flag (and canvas groups above), pressed and hover
// states shown by a colour tint or a sprite swap on the target graphic.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Handle<Graphic> targetGraphic;  // the graphic on the same object when empty

  // Interactable itself and under every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Graphic* Target() const;
  // Shows the current state at once (no fade).
  void ApplyState(bool instant);
  // A clone re-points its handles to its own parts (see clone_refs.h).
  virtual void RelinkClonedRefs() = 0;
  CloneRefs cloneRefs_;

 private:
  std::shared_ptr<Sprite> normalSprite_;
  std::shared_ptr<Sprite> shownSprite_;
  bool pressed_ = false;
  bool hovered_ = false;
  bool spriteCaptured_ = false;
};

// Runs onClick when pressed and released on it while interactable.
class Button : public Clonable<Button, Selectable>, public PointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(const PointerEvent& e) override;

  std::unique_ptr<Component> Clone() const override { return CloneWithRefs(*this); }
  template <class F>
  void Refs(F f) {
    f(targetGraphic);
  }

 protected:
  void RelinkClonedRefs() override { RelinkRefs(*this); }

 private:
  template <class D>
  friend std::unique_ptr<Component> CloneWithRefs(const D&);
  template <class D>
  friend void RelinkRefs(D&);
};

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Clonable<ToggleGroup> {
 public:
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyToggleOn(Toggle& t, bool sendCallback);
  std::vector<Handle<Toggle>> toggles_;
};

// A check box: a click flips isOn; `graphic` (the check mark) shows while on.
class Toggle : public Clonable<Toggle, Selectable>, public PointerClickHandler {
 public:
  Handle<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  // Changes the state and its look without running onValueChanged.
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* g);

  void OnPointerClick(const PointerEvent& e) override;

  std::unique_ptr<Component> Clone() const override { return CloneWithRefs(*this); }
  template <class F>
  void Refs(F f) {
    f(targetGraphic);
    f(graphic);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The check mark follows the state even when it was assigned after the toggle woke.
  void LateUpdate() override {
    Selectable::LateUpdate();
    ShowState();
  }
  void RelinkClonedRefs() override { RelinkRefs(*this); }

 private:
  template <class D>
  friend std::unique_ptr<Component> CloneWithRefs(const D&);
  template <class D>
  friend void RelinkRefs(D&);
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowState();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

// A value between a minimum and a maximum, set by pressing or dragging along the track;
// fillRect and handleRect follow the value.
class Slider : public Clonable<Slider, Selectable>, public BeginDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing the range keeps the value inside it (running onValueChanged if it moved).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  std::unique_ptr<Component> Clone() const override { return CloneWithRefs(*this); }
  template <class F>
  void Refs(F f) {
    f(targetGraphic);
    f(fillRect);
    f(handleRect);
  }

 protected:
  void OnEnable() override;
  void RelinkClonedRefs() override { RelinkRefs(*this); }

 private:
  template <class D>
  friend std::unique_ptr<Component> CloneWithRefs(const D&);
  template <class D>
  friend void RelinkRefs(D&);
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateFromPointer(Vec2 screen);
  RectTransform* ClickRect() const;
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  int axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  }

  float min_ = 0, max_ = 1, value_ = 0;
  Vec2 grabOffset_;
};

}  // namespace engine
