#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/pictures.h"

namespace assetgen {

// A picture cut into a grid of jigsaw pieces. Every edge between two cells carries one
// round tab, pushed into one of the two cells; which one follows from `seed`, so a picture
// is always cut the same way. Pieces are numbered row by row from the top left.
class JigsawCut {
 public:
  // `width` and `height` in pixels; the cells are whole pixels when they divide evenly.
  JigsawCut(int width, int height, int columns, int rows, std::uint32_t seed);

  int pieces() const { return columns_ * rows_; }
  // The piece that owns a point of the picture (pixels from the top left), -1 outside.
  int Owner(float x, float y) const;
  // Every piece sprite is its cell grown by this margin on each side, so that its tabs fit
  // and the sprite's centre is the cell's centre.
  int Margin() const;
  int PieceWidth() const { return cellW_ + 2 * Margin(); }
  int PieceHeight() const { return cellH_ + 2 * Margin(); }

  // Piece `index` of `whole` (a picture of the cut's size): the picture's pixels the piece
  // owns, soft at its cut edges, the rest transparent, with a dark line along its edge so
  // the cuts show on the slots as well.
  Surface Piece(const PictureKit& kit, SDL_Surface* whole, int index) const;

 private:
  // Whether a point lies in a tab: `beyond` is its distance past the edge line in the
  // tab's direction, `along` its offset along the edge from the edge's middle.
  bool InTab(float beyond, float along) const;

  int width_, height_, columns_, rows_, cellW_, cellH_;
  float radius_;
  // +1: the tab of the edge belongs to the cell before it (left or above), -1: after it.
  std::vector<int> vertical_;    // (columns - 1) x rows, row by row
  std::vector<int> horizontal_;  // columns x (rows - 1), row by row
};

// A stable seed from a picture's name.
std::uint32_t JigsawSeed(const std::string& name);

}  // namespace assetgen
