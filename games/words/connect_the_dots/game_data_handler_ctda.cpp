/*
 * Registers the puzzle source for lookup and deals random puzzles from copies of its lists.
 */
#include "games/words/connect_the_dots/game_data_handler_ctda.h"

#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"

namespace Zentaly::Games::ConnectTheDotsAlphabets {

void GameDataHandler_CTDA::Awake() { instance_ = engine::Handle<GameDataHandler_CTDA>(this); }

void GameDataHandler_CTDA::OnDestroy() {
  // A component that is no longer the registered one must not clear a newer one's handle.
  if (instance_.Get() == this) instance_ = {};
}

std::vector<CTDA_GameData> GameDataHandler_CTDA::GetGameData(GameType gameType, int count) const {
  std::vector<CTDA_GameData> list = gameType == GameType::Lowercase ? lowercaseGameData : uppercaseGameData;
  // Shuffling before the cut gives every puzzle a chance; the stored lists keep their order.
  ShuffleHandler::Shuffle(list);
  if (static_cast<int>(list.size()) < count) {
    engine::log::Error("Insufficient Game Data");
    return list;
  }
  list.resize(static_cast<size_t>(count < 0 ? 0 : count));
  return list;
}

}  // namespace Zentaly::Games::ConnectTheDotsAlphabets
