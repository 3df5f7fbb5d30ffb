// Compositing of the generator's pictures: art laid on a transparent canvas keeps its own
// colours at its soft edges and see-through parts.
#include "tools/assetgen/pictures.h"

#include <gtest/gtest.h>

namespace assetgen {
namespace {

Surface Pixel(Uint32 argb) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  *static_cast<Uint32*>(s->pixels) = argb;
  return s;
}

TEST(PictureKitOver, KeepsStraightColoursOnTransparentAndOpaqueCanvases) {
  struct Case {
    Uint32 canvas, art, expected;
  } cases[] = {
      {0x00000000, 0x80FFFFFF, 0x80FFFFFF},  // half-clear white stays white, not grey
      {0x00000000, 0xFF3366CC, 0xFF3366CC},
      {0xFFFF0000, 0x80FFFFFF, 0xFFFF8080},  // half white over red
      {0x80000000 | 0x0000FF, 0x80FF0000, 0xC0AA0055},  // two half-clear colours
      {0xFF00FF00, 0x00FFFFFF, 0xFF00FF00},  // fully clear art leaves the canvas
  };
  for (const auto& c : cases) {
    Surface canvas = Pixel(c.canvas), art = Pixel(c.art);
    PictureKit::Over(art.get(), nullptr, canvas.get(), 0, 0);
    Uint32 got = *static_cast<Uint32*>(canvas->pixels);
    for (int shift : {24, 16, 8, 0})
      EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((c.expected >> shift) & 255), 1)
          << std::hex << c.canvas << " + " << c.art << " = " << got << " (byte at " << std::dec << shift << ")";
  }
}

}  // namespace
}  // namespace assetgen
