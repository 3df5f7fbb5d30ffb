/*
 * Turns names of sounds into clips on three audio sources. Built-in clips come from maps copied
 * out of the app database and start at once; other names become catalogue paths and go through
 * AudioProvider, which answers later through one of the arrival methods. The helpers for words,
 * letters, numbers and colours only work out a key and then pass through PlayObjSound to
 * PlaySound. The sound channel's arrival method tests the switch again, because it may have
 * changed while the clip was loading.
 */
#include "core/audio/audio_handler.h"

#include <cctype>

#include "core/audio/audio_provider.h"
#include "core/content/split.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace Zentaly {

using MainApp::PlayerPreferences::PlayerPrefsHandler;
using MainApp::PlayerPreferences::PrefsAttribute;

namespace {
// Read at each request, so a changed switch takes effect with the next one. It does not silence
// what is already playing.
bool MusicOn() { return PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus); }
bool SoundsOn() { return PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus); }

// A whole decimal field that fits a byte.
bool ReadByte(const std::string& text, int& out) {
  // Three digits at most keep std::stoi far from overflow. "255" passes, while "256" returns false
  // with 256 already written, so `out` counts only when the result is true.
  if (text.empty() || text.size() > 3) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  out = std::stoi(text);
  return out <= 255;
}

}  // namespace

void AudioHandler::Awake() {
  // A second service (the splash scene reloaded) leaves the first in charge.
  if (instance_) return;
  instance_ = this;
  // Position decides the role: 0 is music, 1 is sound, 2 is special. With fewer sources the
  // remaining handles stay empty, and the methods below test for that.
  auto sources = object().GetComponents<engine::AudioSource>();
  if (sources.size() > 0) _audioSourceBg = sources[0];
  if (sources.size() > 1) _audioSourceSound = sources[1];
  if (sources.size() > 2) _audioSourceSpecialSound = sources[2];
  engine::Engine::Current().sceneLoaded.Add(*this, [this](engine::Scene&) { OnSceneLoaded(); });
  // A clip set handed in before this service woke is taken up now.
  InitMainAppDatabaseSounds();
}

void AudioHandler::OnDestroy() {
  // Only the service in charge clears the slot, so the end of a second one leaves the first
  // reachable.
  if (instance_.Get() == this) instance_.Reset();
}

engine::AudioSource* AudioHandler::backgroundSource() const { return _audioSourceBg.Get(); }
engine::AudioSource* AudioHandler::soundSource() const { return _audioSourceSound.Get(); }
engine::AudioSource* AudioHandler::specialSource() const { return _audioSourceSpecialSound.Get(); }

// Music and the special channel are left alone, so the background track carries on across the
// change.
void AudioHandler::OnSceneLoaded() {
  // Keeps a narrator sentence from running into the next scene.
  if (auto* s = soundSource(); s && s->isPlaying()) s->Stop();
}

void AudioHandler::PlaySplashScreenSound() {
  // This one follows the music switch although it plays on the sound channel.
  if (!MusicOn() || !splashScreenClip) return;
  if (auto* s = soundSource()) s->PlayOneShot(splashScreenClip);
}

void AudioHandler::InitMainAppDatabaseSounds() {
  const MainAppDatabase& db = CommonData::DataProvider::mainAppDatabase();
  // Clearing first lets this run again when a new clip set arrives. A clip missing from the set
  // still gets its key, with an empty reference as the value.
  _mainAppBgSounds.clear();
  _mainAppCommonSounds.clear();
  _mainAppBgSounds["zentaly_app_bg"] = db.appBg;
  _mainAppBgSounds["zentaly_game_bg_default"] = db.gameBgDefault;
  // Keys count from 1 and the array from 0: "zentaly_game_bg_1" is gameBg[0].
  for (int i = 1; i <= 10; ++i) _mainAppBgSounds["zentaly_game_bg_" + std::to_string(i)] = db.gameBg[i - 1];
  _mainAppCommonSounds["MainApp/ButtonClick"] = db.buttonClick;
  _mainAppCommonSounds["MainApp/PlayGame"] = db.gameButtonClick;
  _mainAppCommonSounds["MainApp/Buzzer"] = db.buzzerSound;
}

