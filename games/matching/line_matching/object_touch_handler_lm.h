#pragma once

#include "core/pictures/data_provider.h"
#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {
class LineRenderer;
class BoxCollider2D;
}  // namespace engine

namespace Zentaly::Games::B5::LineMatching {

// On every card: the finger goes down on the card, a rubber-band line follows it from the
// card's match point, and on release the card under the finger is checked as a partner.
class ObjectTouchHandlerLm : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
 public:
  static constexpr const char* ObjectMatchPoint = "ObjMatchPoint";
  static constexpr const char* CollisionTest = "CollisionTest";

  engine::Handle<engine::Object> ObjMatchPoint;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // Hides the line (both points at the world origin) and restores the match point's picture.
  void ResetLineRender();
  void CreateCollisionObject();
  void DestroyCollisionObject();
  // The unmatched card under the finger, other than this one; null when none.
  engine::Object* FindMatchedObject();

  bool drawing() const { return _onTap; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::LineRenderer* Line();
  void FollowPointer(engine::Vec2 screen);

  engine::Handle<engine::LineRenderer> _lineRenderer;
  engine::Vec3 _originPos;
  engine::Handle<engine::Object> _collisionObj;
  bool _onTap = false;
  CommonData::SpriteRef _currentMatchPoint;
};

}  // namespace Zentaly::Games::B5::LineMatching
