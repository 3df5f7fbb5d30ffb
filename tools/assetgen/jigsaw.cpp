#include "tools/assetgen/jigsaw.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
// A tab is a round head on a narrower neck, sized from the smaller side of a cell.
constexpr float TabRadius = 0.12f;  // of the cell's smaller side
constexpr float HeadAt = 1.1f;      // the head's centre beyond the edge, in radii
constexpr float NeckHalf = 0.55f;   // the neck's half width, in radii
constexpr int EdgeLine = 2;         // pixels of the dark line along a piece's edge
constexpr float EdgeShade = 0.55f;  // how dark that line is
constexpr int Samples = 3;          // per pixel and axis, for soft cut edges

Uint32* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}
}  // namespace

std::uint32_t JigsawSeed(const std::string& name) {
  std::uint32_t h = 2166136261u;  // FNV-1a: the same on every machine
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

JigsawCut::JigsawCut(int width, int height, int columns, int rows, std::uint32_t seed)
    : width_(width),
      height_(height),
      columns_(std::max(1, columns)),
      rows_(std::max(1, rows)),
      cellW_(width / columns_),
      cellH_(height / rows_),
      radius_(TabRadius * static_cast<float>(std::min(cellW_, cellH_))) {
  std::uint32_t state = seed ? seed : 1u;
  auto flip = [&state] {
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;  // xorshift
    return (state >> 7) & 1u ? 1 : -1;
  };
  for (int i = 0; i < (columns_ - 1) * rows_; ++i) vertical_.push_back(flip());
  for (int i = 0; i < columns_ * (rows_ - 1); ++i) horizontal_.push_back(flip());
}

int JigsawCut::Margin() const { return static_cast<int>(std::ceil(radius_ * (HeadAt + 1))) + EdgeLine; }

bool JigsawCut::InTab(float beyond, float along) const {
  if (beyond < 0) return false;
  const float head = beyond - HeadAt * radius_;
  if (beyond <= HeadAt * radius_ && std::abs(along) <= NeckHalf * radius_) return true;
  return head * head + along * along <= radius_ * radius_;
}

int JigsawCut::Owner(float x, float y) const {
  if (x < 0 || y < 0 || x >= static_cast<float>(cellW_ * columns_) || y >= static_cast<float>(cellH_ * rows_))
    return -1;
  const int c = std::min(columns_ - 1, static_cast<int>(x / static_cast<float>(cellW_)));
  const int r = std::min(rows_ - 1, static_cast<int>(y / static_cast<float>(cellH_)));
  const float midX = (static_cast<float>(c) + 0.5f) * static_cast<float>(cellW_);
  const float midY = (static_cast<float>(r) + 0.5f) * static_cast<float>(cellH_);
  // A point of this cell belongs to a neighbour when it lies in the tab the neighbour
  // pushes across their shared edge.
  if (c > 0) {
    const float edge = static_cast<float>(c * cellW_);
    if (vertical_[r * (columns_ - 1) + c - 1] > 0 && InTab(x - edge, y - midY)) return r * columns_ + c - 1;
  }
  if (c < columns_ - 1) {
    const float edge = static_cast<float>((c + 1) * cellW_);
    if (vertical_[r * (columns_ - 1) + c] < 0 && InTab(edge - x, y - midY)) return r * columns_ + c + 1;
  }
  if (r > 0) {
    const float edge = static_cast<float>(r * cellH_);
    if (horizontal_[(r - 1) * columns_ + c] > 0 && InTab(y - edge, x - midX)) return (r - 1) * columns_ + c;
  }
  if (r < rows_ - 1) {
    const float edge = static_cast<float>((r + 1) * cellH_);
    if (horizontal_[r * columns_ + c] < 0 && InTab(edge - y, x - midX)) return (r + 1) * columns_ + c;
  }
  return r * columns_ + c;
}

Surface JigsawCut::Piece(const PictureKit& kit, SDL_Surface* whole, int index) const {
  const int m = Margin(), w = PieceWidth(), h = PieceHeight();
  Surface out = kit.Canvas(w, h);
  if (!whole || whole->w != width_ || whole->h != height_ || index < 0 || index >= pieces()) return out;
  const int x0 = (index % columns_) * cellW_ - m, y0 = (index / columns_) * cellH_ - m;
  auto owns = [&](int x, int y) {
    return Owner(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) == index;
  };
  for (int py = 0; py < h; ++py) {
    Uint32* dst = Row(out.get(), py);
    const int y = y0 + py;
    if (y < 0 || y >= height_) continue;
    const Uint32* src = Row(whole, y);
    for (int px = 0; px < w; ++px) {
      const int x = x0 + px;
      if (x < 0 || x >= width_) continue;
      int covered = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx)
          covered += Owner(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples,
                           static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples) == index;
      if (covered == 0) continue;
      Uint32 p = src[x];
      const Uint32 alpha = ((p >> 24) & 255u) * static_cast<Uint32>(covered) / (Samples * Samples);
      // The edge: a pixel near another piece or the picture's border.
      bool edge = false;
      for (int d = 1; d <= EdgeLine && !edge; ++d)
        edge = !owns(x - d, y) || !owns(x + d, y) || !owns(x, y - d) || !owns(x, y + d);
      if (edge) {
        auto shade = [](Uint32 v) { return static_cast<Uint32>(static_cast<float>(v) * EdgeShade); };
        p = (shade((p >> 16) & 255u) << 16) | (shade((p >> 8) & 255u) << 8) | shade(p & 255u);
      }
      dst[px] = (alpha << 24) | (p & 0xFFFFFFu);
    }
  }
  return out;
}

}  // namespace assetgen
