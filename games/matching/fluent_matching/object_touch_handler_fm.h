#pragma once

#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {
class LineRenderer;
class Collider2D;
}  // namespace engine

namespace Zentaly::Games::B5::FluentMatching {

// The touch on one card: a finger down on it starts a line from its match point, the
// line follows the finger, and letting go over a card of the game asks whether the two
// make a pair.
class ObjectTouchHandlerFm : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
 public:
  static constexpr const char* ObjectMatchPoint = "ObjMatchPoint";
  static constexpr const char* CollisionTest = "CollisionTest";

  engine::Handle<engine::Object> ObjMatchPoint;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // Both line points to the world origin (no line is seen) and the match point back to
  // the picture it had when the finger last went down here.
  void ResetLineRender();
  void CreateCollisionObject();
  void DestroyCollisionObject();
  engine::Object* FindMatchedObject() const;

  bool drawing() const { return _onTap; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindParts();

  engine::Handle<engine::LineRenderer> _lineRenderer;
  engine::Vec3 _originPos;
  engine::Handle<engine::Object> _collisionObj;
  bool _onTap = false;
  CommonData::SpriteRef _currentMatchPoint;
};

}  // namespace Zentaly::Games::B5::FluentMatching
