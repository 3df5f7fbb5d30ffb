/*
 * Counts finished levels against the total given to Init and can send the host back after the last
 * one.
 */
#include "core/game_host/game_counter.h"

#include "core/game_host/game_loader.h"

namespace Zentaly {

void GameCounter::Init(int totalLevels) {
  counter = 0;
  currentCount = totalLevels;
}

bool GameCounter::IsGameComplete(bool autoNavigate) {
  ++counter;
  bool done = counter >= currentCount;
  if (done && autoNavigate) {
    if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->OnBackButtonClicked(false);
  }
  return done;
}

}  // namespace Zentaly
