// The stored preferences as the app opens them at start-up, and the records kept in them
// (the login record, the daily path of the day, the completed games), read through the
// preferences wrapper exactly as the screens ask for them. What a store loads, it saves as
// text that loads back to the same store.

#include "core/prefs/player_prefs_handler.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/settings.h"
#include "fuzz/fuzz_support.h"
#include "screens/daily_path/daily_path_generated_data.h"

using Zentaly::MainApp::PlayerPreferences::PlayerPrefsHandler;
using Zentaly::MainApp::PlayerPreferences::PrefsAttribute;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  static const std::filesystem::path& dir = []() -> const std::filesystem::path& {
    const auto& d = fuzz::ScratchDir("preferences");
    engine::Settings::Instance().Set(engine::Settings::kDataDir, d.string());
    return d;
  }();
  const auto file = dir / engine::KeyValueStore::kFileName;
  fuzz::WriteFile(file, data, size);
  engine::KeyValueStore::ResetDefault();

  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  std::error_code ec;
  if (!store.movedAside().empty()) std::filesystem::remove(store.movedAside(), ec);

  std::string loaded = store.Serialize();
  (void)PlayerPrefsHandler::GetLoginDetails();
  (void)PlayerPrefsHandler::GetLoginStatus();
  (void)PlayerPrefsHandler::GetAppLaunchCount();
  (void)PlayerPrefsHandler::GetDailyPathCompletedGames();
  (void)PlayerPrefsHandler::GetDailyPathCompletedFlag();
  if (auto text = PlayerPrefsHandler::GetDailyPathGeneratedData()) {
    std::string error;
    (void)Zentaly::MainApp::DailyPath::JsonClass::DailyPathGeneratedData::Parse(*text, error);
  }
  // A switch that is missing would be saved on its first read; only stored ones are read
  // here, so every input costs one load and one reload.
  if (store.HasKey("music")) (void)PlayerPrefsHandler::GetStatus(PrefsAttribute::MusicStatus);
  if (store.HasKey("sounds")) (void)PlayerPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus);

  // What was loaded saves as text that loads back to the same keys and values (an empty
  // store, what most broken inputs give, needs no second look).
  if (loaded == engine::KeyValueStore(dir / "none.json").Serialize()) return 0;
  const auto copy = dir / "copy.json";
  fuzz::WriteFile(copy, reinterpret_cast<const uint8_t*>(loaded.data()), loaded.size());
  engine::KeyValueStore reread(copy);
  FUZZ_CHECK(reread.movedAside().empty());
  FUZZ_CHECK(reread.Serialize() == loaded);
  return 0;
}
