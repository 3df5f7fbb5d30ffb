#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a texture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode { Point, Bilinear };

// A picture kept in CPU memory as RGBA8 with straight (not premultiplied) alpha, so
// games can read pixels back (outlines, cutting pictures apart) and video can stream
// frames into it. Rows are stored top row first, as images are decoded; the pixel
// accessors take (x, y) with y counted from the BOTTOM row, like sprite rects.
// Devices cache their own copy keyed by id() and re-upload when version() changes.
class Texture {
 public:
  // `rgba` must hold w * h * 4 bytes; a short buffer is padded with transparent pixels.
  static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba,
                                         std::string name = "");
  // A texture of one colour (placeholders, tests).
  static std::shared_ptr<Texture> Solid(int width, int height, Color color, std::string name = "");

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  FilterMode filterMode = FilterMode::Bilinear;

  // Top row first, width * height * 4 bytes.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // (x, y) from the bottom-left; outside the texture reads as clear.
  Color GetPixel(int x, int y) const;
  uint8_t GetAlpha(int x, int y) const;
  // A block of pixels from the bottom-left corner (x, y), returned top row first like pixels().
  std::vector<uint8_t> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

  // Replaces the whole picture (a video frame, a redrawn picture); the size may change.
  void SetPixels(std::vector<uint8_t> rgba, int width, int height);
  // Copies a frame of the current size without reallocating (video).
  void SetPixels(const uint8_t* rgba, size_t byteCount);
  // Direct access for writers that fill in place; call MarkChanged() afterwards.
  uint8_t* mutablePixels() { return pixels_.data(); }
  void MarkChanged() { ++version_; }

  // What a device makes of this picture at its first draw, made ahead by a loading
  // thread; the device takes it then, and it is dropped if the picture changed since.
  void SetDrawingCopy(std::shared_ptr<void> copy) {
    drawingCopy_ = std::move(copy);
    drawingCopyVersion_ = version_;
  }
  std::shared_ptr<void> TakeDrawingCopy() const {
    auto copy = std::move(drawingCopy_);
    drawingCopy_.reset();
    return drawingCopyVersion_ == version_ ? copy : nullptr;
  }

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

 private:
  Texture(int width, int height, std::vector<uint8_t> rgba, std::string name);
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  std::string name_;
  uint64_t id_;
  uint64_t version_ = 1;
  mutable std::shared_ptr<void> drawingCopy_;
  uint64_t drawingCopyVersion_ = 0;
};

}  // namespace engine
