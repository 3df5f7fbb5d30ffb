#pragma once

// Tween shortcuts for UI components, on top of engine/tween/tween.h. Like the transform
// shortcuts, each has a binderless form (the target is the binder) and a binder-first form;
// the target is the tween's target, so a destroyed target ends the step quietly and
// KillTweensOf finds it.

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

// Colour and alpha of an image, raw image or text. (Named ColorTo: a function called
// Color would hide the engine::Color type inside this namespace.)
Tween ColorTo(Handle<Graphic> graphic, engine::Color to, float duration);
Tween ColorTo(Component& binder, Handle<Graphic> graphic, engine::Color to, float duration);
Tween Fade(Handle<Graphic> graphic, float alpha, float duration);
Tween Fade(Component& binder, Handle<Graphic> graphic, float alpha, float duration);
// A canvas group's alpha (the whole subtree).
Tween Fade(Handle<CanvasGroup> group, float alpha, float duration);
Tween Fade(Component& binder, Handle<CanvasGroup> group, float alpha, float duration);

// Anchored position and size of a rectangle.
Tween AnchorPos(Handle<RectTransform> rect, Vec2 to, float duration);
Tween AnchorPos(Component& binder, Handle<RectTransform> rect, Vec2 to, float duration);
Tween AnchorPosX(Handle<RectTransform> rect, float to, float duration);
Tween AnchorPosX(Component& binder, Handle<RectTransform> rect, float to, float duration);
Tween AnchorPosY(Handle<RectTransform> rect, float to, float duration);
Tween AnchorPosY(Component& binder, Handle<RectTransform> rect, float to, float duration);
Tween SizeDelta(Handle<RectTransform> rect, Vec2 to, float duration);
Tween SizeDelta(Component& binder, Handle<RectTransform> rect, Vec2 to, float duration);

}  // namespace engine::tween
