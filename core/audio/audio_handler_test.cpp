/*
 * Runs the real service tree in a headless app and checks which clips reach the null audio device.
 * The fixture builds the services through a registered scene, loads the built-in clips and clears
 * the record, so a test sees only what it caused itself. Tests then ask for a sound, step the app
 * and compare clip names.
 */
#include "core/audio/audio_handler.h"

#include <gtest/gtest.h>

#include "core/app_services.h"
#include "core/pictures/data_provider.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/testing/headless_app.h"

namespace Zentaly {
namespace {

using MainApp::PlayerPreferences::PlayerPrefsHandler;
using MainApp::PlayerPreferences::PrefsAttribute;

class AudioServiceTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  AudioHandler* audio = nullptr;

  void SetUp() override {
    // The clips come from the built catalogue, so without one the tests are skipped rather than
    // failed.
    if (!engine::Catalogue::Get().isOpen()) GTEST_SKIP() << "no built catalogue";
    app.engine().RegisterScene(0, "MainScene", [](engine::Scene&) {
      engine::Engine::Current().DontDestroyOnLoad(BuildAppServices());
    });
    app.engine().LoadScene(0);
    // Gives the scene time to load and the service time to wake, since Instance() is read further
    // down.
    app.Step(2);
    CommonData::DataProvider::SetMainAppDatabase(MainAppDatabase::LoadNow(engine::Catalogue::Get()));
    audio = AudioHandler::Instance();
    ASSERT_NE(audio, nullptr);
    // Drops whatever was played during start-up.
    app.audio().ClearRecord();
  }

  // Returns the clips started since the last call and empties the record, so successive calls do
  // not see each other's clips.
  std::vector<std::string> Played() {
    app.Step(3);  // loads answer on a later frame
    auto clips = app.audio().PlayedClips();
    app.audio().ClearRecord();
    return clips;
  }
};

TEST_F(AudioServiceTest, WordsLettersAndNumbersSpeakTheirKeys) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { audio->PlayObjSound("jcb"); }, "excavator_Nubo"},
      {[&] { audio->PlayObjSoundFromImageName("vehicles$construction$land_jcb_1_#_#_#"); }, "excavator_Nubo"},
      {[&] { audio->PlayClassSoundFromImageName("domestic$birds_chicken_1_#_#_#"); }, "domestic_Nubo"},
      {[&] { audio->PlayColorSoundFromImageName("domestic_dog_3_brown_#_#"); }, "brown_Nubo"},
      {[&] { audio->PlayObjSoundFromImageName("food_ice-cream_1_#_#_eat"); }, "ice cream_Nubo"},
      {[&] { AudioHandler::PlayLetterSoundByImageName("Capital_Letters_3"); }, "c_Nubo"},
      {[&] { AudioHandler::PlayLetterSoundByImageName("Small_Letters_3"); }, "c_Nubo"},
      {[&] { audio->PlayNumberSound(7); }, "7_Nubo"},
  };
  for (auto& [play, clip] : cases) {
    play();
    EXPECT_EQ(Played(), std::vector<std::string>{clip});
  }
  // The streamed front() is evaluated only when the check fails, that is, when the list has an
  // entry.
  EXPECT_TRUE(app.missingAssets().empty()) << app.missingAssets().front();
}

TEST_F(AudioServiceTest, InstructionsPlayOnlyInsideAGame) {
  audio->PlaySound("Instructions/Match_the_same_pictures_Nubo");
  // The fixture's only scene holds no game host, so GameLoader has no instance.
  EXPECT_TRUE(Played().empty());  // no game host: dropped without a load
}

TEST_F(AudioServiceTest, SwitchesGateTheirChannels) {
  // One switch covers both the sound and the special channel, so a phrase and the clap are both
  // tried.
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, 0);
  audio->PlayRandomCorrectSound();
  audio->PlaySpecialSound("Completion/completion_clap");
  EXPECT_TRUE(Played().empty());
  // Sounds go back on before music goes off, so the second silence can come from the music switch
  // alone.
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, 1);
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, 0);
  audio->PlayBg("zentaly_app_bg");
  EXPECT_TRUE(Played().empty());
  // Leaves both switches on again for whatever reads the preferences next.
  PlayerPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, 1);
}

TEST_F(AudioServiceTest, GameMusicFallsBackToTheDefaultTrackAndDoesNotRestart) {
  const std::pair<const char*, const char*> cases[] = {{"zentaly_game_bg_7", "zentaly_game_bg_7"},
                                                       {"", "zentaly_game_bg_default"},
                                                       {"zentaly_game_bg_11", "zentaly_game_bg_default"},
                                                       {"zentaly_app_bg", "zentaly_game_bg_default"}};
  for (auto& [key, track] : cases) {
    // Every case starts from the app track. Otherwise the second case that falls back to the
    // default would find it already playing and record nothing.
    audio->PlayBg("zentaly_app_bg");
    app.Step();
    app.audio().ClearRecord();
    audio->PlayGameBgSound(key);
    EXPECT_EQ(Played(), std::vector<std::string>{track}) << key;
  }
  // The last case has left the default track running, which makes this a repeated request.
  audio->PlayBg("zentaly_game_bg_default");  // already playing: untouched
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(audio->backgroundSource()->loop);
}

TEST_F(AudioServiceTest, OneSoundAtATimeOnTheSoundChannel) {
  audio->PlayObjSound("apple");
  app.Step(3);
  audio->PlayObjSound("banana");
  app.Step(3);
  // Asks what is sounding now, not what was played: both words were started, but the second
  // stopped the first.
  auto sounding = app.audio().SoundingClips();
  EXPECT_EQ(sounding, std::vector<std::string>{"banana_Nubo"});
}

}  // namespace
}  // namespace Zentaly
