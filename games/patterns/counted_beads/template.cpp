#include "engine/assets/template.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "games/patterns/common/bead_template.h"
#include "games/patterns/counted_beads/bead_pattern2.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr int Places = 4;  // bead places per column, the most a pattern counts
constexpr float BeadScale = 0.24f;
constexpr float PlaceScale = 1.0f;
constexpr float ColumnStep = 1.05f;
constexpr float PlaceStep = 1.05f;
constexpr float BottomY = -1.9f;
constexpr float ModelX = -5.4f;  // the model's first column; the copy mirrors it
constexpr float CopyX = 2.25f;
constexpr float BeadHalf = 1.5f;  // half a bead picture in picture units, before its scale

std::vector<std::string> CountedBeadAddresses() {
  static const char* const Shapes[] = {"circle", "hexagon", "sphere", "square"};
  static const char* const Colours[] = {"red", "blue", "green", "yellow"};
  std::vector<std::string> out;
  for (const char* colour : Colours)
    for (const char* shape : Shapes)
      out.push_back(std::string("AllImages/Beads/Beads_") + shape + "bead_1_" + colour + "_" + shape + "_#");
  return out;
}

// The empty place of a bead: the shape in a pale fill with a grey rim, one world unit a side,
// named by its shape word.
std::shared_ptr<engine::Sprite> PlaceSprite(const std::string& shape) {
  constexpr int Side = 96;
  constexpr float Rim = 0.07f;
  std::vector<uint8_t> rgba(Side * Side * 4, 0);
  for (int py = 0; py < Side; ++py)
    for (int px = 0; px < Side; ++px) {
      // Coordinates from -1 to 1; `d` is how far inside the shape the pixel is (< 0 outside).
      const float x = (px + 0.5f) / Side * 2 - 1, y = (py + 0.5f) / Side * 2 - 1;
      float d = 0;
      if (shape == "square") {
        d = 0.86f - std::max(std::abs(x), std::abs(y));
      } else if (shape == "hexagon") {
        const float ax = std::abs(x), ay = std::abs(y);
        d = 0.9f - std::max(ax, ax * 0.5f + ay * 0.866f);
      } else {
        d = 0.9f - std::sqrt(x * x + y * y);
      }
      if (d < 0) continue;
      uint8_t* p = &rgba[(py * Side + px) * 4];
      float shade = 0.93f;
      // The sphere's place is shaded as a ball, the circle's stays flat.
      if (shape == "sphere")
        shade = 0.97f - 0.22f * std::sqrt((x + 0.35f) * (x + 0.35f) + (y - 0.35f) * (y - 0.35f));
      const bool rim = d < Rim;
      const float v = rim ? 0.55f : shade;
      p[0] = p[1] = static_cast<uint8_t>(v * 255);
      p[2] = static_cast<uint8_t>(std::min(1.0f, v + 0.03f) * 255);
      p[3] = rim ? 255 : 200;
    }
  auto texture = engine::Texture::Create(Side, Side, std::move(rgba), "BeadPlace_" + shape);
  return engine::Sprite::Create(texture, {0, 0, Side, Side}, {0.5f, 0.5f}, Side, shape);
}

// Four columns of bead places under `tray` and their shape places under `bgTray`; the first
// child of a column is its bottom place, so a column of n beads stands from the bottom up.
void Columns(engine::TemplateNode& tray, engine::TemplateNode& bgTray, float firstX, const std::string& kind,
             bool withColliders) {
  for (int c = 0; c < BeadPattern2::Columns; ++c) {
    const float x = firstX + ColumnStep * c;
    auto column = tray.Child(kind + "Column_" + std::to_string(c));
    for (int k = 0; k < Places; ++k) {
      const float y = BottomY + PlaceStep * k;
      auto bead =
          column.Child(kind + "_" + std::to_string(c) + "_" + std::to_string(k)).At(x, y).Scale(BeadScale);
      bead.Add<engine::SpriteRenderer>().SetSortingOrder(10);
      if (withColliders) bead.BoxCollider({BeadHalf * 2, BeadHalf * 2});
      bgTray.Child(kind + "Place_" + std::to_string(c) + "_" + std::to_string(k))
          .At(x, y)
          .Scale(PlaceScale)
          .Add<engine::SpriteRenderer>()
          .SetSortingOrder(5);
    }
  }
}

// Every tray sits at the world origin: a bead's local place is its world place.
void BuildBeadPattern2(engine::TemplateBuilder& t) {
  auto root = t.Root("BeadPattern2");
  root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  const float middle = ColumnStep * (BeadPattern2::Columns - 1) / 2;
  const float panelY = BottomY + PlaceStep * (Places - 1) / 2;
  for (float x : {ModelX + middle, CopyX + middle})
    root.Child("Board").Sprite("UI/Panels/Panel", "Default", -10).At(x, panelY).Scale(0.72f, 0.95f);

  auto display = root.Child("DisplayTray");
  auto target = root.Child("TargetTray");
  auto displayBg = root.Child("DisplayBgTray");
  auto targetBg = root.Child("TargetBgTray");
  Columns(display, displayBg, ModelX, "Model", false);
  Columns(target, targetBg, CopyX, "Copy", true);

  auto& game = root.Add<BeadPattern2>();
  AddBeadOptionsAndHand(t, root, game, display, target);
  game.AllPatternImages = t.Sprites(CountedBeadAddresses());
  game.DisplayBgTray = displayBg.Handle();
  game.TargetBgTray = targetBg.Handle();
  for (const char* shape : {"circle", "hexagon", "sphere", "square"})
    game.AllShapes.push_back(PlaceSprite(shape));
}

}  // namespace

void RegisterBeadPattern2Templates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/BeadPattern2", {"GamePrefab"},
                                              BuildBeadPattern2);
}

}  // namespace Zentaly::Games::Patterns
