#pragma once

#include <deque>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// A ribbon left behind by a moving object. Points are kept in world space with the game
// time they were laid, so the trail stays where it was drawn when the object is moved
// under another parent, and each point fades away `time` seconds after it was laid.
// Width and colour run from start (at the object) to end (the oldest point).
class TrailRenderer : public Clonable<TrailRenderer, Renderer2D> {
 public:
  float time = 5.0f;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float minVertexDistance = 0.1f;
  bool emitting = true;
  std::shared_ptr<Texture> texture;

  // Forgets every point laid so far.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;
  // A copy starts without the original's ribbon.
  std::unique_ptr<Component> Clone() const override;

 protected:
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double laid;
  };
  void DropOld(double now);
  std::deque<Point> points_;
};

}  // namespace engine
