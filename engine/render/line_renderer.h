#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// A polyline of constant-width segments with mitred joins. Width and colour run from
// start to end along the line's length. Points are world positions (useWorldSpace) or
// local to the object's transform; widths are world units either way.
class LineRenderer : public Clonable<LineRenderer, Renderer2D> {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;
  std::shared_ptr<Texture> texture;  // stretched along the line; null draws plain colour

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Growing keeps the existing points and adds points at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and logged), never written past the end.
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
  const std::vector<Vec3>& positions() const { return points_; }

  Bounds bounds() const override;
  void Draw(RenderContext& ctx) override;

  // Shared with the trail renderer: draws a strip through world points with per-point
  // widths (world units) and colours.
  static void DrawStrip(RenderContext& ctx, const std::vector<Vec3>& points, const std::vector<float>& widths,
                        const std::vector<Color>& colors, bool loop, const Texture* texture);

 private:
  std::vector<Vec3> WorldPoints() const;
  std::vector<Vec3> points_;
};

}  // namespace engine
