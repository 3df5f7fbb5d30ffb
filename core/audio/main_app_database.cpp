/*
 * Maps the fixed set of built-in keys to the fields of the clip set, in both directions, and can
 * fill the set from the catalogue in one go. Keys, Set and Get spell out the same sixteen names,
 * so a new clip has to be added to all three.
 */
#include "core/audio/main_app_database.h"

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace Zentaly {

std::vector<std::string> MainAppDatabase::Keys() {
  std::vector<std::string> keys = {"zentaly_app_bg", "zentaly_game_bg_default"};
  for (int i = 1; i <= 10; ++i) keys.push_back("zentaly_game_bg_" + std::to_string(i));
  for (const char* k :
       {"MainApp/ButtonClick", "MainApp/PlayGame", "MainApp/Buzzer", "Completion/completion_clap"})
    keys.push_back(k);
  return keys;
}

bool MainAppDatabase::Set(const std::string& key, ClipRef clip) {
  if (key == "zentaly_app_bg")
    appBg = std::move(clip);
  else if (key == "zentaly_game_bg_default")
    gameBgDefault = std::move(clip);
  else if (key == "MainApp/ButtonClick")
    buttonClick = std::move(clip);
  else if (key == "MainApp/PlayGame")
    gameButtonClick = std::move(clip);
  else if (key == "MainApp/Buzzer")
    buzzerSound = std::move(clip);
  else if (key == "Completion/completion_clap")
    clapSound = std::move(clip);
  else {
    // Tracks count from 1, so "zentaly_game_bg_10" goes to gameBg[9]. "zentaly_game_bg_11" matches
    // nothing and gives false.
    for (int i = 1; i <= 10; ++i)
      if (key == "zentaly_game_bg_" + std::to_string(i)) {
        gameBg[i - 1] = std::move(clip);
        return true;
      }
    return false;
  }
  return true;
}

std::string MainAppDatabase::KeyOf(const engine::ResourceLocation& location) {
  // rfind with position 0 tests only for a prefix. The folder after it is kept, since keys such as
  // "MainApp/Buzzer" contain one.
  for (const char* prefix : {"Audios/Game/", "Audios/Music/"})
    if (location.id.rfind(prefix, 0) == 0) return location.id.substr(std::string(prefix).size());
  return std::string(location.stem());
}

MainAppDatabase MainAppDatabase::LoadNow(engine::Catalogue& catalogue) {
  MainAppDatabase db;
  // Entries that are not audio or fail to load are passed over, which leaves their field empty for
  // the check below to report.
  for (const auto& loc : catalogue.LoadResourceLocations(Label))
    if (loc.type == engine::AssetType::Audio)
      if (auto op = catalogue.LoadClip(loc.address); op.succeeded()) db.Set(KeyOf(loc), op.result());
  for (const std::string& key : Keys())
    if (!db.Get(key)) engine::log::Error("Built-in clip missing: " + key);
  return db;
}

ClipRef MainAppDatabase::Get(const std::string& key) const {
  if (key == "zentaly_app_bg") return appBg;
  if (key == "zentaly_game_bg_default") return gameBgDefault;
  if (key == "MainApp/ButtonClick") return buttonClick;
  if (key == "MainApp/PlayGame") return gameButtonClick;
  if (key == "MainApp/Buzzer") return buzzerSound;
  if (key == "Completion/completion_clap") return clapSound;
  for (int i = 1; i <= 10; ++i)
    if (key == "zentaly_game_bg_" + std::to_string(i)) return gameBg[i - 1];
  // An unknown key and a known key with an empty field give the same null.
  return nullptr;
}

}  // namespace Zentaly
