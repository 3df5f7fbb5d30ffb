#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/questions/identify_parts/identify_the_parts.h"
#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

namespace {

constexpr const char* Folder = "AllImages/IdentifyParts/";
// A drawing's 100 x 100 box fills 15/16 of its 3.84-unit picture.
constexpr float Unit = 3.84f * 15.0f / 16.0f / 100.0f;
constexpr float PictureScale = 1.9f;
const engine::Vec3 PicturePos{0, -0.8f, 0};
const engine::Vec3 QuestionPos{0, 4.1f, 0};
constexpr float QuestionFont = 5.0f;

// A box of a drawing, in its own units: left, top, right, bottom (y grows downwards).
struct Box {
  float x0, y0, x1, y1;
};
// A tappable part: its word and where it is drawn; the first box places the part.
struct Part {
  const char* name;
  std::vector<Box> boxes;
};
struct Picture {
  const char* drawing;
  std::vector<Part> parts;  // in asking order; where boxes overlap, the later part is on top
};

engine::Vec2 Centre(const Box& b) { return {((b.x0 + b.x1) / 2 - 50) * Unit, (50 - (b.y0 + b.y1) / 2) * Unit}; }
engine::Vec2 Size(const Box& b) { return {(b.x1 - b.x0) * Unit, (b.y1 - b.y0) * Unit}; }

// Things, animals and a vehicle: their skipped parts come first, so their boxes are gone
// before any part under them is asked.
const std::vector<Picture>& Things() {
  static const std::vector<Picture> pictures = {
      {"itp-face",
       {{"Face", {{22, 27, 78, 83}}},
        {"Hair", {{20, 17, 80, 40}}},
        {"Eyes", {{33, 46, 67, 59}}},
        {"Nose", {{44, 60, 56, 68}}},
        {"Mouth", {{37, 70, 63, 81}}}}},
      {"itp-car",
       {{"Wheels", {{16, 66, 40, 90}, {60, 66, 84, 90}}},
        {"Headlight", {{83, 52, 93, 63}}},
        {"Roof", {{36, 24, 66, 33}}},
        {"Window", {{34, 35, 74, 49}}},
        {"Door", {{40, 51, 60, 70}}}}},
      {"itp-bird",
       {{"Wings", {{26, 42, 56, 64}}},
        {"Beak", {{81, 34, 96, 48}}},
        {"Eye", {{67, 30, 80, 43}}},
        {"Tail", {{2, 36, 22, 66}}},
        {"Legs", {{34, 73, 62, 94}}}}},
      {"itp-cat",
       {{"Paws", {{34, 84, 66, 97}}},
        {"Ears", {{31, 3, 47, 22}, {53, 3, 69, 22}}},
        {"Eyes", {{38, 25, 62, 35}}},
        {"Whiskers", {{22, 37, 78, 47}}},
        {"Tail", {{70, 52, 95, 86}}}}},
      {"itp-bicycle",
       {{"Wheels", {{6, 49, 44, 87}, {56, 49, 94, 87}}},
        {"Pedals", {{38, 60, 54, 78}}},
        {"Handle", {{56, 30, 78, 40}}},
        {"Seat", {{26, 31, 48, 42}}},
        {"Bell", {{58, 20, 70, 30}}},
        {"Basket", {{70, 38, 96, 56}}}}},
  };
  return pictures;
}

// Places outdoors and in the garden.
const std::vector<Picture>& Places() {
  static const std::vector<Picture> pictures = {
      {"itp2-house",
       {{"Stairs", {{37, 85, 63, 95}}},
        {"Roof", {{13, 27, 87, 47}}},
        {"Chimney", {{62, 10, 76, 26}}},
        {"Window", {{24, 54, 39, 69}}},
        {"Door", {{42, 59, 58, 85}}}}},
      {"itp2-playground",
       {{"Stairs", {{6, 34, 22, 86}}},
        {"Sand Castle", {{54, 72, 70, 89}}},
        {"Slide", {{22, 32, 54, 82}}},
        {"Swing", {{58, 20, 96, 80}}},
        {"Sand Pit", {{26, 81, 76, 99}}}}},
      {"itp2-flower",
       {{"Petals", {{30, 8, 70, 44}}},
        {"Stem", {{46, 44, 54, 72}}},
        {"Leaves", {{32, 48, 46, 64}, {54, 42, 68, 58}}},
        {"Pot", {{34, 72, 66, 97}}}}},
      {"itp2-tree",
       {{"Leaves", {{18, 4, 82, 62}}},
        {"Trunk", {{42, 62, 58, 90}}},
        {"Apple", {{57, 28, 71, 42}}},
        {"Grass", {{0, 90, 100, 100}}}}},
  };
  return pictures;
}

// A picture object with its drawing, at the unit scale it grows to (its holder sizes it); each part a child at its first box with a box per
// region. The parts draw nothing: the drawing shows them.
engine::Handle<engine::Object> BuildPicture(engine::TemplateNode& holder, const Picture& p) {
  auto node = holder.Child(p.drawing).Active(false);
  node.Sprite(std::string(Folder) + p.drawing, "Default", 0);
  for (const Part& part : p.parts) {
    const engine::Vec2 at = Centre(part.boxes.front());
    auto child = node.Child(part.name).At(at.x, at.y);
    for (const Box& b : part.boxes) {
      const engine::Vec2 c = Centre(b);
      child.BoxCollider(Size(b), {c.x - at.x, c.y - at.y});
    }
  }
  return node.Handle();
}

engine::TextMesh& Label(engine::TemplateNode node) {
  auto& text = node.Add<engine::TextMesh>();
  text.fontSize = QuestionFont;
  text.color = engine::Color::Black();
  text.SetSortingLayerName("Foreground");
  text.SetSortingOrder(10);
  return text;
}

void BuildThings(engine::TemplateBuilder& t) {
  auto root = t.Root("IdentifyTheParts");
  auto holder = root.Child("Sets").At(PicturePos).Scale(PictureScale);
  std::vector<engine::Handle<engine::Object>> sets;
  for (const Picture& p : Things()) sets.push_back(BuildPicture(holder, p));
  // The label drops from above the view to its place.
  auto label = root.Child("QuestionPlace").At(QuestionPos).Child("Question").At(0, IdentifyThePartsGame::QuestionOutY);
  auto& text = Label(label);

  auto& game = root.Add<IdentifyThePartsHandler>();
  game.sets = sets;
  game.question = engine::Handle<engine::TextMesh>(&text);
  game.bgColor = {0.99f, 0.93f, 0.80f, 1};
}

void BuildPlaces(engine::TemplateBuilder& t) {
  auto root = t.Root("IdentifyTheParts2");
  root.Child("BG").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto holder = root.Child("Sets").At(PicturePos).Scale(PictureScale);
  std::vector<engine::Handle<engine::Object>> sets;
  for (const Picture& p : Places()) sets.push_back(BuildPicture(holder, p));
  auto panel = root.Child("QuestionPlace").At(QuestionPos).Child("QuestionPanel").At(0, IdentifyThePartsGame::QuestionOutY);
  panel.Child("Panel").Scale(1.1f, 0.3f).Sprite("UI/Panels/Panel", "Foreground", 5);
  auto& text = Label(panel.Child("Question"));

  auto& game = root.Add<IdentifyTheParts2Handler>();
  game.sets = sets;
  game.question = engine::Handle<engine::TextMesh>(&text);
  game.questionPanelRect = panel.Handle();
}

}  // namespace

void RegisterIdentifyThePartsTemplates() {
  engine::TemplateRegistry::Global().Register("Games/Questions/IdentifyTheParts_Pictures", {"GamePrefab"}, BuildThings);
  engine::TemplateRegistry::Global().Register("Games/Questions/IdentifyTheParts_Places", {"GamePrefab"}, BuildPlaces);
}

}  // namespace Zentaly::Games::Questions
