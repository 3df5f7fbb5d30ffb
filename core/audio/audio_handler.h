/*
 * Declares the one component through which the app plays audio. Callers reach it through
 * Instance() and name a sound; the public methods reduce that name to a key or a clip, and the
 * private arrival methods put the clip on its channel. The phrase tables and clip maps are held
 * per object, while the instance slot is shared by the class.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/audio/main_app_database.h"
#include "engine/core/engine.h"

namespace engine {
// A forward declaration is enough for handles and pointers. Code that uses a source's members has
// to include the audio source header itself.
class AudioSource;
}

namespace Zentaly {

// Everything the app says and sounds, on three channels: background music (looping,
// gated by "music"), sound (one clip at a time, gated by "sounds") and special (the
// victory clap on top of the sound channel). Lives on the object that survives every
// scene change.
class AudioHandler : public engine::Component {
 public:
  // Null before the first service has woken and after it has been destroyed, so callers have to
  // test it.
  static AudioHandler* Instance() { return instance_.Get(); }
  static constexpr const char* InstructionSoundPath = "Instructions/";

  ClipRef splashScreenClip;  // template field

  void PlaySplashScreenSound();
  void InitMainAppDatabaseSounds();
  void PlayBg(const std::string& bgName);
  void PlayGameBgSound(const std::string& bgSound);
  void PauseBgSound();
  void PlaySound(const std::string& soundName, std::function<void(float)> getDelayTime = nullptr);
  void PlaySound(ClipRef audioClip);
  void PlayButtonClickSound();
  void PlayObjSound(const std::string& soundName);
  // Picture names are fields joined by '_'. In "domestic_dog_3_brown_#_#" field 0 is the class, 1
  // the object and 3 the colour, hence the three indices.
  void PlayObjSoundFromImageName(const std::string& imageName) { FetchSoundName(imageName, 1); }
  void PlayColorSoundFromImageName(const std::string& imageName) { FetchSoundName(imageName, 3); }
  void PlayClassSoundFromImageName(const std::string& imageName) { FetchSoundName(imageName, 0); }
  void FetchSoundName(const std::string& imageName, int index);
  void PlayNumberSound(int no);
  void PlayNumberSoundByImageName(const std::string& imageName);
  void PlayLetterSound(const std::string& letter);
  // Static, so a caller needs no service at hand; it looks up the instance itself.
  static void PlayLetterSoundByImageName(const std::string& imageName);
  void PlayRandomCorrectSound();
  void PlayRandomWrongSound();
  void PlayRandomCompletionSound();
  void PlaySpecialSound(const std::string& soundName);
  void ResetSounds();

  engine::AudioSource* backgroundSource() const;
  engine::AudioSource* soundSource() const;
  engine::AudioSource* specialSource() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSoundLoaded(ClipRef audioClipSound);
  void OnInstructionSoundLoaded(ClipRef clip);
  void OnSpecialSoundLoaded(ClipRef clip);
  void OnSceneLoaded();

  static inline engine::Handle<AudioHandler> instance_;
  engine::Handle<engine::AudioSource> _audioSourceBg, _audioSourceSound, _audioSourceSpecialSound;
  // Both maps share ownership of their clips with the database they were filled from.
  std::map<std::string, ClipRef> _mainAppBgSounds;
  std::map<std::string, ClipRef> _mainAppCommonSounds;
  // Keys are relative to "Audios/Game/", and the text before the slash is a folder in the
  // catalogue path.
  const std::array<const char*, 3> _correctSounds = {"Correct/amazing!_Nubo", "Correct/good answer!_Nubo",
                                                     "Correct/good job!_Nubo"};
  const std::array<const char*, 3> _wrongSounds = {"Wrong/good try!_Nubo", "Wrong/keep going!_Nubo",
                                                   "Wrong/try again!_Nubo"};
  const std::array<const char*, 3> _completionSounds = {
      "Completion/marvelous!_Nubo", "Completion/perfect!_Nubo", "Completion/very good!_Nubo"};
};

}  // namespace Zentaly
