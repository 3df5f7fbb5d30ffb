/*
 * Prepares letter and photo sprites for the flash cards by making new sprites over the same
 * texture, with a narrower rectangle or another scale, so no pixels are copied.
 */
#include "games/matching/flash_cards/flash_card_art.h"

#include <algorithm>
#include <string>

#include "engine/assets/template.h"
#include "engine/render/sprite.h"

namespace Zentaly::Games::Matching {

namespace {
constexpr int InkAlpha = 16;
constexpr int Margin = 6;  // pixels each side, so that touching letters do not merge
}  // namespace

std::shared_ptr<engine::Sprite> AtPixelsPerUnit(const std::shared_ptr<engine::Sprite>& sprite,
                                                float pixelsPerUnit) {
  // Null passes through, which lets LowerCaseLetters keep an empty place for a picture that is not
  // found.
  if (!sprite) return nullptr;
  auto out =
      engine::Sprite::Create(sprite->texture, sprite->rect, sprite->pivot, pixelsPerUnit, sprite->name);
  out->border = sprite->border;
  return out;
}

std::shared_ptr<engine::Sprite> TrimmedToInk(const std::shared_ptr<engine::Sprite>& sprite,
                                             float pixelsPerUnit) {
  if (!sprite || !sprite->texture) return AtPixelsPerUnit(sprite, pixelsPerUnit);
  const int w = static_cast<int>(sprite->rect.width), h = static_cast<int>(sprite->rect.height);
  // Starts as an empty range; x1 stays -1 if no column has ink.
  int x0 = w, x1 = -1;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (sprite->GetPixel(x, y).a * 255.0f > InkAlpha) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        break;
      }
  // A picture without ink keeps its full width.
  if (x1 < 0) return AtPixelsPerUnit(sprite, pixelsPerUnit);
  x0 = std::max(0, x0 - Margin);
  x1 = std::min(w - 1, x1 + Margin);
  // Both ends are inclusive, hence + 1: ink in columns 60 to 139 becomes 54 to 145, 92 pixels
  // wide. The full height is kept, so letters stay aligned vertically.
  engine::Rect r{sprite->rect.x + x0, sprite->rect.y, static_cast<float>(x1 - x0 + 1), sprite->rect.height};
  return engine::Sprite::Create(sprite->texture, r, {0.5f, 0.5f}, pixelsPerUnit, sprite->name);
}

std::vector<std::shared_ptr<engine::Sprite>> LowerCaseLetters(engine::TemplateBuilder& t,
                                                              float pixelsPerUnit) {
  std::vector<std::shared_ptr<engine::Sprite>> letters;
  // File numbers start at 1, so "a" lands at index 0.
  for (int n = 1; n <= 26; ++n)
    letters.push_back(
        TrimmedToInk(t.Sprite("AllImages/Alphabets/Small_Letters_" + std::to_string(n)), pixelsPerUnit));
  return letters;
}

}  // namespace Zentaly::Games::Matching
