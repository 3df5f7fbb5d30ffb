/*
 * Holds RGBA8 pictures in CPU memory and converts between the stored top-first rows and the
 * bottom-up y that callers use. The constructor and the resizing SetPixels keep pixels_ at exactly
 * width * height * 4 bytes, and the readers index it on that basis after their own range checks.
 * Both SetPixels overloads raise the version, while the id stays the same for the object's life.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<uint64_t> g_nextId{1};

// Adding 0.5 rounds to nearest instead of down: 0.5 becomes 128, and 1.0 stays 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::move(rgba)),
      name_(std::move(name)),
      id_(g_nextId++) {
  // A short buffer is filled with zeros and a long one is cut; negative sizes have already become
  // 0.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba, std::string name) {
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), std::move(name)));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color c, std::string name) {
  std::vector<uint8_t> px(static_cast<size_t>(std::max(0, width)) * std::max(0, height) * 4);
  const uint8_t v[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i < px.size(); i += 4) std::memcpy(&px[i], v, 4);
  return Create(width, height, std::move(px), std::move(name));
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // Flips y to the stored row: in a texture 4 high, y = 0 reads row 3.
  const uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

uint8_t Texture::GetAlpha(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4 + 3];
}

std::vector<uint8_t> Texture::GetPixels(int x, int y, int bw, int bh) const {
  bw = std::max(0, bw);
  bh = std::max(0, bh);
  std::vector<uint8_t> out(static_cast<size_t>(bw) * bh * 4, 0);
  for (int row = 0; row < bh; ++row) {
    // With y = 2 and bh = 3, output rows 0, 1 and 2 read y = 4, 3 and 2. Parts of the block
    // outside the texture keep the zeros they started with.
    int sy = y + bh - 1 - row;  // output is top row first
    if (sy < 0 || sy >= height_) continue;
    for (int col = 0; col < bw; ++col) {
      int sx = x + col;
      if (sx < 0 || sx >= width_) continue;
      std::memcpy(&out[(static_cast<size_t>(row) * bw + col) * 4],
                  &pixels_[(static_cast<size_t>(height_ - 1 - sy) * width_ + sx) * 4], 4);
    }
  }
  return out;
}

void Texture::SetPixels(std::vector<uint8_t> rgba, int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_ = std::move(rgba);
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 0);
  ++version_;
}

void Texture::SetPixels(const uint8_t* rgba, size_t byteCount) {
  // Extra bytes are ignored, and a short frame leaves the rest of the previous picture in place.
  std::memcpy(pixels_.data(), rgba, std::min(byteCount, pixels_.size()));
  ++version_;
}

}  // namespace engine
