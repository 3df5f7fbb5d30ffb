/*
 * Turns a table of copy pictures into registered templates and adds the two boards behind them.
 * The table is parsed once into plain Region lists, and the builders of each picture work from
 * their own copies of that data. Picture and outline share one list and one placement, so their
 * shapes coincide, while the tray needs just the distinct numbers. Sorting orders tie the separate
 * templates together: boards lie at 2, regions and outlines alternate from 10 up, and swatches
 * start at 40.
 */
#include "games/patterns/common/copy_picture_templates.h"

#include <set>

#include "core/touch/drag_drop_handler.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/common/copy_picture_game.h"

namespace Zentaly::Games::Patterns {

namespace {

constexpr float ShapeSize = 3.6f;  // the ink of a shape drawing at scale 1
// Region k takes order 10 + 2k and its outline 11 + 2k, so region 1 at 12 covers the outline of
// region 0 at 11. Region 15 would reach 40, the order of the swatches.
constexpr int RegionOrder = 10;
constexpr float SwatchSize = 1.1f;
constexpr float SwatchStep = 1.35f;
// At the swatch scale of 1.1 / 3.6 this is about 0.52 units, so neighbours 1.35 apart do not share
// a touch area.
constexpr float SwatchRadius = 1.7f;  // in the swatch drawing's own units
constexpr int SwatchOrder = 40;
constexpr float LabelFont = 3.0f;
// A board a little larger than its picture, which stays inside the view and clear of the
// back button at 4:3 as well.
const engine::Vec3 CopyBoardAt{5, 1, 0};
constexpr float BoardScaleX = 0.86f, BoardScaleY = 1.17f;
constexpr int BoardOrder = 2;

std::string Shape(const std::string& kind, const std::string& shape) {
  return "AllImages/CopyPicture/copy-" + kind + "-" + shape;
}

// The number hidden under a region or swatch: child 0 of its child 0.
void AddNumber(engine::TemplateNode node, int number, int order) {
  auto& label = node.Child("Canvas").Child("Label").Add<engine::TextMesh>();
  label.text = std::to_string(number);
  label.fontSize = LabelFont;
  label.color = engine::Color::Black();
  label.SetSortingLayerName("Foreground");
  label.SetSortingOrder(order);
}

// The fields stand in the order of the table's columns, since Regions fills them by position.
struct Region {
  std::string shape;
  float x, y, w, h, rot;
  int number;
};

// Rows that are not arrays or have fewer than seven entries are skipped, and the rows after them
// move up an index. A longer row's extra entries are ignored, but an entry of the wrong type makes
// get throw.
std::vector<Region> Regions(const nlohmann::json& picture) {
  std::vector<Region> out;
  for (const auto& r : picture.value("regions", nlohmann::json::array())) {
    if (!r.is_array() || r.size() < 7) continue;
    out.push_back({r[0].get<std::string>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>(),
                   r[4].get<float>(), r[5].get<float>(), r[6].get<int>()});
  }
  return out;
}

// A region 1.8 wide and 3.6 high gets the scales 0.5 and 1.
engine::TemplateNode Place(engine::TemplateNode node, const Region& r) {
  return node.At(r.x, r.y).Rotate(r.rot).Scale(r.w / ShapeSize, r.h / ShapeSize);
}

void BuildPicture(engine::TemplateBuilder& t, const std::string& name, const std::vector<Region>& regions) {
  auto root = t.Root("Picture_" + name);
  for (size_t k = 0; k < regions.size(); ++k) {
    const int order = RegionOrder + 2 * static_cast<int>(k);
    auto region = Place(root.Child("Region_" + std::to_string(k)), regions[k]);
    region.Sprite(Shape("fill", regions[k].shape), "Foreground", order).PolygonCollider();
    region.Add<DragDropHandler>();
    AddNumber(region, regions[k].number, order);
  }
}

void BuildBorder(engine::TemplateBuilder& t, const std::string& name, const std::vector<Region>& regions) {
  auto root = t.Root("Border_" + name);
  for (size_t k = 0; k < regions.size(); ++k)
    Place(root.Child("Line_" + std::to_string(k)), regions[k])
        .Sprite(Shape("line", regions[k].shape), "Foreground", RegionOrder + 2 * static_cast<int>(k) + 1);
}

void BuildTray(engine::TemplateBuilder& t, const std::string& name, const std::set<int>& numbers) {
  auto root = t.Root("Tray_" + name);
  // Centres the row on the tray's origin: three swatches stand at -1.35, 0 and 1.35.
  const float first = -(static_cast<float>(numbers.size()) - 1) * SwatchStep / 2;
  int j = 0;
  for (int n : numbers) {
    auto swatch = root.Child("Swatch_" + std::to_string(n)).At(first + SwatchStep * j++, 0).Scale(SwatchSize / ShapeSize);
    swatch.Sprite("AllImages/CopyPicture/copy-swatch", "Foreground", SwatchOrder).CircleCollider(SwatchRadius);
    swatch.Object().GetComponent<engine::SpriteRenderer>()->color = CopyPictureGame::selectedColor_main(n);
    swatch.Add<DragDropHandler>();
    AddNumber(swatch, n, SwatchOrder + 1);
  }
}

}  // namespace

CopyFrames AddCopyFrames(engine::TemplateNode& root) {
  auto board = [&](const char* name, float x) {
    auto node = root.Child(name).At(x, CopyBoardAt.y).Scale(BoardScaleX, BoardScaleY);
    node.Sprite("AllImages/CopyPicture/copy-frame", "Foreground", BoardOrder);
    node.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
    return node.Handle();
  };
  // The model's board mirrors the copy's, at x = -5.
  return {board("frame", CopyBoardAt.x), board("frame_Colored", -CopyBoardAt.x)};
}

CopyPictureSet RegisterCopyPictures(const std::string& set, const char* table) {
  CopyPictureSet out;
  // With exceptions off, bad JSON gives a discarded value, which fails the array test and leaves
  // the set empty.
  auto pictures = nlohmann::json::parse(table, nullptr, false);
  if (!pictures.is_array()) {
    engine::log::Error("Copy the picture: the pictures of " + set + " do not parse");
    return out;
  }
  auto& registry = engine::TemplateRegistry::Global();
  const std::string base = "Games/Patterns/CopyPicture/" + set + "/";
  for (const auto& picture : pictures) {
    const std::string name = picture.value("name", std::string());
    const std::vector<Region> regions = Regions(picture);
    std::set<int> numbers;
    for (const auto& r : regions) numbers.insert(r.number);
    // The builders capture by value because name, regions and numbers end with this pass of the
    // loop.
    registry.Register(base + "Picture_" + name, {"CopyPictures"},
                      [name, regions](engine::TemplateBuilder& t) { BuildPicture(t, name, regions); });
    registry.Register(base + "Border_" + name, {"CopyPictures"},
                      [name, regions](engine::TemplateBuilder& t) { BuildBorder(t, name, regions); });
    registry.Register(base + "Tray_" + name, {"CopyPictures"},
                      [name, numbers](engine::TemplateBuilder& t) { BuildTray(t, name, numbers); });
    out.pictures.push_back({base + "Picture_" + name});
    out.borders.push_back({base + "Border_" + name});
    out.trays.push_back({base + "Tray_" + name});
  }
  return out;
}

}  // namespace Zentaly::Games::Patterns
