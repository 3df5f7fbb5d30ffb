/*
 * Builds volume fades from a getter and setter that hold the source by handle and test it on every
 * call, so a tween outliving its source reads 0 and writes nothing.
 */
#include "engine/audio/tweens.h"

namespace engine::tween {

namespace {
Getter<float> VolumeGetter(Handle<AudioSource> source) {
  return [source]() { return source ? source->volume : 0.f; };
}
Setter<float> VolumeSetter(Handle<AudioSource> source) {
  return [source](float v) {
    if (source) source->volume = v;
  };
}
}  // namespace

Tween Volume(Handle<AudioSource> source, float to, float duration) {
  AudioSource* s = source.Get();
  // The code below dereferences the pointer, so an empty handle must leave here.
  if (!s) return Tween();
  return To(*s, VolumeGetter(source), VolumeSetter(source), to, duration).SetTarget(*s);
}

Tween Volume(Component& binder, Handle<AudioSource> source, float to, float duration) {
  AudioSource* s = source.Get();
  if (!s) return Tween();
  return To(binder, VolumeGetter(source), VolumeSetter(source), to, duration).SetTarget(*s);
}

}  // namespace engine::tween
