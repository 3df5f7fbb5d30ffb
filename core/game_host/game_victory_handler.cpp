/*
 * Start picks one confetti kind and measures the view, then a repeating timer spawns pieces until
 * GenerateObject cancels it.
 */
#include "core/game_host/game_victory_handler.h"

#include "engine/core/camera.h"

namespace Zentaly {

void GameVictoryHandler::Start() {
  _randomObjIndex = static_cast<uint8_t>(engine::Random::Range(0, static_cast<int>(confettiObject.size())));
  if (engine::Camera* cam = engine::Camera::main()) {
    _camHeight = cam->orthographicSize;
    // orthographicSize is half the view's height, so both fields are half extents: size 5 makes
    // pieces enter at y = 7.5 or -7.5, past the edge at 5.
    _camWidth = cam->aspect() * cam->orthographicSize;
  }
  InvokeRepeating("GenerateObject", 0.0f, 0.1f, &GameVictoryHandler::GenerateObject);
}

void GameVictoryHandler::GenerateObject() {
  if (_objCount >= MaxObjCount || confettiObject.empty()) {
    CancelInvoke("GenerateObject");
    return;
  }
  const ConfettiObject& kind = confettiObject[_randomObjIndex];
  float x = engine::Random::Range(-_camWidth, _camWidth);
  float y = kind.direction == Direction::Downwards ? 1.5f * _camHeight : -1.5f * _camHeight;
  kind.gameObj.Instantiate(engine::Vec3{x, y, 0});
  ++_objCount;
}

}  // namespace Zentaly
