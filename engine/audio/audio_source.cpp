/*
 * Plays one main clip and any number of overlapping one-shots, each tracked as a voice with a
 * device id and a start time. Whether a voice has ended is worked out from game time, and the
 * device is then told to free it. Play, Pause and Stop act at once, while changes to the clip,
 * loop, volume and mute fields reach sounding voices when LateUpdate runs Sync.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Game time is a sum of float steps; a clip ends when its length is reached within this.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

double AudioSource::Now() const { return Engine::Current().time(); }

// A paused voice is measured at the moment of pausing, so its position stands still. Started at 10
// and paused at 12, it stays at 2.
double AudioSource::Position(const Voice& v) const { return (v.paused ? v.pausedAt : Now()) - v.startedAt; }

// A looping voice does not end by itself, however far its position runs past the clip's length.
bool AudioSource::Ended(const Voice& v) const {
  return !v.loop && Position(v) + kTimeEpsilon >= v.clip->length();
}

float AudioSource::Heard(const Voice& v) const { return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * v.scale; }

VoiceId AudioSource::StartVoice(Voice& v, bool oneShot) {
  v.startedAt = Now();
  // The volume sent is remembered so that Sync calls the device only when it changes.
  v.heard = Heard(v);
  v.id = AudioDevice::Current().Play({v.clip, v.loop, oneShot, v.heard, object().name()});
  return v.id;
}

void AudioSource::StopVoice(Voice& v) {
  // A voice that already ended in game time is only freed: nobody heard it stop.
  if (Ended(v))
    AudioDevice::Current().Finish(v.id);
  else
    AudioDevice::Current().Stop(v.id);
}

bool AudioSource::CanPlay() const {
  // A source that is off would never hear its OnDisable, so nothing could stop it.
  if (isActiveAndEnabled()) return true;
  log::Warning("AudioSource on " + object().name() + " is disabled and cannot play");
  return false;
}

void AudioSource::Play() {
  if (!clip) {
    log::Warning("AudioSource on " + object().name() + " has no clip to play");
    return;
  }
  if (!CanPlay()) return;
  // Play on a paused, unfinished main clip resumes it, and through UnPause the paused one-shots
  // too. With a different clip, or one that is not paused, it starts from the beginning.
  if (main_ && main_->paused && main_->clip == clip && !Ended(*main_)) {
    UnPause();
    return;
  }
  if (main_) StopVoice(*main_);
  main_ = std::make_unique<Voice>();
  main_->clip = clip;
  main_->loop = loop;
  StartVoice(*main_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    log::Warning("AudioSource on " + object().name() + " was given no clip to play once");
    return;
  }
  if (!CanPlay()) return;
  // Finished one-shots are freed here as well as in Sync, so the list does not carry them into the
  // new call.
  std::erase_if(oneShots_, [this](Voice& v) {
    if (!Ended(v)) return false;
    AudioDevice::Current().Finish(v.id);
    return true;
  });
  Voice v;
  v.clip = std::move(oneShot);
  v.scale = std::clamp(volumeScale, 0.f, 1.f);
  // Started before being stored, because StartVoice fills in the id that the stored copy needs.
  StartVoice(v, true);
  oneShots_.push_back(std::move(v));
}

void AudioSource::Pause() {
  auto pause = [this](Voice& v) {
    if (v.paused || Ended(v)) return;
    v.paused = true;
    v.pausedAt = Now();
    AudioDevice::Current().Pause(v.id);
  };
  if (main_) pause(*main_);
  for (auto& v : oneShots_) pause(v);
}

void AudioSource::UnPause() {
  auto resume = [this](Voice& v) {
    if (!v.paused) return;
    // The start moves forward by the time spent paused: paused at 12 and resumed at 15, a start of
    // 10 becomes 13, and the position carries on from 2.
    v.startedAt += Now() - v.pausedAt;
    v.paused = false;
    AudioDevice::Current().Resume(v.id);
  };
  if (main_) resume(*main_);
  for (auto& v : oneShots_) resume(v);
}

// Voices are dropped after stopping, so a second call, as from OnDestroy after OnDisable, finds
// nothing to do.
void AudioSource::Stop() {
  if (main_) StopVoice(*main_);
  main_.reset();
  for (auto& v : oneShots_) StopVoice(v);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  auto sounding = [this](const Voice& v) { return !v.paused && !Ended(v); };
  if (main_ && sounding(*main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

bool AudioSource::isPaused() const {
  auto paused = [this](const Voice& v) { return v.paused && !Ended(v); };
  if (main_ && paused(*main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), paused);
}

float AudioSource::time() const {
  if (!main_ || Ended(*main_)) return 0.f;
  double pos = Position(*main_);
  double len = main_->clip->length();
  // A loop's position keeps growing, so it is wrapped for the caller: 5 s into a 2 s clip reads as
  // 1 s.
  if (main_->loop && len > 0) pos = std::fmod(pos, len);
  return static_cast<float>(std::clamp(pos, 0.0, len));
}

void AudioSource::Sync() {
  // Checked before the loop flag, since a replaced clip drops the voice and leaves nothing to
  // update.
  if (main_ && main_->clip != clip) {
    // A new clip set on a playing source silences the old one, as Play would.
    StopVoice(*main_);
    main_.reset();
  }
  if (main_ && main_->loop != loop) {
    double len = main_->clip->length();
    if (!loop && len > 0) {
      // The loop that is sounding plays to its end, then the clip stops.
      main_->startedAt += std::floor(Position(*main_) / len) * len;
    }
    main_->loop = loop;
    AudioDevice::Current().SetLoop(main_->id, loop);
  }
  // Returns true when the voice has ended and must be removed, which lets the same function serve
  // as the erase predicate below.
  auto sync = [this](Voice& v) {
    if (Ended(v)) {
      AudioDevice::Current().Finish(v.id);
      return true;
    }
    float heard = Heard(v);
    if (heard != v.heard) {
      v.heard = heard;
      AudioDevice::Current().SetVolume(v.id, heard);
    }
    return false;
  };
  if (main_ && sync(*main_)) main_.reset();
  std::erase_if(oneShots_, sync);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::LateUpdate() { Sync(); }

// Copies the settings but no voices: a copied id would have two sources controlling the same
// sound. The copy starts silent.
std::unique_ptr<Component> AudioSource::Clone() const {
  auto copy = std::make_unique<AudioSource>();
  copy->clip = clip;
  copy->loop = loop;
  copy->volume = volume;
  copy->mute = mute;
  copy->playOnAwake = playOnAwake;
  return copy;
}

}  // namespace engine
