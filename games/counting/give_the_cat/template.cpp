/*
 * Builds the object tree for the template id "Games/Counting/C40" and hands its builder to the
 * global registry. BuildC40 first creates the pictures, the drop boxes and the question label,
 * then adds the C40 component to the root and fills its fields with handles to the nodes just
 * made. That order matters, as the handles can only be taken from nodes that exist. The cat's
 * animations come from JSON text in this code, parsed on first use and shared afterwards.
 * RegisterGiveTheCatTemplate has to run before the template is looked up by its id.
 */
#include "engine/assets/template.h"

#include <memory>

#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/give_the_cat/c40.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/C40";
// A 3.84-unit picture drawn at half its design scale: the row of four stays inside a 4:3
// view.
constexpr float PictureScale = 0.5f;
// The cat on the left of the middle, its basket on the right, both above the row.
const engine::Vec3 CatPos{-2.6f, 0.5f, 0};
constexpr float CatScale = 0.7f;
const engine::Vec3 BasketPos{2.6f, 0.1f, 0};
constexpr float BasketScale = 0.9f;
// The two places in the basket, where the given pictures show.
const engine::Vec3 PlacePos[] = {{-0.75f, 0.7f, 0}, {0.75f, 0.7f, 0}};
constexpr float PlaceScale = 0.4f;
// The question's panel at the top, right of the back button at 4:3; the question fits inside.
const engine::Vec3 HeaderPos{0.8f, 4.1f, 0};
const engine::Vec2 HeaderScale{1.625f, 0.24f};
constexpr float QuestionWidth = 9.8f;
const engine::Vec2 PanelScale{2.4f, 0.6f};

// The four reactions start and end on the rest pose (position 0, scale 1, rotation 0), so the
// return to Idle makes no jump. Keep that when changing keys. Transitions from "*" let a trigger
// cut into whatever state is playing, and each trigger has the name of the state it leads to.
const char* const kCat = R"json({
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 2.0, "loop": true,
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [1.0, [1.02, 0.98, 1]], [2.0, [1, 1, 1]]] } ] },
    { "name": "Right1", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.3, [0, 0.4, 0]], [0.6, [0, 0, 0]]] } ] },
    { "name": "Right2", "length": 0.8, "next": "Idle",
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.4, [1.15, 1.15, 1]], [0.8, [1, 1, 1]]] } ] },
    { "name": "Right3", "length": 0.8, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.2, [0, 0, 10]], [0.4, [0, 0, 0]], [0.6, [0, 0, -10]],
                             [0.8, [0, 0, 0]]] } ] },
    { "name": "Wrong1", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.15, [-0.2, 0, 0]], [0.3, [0.2, 0, 0]], [0.45, [-0.1, 0, 0]],
                             [0.6, [0, 0, 0]]] } ] }
  ],
  "transitions": [
    { "from": "*", "to": "Idle", "trigger": "Idle" },
    { "from": "*", "to": "Right1", "trigger": "Right1" },
    { "from": "*", "to": "Right2", "trigger": "Right2" },
    { "from": "*", "to": "Right3", "trigger": "Right3" },
    { "from": "*", "to": "Wrong1", "trigger": "Wrong1" }
  ]
})json";

// The static is set on the first call, and later calls return the same pointer. A controller that
// fails to load is logged once and its result kept, not tried again. Text that is not valid JSON
// throws in parse before that check.
std::shared_ptr<const engine::AnimatorController> CatController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto loaded = engine::AnimatorController::FromJson(nlohmann::json::parse(kCat));
    if (!loaded) engine::log::Error("Cat animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

void BuildC40(engine::TemplateBuilder& t) {
  auto root = t.Root("C40");
  // Drawing order within the scene rises from here: background -20, bottom panel -10, header panel
  // -5, basket 4, cat 5, question 20. A new picture needs a number that fits between these.
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto panel =
      root.Child("BottomPanel").Scale(PanelScale.x, PanelScale.y).Sprite("UI/Panels/Panel", "Default", -10);
  auto header = root.Child("HeaderPanel")
                    .At(HeaderPos)
                    .Scale(HeaderScale.x, HeaderScale.y)
                    .Sprite("UI/Panels/Panel", "Default", -5);
  auto canvas = root.Child("Canvas");
  // The label shares HeaderPos with the panel but is not its child: the panel's uneven scale,
  // 1.625 by 0.24, would squash the text.
  auto ques = canvas.Child("Ques").At(HeaderPos);
  AddLabel(ques, "", QuestionFont, QuestionColour, 20);

  // The cat and the basket take drops on their boxes; the pictures carry the bodies.
  auto catObj = root.Child("Cat").At(CatPos).Scale(CatScale).BoxCollider({4.4f, 4.4f});
  // The animator sits on this child because its position keys are centred on zero. On the Cat node
  // they would fight with CatPos, and the swelling of Right2 would also swell the drop box.
  auto catBody = catObj.Child("Body").Sprite("Characters/Cat", "Default", 5);
  auto& animator = catBody.Add<engine::Animator>();
  animator.controller = CatController();
  auto basket = root.Child("Basket")
                    .At(BasketPos)
                    .Scale(BasketScale)
                    .Sprite("AllImages/GiveTheCat/cat-basket", "Default", 4)
                    .BoxCollider({3.4f, 3.0f});
  engine::TemplateNode places[2];
  for (int i = 0; i < 2; ++i) {
    // Names count from 1 while the array counts from 0, so places[0] is "Place1".
    places[i] = basket.Child("Place" + std::to_string(i + 1)).At(PlacePos[i]).Scale(PlaceScale);
    auto& r = places[i].Add<engine::SpriteRenderer>();
    r.SetSortingLayerName("Foreground");
    r.SetSortingOrder(6);
  }
  auto objects = root.Child("ObjectsPos");

  auto& game = root.Add<C40>();
  game.objectsPos = objects.Handle();
  game.stars = {"Core/StarEffect"};
  game.cat = engine::Handle<engine::Animator>(&animator);
  game.basketobjs = {places[0].Handle(), places[1].Handle()};
  // The lookup by the base class finds the box added by BoxCollider above, so both boxes must stay
  // on these nodes themselves and not on a child.
  game.basketcol = engine::Handle<engine::Collider2D>(basket.Object().GetComponent<engine::Collider2D>());
  game.catcol = engine::Handle<engine::Collider2D>(catObj.Object().GetComponent<engine::Collider2D>());
  game.headerpanel = header.Handle();
  game.ques = ques.Handle();
  game.canvas = canvas.Handle();
  game.bottompanel = panel.Handle();
  game.pictureScale = PictureScale;
  game.questionWidth = QuestionWidth;
}

}  // namespace

void RegisterGiveTheCatTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildC40);
}

}  // namespace Zentaly::Games::Counting
