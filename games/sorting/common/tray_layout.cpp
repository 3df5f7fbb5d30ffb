/*
 * Builds the fixed stage of a tray game into a template: a row of four option objects, and boxes
 * that each hold a sample slot and two drop slots. AddOptionTray and AddTrayBox both return the
 * node they made, so a caller can go on adding to it. Positions inside a box are relative to the
 * box, not to the stage.
 */
#include "games/sorting/common/tray_layout.h"

#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Sorting {

namespace {
constexpr float OptionRowY = 2.4f;
const float OptionXs[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float SampleY = 1.0f;
constexpr float DropY = -0.9f;
}  // namespace

engine::TemplateNode AddOptionTray(engine::TemplateNode& parent) {
  auto options = parent.Child("OptionTray").At(0, 0, 0);
  for (int i = 0; i < 4; ++i)
    options.Child("Option_" + std::to_string(i))
        .At(OptionXs[i], OptionRowY)
        .Scale(OptionScale)
        .Sprite("UI/Frames/Slot", "Default", 25)
        .BoxCollider({PictureSize, PictureSize});
  return options;
}

engine::TemplateNode AddTrayBox(engine::TemplateNode& tray, const std::string& name,
                                const BoxLayout& layout) {
  const engine::Vec2 size{layout.width, BoxHeight};
  auto box = tray.Child(name).At(layout.x, BoxY).Sprite("UI/Panels/Panel", "Default", 5);
  auto* panel = box.Object().GetComponent<engine::SpriteRenderer>();
  panel->drawMode = engine::SpriteDrawMode::Sliced;
  panel->size = size;
  // Drops are caught either by the box or by its two slots, not by both.
  if (!layout.slotsTakeDrops) box.BoxCollider(size);
  box.Child("DisplayImage").At(0, SampleY).Scale(SampleScale).Sprite("UI/Frames/Slot", "Default", 10);
  // Turns the slot order so that Slot_1 faces the middle of the stage: a box at x = -3 gets
  // outward = -1, which puts Slot_1 at +dropX and Slot_2 at -dropX. A box at x = 0 counts as a
  // right one.
  float outward = layout.x < 0 ? -1.0f : 1.0f;
  for (int i = 1; i <= 2; ++i) {
    auto slot = box.Child("Slot_" + std::to_string(i))
                    .At((i == 1 ? -outward : outward) * layout.dropX, DropY)
                    .Scale(OptionScale)
                    .Sprite("UI/Frames/Slot", "Default", 10);
    // A slot takes a picture dropped anywhere on its half of the box.
    if (layout.slotsTakeDrops) slot.BoxCollider({layout.width / 2 / OptionScale, 6.0f});
  }
  return box;
}

}  // namespace Zentaly::Games::Sorting
