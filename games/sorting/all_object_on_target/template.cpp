/*
 * Builds the four templates of the game, which share one layout and differ in scenery and prompt.
 * RegisterAllObjectOnTargetTemplates gives the registry one builder for each row of Places(), and
 * that builder calls BuildAllObjectOnTarget with its row. The build lays down the background and
 * scenery, then the tray with its slots, the options, the prompt and the hand, and at last adds
 * the game component and hands it the nodes made before. Slots, options and hand start inactive,
 * so the game decides when they appear.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/all_object_on_target/all_object_on_target.h"
#include "games/sorting/common/tray_layout.h"
#include "games/sorting/sorting.h"

namespace Zentaly::Games::Sorting {

namespace {

// A band across the lower screen is the area the pictures go to; the five options wait in
// a row above it under the prompt. Everything fits a 4:3 view.
constexpr float AreaY = -2.5f;
// Centred on AreaY, this spans x from -6.5 to 6.5 and y from -4.4 to -0.6. The drawn band and the
// tray's collider both use it, so what looks like the area is also where a drop counts.
constexpr engine::Vec2 AreaSize{13.0f, 3.8f};
constexpr float SlotScale = 0.42f;
// World x for the game, which equals the slots' local x only because the tray stands at x 0.
const std::vector<float> kTwoX = {-2.6f, 2.6f};
const std::vector<float> kThreeX = {-4.2f, 0.0f, 4.2f};
// Local to the tray: at AreaY -2.5 the raised slot comes to y -1.8.
constexpr float RaisedSlotY = 0.7f;  // the middle one of three floats a little higher
constexpr float OptionRowY = 1.9f;
// One x for each of the five options built below; the loop there must not run past this list.
const float OptionXs[] = {-5.2f, -2.6f, 0.0f, 2.6f, 5.2f};
constexpr float AreaOptionScale = 0.35f;
const engine::Vec3 PromptAt{0, 3.9f, 0};

// A new value needs its own case in AddScenery, whose switch has no default.
enum class Scene { Road, Jungle, Water, Sky };

struct Place {
  const char* templateId;
  Scene scene;
  const char* prompt;  // what the template shows; the game may set its own
};

// The list is static and const, so its rows stay where they are. The registered builders keep
// references to them and rely on that.
const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"Games/Sorting/AllObjectOnTarget_Road", Scene::Road, ""},
      {"Games/Sorting/AllObjectOnTarget_Jungle", Scene::Jungle, "Drag all Jungle animals"},
      {"Games/Sorting/AllObjectOnTarget_Water", Scene::Water, ""},
      {"Games/Sorting/AllObjectOnTarget_Sky", Scene::Sky, ""},
  };
  return places;
}

// Adds a tinted panel of the given size. Sliced drawing stretches the middle of the panel and
// keeps its corners in shape, which a plain scale would distort.
engine::TemplateNode Band(engine::TemplateNode& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                          engine::Color tint, int order) {
  auto band = parent.Child(name).At(at).Sprite("UI/Panels/Panel", "Default", order);
  auto* r = band.Object().GetComponent<engine::SpriteRenderer>();
  r->drawMode = engine::SpriteDrawMode::Sliced;
  r->size = size;
  r->color = tint;
  return band;
}

// What the area looks like: a road with its dashes, water with waves, sky with clouds, or
// a clearing among jungle trees.
void AddScenery(engine::TemplateNode& root, Scene scene) {
  // The scenery has a node of its own, apart from the tray, so that the tray's children are just
  // the slots and can be taken by index.
  auto scenery = root.Child("Scenery").At(0, 0, 0);
  const engine::Vec3 centre{0, AreaY, 0};
  switch (scene) {
    case Scene::Road:
      Band(scenery, "Road", centre, AreaSize, {0.45f, 0.47f, 0.5f, 1}, -10);
      // The dashes stand at x -5.2, -2.6, 0, 2.6 and 5.2. The outer ones end at 5.8, inside the
      // band's edge at 6.5.
      for (int i = 0; i < 5; ++i)
        Band(scenery, "Dash_" + std::to_string(i), {(static_cast<float>(i) - 2) * 2.6f, AreaY - 1.3f, 0},
             {1.2f, 0.25f}, engine::Color::White(), -9);
      break;
    case Scene::Water:
      Band(scenery, "Water", centre, AreaSize, {0.35f, 0.62f, 0.88f, 1}, -10);
      for (int i = 0; i < 4; ++i)
        scenery.Child("Wave_" + std::to_string(i))
            .At((static_cast<float>(i) - 1.5f) * 3.2f, AreaY - 1.35f)
            .Scale(0.22f)
            .Sprite("AllImages/Scenery/scenery-wave", "Default", -9);
      break;
    case Scene::Sky:
      Band(scenery, "Sky", centre, AreaSize, {0.78f, 0.9f, 1.0f, 1}, -10);
      // The outer clouds hang at y -1.5 and the middle one at -3.7, below the middle slot when
      // that floats up. The pictures are numbered from 1, hence i + 1.
      for (int i = 0; i < 3; ++i)
        scenery.Child("Cloud_" + std::to_string(i))
            .At((static_cast<float>(i) - 1) * 4.2f, AreaY + (i == 1 ? -1.2f : 1.0f))
            .Scale(0.4f)
            .Sprite("Common/Clouds/Cloud_" + std::to_string(i + 1), "Default", -9);
      break;
    case Scene::Jungle:
      Band(scenery, "Clearing", centre, AreaSize, {0.55f, 0.78f, 0.45f, 1}, -10);
      // Trees at x -5.25, -1.75, 1.75 and 5.25, palms at even i and the other tree at odd i.
      for (int i = 0; i < 4; ++i)
        scenery.Child("Tree_" + std::to_string(i))
            .At((static_cast<float>(i) - 1.5f) * 3.5f, AreaY + 1.2f)
            .Scale(0.3f)
            .Sprite(i % 2 == 0 ? "AllImages/Scenery/scenery-palm" : "AllImages/Scenery/scenery-tree", "Default", -9);
      break;
  }
}

void BuildAllObjectOnTarget(engine::TemplateBuilder& t, const Place& place) {
  std::string id = place.templateId;
  // The root is named after the last part of the id, such as AllObjectOnTarget_Road. An id without
  // a slash would be used whole, since npos + 1 is 0.
  auto root = t.Root(id.substr(id.rfind('/') + 1));
  auto bg = root.Child("Bg").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  AddScenery(root, place.scene);
  auto area = root.Child("TargetTray").At(0, AreaY).BoxCollider(AreaSize);
  // The slots start where a level of three has them. Their order 10 lies above the scenery and
  // below the options at 25, so a dragged picture passes in front of filled slots.
  for (int i = 0; i < 3; ++i)
    area.Child("Slot_" + std::to_string(i))
        .At(kThreeX[static_cast<size_t>(i)], 0)
        .Scale(SlotScale)
        .Sprite("UI/Frames/Slot", "Default", 10)
        .Active(false);
  auto options = root.Child("OptionTray").At(0, 0, 0);
  for (int i = 0; i < 5; ++i)
    options.Child("Option_" + std::to_string(i))
        .At(OptionXs[i], OptionRowY)
        .Scale(AreaOptionScale)
        .Sprite("UI/Frames/Slot", "Default", 25)
        .BoxCollider({PictureSize, PictureSize})
        .Active(false);
  auto label = root.Child("Prompt").At(PromptAt);
  auto& text = label.Add<engine::TextMesh>();
  text.text = place.prompt;
  text.fontSize = 5.0f;
  text.color = engine::Color::Black();
  text.SetSortingOrder(10);
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  auto& game = root.Add<AllObjectOnTarget>();
  game.TargetTray = area.Handle();
  game.OptionTray = options.Handle();
  game.TutorialHand = hand.Handle();
  game.starAnim = {"Core/StarEffect"};
  game.DefaultOptionSprite = t.Sprite("UI/Frames/Slot");
  game.Bg = bg.Handle();
  // The order is the one AllBg declares: sky, road, water. Sky and water share a picture here.
  game.AllBg = t.Sprites({"Common/Backgrounds/Sky", "Common/Backgrounds/Meadow", "Common/Backgrounds/Sky"});
  game.textField = engine::Handle<engine::TextMesh>(&text);
  game.TwoObjectPosX = kTwoX;
  game.ThreeObjectPosX = kThreeX;
  // Replaces the component's default of 2.75, which would lift the slot out of this band.
  game.raisedSlotY = RaisedSlotY;
}

}  // namespace

void RegisterAllObjectOnTargetTemplates() {
  for (const auto& place : Places())
    engine::TemplateRegistry::Global().Register(
        place.templateId, {"GamePrefab"}, [&place](engine::TemplateBuilder& t) { BuildAllObjectOnTarget(t, place); });
}

}  // namespace Zentaly::Games::Sorting
