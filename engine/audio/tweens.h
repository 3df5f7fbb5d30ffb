#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Fades a source's volume to `to` (0..1) over `duration`. Without a binder the source
// binds the tween; either way the source is its target, so a destroyed source ends the
// fade quietly. A source that is already gone gives an empty tween.
Tween Volume(Handle<AudioSource> source, float to, float duration);
Tween Volume(Component& binder, Handle<AudioSource> source, float to, float duration);

}  // namespace engine::tween
