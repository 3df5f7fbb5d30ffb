/*
 * Plays a board's strokes in list order: only the stroke at gameIndex is active, OnGameComplete
 * moves the index on, and after the last one the sound and confetti come before the game is left.
 */
#include "games/words/line_tracing/game_switch_handler_tracing.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Tracing {

using MainApp::GamePlay::GameLoader;

void GameSwitchHandler_Tracing::Awake() { instance_ = engine::Handle<GameSwitchHandler_Tracing>(this); }

void GameSwitchHandler_Tracing::OnDestroy() {
  // Cleared only while it still points here, so a late destroy cannot wipe the instance a newer
  // board has set in Awake.
  if (instance_.Get() == this) instance_ = {};
}

void GameSwitchHandler_Tracing::Start() {
  // A board without strokes would leave the child at nothing to trace.
  if (games.empty()) {
    engine::log::Error("Tracing game without strokes");
    EndGame();
    return;
  }
  EnableGame(gameIndex);
}

void GameSwitchHandler_Tracing::EnableGame(int index) {
  for (auto& stroke : games)
    if (stroke) stroke->SetActive(false);
  if (index >= 0 && index < static_cast<int>(games.size()) && games[index]) games[index]->SetActive(true);
}

void GameSwitchHandler_Tracing::OnGameComplete() {
  // With three strokes the index runs 0, 1, 2; the third completion makes it 3 and falls through
  // to the ending.
  ++gameIndex;
  if (gameIndex < static_cast<int>(games.size())) {
    EnableGame(gameIndex);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", END_ANIMATION_DURATION, &GameSwitchHandler_Tracing::EndGame);
}

void GameSwitchHandler_Tracing::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Tracing
