#include "engine/assets/template.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "games/patterns/bead_pattern/bead_pattern.h"
#include "games/patterns/common/bead_art.h"
#include "games/patterns/common/bead_template.h"
#include "games/patterns/patterns.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr int Beads = 5;
constexpr float BeadScale = 0.24f;
constexpr float ModelX = -3.45f;
constexpr float CopyX = 0.6f;
constexpr float OutlinedCopyX = 3.45f;  // where the game puts the copy in its outline type
constexpr float TopBeadY = 2.4f;
constexpr float BeadStep = 1.0f;

// The stand of one game type: a bar with the model's string and the copy's string at `copyX`.
std::shared_ptr<engine::Sprite> StandSprite(float copyX) {
  constexpr float PixelsPerUnit = 20, Left = -5, Top = 3.8f;
  constexpr int W = 200, H = 130;
  std::vector<uint8_t> rgba(W * H * 4, 0);
  auto fill = [&](float x0, float x1, float y0, float y1) {
    for (int py = static_cast<int>((Top - y1) * PixelsPerUnit); py < (Top - y0) * PixelsPerUnit && py < H;
         ++py)
      for (int px = static_cast<int>((x0 - Left) * PixelsPerUnit); px < (x1 - Left) * PixelsPerUnit && px < W;
           ++px) {
        uint8_t* p = &rgba[(py * W + px) * 4];
        p[0] = 0x8B, p[1] = 0x5E, p[2] = 0x3C, p[3] = 255;
      }
  };
  fill(ModelX - 1.0f, copyX + 1.0f, 3.2f, 3.5f);
  for (float x : {ModelX, copyX}) fill(x - 0.05f, x + 0.05f, TopBeadY - BeadStep * Beads, 3.2f);
  auto texture = engine::Texture::Create(W, H, std::move(rgba), "BeadStand");
  return engine::Sprite::Create(texture, {0, 0, W, H},
                                {-Left / (W / PixelsPerUnit), 1 - Top / (H / PixelsPerUnit)}, PixelsPerUnit,
                                "BeadStand");
}

// The trays sit at the world origin (the copy tray at its x only): the game moves beads
// between their local and world places as one.
void BuildBeadPattern(engine::TemplateBuilder& t) {
  auto root = t.Root("BeadPattern");
  auto table = t.Sprites(BeadTableAddresses());
  // The strings hold a bead from the start, so that their first slide knows a bead's height.
  auto first = table.empty() ? nullptr : table.front();
  auto bg = root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto whitePanel =
      root.Child("WhitePanel").Sprite("UI/Panels/Panel", "Default", -12).At(ModelX, 0.4f).Scale(0.3f, 1.15f);
  auto stand = root.Child("Stand");
  stand.Add<engine::SpriteRenderer>().SetSortingOrder(5);

  auto display = root.Child("DisplayTray");
  auto target = root.Child("TargetTray").At(CopyX, 0);
  target.BoxCollider({1.8f, 5.8f}, {0, 0.4f});
  for (int i = 0; i < Beads; ++i) {
    const float y = TopBeadY - BeadStep * i;
    auto model = display.Child("Model_" + std::to_string(i)).At(ModelX, y).Scale(BeadScale);
    model.Add<engine::SpriteRenderer>().SetSortingOrder(10);
    model.Object().GetComponent<engine::SpriteRenderer>()->sprite = first;
    auto slot = target.Child("Slot_" + std::to_string(i)).At(0, y).Scale(BeadScale);
    slot.Add<engine::SpriteRenderer>().SetSortingOrder(10);
    slot.Object().GetComponent<engine::SpriteRenderer>()->sprite = first;
  }
  auto reference = target.Child("ReferenceObject").At(0, TopBeadY + 1.1f);

  auto& game = root.Add<BeadPattern>();
  game.Panel = AddBeadOptionsAndHand(t, root, game, display, target);
  game.ReferenceObject = reference.Handle();
  game.Bg = bg.Handle();
  game.Stand = stand.Handle();
  game.WhitePanel = whitePanel.Handle();
  for (const auto& filled : game.AllPatternImages)
    game.AllOutlinePatternImages.push_back(OutlineTwin(filled));
  game.AllBG = t.Sprites({"Common/Backgrounds/Meadow", "Common/Backgrounds/Sky"});
  game.AllPanel = t.Sprites({"UI/Panels/Panel", "UI/Panels/Panel"});
  game.AllStand = {StandSprite(CopyX), StandSprite(OutlinedCopyX)};
}

}  // namespace

void RegisterBeadPatternTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Patterns/BeadPattern", {"GamePrefab"}, BuildBeadPattern);
}

}  // namespace Zentaly::Games::Patterns
