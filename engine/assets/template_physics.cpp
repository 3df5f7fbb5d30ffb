#include "engine/assets/template.h"
#include "engine/physics/collider2d.h"

namespace engine {

// Note: a box of exactly (1, 1) at no offset reads as untouched, and takes the size of the
// object's picture when it wakes (that is how BoxCollider2D fits itself).
TemplateNode& TemplateNode::BoxCollider(Vec2 size, Vec2 offset) {
  auto& box = object_->AddComponent<BoxCollider2D>();
  box.size = size;
  box.offset = offset;
  return *this;
}

TemplateNode& TemplateNode::BoxCollider() {
  object_->AddComponent<BoxCollider2D>();
  return *this;
}

TemplateNode& TemplateNode::CircleCollider(float radius, Vec2 offset) {
  auto& circle = object_->AddComponent<CircleCollider2D>();
  circle.radius = radius;
  circle.offset = offset;
  return *this;
}

TemplateNode& TemplateNode::PolygonCollider() {
  object_->AddComponent<PolygonCollider2D>();
  return *this;
}

}  // namespace engine
