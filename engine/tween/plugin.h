#pragma once

// What a single tween writes, for modules that need more than the generic To():
// a Plugin reads its start value when the step starts and writes the value for an eased
// fraction. Create a tween around one with tween::Custom.

#include <memory>

#include "engine/tween/tween.h"

namespace engine::tween {

class Plugin {
 public:
  virtual ~Plugin() = default;
  // Reads the start value; with `relative` the end given is an offset from it.
  virtual void Capture(bool relative) = 0;
  // Writes the value at eased fraction `e` of loop `loop`; `incremental` loops add one
  // change per loop. e == 1 (and e == 0) must write the end (the start) exactly.
  virtual void Apply(float e, int loop, bool incremental) = 0;
  // Distance from start to end, for speed-based tweens.
  virtual float Distance() const { return 0; }
};

// A tween driving `plugin`, bound to `binder` (may be null) and writing `target` (may be
// null). `defaultEase` is the ease it gets before SetEase (Unset: the engine's default).
Tween Custom(Component* binder, const Entity* target, std::unique_ptr<Plugin> plugin, float duration,
             Ease defaultEase = Ease::Unset);

}  // namespace engine::tween
