#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// A corner of a triangle in screen pixels (origin bottom-left, y up, like Camera and
// Screen), with texture coordinates (0..1, v = 0 at the texture's top row) and a tint.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color = Color::White();
};

enum class BlendMode { Alpha, Additive };

// How draws interact with the mask buffer (sprite masks, UI image masks). The buffer
// is one value per pixel, cleared at the start of each frame.
enum class MaskMode {
  None,     // draw normally
  Write,    // draw nothing; pixels the draw covers with alpha >= the cutoff become "inside"
  Inside,   // draw only where the mask is set
  Outside,  // draw only where the mask is not set
};

// Draws textured, tinted triangles into a frame. Coordinates are screen pixels; the
// device clips to the frame and to the innermost clip rectangle. Textures are read from
// their CPU pixels and cached by the device by id and version.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Starts a frame of the given size, cleared to `clear`; clip stack and mask are reset.
  virtual void BeginFrame(int width, int height, Color clear) = 0;
  // Triangles as index triples into `vertices`; a null texture draws plain vertex colour.
  // The texture must live until EndFrame.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha) = 0;
  // Clip rectangles in screen pixels; each push intersects with the current one.
  virtual void PushClipRect(Rect rect) = 0;
  virtual void PopClipRect() = 0;
  virtual void SetMaskMode(MaskMode mode, float alphaCutoff = 0.1f) = 0;
  virtual void ClearMask() = 0;
  // Finishes the frame (a window device presents it).
  virtual void EndFrame() = 0;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // The last finished frame as RGBA8, top row first; false when there is none.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const = 0;

  // A quad given bottom-left, bottom-right, top-right, top-left corners and their uvs.
  void DrawQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
                BlendMode blend = BlendMode::Alpha);
  // An axis-aligned rectangle showing the whole texture (or a plain colour).
  void DrawRect(const Texture* texture, Rect rect, Color color);
};

// A recorded list of draws, replayed onto a device in order. The UI (and any other draw
// source) fills one of these instead of talking to the device directly, so the renderer
// can sort it among world renderers.
class DrawList {
 public:
  // Texture lifetime: the list keeps a reference until it is cleared.
  void AddTriangles(std::shared_ptr<Texture> texture, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha);
  // Corners bottom-left, bottom-right, top-right, top-left.
  void AddQuad(std::shared_ptr<Texture> texture, const Vec2 corners[4], const Vec2 uvs[4], Color color,
               BlendMode blend = BlendMode::Alpha);
  void AddRect(std::shared_ptr<Texture> texture, Rect rect, Vec2 uvMin, Vec2 uvMax, Color color);
  void PushClipRect(Rect rect);
  void PopClipRect();
  void SetMaskMode(MaskMode mode, float alphaCutoff = 0.1f);
  void ClearMask();

  void Replay(RenderDevice& device) const;
  void Clear();
  bool empty() const { return commands_.empty(); }

 private:
  enum class Kind { Triangles, PushClip, PopClip, Mask, ClearMask };
  struct Command {
    Kind kind;
    std::shared_ptr<Texture> texture;
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    BlendMode blend = BlendMode::Alpha;
    Rect clip;
    MaskMode mask = MaskMode::None;
    float cutoff = 0.1f;
  };
  std::vector<Command> commands_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
