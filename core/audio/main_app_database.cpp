#include "core/audio/main_app_database.h"

namespace Zentaly {

std::vector<std::string> MainAppDatabase::Keys() {
  std::vector<std::string> keys = {"zentaly_app_bg", "zentaly_game_bg_default"};
  for (int i = 1; i <= 10; ++i) keys.push_back("zentaly_game_bg_" + std::to_string(i));
  for (const char* k : {"MainApp/ButtonClick", "MainApp/PlayGame", "MainApp/Buzzer", "Completion/completion_clap"})
    keys.push_back(k);
  return keys;
}

bool MainAppDatabase::Set(const std::string& key, ClipRef clip) {
  if (key == "zentaly_app_bg") appBg = std::move(clip);
  else if (key == "zentaly_game_bg_default") gameBgDefault = std::move(clip);
  else if (key == "MainApp/ButtonClick") buttonClick = std::move(clip);
  else if (key == "MainApp/PlayGame") gameButtonClick = std::move(clip);
  else if (key == "MainApp/Buzzer") buzzerSound = std::move(clip);
  else if (key == "Completion/completion_clap") clapSound = std::move(clip);
  else {
    for (int i = 1; i <= 10; ++i)
      if (key == "zentaly_game_bg_" + std::to_string(i)) {
        gameBg[i - 1] = std::move(clip);
        return true;
      }
    return false;
  }
  return true;
}

}  // namespace Zentaly
