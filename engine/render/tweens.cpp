/*
 * Builds tweens for line colours, camera size and camera background out of getter and setter
 * closures. The closures hold handles and look the component up whenever they run, so a component
 * destroyed midway is skipped. Each function passes its tween through detail_render::Target, which
 * ties it to the line or camera; the optional binder is a separate component given to To.
 */
#include "engine/render/tweens.h"

namespace engine::tween {

namespace {

// Both line colours move by one fraction, tweened from 0 to 1.
Tween LineColor(Component* binder, Handle<LineRenderer> line, engine::Color start, engine::Color end,
                float duration) {
  // The getter and setter are separate closures, so the colours one reads reach the other through
  // this shared record.
  struct From {
    engine::Color start, end;
  };
  auto from = std::make_shared<From>();
  Getter<float> get = [line, from] {
    // Reading here rather than when the tween is built lets a delayed or queued step begin from
    // the colours the line has by then.
    if (LineRenderer* l = line.Get()) *from = {l->startColor, l->endColor};  // read when the step starts
    return 0.0f;
  };
  Setter<float> set = [line, from, start, end](float t) {
    if (LineRenderer* l = line.Get()) {
      // Blends from the recorded colours, not the current ones, so steps do not compound: t = 0.25
      // is a quarter of the way however many frames led there.
      l->startColor = engine::Color::Lerp(from->start, start, t);
      l->endColor = engine::Color::Lerp(from->end, end, t);
    }
  };
  // Just one branch of the conditional runs, so moving get and set in both is fine.
  Tween t = binder ? To(*binder, std::move(get), std::move(set), 1.0f, duration)
                   : To(std::move(get), std::move(set), 1.0f, duration);
  return detail_render::Target(t, line);
}

}  // namespace

Tween Color(Handle<LineRenderer> line, engine::Color start, engine::Color end, float duration) {
  // A null binder selects the overload of To that takes none.
  return LineColor(nullptr, line, start, end, duration);
}
Tween Color(Component& binder, Handle<LineRenderer> line, engine::Color start, engine::Color end,
            float duration) {
  return LineColor(&binder, line, start, end, duration);
}

// The getter yields 0 when the camera is gone; the setter then writes nothing, so that value
// reaches no camera.
Tween OrthoSize(Handle<Camera> camera, float size, float duration) {
  return detail_render::Target(To([camera] { return camera ? camera->orthographicSize : 0.0f; },
                                  [camera](float v) {
                                    if (Camera* c = camera.Get()) c->orthographicSize = v;
                                  },
                                  size, duration),
                               camera);
}
Tween OrthoSize(Component& binder, Handle<Camera> camera, float size, float duration) {
  return detail_render::Target(To(
                                   binder, [camera] { return camera ? camera->orthographicSize : 0.0f; },
                                   [camera](float v) {
                                     // The handle is resolved on every step, since the camera can
                                     // be destroyed between frames while the binder lives on.
                                     if (Camera* c = camera.Get()) c->orthographicSize = v;
                                   },
                                   size, duration),
                               camera);
}

// Blends the whole colour as one value, so unlike the line version it needs no shared start
// record.
Tween BackgroundColor(Handle<Camera> camera, engine::Color to, float duration) {
  return detail_render::Target(To([camera] { return camera ? camera->backgroundColor : engine::Color(); },
                                  [camera](engine::Color v) {
                                    if (Camera* c = camera.Get()) c->backgroundColor = v;
                                  },
                                  to, duration),
                               camera);
}
Tween BackgroundColor(Component& binder, Handle<Camera> camera, engine::Color to, float duration) {
  return detail_render::Target(
      To(
          binder, [camera] { return camera ? camera->backgroundColor : engine::Color(); },
          [camera](engine::Color v) {
            // Guards the camera alone; the binder is handled by To.
            if (Camera* c = camera.Get()) c->backgroundColor = v;
          },
          to, duration),
      camera);
}

}  // namespace engine::tween
