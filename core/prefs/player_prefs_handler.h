#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace Zentaly::MainApp::PlayerPreferences {

enum class PrefsAttribute { MusicStatus = 0, SoundsStatus = 1, VideoBgMusicStatus = 2 };

// Every stored setting and record. Each write is saved at once, except the deletion of
// the day's generated path, which reaches the disk with the next save.
class PlayerPrefsHandler {
 public:
  static constexpr const char* prefsValues[] = {"music", "sounds", "video_music"};

  static bool GetStatus(PrefsAttribute attribute);
  static void SetPrefValue(PrefsAttribute attribute, int status);

  static std::string GetLoginDetails();
  static void SaveLoginDetails(const std::string& details);
  static void DeleteLoginDetails();
  static bool GetLoginStatus();

  static void IncrementAppLaunchCounter();
  static int GetAppLaunchCount();

  static std::optional<std::string> GetDailyPathGeneratedData();
  static void SaveDailyPathGeneratedData(const std::string& generatedData);
  static void DeleteDailyPathGeneratedData();
  static void AddDailyPathCompletedGame(const std::string& gameId);
  static std::vector<std::string> GetDailyPathCompletedGames();
  static void DeleteDailyPathCompletedGames();
  static void SetDailyPathCompletedFlag(bool status);
  static bool GetDailyPathCompletedFlag();

 private:
  static engine::KeyValueStore& Store();
};

}  // namespace Zentaly::MainApp::PlayerPreferences
