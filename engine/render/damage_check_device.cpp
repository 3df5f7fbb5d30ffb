/*
 * Passes each drawing call to two software devices, one that redraws only damage and one that
 * redraws whole. EndFrame() then finishes both, sorts the frame into still or partial, and
 * compares the two pixel buffers byte for byte. Both devices must get the same calls in the same
 * order, or a difference would say nothing about damage tracking.
 */
#include "engine/render/damage_check_device.h"

#include <cstring>

namespace engine {

// One rasterizer thread each: the comparison is about pixels, not speed, and the bands
// give the same pixels at any thread count.
DamageCheckDevice::DamageCheckDevice(int width, int height)
    : damaged_(width, height, 1), full_(width, height, 1) {
  // Makes this device the reference.
  full_.SetDamageTracking(false);
}

void DamageCheckDevice::BeginFrame(int width, int height, Color clear) {
  damaged_.BeginFrame(width, height, clear);
  full_.BeginFrame(width, height, clear);
}

void DamageCheckDevice::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices, BlendMode blend) {
  damaged_.DrawTriangles(texture, vertices, indices, blend);
  full_.DrawTriangles(texture, vertices, indices, blend);
}

void DamageCheckDevice::PushClipRect(Rect rect) {
  damaged_.PushClipRect(rect);
  full_.PushClipRect(rect);
}

void DamageCheckDevice::PopClipRect() {
  damaged_.PopClipRect();
  full_.PopClipRect();
}

void DamageCheckDevice::SetMaskMode(MaskMode mode, float alphaCutoff) {
  damaged_.SetMaskMode(mode, alphaCutoff);
  full_.SetMaskMode(mode, alphaCutoff);
}

void DamageCheckDevice::ClearMask() {
  damaged_.ClearMask();
  full_.ClearMask();
}

void DamageCheckDevice::EndFrame() {
  damaged_.EndFrame();
  full_.EndFrame();
  ++frames_;
  const auto& damage = damaged_.lastDamage();
  if (damage.empty()) ++still_;
  // Several rectangles count as partial, and so does a single one smaller than the frame in either
  // direction.
  if (!damage.empty() && (damage.size() > 1 || damage[0].width() < width() || damage[0].height() < height()))
    ++partial_;
  const uint8_t* a = damaged_.framePixels();
  const uint8_t* b = full_.framePixels();
  const size_t bytes = static_cast<size_t>(width()) * height() * 4;
  // Without both buffers there is nothing to compare; the frame still counts in frames_.
  if (!a || !b || std::memcmp(a, b, bytes) == 0) return;
  ++mismatches_;
  if (firstMismatch_.empty()) {
    size_t i = 0;
    while (i < bytes && a[i] == b[i]) ++i;
    // Four bytes per pixel: at width 320, byte 2570 is pixel 642, which is x 2, y 2.
    const size_t pixel = i / 4;
    firstMismatch_ = "frame " + std::to_string(frames_) + ": pixel (" + std::to_string(pixel % width()) +
                     ", " + std::to_string(pixel / width()) + " from the top) differs";
  }
  // Runs last, so the callback already sees the new count and text.
  if (onMismatch) onMismatch(frames_);
}

bool DamageCheckDevice::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
  return damaged_.ReadPixels(rgba, width, height);
}

}  // namespace engine
