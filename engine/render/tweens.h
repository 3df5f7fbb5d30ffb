#pragma once

// Tween shortcuts for what the renderer draws: colours and fades of anything Tintable
// (sprites, world text, UI graphics), line colours and the camera's size. They are
// generic tweens (engine/tween) targeting the component, so a destroyed renderer ends
// the tween quietly and KillTweensOf(renderer or its object) finds it.
//
// Inside namespace engine::tween the function Color hides the type: write engine::Color.

#include <type_traits>

#include "engine/core/camera.h"
#include "engine/core/renderable.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

namespace engine::tween {

namespace detail_render {
template <class T>
Tween Target(Tween t, const Handle<T>& target) {
  if (T* p = target.Get()) t.SetTarget(*p);
  return t;
}
template <class T>
Getter<engine::Color> ColorGetter(Handle<T> h) {
  return [h] {
    T* p = h.Get();
    return p ? static_cast<Tintable*>(p)->GetColor() : engine::Color();
  };
}
template <class T>
Setter<engine::Color> ColorSetter(Handle<T> h) {
  return [h](engine::Color c) {
    if (T* p = h.Get()) static_cast<Tintable*>(p)->SetColor(c);
  };
}
}  // namespace detail_render

// The whole colour, alpha included.
template <class T, class = std::enable_if_t<std::is_base_of_v<Tintable, T>>>
Tween Color(Handle<T> target, engine::Color to, float duration) {
  return detail_render::Target(
      To(detail_render::ColorGetter(target), detail_render::ColorSetter(target), to, duration), target);
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Tintable, T>>>
Tween Color(Component& binder, Handle<T> target, engine::Color to, float duration) {
  return detail_render::Target(
      To(binder, detail_render::ColorGetter(target), detail_render::ColorSetter(target), to, duration),
      target);
}

// Alpha only; red, green and blue stay as they are while it runs.
template <class T, class = std::enable_if_t<std::is_base_of_v<Tintable, T>>>
Tween Fade(Handle<T> target, float alpha, float duration) {
  Getter<float> get = [target] {
    T* p = target.Get();
    return p ? static_cast<Tintable*>(p)->GetColor().a : 0.0f;
  };
  Setter<float> set = [target](float a) {
    if (T* p = target.Get()) {
      engine::Color c = static_cast<Tintable*>(p)->GetColor();
      c.a = a;
      static_cast<Tintable*>(p)->SetColor(c);
    }
  };
  return detail_render::Target(To(std::move(get), std::move(set), alpha, duration), target);
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Tintable, T>>>
Tween Fade(Component& binder, Handle<T> target, float alpha, float duration) {
  Getter<float> get = [target] {
    T* p = target.Get();
    return p ? static_cast<Tintable*>(p)->GetColor().a : 0.0f;
  };
  Setter<float> set = [target](float a) {
    if (T* p = target.Get()) {
      engine::Color c = static_cast<Tintable*>(p)->GetColor();
      c.a = a;
      static_cast<Tintable*>(p)->SetColor(c);
    }
  };
  return detail_render::Target(To(binder, std::move(get), std::move(set), alpha, duration), target);
}

// A line's start and end colours together.
Tween Color(Handle<LineRenderer> line, engine::Color start, engine::Color end, float duration);
Tween Color(Component& binder, Handle<LineRenderer> line, engine::Color start, engine::Color end,
            float duration);

// The camera's orthographic size (zooming) and background colour.
Tween OrthoSize(Handle<Camera> camera, float size, float duration);
Tween OrthoSize(Component& binder, Handle<Camera> camera, float size, float duration);
Tween BackgroundColor(Handle<Camera> camera, engine::Color to, float duration);
Tween BackgroundColor(Component& binder, Handle<Camera> camera, engine::Color to, float duration);

}  // namespace engine::tween
