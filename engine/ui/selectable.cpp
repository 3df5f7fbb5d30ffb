/*
 * Keeps the state of buttons, toggles and sliders and shows it on their graphics. Pointer handlers
 * record presses and hovering; ApplyState turns those flags and IsInteractable into a tint or a
 * sprite, at once on enable and then every frame. A toggle's own changes go through Set, which
 * checks the group's rule, switches the other toggles off, then updates the look and runs the
 * callback. Slider input becomes a 0 to 1 position along the track, then a clamped value, from
 * which UpdateVisuals sets the fill and handle anchors.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---------------------------------------------------------------- selectable

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk starts at the control's own object. A group with ignoreParentGroups still has its own
  // flag checked, then shuts out the groups above it; disabled groups are skipped.
  for (const Object* o = &object(); o; o = o->parent()) {
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Graphic* Selectable::Target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::Awake() {
  // Relinking comes first, so that a clone's handle points to its own parts before an empty one is
  // filled in.
  RelinkClonedRefs();
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  if (Graphic* g = Target()) g->tint = Color::White();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState(false);
}
void Selectable::OnPointerUp(const PointerEvent&) {
  // Not gated by IsInteractable: a control made unusable while held must still let go.
  pressed_ = false;
  ApplyState(false);
}
void Selectable::OnPointerEnter(const PointerEvent&) { hovered_ = true; }
void Selectable::OnPointerExit(const PointerEvent&) { hovered_ = false; }

// The interactable flags here and on the canvas groups are plain fields that announce nothing, so
// the look is polled; this also moves the fade on.
void Selectable::LateUpdate() { ApplyState(false); }

void Selectable::ApplyState(bool instant) {
  Graphic* g = Target();
  if (!g) return;
  bool usable = IsInteractable();
  if (transition == Transition::ColorTint) {
    Color target = !usable    ? colors.disabledColor
                   : pressed_ ? colors.pressedColor
                   : hovered_ ? colors.highlightedColor
                              : colors.normalColor;
    target = target * Color(colors.colorMultiplier, colors.colorMultiplier, colors.colorMultiplier,
                            colors.colorMultiplier);
    // The instant path also covers a zero duration, which would divide by zero below, and the case
    // with no current engine.
    if (instant || colors.fadeDuration <= 0 || !Engine::TryCurrent()) {
      g->tint = target;
    } else {
      // Closes a share of the remaining gap: a 0.02 s frame with a fadeDuration of 0.1 moves the
      // tint 20% of the way.
      float t = Clamp01(Time::deltaTime() / colors.fadeDuration);
      g->tint = Color::Lerp(g->tint, target, t);
    }
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    // A sprite set from outside (a music on/off button) becomes the normal look.
    if (!spriteCaptured_ || image->sprite != shownSprite_) {
      normalSprite_ = image->sprite;
      spriteCaptured_ = true;
    }
    std::shared_ptr<Sprite> s = !usable && spriteState.disabledSprite       ? spriteState.disabledSprite
                                : pressed_ && spriteState.pressedSprite     ? spriteState.pressedSprite
                                : hovered_ && spriteState.highlightedSprite ? spriteState.highlightedSprite
                                                                            : normalSprite_;
    image->sprite = s;
    shownSprite_ = s;
  }
}

// ---------------------------------------------------------------- button

void Button::OnPointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---------------------------------------------------------------- toggle group

void ToggleGroup::Register(Toggle& t) {
  for (auto& h : toggles_)
    if (h.Get() == &t) return;
  toggles_.push_back(Handle<Toggle>(&t));
}

void ToggleGroup::Unregister(Toggle& t) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &t; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& h : toggles_)
    if (Toggle* t = h.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Toggle::Set refuses to switch off the last active toggle that is on, so the rule is lifted for
  // the loop.
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
  allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  for (auto& h : toggles_)
    if (Toggle* t = h.Get(); t && t != &on && t->isOn()) {
      // Written directly, past the check in Set. With A on and B clicked, A reports false before B
      // reports true.
      t->isOn_ = false;
      t->ShowState();
      if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

// ---------------------------------------------------------------- toggle

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->Register(*this);
    if (isOn_) g->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->Register(*this);
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  // In a group that must keep one on, the one that is on cannot be switched off.
  if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
    bool othersOn = false;
    for (Toggle* t : g->ActiveToggles()) othersOn |= t != this;
    if (!othersOn) return;
  }
  // Set before the group is told, so callbacks of the toggles switched off already see this one
  // on.
  isOn_ = on;
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.Get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// ---------------------------------------------------------------- slider

float Slider::ClampValue(float v) const {
  // min_ may be above max_ for a reversed range, while std::clamp needs its bounds in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  float c = ClampValue(v);
  if (c == value_) {
    // The range may have changed around an equal value: 5 moves from 0.5 to 0.25 when the maximum
    // goes from 10 to 20.
    UpdateVisuals();
    return;
  }
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Approximately(min_, max_)) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  // Replaces one axis only, so the anchors across the track keep their layout.
  auto set = [a](Vec2 v, float x) {
    if (a == 0)
      v.x = x;
    else
      v.y = x;
    return v;
  };
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 mn = fill->anchorMin(), mx = fill->anchorMax();
    // A reversed fill grows from the far end: n = 0.25 covers 0.75 to 1.
    if (reverse()) {
      mn = set(mn, 1 - n);
      mx = set(mx, 1);
    } else {
      mn = set(mn, 0);
      mx = set(mx, n);
    }
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = handleRect.Get()) {
    float at = reverse() ? 1 - n : n;
    handle->SetAnchors(set(handle->anchorMin(), at), set(handle->anchorMax(), at));
  }
}

RectTransform* Slider::ClickRect() const {
  // The handle's anchors are fractions of its parent, so that parent is the track the pointer is
  // measured on.
  if (RectTransform* h = handleRect.Get(); h && h->parentRect()) return h->parentRect();
  if (RectTransform* f = fillRect.Get(); f && f->parentRect()) return f->parentRect();
  return &RectTransform::Of(object());
}

void Slider::UpdateFromPointer(Vec2 screen) {
  RectTransform* area = ClickRect();
  Vec2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, local);
  local -= grabOffset_;
  Rect r = area->rect();
  int a = axis();
  float extent = a == 0 ? r.width : r.height;
  if (extent <= 0) return;
  // With r.x = -100, a width of 200 and local.x = -50, n is 50 / 200 = 0.25; a reversed slider
  // then takes 0.75.
  float n = Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / extent);
  SetNormalizedValue(reverse() ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  grabOffset_ = {};
  // Pressing the handle itself keeps the value until it moves; pressing the track jumps.
  if (RectTransform* h = handleRect.Get();
      h && RectTransformUtility::RectangleContainsScreenPoint(*h, e.position)) {
    Vec2 inHandle;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.position, inHandle);
    Rect hr = h->rect();
    // Later drags subtract this, so a handle grabbed 6 units off its centre stays 6 units off the
    // pointer.
    grabOffset_ = inHandle - hr.center();
    return;
  }
  UpdateFromPointer(e.position);
}

// Nothing to prepare: the press has already set grabOffset_.
void Slider::OnBeginDrag(const PointerEvent&) {}

void Slider::OnDrag(const PointerEvent& e) {
  if (!IsInteractable()) return;
  UpdateFromPointer(e.position);
}

}  // namespace engine
