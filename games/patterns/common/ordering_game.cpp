/*
 * Runs the shared flow of an ordering game, from its options to the way out. A drop is tried on
 * the targets, the resulting Drop tells Missed whether to sound, and a finished level goes through
 * LevelClosed to the next one or to the end. InitOrdering has to set the counter first, as
 * LevelClosed asks it whether the game is complete.
 */
#include "games/patterns/common/ordering_game.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::Patterns {

using MainApp::GamePlay::GameLoader;

void OrderingGame::InitOrdering(int levels, bool cleanUp) {
  GameCounter::Init(levels);
  if (GameLoader* host = GameLoader::Instance(); host && cleanUp)
    host->OnBackButtonClickHandler.Add(*this, &OrderingGame::OnBackButtonClicked);
}

DragDropHandler& OrderingGame::DragHandler(engine::Object& option) {
  auto* drag = option.GetComponent<DragDropHandler>();
  return drag ? *drag : option.AddComponent<DragDropHandler>();
}

void OrderingGame::SetListeners(bool status) {
  for (auto& option : options_)
    if (auto* col = option ? option->GetComponent<engine::Collider2D>() : nullptr) col->SetEnabled(status);
}

// Targets with a disabled collider are passed over and do not count as touched. If target 0
// refuses and target 1 takes, the result is taken = 1 with touched = true, so test taken before
// calling Missed.
OrderingGame::Drop OrderingGame::TryTargets(engine::Object& option,
                                            const std::vector<engine::Handle<engine::Object>>& targets,
                                            const std::function<bool(int)>& takes) const {
  Drop drop;
  auto* dropped = option.GetComponent<engine::Collider2D>();
  for (int i = 0; dropped && i < static_cast<int>(targets.size()); ++i) {
    auto* col = targets[i] ? targets[i]->GetComponent<engine::Collider2D>() : nullptr;
    if (!col || !col->enabled() || !col->IsTouching(*dropped)) continue;
    if (takes(i)) {
      drop.taken = i;
      return drop;
    }
    drop.touched = true;
  }
  return drop;
}

void OrderingGame::Missed(const Drop& drop) {
  if (drop.touched)
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
}

void OrderingGame::LevelClosed(const std::string& next, float delay, std::function<void()> nextLevel) {
  if (!GameCounter::IsGameComplete(false)) {
    Invoke(next, delay, BindFn(std::move(nextLevel)));
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", EndGameDelay, &OrderingGame::EndGame);
}

void OrderingGame::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// Drops a waiting next level or EndGame call, so neither runs after the child has left.
void OrderingGame::OnBackButtonClicked() {
  CancelInvoke();
  engine::tween::KillAll();
}

}  // namespace Zentaly::Games::Patterns