void AudioHandler::PlayBg(const std::string& bgName) {
  if (!MusicOn()) return;
  engine::AudioSource* bg = backgroundSource();
  // The current track is recognised by its clip name, so a clip has to carry the same name as its
  // key. A track that is already playing goes on undisturbed, and a paused one is started again
  // without being reassigned.
  if (bg && bg->clip && bg->clip->name() == bgName) {
    if (!bg->isPlaying()) bg->Play();
    return;
  }
  auto it = _mainAppBgSounds.find(bgName);
  // Tested before anything is stopped, so an unknown name or an empty clip leaves the current
  // music playing.
  if (it == _mainAppBgSounds.end() || !it->second || !bg) {
    engine::log::Error("Audio source for bg is NULL");
    return;
  }
  if (bg->isPlaying()) bg->Stop();
  bg->clip = it->second;
  bg->loop = true;
  bg->Play();
}

void AudioHandler::PlayGameBgSound(const std::string& bgSound) {
  // Only exact names from 1 to 10 pass. "zentaly_game_bg_11", an empty name and even
  // "zentaly_app_bg" all end at the default track.
  for (int i = 1; i <= 10; ++i)
    if (bgSound == "zentaly_game_bg_" + std::to_string(i)) {
      PlayBg(bgSound);
      return;
    }
  PlayBg("zentaly_game_bg_default");
}

void AudioHandler::PauseBgSound() {
  // Pausing keeps the clip on the source, which is what lets PlayBg find it by name later.
  if (auto* bg = backgroundSource(); bg && bg->isPlaying()) bg->Pause();
}

void AudioHandler::PlaySound(const std::string& soundName, std::function<void(float)>) {
  if (!SoundsOn()) return;
  // Built-in names are tried first and need no load. An entry with an empty clip still counts as
  // found and stops the channel without playing anything.
  auto common = _mainAppCommonSounds.find(soundName);
  if (common != _mainAppCommonSounds.end()) {
    OnSoundLoaded(common->second);
    return;
  }
  Audio::AudioProvider::OnClip arrival;
  // The marker is searched for anywhere in the name, not just at the start.
  if (soundName.find(InstructionSoundPath) != std::string::npos) {
    // Instructions belong to a game: outside one they are dropped.
    if (!MainApp::GamePlay::GameLoader::Instance()) return;
    arrival = Bind(&AudioHandler::OnInstructionSoundLoaded);
  } else {
    arrival = Bind(&AudioHandler::OnSoundLoaded);
  }
  // The owner is this service, which survives scene changes, so a load is not dropped when the
  // scene goes. That is why instructions get an arrival method that looks at the scene again.
  Audio::AudioProvider::Instance().LoadAudio(Audio::AudioConst::GameSoundsPath + soundName, this, arrival);
}

// A clip handed in directly takes the same road as a loaded one: same switch, same stop before
// play.
void AudioHandler::PlaySound(ClipRef audioClip) { OnSoundLoaded(std::move(audioClip)); }

void AudioHandler::OnSoundLoaded(ClipRef audioClipSound) {
  if (!SoundsOn()) return;
  engine::AudioSource* s = soundSource();
  if (!s) {
    engine::log::Error("Audio source for sounds is NULL");
    return;
  }
  // A clip that was not found still stops what the channel was saying.
  if (s->isPlaying()) s->Stop();
  if (!audioClipSound) return;
  s->clip = std::move(audioClipSound);
  s->loop = false;
  s->Play();
}

void AudioHandler::OnInstructionSoundLoaded(ClipRef clip) {
  // The name only has to contain "GameScene". A clip that arrives after the player has left is
  // logged and dropped.
  if (engine::Engine::Current().activeScene().name().find("GameScene") != std::string::npos) {
    OnSoundLoaded(std::move(clip));
  } else {
    engine::log::Info("Instruction sound suppressed due to scene change");
  }
}

void AudioHandler::PlayButtonClickSound() { PlaySound("MainApp/ButtonClick"); }

