#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/software_device.h"

namespace engine {

// A device that draws every frame twice: once with damage tracking (what the window
// shows) and once whole (the reference), and compares the two after each frame. Tests
// install it on the renderer with drawEveryFrame on and play; any pixel that differs is
// a change the damage tracking missed.
class DamageCheckDevice : public RenderDevice {
 public:
  DamageCheckDevice(int width, int height);

  void BeginFrame(int width, int height, Color clear) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha) override;
  void PushClipRect(Rect rect) override;
  void PopClipRect() override;
  void SetMaskMode(MaskMode mode, float alphaCutoff = 0.1f) override;
  void ClearMask() override;
  void EndFrame() override;
  int width() const override { return damaged_.width(); }
  int height() const override { return damaged_.height(); }
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const override;

  SoftwareDevice& damaged() { return damaged_; }
  // Frames compared, frames that differed, and the first difference seen ("" when none).
  int frames() const { return frames_; }
  int mismatches() const { return mismatches_; }
  const std::string& firstMismatch() const { return firstMismatch_; }
  // Frames whose damage was smaller than the whole frame, and that had none at all.
  int partialFrames() const { return partial_; }
  int stillFrames() const { return still_; }
  // Called with the frame number when a frame differs (a test saves both images).
  std::function<void(int)> onMismatch;

 private:
  SoftwareDevice damaged_, full_;
  int frames_ = 0, mismatches_ = 0, partial_ = 0, still_ = 0;
  std::string firstMismatch_;
};

}  // namespace engine
