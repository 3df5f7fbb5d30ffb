#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

// A rasterizer into CPU memory: the headless device, and the image the window device
// presents. Draws are recorded during the frame and rasterised at EndFrame by a few
// threads, each owning a band of rows, so the result does not depend on the thread count.
// Textures are converted once (premultiplied, with a chain of half-size levels for
// pictures drawn small) and kept while they are drawn; a texture not drawn for a few
// seconds of frames is dropped from the cache.
class SoftwareDevice : public RenderDevice {
 public:
  // threads = 0 picks up to 4 from the hardware.
  SoftwareDevice(int width, int height, int threads = 0);
  ~SoftwareDevice() override;

  void BeginFrame(int width, int height, Color clear) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha) override;
  void PushClipRect(Rect rect) override;
  void PopClipRect() override;
  void SetMaskMode(MaskMode mode, float alphaCutoff = 0.1f) override;
  void ClearMask() override;
  void EndFrame() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const override;
  // The finished frame, RGBA8 top row first (width * height * 4 bytes), or null.
  const uint8_t* framePixels() const;
  size_t cachedTextureCount() const { return cache_.size(); }

  struct TexLevel {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // premultiplied, bytes R G B A
    // Per row, the texels [first, last) outside which the row is fully transparent, so
    // spans over the clear parts of a picture are skipped.
    std::vector<uint16_t> first, last;
  };
  struct TexEntry {
    uint64_t version = 0;
    uint64_t lastFrame = 0;
    bool bilinear = true;
    std::vector<TexLevel> levels;
  };

 private:
  struct IRect {
    int x0, y0, x1, y1;  // screen pixels, y up, half-open
  };
  struct Cmd {
    enum Kind { Triangles, ClearMask } kind = Triangles;
    std::shared_ptr<const TexEntry> tex;
    uint32_t firstIndex = 0, indexCount = 0;
    BlendMode blend = BlendMode::Alpha;
    MaskMode mask = MaskMode::None;
    uint8_t cutoff = 25;
    bool rects = false;        // every pair of triangles is an upright rectangle
    float ymin = 0, ymax = 0;  // rows the draw can touch, so bands skip it at once
    IRect clip{};
  };
  std::shared_ptr<const TexEntry> Entry(const Texture& t);
  void RunBand(int y0, int y1);
  static void CompositeOver(uint32_t* row, int count, uint32_t opaque);
  bool IsUprightRect(const uint32_t* k) const;
  // With `rect`, (a, b, c) are three corners of an upright rectangle, drawn whole.
  void RasterTriangle(const Cmd& cmd, const Vertex& a, const Vertex& b, const Vertex& c, IRect clip,
                      bool rect);
  void RunParallel(int bands, const std::function<void(int)>& fn);

  int width_, height_;
  Color clear_ = Color::Black();
  std::vector<uint32_t> frame_;  // row 0 is the TOP row (as read back)
  std::vector<uint8_t> mask_;
  bool hasFrame_ = false;
  bool inFrame_ = false;
  bool frontToBack_ = false;
  bool maskWritten_ = false, clearMask_ = false;
  uint64_t frameNo_ = 0;

  std::vector<Cmd> cmds_;
  std::vector<Vertex> verts_;
  std::vector<uint32_t> idx_;
  std::vector<IRect> clipStack_;
  MaskMode mask_mode_ = MaskMode::None;
  uint8_t cutoff_ = 25;
  std::unordered_map<uint64_t, std::shared_ptr<TexEntry>> cache_;

  // Worker pool for the bands.
  std::vector<std::thread> workers_;
  std::mutex mu_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int jobCount_ = 0, nextJob_ = 0, pending_ = 0;
  uint64_t jobGen_ = 0;
  bool stop_ = false;
};

}  // namespace engine