void AudioHandler::PlayObjSound(const std::string& soundName) {
  // "jcb" has no recording under its own name here, so it becomes "ObjectSounds/excavator_Nubo",
  // to which PlaySound adds "Audios/Game/".
  std::string word = soundName == "jcb" ? "excavator" : soundName;
  std::string key = std::string(Audio::AudioConst::ObjectSoundsPath) + word + Audio::AudioConst::NuboPrefix;
  PlaySound(key);
  engine::log::Info("Play Object Sound = " + key);
}

void AudioHandler::FetchSoundName(const std::string& imageName, int index) {
  auto fields = SplitText(imageName, '_');
  if (index < 0 || index >= static_cast<int>(fields.size())) {
    engine::log::Error("Error = " + imageName);
    return;
  }
  // Keeps the part before the first '$', or the whole field if there is none. With index 0,
  // "domestic$birds_chicken_1" gives "domestic"; with index 1, "food_ice-cream_1" gives
  // "ice-cream", which the loop turns into "ice cream".
  std::string word = fields[index].substr(0, fields[index].find('$'));
  for (char& c : word)
    if (c == '-') c = ' ';
  PlayObjSound(word);
}

void AudioHandler::PlayNumberSound(int no) { PlayObjSound(std::to_string(no)); }

void AudioHandler::PlayNumberSoundByImageName(const std::string& imageName) {
  auto fields = SplitText(imageName, '_');
  int n = 0;
  if (fields.size() < 2 || !ReadByte(fields[1], n)) {
    engine::log::Error("Invalid alphabet sprite = " + imageName);
    return;
  }
  // Going through a number drops leading zeros: a second field of "07" asks for "7".
  PlayObjSound(std::to_string(n));
}

void AudioHandler::PlayLetterSound(const std::string& letter) {
  std::string lower = letter;
  // The keys are lower case, so "C" and "c" reach the same clip. The cast keeps negative char
  // values out of std::tolower.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  PlayObjSound(lower);
}

void AudioHandler::PlayLetterSoundByImageName(const std::string& imageName) {
  auto fields = SplitText(imageName, '_');
  int n = 0;
  if (fields.size() < 3 || !ReadByte(fields[2], n)) {
    engine::log::Error("Invalid alphabet sprite = " + imageName);
    return;
  }
  // Letters count from 1: 3 + 64 = 67 is 'C', which PlayLetterSound lowers to "c". Without a live
  // service nothing plays.
  if (AudioHandler* self = Instance()) self->PlayLetterSound(std::string(1, static_cast<char>(n + 64)));
}

// The bound 3 is the length of each phrase table and has to change along with it.
void AudioHandler::PlayRandomCorrectSound() { PlaySound(_correctSounds[engine::Random::Range(0, 3)]); }
void AudioHandler::PlayRandomWrongSound() { PlaySound(_wrongSounds[engine::Random::Range(0, 3)]); }
void AudioHandler::PlayRandomCompletionSound() { PlaySound(_completionSounds[engine::Random::Range(0, 3)]); }

void AudioHandler::PlaySpecialSound(const std::string& soundName) {
  if (!SoundsOn()) return;
  // The clap is part of the built-in set but not of the maps above, so it is taken straight from
  // the database and starts without a load.
  if (soundName == "Completion/completion_clap") {
    OnSpecialSoundLoaded(CommonData::DataProvider::mainAppDatabase().clapSound);
    return;
  }
  Audio::AudioProvider::Instance().LoadSpecialAudio(Audio::AudioConst::GameSoundsPath + soundName, this,
                                                    Bind(&AudioHandler::OnSpecialSoundLoaded));
}

void AudioHandler::OnSpecialSoundLoaded(ClipRef clip) {
  engine::AudioSource* s = specialSource();
  // Unlike on the sound channel, a missing clip leaves whatever is playing here untouched.
  if (!s || !clip) return;
  if (s->isPlaying()) s->Stop();
  s->clip = std::move(clip);
  s->loop = false;
  s->Play();
}

void AudioHandler::ResetSounds() {
  // Delayed calls are dropped first, so none of them can start a sound after the stop. Music and
  // the special channel play on.
  CancelInvoke();
  if (auto* s = soundSource(); s && s->isPlaying()) s->Stop();
}

}  // namespace Zentaly
