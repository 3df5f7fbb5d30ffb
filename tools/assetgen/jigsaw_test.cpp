// Cutting a picture into jigsaw pieces: the pieces tile the picture exactly, carry their
// tabs, and no two pieces of a picture have one outline.
#include "tools/assetgen/jigsaw.h"

#include <gtest/gtest.h>

#include <vector>

namespace assetgen {
namespace {

Uint32 At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

struct Grid {
  int width, height, columns, rows;
};

class JigsawCutTest : public ::testing::TestWithParam<Grid> {
 protected:
  PictureKit kit_{""};
};

TEST_P(JigsawCutTest, PiecesTileThePictureWithTabsAndDifferentOutlines) {
  const Grid g = GetParam();
  JigsawCut cut(g.width, g.height, g.columns, g.rows, JigsawSeed("Jigsaw_Test"));
  Surface whole = kit_.Canvas(g.width, g.height);
  SDL_FillRect(whole.get(), nullptr, 0xFF808080u);
  std::vector<Surface> pieces;
  for (int i = 0; i < cut.pieces(); ++i) pieces.push_back(cut.Piece(kit_, whole.get(), i));
  const int m = cut.Margin(), cw = g.width / g.columns, ch = g.height / g.rows;

  // Every pixel of the picture is covered once, summed over the pieces' alphas, and every
  // piece differs from its bare cell by its tabs and the bites of its neighbours' tabs.
  std::vector<int> offCell(pieces.size(), 0);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      int sum = 0;
      for (int i = 0; i < cut.pieces(); ++i) {
        const int px = x - (i % g.columns) * cw + m, py = y - (i / g.columns) * ch + m;
        if (px < 0 || py < 0 || px >= cut.PieceWidth() || py >= cut.PieceHeight()) continue;
        const int a = static_cast<int>(At(pieces[i].get(), px, py) >> 24);
        sum += a;
        const bool inCell = px >= m && py >= m && px < m + cw && py < m + ch;
        offCell[i] += (a > 127) != inCell;
      }
      ASSERT_NEAR(sum, 255, 3) << x << "," << y;
    }
  // A tab is about a fiftieth of a cell.
  for (int i = 0; i < cut.pieces(); ++i) EXPECT_GT(offCell[i], cw * ch / 50) << "piece " << i;
  // Outlines, compared on the pieces' own canvases, differ in many pixels for every pair.
  for (int i = 0; i < cut.pieces(); ++i)
    for (int j = i + 1; j < cut.pieces(); ++j) {
      int differ = 0;
      for (int y = 0; y < cut.PieceHeight(); ++y)
        for (int x = 0; x < cut.PieceWidth(); ++x)
          differ += ((At(pieces[i].get(), x, y) >> 24) > 127) != ((At(pieces[j].get(), x, y) >> 24) > 127);
      EXPECT_GT(differ, cw * ch / 50) << "pieces " << i << " and " << j;
    }
  // Owners outside the picture are none; the same name cuts the same way.
  EXPECT_EQ(cut.Owner(-1, 5), -1);
  EXPECT_EQ(cut.Owner(5, static_cast<float>(g.height)), -1);
  JigsawCut again(g.width, g.height, g.columns, g.rows, JigsawSeed("Jigsaw_Test"));
  for (int y = 0; y < g.height; y += 7)
    for (int x = 0; x < g.width; x += 7) ASSERT_EQ(cut.Owner(x, y), again.Owner(x, y));
}

INSTANTIATE_TEST_SUITE_P(Grids, JigsawCutTest,
                         ::testing::Values(Grid{200, 200, 2, 2}, Grid{240, 160, 3, 2}, Grid{90, 60, 3, 2}));

}  // namespace
}  // namespace assetgen
