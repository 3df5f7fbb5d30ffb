/*
 * Names the bead pictures and derives hollow versions of them from their pixels. The addresses
 * carry the colour as a word between underscores, and ColourWord reads such a word back out of a
 * picture name. OutlineTwin finds the deep interior of a sprite with two Erode passes and clears
 * it in a copy of the pixels, so the source sprite stays as it was.
 */
#include "games/patterns/common/bead_art.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Zentaly::Games::Patterns {

std::vector<std::string> BeadTableAddresses() {
  static const char* const Shapes[][2] = {
      {"roundbead", "round"}, {"cubebead", "cube"}, {"heartbead", "heart"}, {"starbead", "star"}};
  static const char* const Colours[] = {"red", "blue", "green", "yellow"};
  std::vector<std::string> out;
  // Colour is the outer loop, so index 6 = 2 + 4 x 1 is the blue heart. Swapping the loops would
  // renumber the table for code that indexes it.
  for (const char* colour : Colours)
    for (const auto& shape : Shapes)
      out.push_back(std::string("AllImages/Beads/Beads_") + shape[0] + "_1_" + colour + "_" + shape[1] +
                    "_#");
  return out;
}

std::string ColourWord(const std::string& pictureName) {
  size_t start = 0;
  for (int field = 0; field < 3; ++field) {
    start = pictureName.find('_', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // When no underscore follows the field, find gives npos and substr cuts the huge count down to
  // the end of the name.
  return pictureName.substr(start, pictureName.find('_', start) - start);
}

namespace {
constexpr uint8_t Opaque = 128;

// Keeps a pixel when no clear pixel lies within `band` of it along one axis; outside the
// picture counts as clear. Two sweeps of run lengths, linear in the pixels.
std::vector<uint8_t> Erode(const std::vector<uint8_t>& in, int w, int h, int band, bool alongX) {
  std::vector<uint8_t> out(in.size(), 0);
  const int lines = alongX ? h : w, length = alongX ? w : h;
  std::vector<int> before(length), after(length);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int k) { return alongX ? line * w + k : k * w + line; };
    for (int k = 0, run = 0; k < length; ++k) before[k] = run = in[at(k)] ? run + 1 : 0;
    for (int k = length - 1, run = 0; k >= 0; --k) after[k] = run = in[at(k)] ? run + 1 : 0;
    // Both runs count the pixel itself, hence the strict comparison. With band 2, seven opaque
    // pixels between clear ones give the minimums 1 2 3 4 3 2 1, and the middle three stay.
    for (int k = 0; k < length; ++k) out[at(k)] = std::min(before[k], after[k]) > band ? 1 : 0;
  }
  return out;
}
}  // namespace

std::shared_ptr<engine::Sprite> OutlineTwin(const std::shared_ptr<engine::Sprite>& filled, int band) {
  if (!filled || !filled->texture) return nullptr;
  const engine::Texture& tex = *filled->texture;
  const int w = tex.width(), h = tex.height();
  const auto& px = tex.pixels();
  if (w <= 0 || h <= 0 || px.size() < static_cast<size_t>(w) * h * 4) return nullptr;
  std::vector<uint8_t> inside(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < inside.size(); ++i) inside[i] = px[i * 4 + 3] >= Opaque ? 1 : 0;
  // The second pass works on the result of the first, so a core pixel has a full square of opaque
  // pixels around it, 37 wide at the default band of 18. A part narrower than that has no core and
  // stays filled.
  auto core = Erode(Erode(inside, w, h, band, true), w, h, band, false);
  std::vector<uint8_t> rgba(px.begin(), px.begin() + static_cast<long>(inside.size() * 4));
  for (size_t i = 0; i < inside.size(); ++i)
    if (!inside[i] || core[i]) rgba[i * 4 + 3] = 0;
  auto texture = engine::Texture::Create(w, h, std::move(rgba), filled->name + "_Outline");
  return engine::Sprite::Create(texture, filled->rect, filled->pivot, filled->pixelsPerUnit, filled->name);
}

}  // namespace Zentaly::Games::Patterns
