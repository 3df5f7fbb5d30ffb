#pragma once

#include <memory>

#include "core/game_host/game_data.h"
#include "engine/core/engine.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Zentaly::MainApp::DailyPath {

// One button of the day's path: playable (pulses, starts its game), completed or locked
// (both answer with the "Complete Previous Games" dialog).
class DailyPathGameButtonHandler : public engine::Component {
 public:
  engine::Handle<engine::Button> button;  // its image shows the picture; first child the caption
  engine::Handle<engine::Image> overlayImage;
  engine::Handle<engine::Image> indicatorImage;
  engine::Color indicatorColor{1.0f, 0.85f, 0.3f, 1};

  void SetUpPlayableGameButton(const GameSelection::GameData& gameData);
  void SetUpCompletedOrLockedGameButton(const GameSelection::GameData& gameData);
  void OpenGameScene();

  bool playable() const { return playable_; }

 private:
  void Dress(const GameSelection::GameData& gameData);
  void OnPlayableTapped();
  void OnClosedTapped();

  GameSelection::GameData data_;
  bool playable_ = false;
  uint64_t clickListener_ = 0;
};

}  // namespace Zentaly::MainApp::DailyPath
