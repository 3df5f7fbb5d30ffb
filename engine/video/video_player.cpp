/*
 * Plays a video file on a clock of its own, time_: the decoder's pictures go into targetTexture
 * and its sound into an audio stream. Play, Prepare and SetTime mostly record what is wanted.
 * Poll, called through an engine hook, does the work: it reports errors, notices that the file is
 * open, moves the clock, shows and feeds what it has reached, and handles the end. Events are
 * raised from Poll, and as a listener may stop or destroy the player, the state is checked again
 * after each one that more work follows.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/video/video_decoder.h"

namespace engine {

namespace {
// Sound is handed to the device this far ahead of the picture, so the mixer never runs
// dry between two frames.
constexpr double kAudioLead = 0.1;
// Lets a clock that has summed many small steps count as at the end when it falls a hair short.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
  RemoveHook();
  Close();
}

std::string VideoPlayer::Path() const {
  constexpr std::string_view kScheme = "file://";
  if (url.rfind(kScheme, 0) == 0) return url.substr(kScheme.size());
  return url;
}

void VideoPlayer::EnsureHook() {
  if (hook_) return;
  Handle<VideoPlayer> self(this);
  // Remembered so that RemoveHook goes to the engine that issued the hook.
  hookEngine_ = &Engine::Current();
  hook_ = hookEngine_->AddHook(Phase::Poll, [self] {
    if (VideoPlayer* p = self.Get()) {
      p->Poll();
      if (p->isPlaying()) Engine::Current().RequestFrame();
    }
  });
}

void VideoPlayer::RemoveHook() {
  if (hook_ && hookEngine_) hookEngine_->RemoveHook(hook_);
  hook_ = 0;
  hookEngine_ = nullptr;
}

void VideoPlayer::Close() {
  sound_.reset();
  decoder_.reset();  // stops and joins the worker
}

void VideoPlayer::Prepare() {
  EnsureHook();
  if (url.empty()) {
    pendingError_ = "Cannot open video: no file was given";
    return;
  }
  if (decoder_ && decoder_->path() != Path()) {
    // Another file: the old one is closed and the new one starts from its beginning.
    bool play = playWhenPrepared_;
    // Stop also clears playWhenPrepared_, so the wish to play is saved around it.
    Stop();
    playWhenPrepared_ = play;
  }
  if (!decoder_) {
    AudioDevice::StreamFormat format = AudioDevice::Current().streamFormat();
    decoder_ = std::make_unique<VideoDecoder>(Path(), format.frequency, format.channels);
    prepared_ = false;
  }
  // Set even when the file is already prepared, so each Prepare is answered by prepareCompleted at
  // a later Poll.
  preparePending_ = true;
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  BeginPlayback();
}

void VideoPlayer::BeginPlayback() {
  playing_ = true;
  paused_ = false;
  startedPending_ = true;
  if (decoder_ && decoder_->info().hasAudio) {
    if (!sound_) {
      sound_ = AudioDevice::Current().OpenStream(std::filesystem::path(Path()).filename().string(),
                                                 object().name());
      // Outside the 0 to 1 range of real volumes, so FeedAudio sets the volume on the new stream.
      heardVolume_ = -1;
    } else {
      sound_->SetPaused(false);
    }
  }
}

void VideoPlayer::Pause() {
  // Also calls off a Play that is still waiting for the file to open.
  playWhenPrepared_ = false;
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (sound_) sound_->SetPaused(true);
}

void VideoPlayer::Stop() {
  Close();
  time_ = 0;
  playing_ = paused_ = prepared_ = false;
  preparePending_ = playWhenPrepared_ = startedPending_ = frameWanted_ = false;
}

void VideoPlayer::SetTime(double seconds) {
  seconds = std::max(0.0, seconds);
  // A length of 0 means unknown, so there is no upper limit then.
  if (length_ > 0) seconds = std::min(seconds, length_);
  time_ = seconds;
  // Before that the time is just kept, and Poll seeks to it once the file is open.
  if (prepared_ && decoder_) {
    decoder_->Seek(seconds);
    if (sound_) sound_->Clear();
    frameWanted_ = true;
  }
}

void VideoPlayer::WaitUntilPrepared() {
  if (decoder_) decoder_->WaitOpened();
}

bool VideoPlayer::ReachedEnd() const {
  if (length_ > 0) return time_ + kTimeEpsilon >= length_;
  // Needs a decoder; Poll has checked for one before it asks.
  return decoder_->drained();
}

void VideoPlayer::ShowFrame(bool orNext) {
  if (!decoder_ || !targetTexture) return;
  VideoDecoder::Frame frame;
  if (!decoder_->TakeFrame(time_, frame, orNext)) return;
  // A texture of another size is replaced along with its dimensions; one that fits has its pixels
  // updated in place.
  if (targetTexture->width() != width_ || targetTexture->height() != height_)
    targetTexture->SetPixels(std::move(frame.rgba), width_, height_);
  else
    targetTexture->SetPixels(frame.rgba.data(), frame.rgba.size());
  ++framesShown_;
}

void VideoPlayer::FeedAudio() {
  if (!sound_ || !decoder_) return;
  soundBuffer_.clear();
  // With the clock at 2.0, sound that starts before 2.1 is handed over.
  size_t frames = decoder_->TakeAudio(time_ + kAudioLead, soundBuffer_);
  if (frames > 0) sound_->Push(soundBuffer_.data(), frames);
  float heard = mute ? 0.f : std::clamp(volume, 0.f, 1.f);
  if (heard != heardVolume_) {
    heardVolume_ = heard;
    sound_->SetVolume(heard);
  }
}

void VideoPlayer::Poll() {
  // Any listener may destroy the player; after each event nothing more runs if it did.
  Handle<VideoPlayer> self(this);
  if (decoder_)
    for (const std::string& w : decoder_->TakeWarnings()) log::Warning(w);
  if (!pendingError_.empty()) {
    std::string message = std::move(pendingError_);
    pendingError_.clear();
    log::Error(message);
    errorReceived.Invoke(*this, message);
    if (!self) return;
  }
  if (decoder_ && !prepared_) {
    switch (decoder_->status()) {
      case VideoDecoder::Status::Opening:
        return;
      case VideoDecoder::Status::Failed: {
        // Copied first, as Stop destroys the decoder that holds it.
        std::string message = decoder_->error();
        Stop();
        log::Error(message);
        errorReceived.Invoke(*this, message);
        return;
      }
      case VideoDecoder::Status::Ready: {
        VideoDecoder::Info info = decoder_->info();
        prepared_ = true;
        length_ = info.length;
        width_ = info.width;
        height_ = info.height;
        if (info.hasVideo && !targetTexture)
          targetTexture = Texture::Create(width_, height_, {}, "Video " + object().name());
        if (time_ > 0) decoder_->Seek(time_);  // a time set before preparing
        frameWanted_ = true;
        break;
      }
    }
  }
  if (!prepared_ || !decoder_) return;

  if (preparePending_) {
    preparePending_ = false;
    // The first picture is in the texture by the time anyone hears of the preparation.
    if (frameWanted_) ShowFrame(true);
    frameWanted_ = false;
    prepareCompleted.Invoke(*this);
    if (!self || !decoder_) return;
    if (playWhenPrepared_) {
      playWhenPrepared_ = false;
      BeginPlayback();
    }
  }

  // The clock moves before the picture and sound are fetched, so both match this frame's time.
  if (playing_) time_ += Engine::Current().deltaTime();
  if (playing_ || frameWanted_) {
    ShowFrame(frameWanted_);
    frameWanted_ = false;
  }
  if (playing_) FeedAudio();
  if (startedPending_) {
    startedPending_ = false;
    started.Invoke(*this);
    if (!self || !decoder_) return;
  }
  if (playing_ && ReachedEnd()) {
    loopPointReached.Invoke(*this);
    // The listener may have paused or stopped the video; looping would then go against it.
    if (!self || !decoder_ || !playing_) return;
    if (isLooping) {
      // The clock and the decoder go back together, and the queued sound is cleared so that the
      // old end is not heard over the new start.
      time_ = 0;
      decoder_->Seek(0);
      if (sound_) sound_->Clear();
      frameWanted_ = true;
    } else {
      playing_ = false;
      // The last step may have overshot the end.
      if (length_ > 0) time_ = length_;
      if (sound_) sound_->SetPaused(true);
    }
  }
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
  Stop();
  RemoveHook();
}

// Copies settings alone; the decoder, sound stream and clock are not carried over.
std::unique_ptr<Component> VideoPlayer::Clone() const {
  auto copy = std::make_unique<VideoPlayer>();
  copy->url = url;
  copy->isLooping = isLooping;
  copy->playOnAwake = playOnAwake;
  copy->volume = volume;
  copy->mute = mute;
  return copy;
}

}  // namespace engine
