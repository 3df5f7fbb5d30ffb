/*
 * Builds the UI tweens by pairing one property of a component with a getter and a setter and
 * handing both to the generic To. The public functions at the end forward to a helper in the
 * unnamed namespace, which supplies two small lambdas, and Make does the shared work. A null
 * binder stands for the binderless form. The lambdas hold a handle rather than a pointer, so the
 * target is looked up again on each read and write.
 */
#include "engine/ui/tweens.h"

namespace engine::tween {

namespace {

// Getter and setter through a handle: a target gone mid-tween is neither read nor written.
template <class C, class T, class Get, class Set>
Tween Make(Component* binder, Handle<C> target, T to, float duration, Get get, Set set) {
  // A target that is already gone gives a default Tween, and To is not called at all.
  C* t = target.Get();
  if (!t) return Tween();
  // Resolved anew on each call, because the target can be destroyed between two frames. The getter
  // still has to return something then, so it gives T{}, which is 0 for a float.
  Getter<T> g = [target, get]() -> T {
    C* p = target.Get();
    return p ? get(*p) : T{};
  };
  Setter<T> s = [target, set](T v) {
    if (C* p = target.Get()) set(*p, v);
  };
  // The binder decides which overload of To runs. Just one branch executes, so g and s are moved
  // from once.
  Tween tw = binder ? To(*binder, std::move(g), std::move(s), to, duration)
                    : To(std::move(g), std::move(s), to, duration);
  // Done with or without a binder, so the tween is always tied to the UI component it changes and
  // not only to the binder.
  tw.SetTarget(*t);
  return tw;
}

// Writes the whole colour, alpha included, so it competes with a GraphicFade running on the same
// graphic.
Tween GraphicColor(Component* binder, Handle<Graphic> g, engine::Color to, float d) {
  return Make(
      binder, g, to, d, [](Graphic& x) { return x.color; }, [](Graphic& x, engine::Color c) { x.color = c; });
}
// Writes color.a alone, so red, green and blue set elsewhere during the fade are kept.
Tween GraphicFade(Component* binder, Handle<Graphic> g, float alpha, float d) {
  return Make(
      binder, g, alpha, d, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float a) { x.color.a = a; });
}
Tween GroupFade(Component* binder, Handle<CanvasGroup> g, float alpha, float d) {
  return Make(
      binder, g, alpha, d, [](CanvasGroup& x) { return x.alpha; },
      [](CanvasGroup& x, float a) { x.alpha = a; });
}
Tween Anchor(Component* binder, Handle<RectTransform> r, Vec2 to, float d) {
  return Make(
      binder, r, to, d, [](RectTransform& x) { return x.anchoredPosition(); },
      [](RectTransform& x, Vec2 v) { x.SetAnchoredPosition(v); });
}
// Works on a single float, so its end value says nothing about y, whereas Anchor writes both
// coordinates on each update.
Tween AnchorX(Component* binder, Handle<RectTransform> r, float to, float d) {
  return Make(
      binder, r, to, d, [](RectTransform& x) { return x.anchoredPosition().x; },
      [](RectTransform& x, float v) { x.SetAnchoredPositionX(v); });
}
Tween AnchorY(Component* binder, Handle<RectTransform> r, float to, float d) {
  return Make(
      binder, r, to, d, [](RectTransform& x) { return x.anchoredPosition().y; },
      [](RectTransform& x, float v) { x.SetAnchoredPositionY(v); });
}
// The end value is a sizeDelta, the same quantity the getter reads.
Tween Size(Component* binder, Handle<RectTransform> r, Vec2 to, float d) {
  return Make(
      binder, r, to, d, [](RectTransform& x) { return x.sizeDelta(); },
      [](RectTransform& x, Vec2 v) { x.SetSizeDelta(v); });
}

}  // namespace

Tween ColorTo(Handle<Graphic> g, engine::Color to, float d) { return GraphicColor(nullptr, g, to, d); }
Tween ColorTo(Component& b, Handle<Graphic> g, engine::Color to, float d) {
  return GraphicColor(&b, g, to, d);
}
Tween Fade(Handle<Graphic> g, float a, float d) { return GraphicFade(nullptr, g, a, d); }
Tween Fade(Component& b, Handle<Graphic> g, float a, float d) { return GraphicFade(&b, g, a, d); }
Tween Fade(Handle<CanvasGroup> g, float a, float d) { return GroupFade(nullptr, g, a, d); }
Tween Fade(Component& b, Handle<CanvasGroup> g, float a, float d) { return GroupFade(&b, g, a, d); }
Tween AnchorPos(Handle<RectTransform> r, Vec2 to, float d) { return Anchor(nullptr, r, to, d); }
Tween AnchorPos(Component& b, Handle<RectTransform> r, Vec2 to, float d) { return Anchor(&b, r, to, d); }
Tween AnchorPosX(Handle<RectTransform> r, float to, float d) { return AnchorX(nullptr, r, to, d); }
Tween AnchorPosX(Component& b, Handle<RectTransform> r, float to, float d) { return AnchorX(&b, r, to, d); }
Tween AnchorPosY(Handle<RectTransform> r, float to, float d) { return AnchorY(nullptr, r, to, d); }
Tween AnchorPosY(Component& b, Handle<RectTransform> r, float to, float d) { return AnchorY(&b, r, to, d); }
Tween SizeDelta(Handle<RectTransform> r, Vec2 to, float d) { return Size(nullptr, r, to, d); }
Tween SizeDelta(Component& b, Handle<RectTransform> r, Vec2 to, float d) { return Size(&b, r, to, d); }

}  // namespace engine::tween
