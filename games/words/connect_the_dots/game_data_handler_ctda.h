#pragma once

#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"

namespace Zentaly::Games::ConnectTheDotsAlphabets {

struct Dot {
  std::string name;  // the letter shown at the dot
  engine::Vec2 pos;  // world position
};

// One puzzle: the outline of a picture and its dots in the order they are joined.
struct CTDA_GameData {
  CommonData::SpriteRef pattern;
  engine::Color lineColor = engine::Color::Black();
  float lineWidth = 0.1f;
  std::vector<Dot> dots;
};

enum class GameType { Lowercase = 0, Uppercase = 1 };

// The puzzles of both letter cases, on the game's template.
class GameDataHandler_CTDA : public engine::Component {
 public:
  static GameDataHandler_CTDA* Instance() { return instance_.Get(); }

  std::vector<CTDA_GameData> lowercaseGameData;
  std::vector<CTDA_GameData> uppercaseGameData;

  // `count` puzzles of the case in random order; all of them, logged, when it has fewer.
  std::vector<CTDA_GameData> GetGameData(GameType gameType, int count) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<GameDataHandler_CTDA> instance_;
};

}  // namespace Zentaly::Games::ConnectTheDotsAlphabets
