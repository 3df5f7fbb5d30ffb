#pragma once

#include "core/game_host/game_data.h"
#include "engine/core/engine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Zentaly::MainApp::GameSelection {

// One game button of a list: picture, caption and overlay for one entry, and the tap that
// hands the entry to the game host.
class GameButtonHandler : public engine::Component {
 public:
  static constexpr float OpenDelay = 0.25f;

  // Template fields.
  engine::Handle<engine::Button> button;  // its image shows the picture; its first child holds the caption
  engine::Handle<engine::Image> overlayImage;

  void SetUpButton(const GameData& gameData);
  void OpenGameScene();

  const GameData& gameData() const { return gameData_; }

 private:
  void OnClick();

  GameData gameData_;
};

}  // namespace Zentaly::MainApp::GameSelection
