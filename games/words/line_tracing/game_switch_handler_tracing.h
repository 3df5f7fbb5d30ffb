#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Games::Tracing {

// Shows the strokes of a tracing game one after another and ends the game after the last.
class GameSwitchHandler_Tracing : public engine::Component {
 public:
  static constexpr float END_ANIMATION_DURATION = 5.0f;
  static GameSwitchHandler_Tracing* Instance() { return instance_.Get(); }

  std::vector<engine::Handle<engine::Object>> games;  // template field: strokes in playing order
  int gameIndex = 0;

  void EnableGame(int index);
  void OnGameComplete();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void EndGame();
  static inline engine::Handle<GameSwitchHandler_Tracing> instance_;
};

}  // namespace Zentaly::Games::Tracing
