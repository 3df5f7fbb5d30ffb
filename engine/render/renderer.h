#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/sorting.h"
#include "engine/render/bounds.h"
#include "engine/render/render_device.h"

namespace engine {

// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer;

// What a renderer needs while it draws: the device and the camera mapping of this frame.
class RenderContext {
 public:
  RenderContext(RenderDevice& device, Vec3 cameraPosition, float pixelsPerUnit, int width, int height)
      : device_(&device), camera_(cameraPosition), ppu_(pixelsPerUnit), width_(width), height_(height) {}
  RenderDevice& device() const { return *device_; }
  // World to screen pixels (origin bottom-left); z is dropped: the view is orthographic.
  Vec2 WorldToScreen(Vec3 w) const {
    return {(w.x - camera_.x) * ppu_ + width_ * 0.5f, (w.y - camera_.y) * ppu_ + height_ * 0.5f};
  }
  float pixelsPerUnit() const { return ppu_; }  // screen pixels per world unit
  int width() const { return width_; }
  int height() const { return height_; }
  // The camera's view in world units.
  Bounds view() const;
  // Scratch buffers renderers may fill and hand to the device.
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Draws `vertices`/`indices` and clears them.
  void Flush(const Texture* texture, BlendMode blend = BlendMode::Alpha);

 private:
  RenderDevice* device_;
  Vec3 camera_;
  float ppu_;
  int width_, height_;
};

// Base of everything drawn in the world (sprites, lines, trails, particles, world text).
// The Renderer finds them by walking the scene trees each frame, so draw order ties
// follow the hierarchy: a later sibling (and a child after its parent) draws on top, and
// the persistent scene draws after the active one.
class Renderer2D : public Component, public Sortable {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string_view name);
  int sortingLayerID() const { return sortingLayerValue_; }
  void SetSortingLayerID(int value);
  int sortingLayerValue() const override { return sortingLayerValue_; }
  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // Inside the main camera's view at the last rendered frame (and enabled, active).
  bool isVisible() const { return visible_; }
  // World box of what this renderer draws. It is computed from the transform, so it is
  // valid while the renderer is disabled or its object inactive. Size zero when empty.
  virtual Bounds bounds() const = 0;
  // Emits this renderer's triangles through ctx.device() in screen pixels.
  virtual void Draw(RenderContext& ctx) = 0;

 private:
  friend class Renderer;
  std::string sortingLayerName_ = "Default";
  int sortingLayerValue_ = SortingLayers::Value("Default");
  int sortingOrder_ = 0;
  bool visible_ = false;
};

// ---- how other modules (the UI's canvases) draw through the renderer ----
//
// A DrawSource is registered with Renderer::AddDrawSource and asked once per rendered
// frame (in Phase::Render, after layout) to add its entries to a DrawCollector:
//   - AddWorld(layer, order, fn): sorted together with the world renderers by sorting
//     layer value, then order; an entry ties AFTER world renderers of the same layer and
//     order, and entries tie in the order they were added. Camera-space canvases use it.
//   - AddOverlay(order, fn): drawn after the whole world in ascending `order` (ties in
//     the order added). Screen-space overlay canvases use it.
// Each fn runs during the frame's drawing with the RenderContext; it draws in screen
// pixels (origin bottom-left) through ctx.device(), e.g. by replaying a cached DrawList,
// and may use clip rects and the mask modes; it must leave the clip stack and mask mode
// as it found them. The source must call RemoveDrawSource before it is destroyed.
using DrawFn = std::function<void(RenderContext&)>;

class DrawCollector {
 public:
  void AddWorld(int sortingLayerValue, int sortingOrder, DrawFn fn);
  void AddOverlay(int order, DrawFn fn);

 private:
  friend class Renderer;
  struct Entry {
    int layer, order;
    DrawFn fn;
  };
  std::vector<Entry> world_;
  std::vector<Entry> overlay_;
};

class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual void CollectDraws(DrawCollector& out) = 0;
};

// The rendering service. Install it with Renderer::Install (InstallSdlServices does);
// its Phase::Render hook draws one frame per Engine::Step: clear to the main camera's
// background colour, sort the world renderers and world draw entries, draw them, then
// the overlays, then end the frame on the device. With no device it still updates
// visibility (became-visible events) so headless logic behaves the same.
class Renderer {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer& Install(Engine& engine, std::shared_ptr<RenderDevice> device);
  // The current engine's renderer, or null.
  static Renderer* Get();

  void SetDevice(std::shared_ptr<RenderDevice> device) { device_ = std::move(device); }
  RenderDevice* device() const { return device_.get(); }
  const std::shared_ptr<RenderDevice>& sharedDevice() const { return device_; }

  void AddDrawSource(DrawSource& source);
  void RemoveDrawSource(DrawSource& source);

  // Draws one frame now (the Render hook calls this).
  void Render();
  // With false, frames are only drawn when asked for (RequestDraw; screenshots do): long
  // headless runs then skip the rasterising while visibility events still follow the view.
  bool drawEveryFrame = true;
  void RequestDraw() { drawRequested_ = true; }

  // The world renderers in draw order at the last frame (for picking and tests).
  const std::vector<Handle<Renderer2D>>& lastDrawOrder() const { return lastOrder_; }

 private:
  Engine* engine_;
  int hook_ = 0;
  std::shared_ptr<RenderDevice> device_;
  std::vector<DrawSource*> sources_;
  std::vector<Handle<Renderer2D>> lastOrder_;
  std::vector<Handle<Renderer2D>> visibleLast_;
  bool drawRequested_ = false;
};

}  // namespace engine
