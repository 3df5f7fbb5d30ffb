/*
 * Builds the engine templates of the colouring games from the picture table and hands out prefabs
 * that name them. Registration runs over the four modes and gives every picture index three
 * templates: the picture, its swatch tray and its border. The list functions walk the same table
 * and rebuild the same ids, so a prefab carries only an id and resolves to a template once
 * RegisterColouringPictureTemplates has run. The index i ties the three together, and it also
 * picks the palette that sets the tray's length.
 */
#include "games/counting/common/colour_by_number_templates.h"

#include <cmath>

#include "core/touch/drag_drop_handler.h"
#include "engine/assets/template.h"
#include "engine/render/text_mesh.h"
#include "games/counting/color_by_number/colouring_pictures.h"
#include "games/counting/common/colour_by_number_game.h"
#include "games/counting/common/counting_templates.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* Modes[] = {"Number", "Animals", "Vehicles", "Birds"};
constexpr float PictureSize = 3.84f;  // a catalogue picture at scale 1
constexpr int RegionFont = 5;
constexpr float SwatchSize = 1.0f;
constexpr float SwatchX = 0.9f;
constexpr float SwatchStep = 1.2f;
const engine::Vec2 BorderSize{6.9f, 7.5f};

std::string Shape(const std::string& shape) {
  return "AllImages/ColorByNumber/colour-region-" + std::string(shape);
}
// Registration and List both take their ids from here, so the two cannot drift apart. Id("Tray",
// "Birds", 1) gives "Games/Counting/ColouringPictures/Tray_Birds_1".
std::string Id(const char* kind, const std::string& mode, int i) {
  return std::string("Games/Counting/ColouringPictures/") + kind + "_" + mode + "_" + std::to_string(i);
}

// Where a region's label sits in the region's own frame: the label's place in the picture
// (or the region's middle) undone by the region's turn and stretch.
engine::Vec3 LabelAt(const nlohmann::json& r, float x, float y, float sx, float sy, float rot) {
  // The label's place is optional in a region's row, as fields 7 and 8 after the seven that
  // BuildPicture reads. A shorter row puts the label at the region's own origin.
  if (r.size() < 9) return {0, 0, 0};
  float dx = r[7].get<float>() - x, dy = r[8].get<float>() - y;
  // The negative angle turns the offset back into the region's frame, and the stretch is divided
  // out last. A region at (1, 0) turned by 90 with its label at (1, 1) has the offset (0, 1),
  // which becomes (1 / sx, 0).
  float a = -rot * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  return {(c * dx - s * dy) / sx, (s * dx + c * dy) / sy, 0};
}

void BuildPicture(engine::TemplateBuilder& t, const nlohmann::json& picture) {
  auto root = t.Root("Picture_" + picture.value("name", std::string()));
  int k = 0;
  for (const auto& r : picture["regions"]) {
    std::string shape = r[0];
    float x = r[1], y = r[2], w = r[3], h = r[4], rot = r[5];
    int n = r[6];
    // The table gives sizes in world units and the sprite is PictureSize wide, so a width of 1.92
    // becomes a scale of 0.5.
    float sx = w / PictureSize, sy = h / PictureSize;
    auto region = root.Child("Region_" + std::to_string(k)).At(x, y).Rotate(rot).Scale(sx, sy);
    // Later rows of the table draw over earlier ones. The labels at 200 stay above all regions as
    // long as k stays below 190.
    region.Sprite(Shape(shape), "Foreground", 10 + k).PolygonCollider();
    region.Add<DragDropHandler>();
    // The label stays upright and unstretched: a quarter turn swaps the axes it undoes.
    bool quarter = static_cast<int>(rot) % 180 != 0;
    auto canvas = region.Child("Canvas").At(LabelAt(r, x, y, sx, sy, rot)).Rotate(-rot);
    canvas.Scale(quarter ? 1 / sy : 1 / sx, quarter ? 1 / sx : 1 / sy);
    AddLabel(canvas.Child("Label"), std::to_string(n), RegionFont, engine::Color::Black(), 200);
    ++k;
  }
}

