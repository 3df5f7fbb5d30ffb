#include "engine/assets/template.h"

#include <cmath>
#include <numbers>

#include "engine/render/sprite_renderer.h"
#include "games/patterns/bead_necklace/bead_necklace_pattern.h"
#include "games/patterns/common/bead_art.h"
#include "games/patterns/common/bead_template.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr int Beads = 5;
constexpr float BeadScale = 0.24f;
constexpr float ModelX = -3.45f;
constexpr float CopyX = 1.2f;
constexpr float NecklaceY = 0.9f;
constexpr float Radius = 2.2f;

// Beads on the lower arc of a necklace, each turned to follow the cord.
void AddArc(engine::TemplateNode& tray, const char* prefix, float x,
            const std::shared_ptr<engine::Sprite>& first) {
  for (int i = 0; i < Beads; ++i) {
    const float deg = 215.0f + 110.0f * i / (Beads - 1);
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    auto bead = tray.Child(prefix + std::to_string(i))
                    .At(x + Radius * std::cos(rad), NecklaceY + Radius * std::sin(rad))
                    .Rotate(deg + 90.0f)
                    .Scale(BeadScale);
    auto& r = bead.Add<engine::SpriteRenderer>();
    r.SetSortingOrder(10);
    r.sprite = first;
  }
}

// The trays sit at the world origin (the copy tray at its x only): the game moves beads
// between their local and world places as one.
void BuildBeadNecklacePattern(engine::TemplateBuilder& t) {
  auto root = t.Root("BeadNecklacePattern");
  auto table = t.Sprites(BeadTableAddresses());
  auto first = table.empty() ? nullptr : table.front();
  root.Child("Bg").Sprite("Common/Backgrounds/Sky", "Default", -20);

  auto display = root.Child("DisplayTray");
  AddArc(display, "Model_", ModelX, first);
  auto target = root.Child("TargetTray").At(CopyX, 0);
  target.BoxCollider({5.2f, 3.4f}, {0, NecklaceY - 1.3f});
  AddArc(target, "Slot_", 0, first);

  auto& game = root.Add<BeadNecklacePattern>();
  AddBeadOptionsAndHand(t, root, game, display, target);
}

}  // namespace

void RegisterBeadNecklacePatternTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/BeadNecklacePattern", {"GamePrefab"},
                                              BuildBeadNecklacePattern);
}

}  // namespace Zentaly::Games::Patterns
