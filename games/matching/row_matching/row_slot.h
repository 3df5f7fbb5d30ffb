#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {
class Sprite;
}

namespace Zentaly::Games::B5 {

class RowMatchingGame;

// One cell of a row: a frame object with a collider and, as child 0, the picture. Both
// row games keep the same record; the frame sprites come from the running game.
class RowSlot {
 public:
  static constexpr const char* NoSprite = "NULL";

  RowSlot(engine::Handle<engine::Object> gameObj, engine::Vec3 animPos);

  engine::Handle<engine::Object> GameObj;
  engine::Handle<engine::Object> ImageObj;
  engine::Vec3 OrgPos;
  engine::Vec3 CorrectPos;
  engine::Vec3 AnimPos;
  std::string SpriteName = NoSprite;

  void SetObjBgFaded(bool status);
  void SetObjImgSprite(std::shared_ptr<engine::Sprite> sprite);
  void SetObjInAnimPos();
  void SetObjInOrgPos();
  void SetIndexTop();
  void SetIndexNormal();
};

}  // namespace Zentaly::Games::B5