void BuildTray(engine::TemplateBuilder& t, int count) {
  auto root = t.Root("Tray");
  // The swatches are centred on the root from top to bottom: with three of them y is 1.2, 0 and
  // -1.2. The collider's radius is given in the sprite's own size, before this scale shrinks it.
  float s = SwatchSize / PictureSize;
  for (int j = 0; j < count; ++j) {
    auto swatch =
        root.Child("Swatch_" + std::to_string(j)).At(SwatchX, ((count - 1) * 0.5f - j) * SwatchStep).Scale(s);
    swatch.Sprite(Shape("circle"), "Foreground", 30).CircleCollider(PictureSize / 2);
    swatch.Add<DragDropHandler>();
    // The canvas undoes the swatch's scale, otherwise the number would shrink with the circle.
    AddLabel(swatch.Child("Canvas").Scale(1 / s).Child("Label"), std::to_string(j + 1), RegionFont,
             engine::Color::Black(), 31);
  }
}

void BuildBorder(engine::TemplateBuilder& t) {
  // The frame's own scale sits below the root: the game scales the root in the word modes.
  auto root = t.Root("Border");
  root.Child("Frame")
      .Scale(BorderSize.x / PictureSize, BorderSize.y / PictureSize)
      .Sprite("UI/Frames/Frame", "Foreground", 150);
}

}  // namespace

// A game type outside 0 to 3 falls back to "Number", so the array is never read out of range.
const char* ColouringMode(int gameType) { return Modes[gameType >= 0 && gameType < 4 ? gameType : 0]; }

void RegisterColouringPictureTemplates() {
  auto& registry = engine::TemplateRegistry::Global();
  const auto& table = ColouringPictures();
  for (int type = 0; type < 4; ++type) {
    const std::string mode = Modes[type];
    const auto& palettes = ColourByNumberGame::Palettes(type);
    // A mode missing from the table registers nothing, and List returns an empty list for it by
    // the same test.
    if (!table.is_object() || !table.contains(mode)) continue;
    const auto& pictures = table[mode];
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
      nlohmann::json picture = pictures[i];
      // The count follows from the palette string's length: 20 characters give 21 / 7 = 3
      // swatches, an empty string gives 0. A picture beyond the last palette still gets a tray,
      // without swatches, so the three lists keep equal lengths.
      int swatches = i < static_cast<int>(palettes.size()) ? static_cast<int>(palettes[i].size() + 1) / 7 : 0;
      // The lambda holds its own copy of the picture, so building the template later does not
      // depend on this loop's variables.
      registry.Register(Id("Picture", mode, i), {"ColouringPictures"},
                        [picture](engine::TemplateBuilder& t) { BuildPicture(t, picture); });
      registry.Register(Id("Tray", mode, i), {"ColouringPictures"},
                        [swatches](engine::TemplateBuilder& t) { BuildTray(t, swatches); });
      registry.Register(Id("Border", mode, i), {"ColouringPictures"}, BuildBorder);
    }
  }
}

namespace {
std::vector<Prefab> List(const char* kind, const std::string& mode) {
  std::vector<Prefab> out;
  const auto& table = ColouringPictures();
  if (!table.is_object() || !table.contains(mode)) return out;
  for (int i = 0; i < static_cast<int>(table[mode].size()); ++i) out.push_back({Id(kind, mode, i)});
  return out;
}
}  // namespace

std::vector<Prefab> ColouringPictures(const std::string& mode) { return List("Picture", mode); }
std::vector<Prefab> ColouringTrays(const std::string& mode) { return List("Tray", mode); }
std::vector<Prefab> ColouringBorders(const std::string& mode) { return List("Border", mode); }

}  // namespace Zentaly::Games::Counting
