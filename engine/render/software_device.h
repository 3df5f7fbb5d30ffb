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
// Only what changed is rasterised: each draw is summed up by a hash of everything it
// shows (texture and version, vertices, tint, blend, clip, mask use) and its screen box;
// comparing the frame's draws with the last frame's gives the damaged rectangles, and
// pixels outside them keep the last frame's values, which they would get again. This
// catches every kind of change (transform, colour, sprite, text, mask, camera, canvas,
// animation) without each component reporting it.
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

  // Converts a picture as its first draw would, for a loading thread to do ahead of it.
  static void PrepareAhead(Texture& texture);

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const override;
  // The finished frame, RGBA8 top row first (width * height * 4 bytes), or null.
  const uint8_t* framePixels() const;
  size_t cachedTextureCount() const { return cache_.size(); }

  // Screen rectangles (origin bottom-left, half-open) rasterised by the last EndFrame;
  // empty when nothing changed. A window presents only these.
  struct DamageRect {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
  };
  const std::vector<DamageRect>& lastDamage() const { return damage_; }
  // How far, in pixels, a corner of any draw that changed moved at the last EndFrame: 0
  // when nothing moved (a still frame, a tint or fade, a texture that changed in place),
  // infinity when draws came or went or the frame was drawn whole. The window uses it to
  // tell slow changes (a pulse, a bob) from fast ones.
  float lastMotion() const { return motion_; }
  // With false every frame is rasterised whole (the reference the damaged frames must match).
  void SetDamageTracking(bool on) { damageTracking_ = on; }
  // The next frame is rasterised whole (the window was exposed or its contents lost).
  void InvalidateAll() { invalidated_ = true; }
  // With false every span takes the plain per-pixel path: the reference the fast spans
  // (SIMD, skipped clear texels) must match pixel for pixel.
  void SetFastSpans(bool on) {
    fastSpans_ = on;
    invalidated_ = true;
  }

  struct TexLevel {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // premultiplied, bytes R G B A
    // Per row, the texels [first, last) outside which the row is fully transparent, so
    // spans over the clear parts of a picture are skipped.
    std::vector<uint16_t> first, last;
    // Per row, the longest run [first, last) of fully opaque texels.
    std::vector<uint16_t> opaqueFirst, opaqueLast;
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
    uint32_t firstVertex = 0, vertexCount = 0;
    BlendMode blend = BlendMode::Alpha;
    MaskMode mask = MaskMode::None;
    uint8_t cutoff = 25;
    bool rects = false;        // every pair of triangles is an upright rectangle
    float ymin = 0, ymax = 0;  // rows the draw can touch, so bands skip it at once
    IRect clip{};
    IRect box{};       // pixels the draw can touch (inside its clip)
    uint64_t key = 0;  // everything the draw shows, hashed
  };
  struct Signature {
    uint64_t key;
    IRect box;
    bool clearsMask;
    uint32_t firstVertex, vertexCount;
  };
  void ComputeDamage();
  void AddDamage(IRect r);
  std::shared_ptr<const TexEntry> Entry(const Texture& t);
  static void Convert(TexEntry& e, const Texture& t);
  void ConvertWaiting();
  // Rasterises rows [y0, y1) between columns [x0, x1) from the cleared background up.
  void RunBand(int y0, int y1, int x0, int x1);
  static void CompositeOver(uint32_t* row, int count, uint32_t opaque);
  bool IsUprightRect(const uint32_t* k) const;
  // With `rect`, (a, b, c) are three corners of an upright rectangle, drawn whole.
  // Pixels outside columns [winX0, winX1) are left alone; inside them the result is the
  // same as with the whole row drawn.
  // While a band is drawn nearest first: per row, one run of columns [l, r) known to be
  // fully opaque already, where nothing further back can show.
  struct Coverage {
    int* l;
    int* r;
    int y0;
  };
  void RasterTriangle(const Cmd& cmd, const Vertex& a, const Vertex& b, const Vertex& c, IRect clip,
                      bool rect, int winX0, int winX1, Coverage* cover);
  void RunParallel(int bands, const std::function<void(int)>& fn);

  int width_, height_;
  Color clear_ = Color::Black();
  std::vector<uint32_t> frame_;  // row 0 is the TOP row (as read back)
  std::vector<uint8_t> mask_;
  bool hasFrame_ = false;
  bool inFrame_ = false;
  bool frontToBack_ = false;
  bool usesMask_ = false;
  uint64_t frameNo_ = 0;
  bool damageTracking_ = true;
  bool fastSpans_ = true;
  bool invalidated_ = true;
  uint32_t lastClear_ = 0;
  std::vector<Signature> lastSignatures_;
  std::vector<DamageRect> damage_;
  float motion_ = 0;

  std::vector<Cmd> cmds_;
  std::vector<Vertex> verts_, lastVerts_;
  std::vector<uint32_t> idx_;
  std::vector<IRect> clipStack_;
  MaskMode mask_mode_ = MaskMode::None;
  uint8_t cutoff_ = 25;
  std::unordered_map<uint64_t, std::shared_ptr<TexEntry>> cache_;
  // Entries made this frame whose pictures EndFrame converts (a drawn texture lives until then).
  struct Unconverted {
    std::shared_ptr<TexEntry> entry;
    const Texture* texture;
  };
  std::vector<Unconverted> unconverted_;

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
