/*
 * Plays nothing, but keeps the book a real output would: which voices exist, and a timed list of
 * what was asked of them. Calls on voices change voices_ and add an event to the shared Record;
 * the query methods read one or the other. No voice ends by itself here, so the caller has to send
 * Stop or Finish. Calls that change nothing add no event, which lets the events of a voice be
 * counted as real changes.
 */
#include "engine/audio/null_audio_device.h"

#include <cstdio>
#include <functional>

#include "engine/core/engine.h"

namespace engine {

namespace {

// Game time, not the clock, so the stamps repeat from run to run. Without a current engine the
// time is 0.
double Now() {
  Engine* e = Engine::TryCurrent();
  return e ? e->time() : 0.0;
}

// A stream that hears nothing: what is pushed is dropped, and its life is recorded.
class NullAudioStream : public AudioStream {
 public:
  using Recorder = std::function<void(AudioEventKind)>;
  // Start and stop are tied to the object's life: this constructor records the one and the
  // destructor the other.
  explicit NullAudioStream(Recorder record) : record_(std::move(record)) {
    record_(AudioEventKind::StreamStart);
  }
  ~NullAudioStream() override { record_(AudioEventKind::StreamStop); }
  // Some definite format has to be named for whoever prepares samples, though none are ever heard.
  int frequency() const override { return 44100; }
  int channels() const override { return 2; }
  void Push(const int16_t*, size_t) override {}
  void Clear() override {}
  void SetPaused(bool paused) override {
    // Only a change is recorded. A new stream counts as running, so SetPaused(false) on it leaves
    // no event.
    if (paused == paused_) return;
    paused_ = paused;
    record_(paused ? AudioEventKind::StreamPause : AudioEventKind::StreamResume);
  }
  void SetVolume(float) override {}
  // Pushed samples are dropped at once, so nothing is ever waiting.
  double queuedSeconds() const override { return 0; }

 private:
  Recorder record_;
  bool paused_ = false;
};

}  // namespace

const char* ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::PlayOneShot:
      return "play one-shot";
    case AudioEventKind::Stop:
      return "stop";
    case AudioEventKind::Pause:
      return "pause";
    case AudioEventKind::Resume:
      return "resume";
    case AudioEventKind::Loop:
      return "loop";
    case AudioEventKind::Volume:
      return "volume";
    case AudioEventKind::MasterVolume:
      return "master volume";
    case AudioEventKind::StreamStart:
      return "video audio started";
    case AudioEventKind::StreamPause:
      return "video audio paused";
    case AudioEventKind::StreamResume:
      return "video audio resumed";
    case AudioEventKind::StreamStop:
      return "video audio stopped";
  }
  // Reached only by a value that none of the cases names.
  return "?";
}

// Parts that are empty or say nothing for the kind are left out. A clip "dog" played once on
// "Speaker" at 1.5 s and full volume reads "1.50 play dog on Speaker once volume 1.00".
std::string AudioEvent::ToString() const {
  char head[32];
  std::snprintf(head, sizeof head, "%.2f ", time);
  std::string s = head;
  // The namespace is needed, because inside this method the plain name finds the member, which
  // takes no argument.
  s += engine::ToString(kind);
  if (!clip.empty()) s += " " + clip;
  if (!source.empty()) s += " on " + source;
  if (kind == AudioEventKind::Play || kind == AudioEventKind::Loop) s += loop ? " loop" : " once";
  if (kind == AudioEventKind::Play || kind == AudioEventKind::PlayOneShot || kind == AudioEventKind::Volume ||
      kind == AudioEventKind::MasterVolume) {
    char v[32];
    std::snprintf(v, sizeof v, " volume %.2f", volume);
    s += v;
  }
  return s;
}

// The record is shared so that streams can refer to it without owning it. The flag governs events
// only; voices are tracked either way.
NullAudioDevice::NullAudioDevice(bool recording) : record_(std::make_shared<Record>()) {
  record_->recording = recording;
}

NullAudioDevice& NullAudioDevice::Install(Engine& engine) {
  // The cast rests on AudioDevice::Install returning the very device it was given.
  return static_cast<NullAudioDevice&>(AudioDevice::Install(engine, std::make_unique<NullAudioDevice>()));
}

