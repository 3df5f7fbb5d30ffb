/*
 * Reads and writes player settings, login details, the launch count and daily progress through one
 * default key-value store. Nothing is cached here, so each getter asks the store again. The on/off
 * settings find their key by enum value, while the other records use the shared constants.
 */
#include "core/prefs/player_prefs_handler.h"

#include <climits>

#include "core/content/split.h"
#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/platform/json_record.h"
#include "engine/platform/key_value_store.h"

namespace Zentaly::MainApp::PlayerPreferences {

engine::KeyValueStore& PlayerPrefsHandler::Store() { return engine::KeyValueStore::Default(); }

// Reading can also write: a missing key is stored as 1 and saved first. After that only exactly 1
// counts as on, so 0 and 2 both read as off.
bool PlayerPrefsHandler::GetStatus(PrefsAttribute attribute) {
  // The enum value is the array index, so the order of PrefsAttribute and prefsValues must stay
  // the same.
  const char* key = prefsValues[static_cast<int>(attribute)];
  // A fresh install plays music and sounds.
  if (!Store().HasKey(key)) SetPrefValue(attribute, 1);
  return Store().GetInt(key, 0) == 1;
}

void PlayerPrefsHandler::SetPrefValue(PrefsAttribute attribute, int status) {
  Store().SetInt(prefsValues[static_cast<int>(attribute)], status);
  Store().Save();
}

std::string PlayerPrefsHandler::GetLoginDetails() {
  return Store().GetString(AppConstants::LoginDetails, "");
}

void PlayerPrefsHandler::SaveLoginDetails(const std::string& details) {
  Store().SetString(AppConstants::LoginDetails, details);
  Store().Save();
}

void PlayerPrefsHandler::DeleteLoginDetails() {
  Store().DeleteKey(AppConstants::LoginDetails);
  Store().Save();
}

// Judges only the form of the stored text, so "{}" already counts as logged in. Empty details
// return early and log nothing; malformed details are logged and stay in the store.
bool PlayerPrefsHandler::GetLoginStatus() {
  std::string details = GetLoginDetails();
  if (details.empty()) return false;
  std::string error;
  if (!engine::json::IsWellFormedJson(details, &error)) {
    engine::log::Error("Login details are not valid JSON: " + error);
    return false;
  }
  return true;
}

void PlayerPrefsHandler::IncrementAppLaunchCounter() {
  int count = GetAppLaunchCount();
  // Adding 1 to INT_MAX would be undefined signed overflow. The count restarts at 1, not 0, since
  // 0 is what GetAppLaunchCount returns before any launch is recorded.
  Store().SetInt(AppConstants::AppLaunchCount, count == INT_MAX ? 1 : count + 1);
  Store().Save();
}

int PlayerPrefsHandler::GetAppLaunchCount() { return Store().GetInt(AppConstants::AppLaunchCount, 0); }

// An empty optional means nothing is stored, which a caller can tell apart from a stored empty
// text.
std::optional<std::string> PlayerPrefsHandler::GetDailyPathGeneratedData() {
  if (!Store().HasKey(AppConstants::DailyPathGeneratedData)) return std::nullopt;
  return Store().GetString(AppConstants::DailyPathGeneratedData, "");
}

void PlayerPrefsHandler::SaveDailyPathGeneratedData(const std::string& generatedData) {
  Store().SetString(AppConstants::DailyPathGeneratedData, generatedData);
  Store().Save();
}

void PlayerPrefsHandler::DeleteDailyPathGeneratedData() {
  // Reaches the disk with the next save, like the rest of the day's records.
  Store().DeleteKey(AppConstants::DailyPathGeneratedData);
}

// The "#" goes before each id, so adding gid3 and then gid17 stores "#gid3#gid17". Ids are not
// checked for repeats, and one containing "#" would be read back as two.
void PlayerPrefsHandler::AddDailyPathCompletedGame(const std::string& gameId) {
  Store().SetString(AppConstants::DailyPathCompletedGames,
                    Store().GetString(AppConstants::DailyPathCompletedGames, "") + "#" + gameId);
  Store().Save();
}

std::vector<std::string> PlayerPrefsHandler::GetDailyPathCompletedGames() {
  std::vector<std::string> out;
  if (!Store().HasKey(AppConstants::DailyPathCompletedGames)) return out;
  std::string text = Store().GetString(AppConstants::DailyPathCompletedGames, "");
  if (text.empty()) return out;
  // The leading "#" yields an empty first element: "#gid3#gid17" becomes "", "gid3", "gid17".
  // Callers that count games must allow for it.
  return SplitText(text, '#');
}

void PlayerPrefsHandler::DeleteDailyPathCompletedGames() {
  Store().DeleteKey(AppConstants::DailyPathCompletedGames);
  Store().Save();
}

void PlayerPrefsHandler::SetDailyPathCompletedFlag(bool status) {
  engine::log::Info(std::string("Daily Path Completed Flag: ") + (status ? "True" : "False"));
  Store().SetInt(AppConstants::DailyPathCompletedFlag, status ? 1 : 0);
  Store().Save();
}

// A flag never set reads the same as one set to false, and unlike GetStatus this read stores
// nothing.
bool PlayerPrefsHandler::GetDailyPathCompletedFlag() {
  return Store().HasKey(AppConstants::DailyPathCompletedFlag) &&
         Store().GetInt(AppConstants::DailyPathCompletedFlag, 0) == 1;
}

}  // namespace Zentaly::MainApp::PlayerPreferences
