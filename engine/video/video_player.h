#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace engine {

class Engine;
class VideoDecoder;

// Plays a local video file into a texture (shown by a UI RawImage) with its sound through
// the audio device. Preparing opens and probes the file on a worker thread; every event is
// delivered on the main thread at the start of a frame (Phase::Poll), and only while the
// player lives. Playback follows game time: each frame the clock moves on by the frame's
// delta time and the picture is the one due at that time, so a test that steps the engine
// sees the same frames on every run.
//
//   player.url = path;
//   player.prepareCompleted.Add(*this, &Handler::OnPrepared);  // then Play()
//   player.errorReceived.Add(*this, &Handler::OnError);
//   player.Prepare();
class VideoPlayer : public Component {
 public:
  // Path of a local file ("file://" in front is accepted).
  std::string url;
  bool isLooping = false;
  bool playOnAwake = false;  // plays (preparing first) when the player is enabled
  float volume = 1;          // of the video's sound, 0..1
  bool mute = false;
  // Where the pictures go. When none is set, preparing makes one of the video's size.
  std::shared_ptr<Texture> targetTexture;

  // Fired when Prepare (or Play on an unprepared player) has opened the file.
  Event<VideoPlayer&> prepareCompleted;
  // The file is missing or cannot be played; the player is left unprepared.
  Event<VideoPlayer&, const std::string&> errorReceived;
  // Playback began after Play.
  Event<VideoPlayer&> started;
  // The end of the clip was reached (each round, when looping).
  Event<VideoPlayer&> loopPointReached;

  VideoPlayer();
  ~VideoPlayer() override;

  void Prepare();
  // Prepares first when needed and plays once prepared.
  void Play();
  void Pause();
  // Ends playback and closes the file; the next Play prepares again from the start.
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  double time() const { return time_; }
  // Seeks; the picture at that time shows at the next frame, playing or paused. Before
  // the player is prepared it sets where playback will begin.
  void SetTime(double seconds);
  // Seconds; 0 until prepared.
  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The texture the pictures go to (targetTexture).
  std::shared_ptr<Texture> texture() const { return targetTexture; }
  // Counts the pictures put into the texture.
  uint64_t frameCount() const { return framesShown_; }

  // Blocks until the worker has finished preparing (or failed); the outcome is still
  // delivered at the next frame. For tests, which step the clock faster than a file opens.
  void WaitUntilPrepared();

  std::unique_ptr<Component> Clone() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Poll();
  void EnsureHook();
  void RemoveHook();
  void Close();
  void BeginPlayback();
  void ShowFrame(bool orNext);
  void FeedAudio();
  bool ReachedEnd() const;
  std::string Path() const;

  std::unique_ptr<VideoDecoder> decoder_;
  std::string pendingError_;
  std::unique_ptr<AudioStream> sound_;
  std::vector<int16_t> soundBuffer_;
  Engine* hookEngine_ = nullptr;
  int hook_ = 0;
  bool preparePending_ = false;  // a Prepare waits to be answered
  bool playWhenPrepared_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool startedPending_ = false;
  bool frameWanted_ = false;  // a seek or a fresh preparation: show the picture at time_
  double time_ = 0;
  double length_ = 0;
  int width_ = 0;
  int height_ = 0;
  uint64_t framesShown_ = 0;
  float heardVolume_ = -1;
};

}  // namespace engine
