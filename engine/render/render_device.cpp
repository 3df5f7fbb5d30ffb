/*
 * Builds quads and rectangles out of triangles, and records draws for later. The RenderDevice
 * helpers end in DrawTriangles at once, while DrawList appends commands that Replay issues in the
 * order they were added. Clip and mask changes are commands in that same sequence, so they act on
 * the draws recorded after them. Replay leaves the list as it was, so it can run again until
 * Clear.
 */
#include "engine/render/render_device.h"

namespace engine {

void RenderDevice::DrawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                            BlendMode blend) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], color};
  // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must follow the
  // outline in order.
  static constexpr uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(texture, v, kIdx, blend);
}

void RenderDevice::DrawRect(const Texture* texture, Rect r, Color color) {
  const Vec2 c[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DrawQuad(texture, c, uv, color);
}

void DrawList::AddTriangles(std::shared_ptr<Texture> texture, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices, BlendMode blend) {
  Command c{Kind::Triangles};
  c.texture = std::move(texture);
  // Offsets are stored because the shared arrays may move as they grow. They are read before the
  // insert: after one quad, the next starts at vertex 4 and index 6.
  c.firstVertex = static_cast<uint32_t>(vertices_.size());
  c.vertexCount = static_cast<uint32_t>(vertices.size());
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  c.indexCount = static_cast<uint32_t>(indices.size());
  c.blend = blend;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indices stay relative to their own draw. Replay passes a vertex span that begins at
  // firstVertex, so adding the offset here would apply it twice.
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  commands_.push_back(std::move(c));
}

void DrawList::AddQuad(std::shared_ptr<Texture> texture, const Vec2 corners[4], const Vec2 uvs[4],
                       Color color, BlendMode blend) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], color};
  static constexpr uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(std::move(texture), v, kIdx, blend);
}

void DrawList::AddRect(std::shared_ptr<Texture> texture, Rect r, Vec2 uvMin, Vec2 uvMax, Color color) {
  const Vec2 c[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  // uvMin belongs to the bottom-left corner, so a whole upright texture needs uvMin {0, 1} and
  // uvMax {1, 0}.
  const Vec2 uv[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
  AddQuad(std::move(texture), c, uv, color);
}

void DrawList::PushClipRect(Rect rect) {
  Command c{Kind::PushClip};
  c.clip = rect;
  commands_.push_back(std::move(c));
}

void DrawList::PopClipRect() { commands_.push_back(Command{Kind::PopClip}); }

void DrawList::SetMaskMode(MaskMode mode, float alphaCutoff) {
  Command c{Kind::Mask};
  c.mask = mode;
  c.cutoff = alphaCutoff;
  commands_.push_back(std::move(c));
}

void DrawList::ClearMask() { commands_.push_back(Command{Kind::ClearMask}); }

void DrawList::Replay(RenderDevice& device) const {
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Kind::Triangles:
        // The device gets a bare pointer that must live until EndFrame, so clearing the list
        // before then can free a texture still needed.
        device.DrawTriangles(c.texture.get(), std::span(vertices_).subspan(c.firstVertex, c.vertexCount),
                             std::span(indices_).subspan(c.firstIndex, c.indexCount), c.blend);
        break;
      case Kind::PushClip:
        device.PushClipRect(c.clip);
        break;
      case Kind::PopClip:
        device.PopClipRect();
        break;
      case Kind::Mask:
        device.SetMaskMode(c.mask, c.cutoff);
        break;
      case Kind::ClearMask:
        device.ClearMask();
        break;
    }
  }
}

void DrawList::Clear() {
  // The three arrays are emptied together, since commands hold offsets into the other two. This
  // also releases the list's texture references.
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