void NullAudioDevice::Record::Add(AudioEventKind kind, const std::string& clip, const std::string& source,
                                  bool loop, float volume) {
  // The one place where events are added and stamped, so switching recording off silences every
  // path.
  if (recording) events.push_back({kind, Now(), clip, source, loop, volume});
}

std::vector<AudioEvent> NullAudioDevice::events(AudioEventKind kind) const {
  std::vector<AudioEvent> out;
  for (auto& e : record_->events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

std::vector<std::string> NullAudioDevice::PlayedClips() const {
  std::vector<std::string> out;
  for (auto& e : record_->events)
    if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::PlayOneShot) out.push_back(e.clip);
  return out;
}

std::vector<std::string> NullAudioDevice::PlayedClips(const std::string& source) const {
  std::vector<std::string> out;
  for (auto& e : record_->events)
    if ((e.kind == AudioEventKind::Play || e.kind == AudioEventKind::PlayOneShot) && e.source == source)
      out.push_back(e.clip);
  return out;
}

// A voice is listed until it is stopped or finished, even if its clip would have run out long ago;
// paused ones are skipped.
std::vector<std::string> NullAudioDevice::SoundingClips() const {
  std::vector<std::string> out;
  for (auto& [id, v] : voices_)
    if (!v.paused) out.push_back(v.clip);
  return out;
}

std::string NullAudioDevice::Dump() const {
  std::string s;
  for (auto& e : record_->events) s += e.ToString() + "\n";
  return s;
}

VoiceId NullAudioDevice::Play(const VoiceRequest& r) {
  VoiceId id = next_++;
  // A request without a clip still gets a voice and an id, under an empty name.
  std::string clip = r.clip ? r.clip->name() : std::string();
  voices_[id] = {clip, r.source, r.loop, r.volume, false};
  record_->Add(r.oneShot ? AudioEventKind::PlayOneShot : AudioEventKind::Play, clip, r.source, r.loop,
               r.volume);
  return id;
}

void NullAudioDevice::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  // An unknown id, such as that of a voice already finished, is ignored and leaves no event.
  if (it == voices_.end()) return;
  // Recorded before the erase, since the event is filled from the entry that the erase destroys.
  record_->Add(AudioEventKind::Stop, it->second.clip, it->second.source, it->second.loop, it->second.volume);
  voices_.erase(it);
}

void NullAudioDevice::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  // Pausing twice records one event, and Resume likewise needs a paused voice.
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  record_->Add(AudioEventKind::Pause, it->second.clip, it->second.source, it->second.loop, it->second.volume);
}

void NullAudioDevice::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  record_->Add(AudioEventKind::Resume, it->second.clip, it->second.source, it->second.loop,
               it->second.volume);
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  // An exact comparison: handing over the same value again every frame adds nothing.
  if (it == voices_.end() || it->second.volume == volume) return;
  it->second.volume = volume;
  record_->Add(AudioEventKind::Volume, it->second.clip, it->second.source, it->second.loop, volume);
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.loop == loop) return;
  it->second.loop = loop;
  record_->Add(AudioEventKind::Loop, it->second.clip, it->second.source, loop, it->second.volume);
}

// Leaves no event, which is what tells a clip that ran out from one that was stopped. An unknown
// id does nothing.
void NullAudioDevice::Finish(VoiceId voice) { voices_.erase(voice); }

std::unique_ptr<AudioStream> NullAudioDevice::OpenStream(const std::string& name, const std::string& source) {
  // Weak, because a stream may outlive the device. Its later events are then dropped instead of
  // reaching a record that is gone.
  std::weak_ptr<Record> record = record_;
  return std::make_unique<NullAudioStream>([record, name, source](AudioEventKind kind) {
    if (auto r = record.lock()) r->Add(kind, name, source, false, 1);
  });
}

void NullAudioDevice::ApplyMasterVolume(float heard) {
  // Recorded on each call, even if the value is the same as before: a volume set while muted shows
  // as another 0.
  record_->Add(AudioEventKind::MasterVolume, {}, {}, false, heard);
}

}  // namespace engine
