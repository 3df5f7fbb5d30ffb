/*
 * Builds the object tree of the hippo counting game in code: the hippo and its mouth, the cloud
 * with its number, a row of plates and the food stacks. RegisterFeedTheHippoTemplate puts
 * BuildFeedTheHippo in the global template registry under TemplateId. The builder makes the
 * scenery first and adds the FeedTheHippo component last, because that component's fields are
 * handles to the objects made before it. Names, child order and scales set here are therefore
 * shared with whatever drives the game.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/content/embedded_content.h"
#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_templates.h"
#include "games/counting/counting.h"
#include "games/counting/feed_the_hippo/feed_the_hippo.h"

namespace Zentaly::Games::Counting {

namespace {

constexpr const char* TemplateId = "Games/Counting/FeedTheHippo";
// Stack k holds k + 1 pieces, so the stacks run from one piece to four. There is one stack more
// than there are plates.
constexpr int Stacks = 4;
constexpr int Plates = 3;
// The hippo on the left, the plates in a row on the right; all inside a 4:3 view.
// The hippo faces the plates; its mouth is at the right of its head.
const engine::Vec3 HippoPos{-3.9f, -1.3f, 0};
// On the parent: the animator's states write the body's own scale.
constexpr float HippoScale = 0.9f;
const engine::Vec3 MouthPos{-2.5f, -1.1f, 0};
// The mouth hangs on the root, not on the hippo, so neither HippoScale nor the body's animation
// moves it. Around MouthPos it spans x from -3.7 to -1.3 and y from -2.2 to 0.
const engine::Vec2 MouthBox{2.4f, 2.2f};
const engine::Vec3 CloudPos{-1.6f, 2.5f, 0};
constexpr float CloudScale = 0.5f;
const engine::Vec3 PlatesPos{2.6f, -3.7f, 0};
constexpr float PlateStep = 2.4f;
constexpr float PlateScale = 0.42f;
// The stacks parent's scale sizes the pieces: a 3.84-unit picture at 0.9 becomes about one unit.
constexpr float StackScale = 0.3f;
constexpr float PieceWidth = 1.1f;
constexpr float BottomPiece = 0.6f;
constexpr float PieceStep = 0.96f;

// The empty path makes each track write the animated body itself. Its position keys are offsets
// from the parent, which holds HippoPos: the last state bounces the body between 0 and 0.35 above
// it. The eating and wrong states play once and fall back to Idle, while the last one loops until
// another state is asked for.
const char* const kHippo = R"json({
  "default": "Idle",
  "states": [
    { "name": "Idle", "length": 2.0, "loop": true,
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [1.0, [1.02, 0.98, 1]], [2.0, [1, 1, 1]]] } ] },
    { "name": "Count by matching_403__eating", "length": 0.9, "next": "Idle",
      "tracks": [ { "path": "", "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.15, [1.1, 0.9, 1]], [0.3, [0.95, 1.06, 1]],
                             [0.45, [1.1, 0.9, 1]], [0.6, [0.95, 1.06, 1]], [0.9, [1, 1, 1]]] } ] },
    { "name": "Count by matching_403__Wrong", "length": 0.6, "next": "Idle",
      "tracks": [ { "path": "", "property": "rotation",
                    "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 8]], [0.3, [0, 0, -8]], [0.45, [0, 0, 6]],
                             [0.6, [0, 0, 0]]] } ] },
    { "name": "Count by matching_403__Right", "length": 0.8, "loop": true,
      "tracks": [ { "path": "", "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.4, [0, 0.35, 0]], [0.8, [0, 0, 0]]] } ] }
  ]
})json";

std::shared_ptr<const engine::AnimatorController> HippoController() {
  // Parsed on the first call only; later builds share the same controller. A parse error is logged
  // once, at that time.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto loaded = engine::AnimatorController::FromJson(nlohmann::json::parse(kHippo));
    if (!loaded) engine::log::Error("Hippo animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

void BuildFeedTheHippo(engine::TemplateBuilder& t) {
  auto root = t.Root("FeedTheHippo");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto hippo = root.Child("Hippo").At(HippoPos).Scale(HippoScale);
  auto body = hippo.Child("Body").Sprite("Characters/Hippo", "Default", 5);
  body.Object().GetComponent<engine::SpriteRenderer>()->flipX = true;
  auto& animator = body.Add<engine::Animator>();
  animator.controller = HippoController();
  auto mouth = root.Child("Mouth").At(MouthPos).BoxCollider(MouthBox);
  auto cloud = root.Child("Cloud").At(CloudPos);
  cloud.Child("Sprite").Scale(CloudScale).Sprite("Common/Clouds/Cloud_1", "Default", 6);
  auto number = cloud.Child("Number");
  AddLabel(number, "", 14, QuestionColour, 7);

  auto plates = root.Child("Plates").At(PlatesPos);
  for (int i = 0; i < Plates; ++i)
    plates.Child("Plate_" + std::to_string(i))
        .At((i - (Plates - 1) * 0.5f) * PlateStep, 0)
        .Scale(PlateScale)
        .Sprite("Common/Tray", "Default", 3);

  auto stacks = root.Child("FoodStacks").Scale(StackScale);
  for (int k = 0; k < Stacks; ++k) {
    auto stack = stacks.Child("FoodStack_" + std::to_string(k + 1)).Active(false);
    // The box covers every piece of the stack as it stands on its plate.
    float bottom = (BottomPiece - 0.5f) / StackScale;
    // The pieces' heights are in world units, but the box is set inside a parent scaled by
    // StackScale, hence the division. For k = 3 the box reaches from 0.1 to 0.6 + 2.88 + 0.55 =
    // 4.03, which is 0.33 to 13.43 in local units; for k = 0 it ends at 1.15.
    float top = (BottomPiece + k * PieceStep + 0.55f) / StackScale;
    stack.BoxCollider({PieceWidth / StackScale, top - bottom}, {0, (top + bottom) * 0.5f});
    stack.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
    // The group sorts a stack as one thing, so the orders 0 to k of its pieces only decide which
    // piece covers which inside it.
    auto& group = stack.Add<engine::SortingGroup>();
    group.SetSortingLayerName("Foreground");
    group.SetSortingOrder(10);
    for (int j = 0; j <= k; ++j)
      stack.Child("Food_" + std::to_string(j)).Scale(0).Add<engine::SpriteRenderer>().SetSortingOrder(j);
  }
  auto hand = AddHand(root);

  auto& game = root.Add<FeedTheHippo>();
  game.hippoAnim = engine::Handle<engine::Animator>(&animator);
  game.hippoMouth = mouth.Handle();
  game.foodStackGameObj = stacks.Handle();
  game.plateGameObj = plates.Handle();
  // Child 0 is the cloud's picture only because "Sprite" is added before "Number"; swapping those
  // two would leave this handle without its renderer.
  game.cloud = engine::Handle<engine::SpriteRenderer>(
      cloud.Object().GetChild(0)->GetComponent<engine::SpriteRenderer>());
  game.cloudNumberText = number.Handle();
  game.tutorialHand = hand.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

void RegisterFeedTheHippoTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildFeedTheHippo);
}

}  // namespace Zentaly::Games::Counting
