#include "engine/assets/template.h"

#include <string>

#include "core/content/animations.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_templates.h"
#include "games/lifeskills/eating_with_spoon/eating_with_spoon.h"
#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

namespace {

constexpr const char* TemplateId = "Games/LifeSkills/EatingWithSpoon";
constexpr const char* Art = "AllImages/LifeSkills/EatingWithSpoon/";

// The child sits behind the table in the middle; the bowl stands in front, the spoon lies
// on the right and the napkin on the left, all clear of the back button. The hands and the
// spoon and napkin they hold are moved by the child's animator, whose object is at the
// origin, so every position below is a world position.
const engine::Vec3 ChildPos{0.28f, 0.9f, 0};
constexpr float ChildScale = 1.5f;
const engine::Vec3 MouthPos{0.28f, 1.5f, 0};
constexpr float MouthScale = 0.25f;
const engine::Vec3 TablePos{0, -3.25f, 0};
const engine::Vec2 TableScale{5.6f, 1.0f};
const engine::Vec3 BowlPos{0.28f, -2.7f, 0};
const engine::Vec3 BowlFoodPos{0.28f, -2.45f, 0};
const engine::Vec3 SpoonPos{4.0f, -3.0f, 0};
const engine::Vec3 TowelPos{-3.8f, -3.0f, 0};
const engine::Vec3 RightHandPos{2.3f, -1.3f, 0};
const engine::Vec3 LeftHandPos{-1.8f, -1.45f, 0};
const engine::Vec3 SpoonInHandPos{1.61f, -1.22f, 0};
const engine::Vec3 TowelInHandPos{-1.75f, -1.2f, 0};
// The spoon's pose in the eating animation after each dip, lifted over the bowl.
const engine::Vec3 FeedingPos{1.0f, -0.7f, 0};
constexpr float FeedingTilt = 10.0f;
constexpr float HandScale = 0.9f;
const engine::Vec2 SpoonBox{1.5f, 0.5f};
const engine::Vec2 TowelBox{1.3f, 1.1f};
const engine::Vec2 BowlBox{1.8f, 1.0f};
const engine::Vec2 HitBox{1.6f, 1.6f};

std::string Picture(const char* name) { return std::string(Art) + name; }

void Kinematic(engine::TemplateNode& node) {
  node.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
}

void BuildEatingWithSpoon(engine::TemplateBuilder& t) {
  auto root = t.Root("EatingWithSpoon");
  root.Child("Background").Sprite(Picture("kitchen-wall"), "Default", -20).Scale(5.6f, 3.2f);

  auto child = root.Child("PlayerCharacter");
  child.Child("Body").At(ChildPos).Scale(ChildScale).Sprite(Picture("eating-child"), "Default", -10);
  child.Child("MouthClosed")
      .At(MouthPos)
      .Scale(MouthScale)
      .Sprite(Picture("eating-mouth-closed"), "Default", -9);
  auto open = child.Child("MouthOpen")
                  .At(MouthPos)
                  .Scale(MouthScale)
                  .Sprite(Picture("eating-mouth-open"), "Default", -9);
  open.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
  root.Child("Table")
      .At(TablePos)
      .Scale(TableScale.x, TableScale.y)
      .Sprite(Picture("eating-table"), "Default", -8);
  child.Child("BowlFood").At(BowlFoodPos).Sprite(Picture("eating-bowl-food"), "Default", -3);
  auto animatedSpoon =
      child.Child("AnimatedSpoon").At(SpoonInHandPos).Sprite(Picture("eating-spoon"), "Default", 4);
  auto spoonFood = animatedSpoon.Child("Food").Sprite(Picture("eating-spoon-food"), "Default", 5);
  spoonFood.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
  auto animatedTowel =
      child.Child("AnimatedTowel").At(TowelInHandPos).Sprite(Picture("eating-napkin"), "Default", 4);
  child.Child("HandRight").At(RightHandPos).Scale(HandScale).Sprite(Picture("eating-hand"), "Default", 6);
  auto leftHand =
      child.Child("HandLeft").At(LeftHandPos).Scale(HandScale).Sprite(Picture("eating-hand"), "Default", 6);
  leftHand.Object().GetComponent<engine::SpriteRenderer>()->flipX = true;
  auto& animator = child.Add<engine::Animator>();
  animator.controller = AnimationController("EatingWithSpoon_Child");

  // Draggables and proxies lie directly under the root, unscaled and unrotated: a missed
  // drop goes back to its local position as a world point, and proxies are placed there.
  auto bowl =
      root.Child("Bowl").At(BowlPos).Sprite(Picture("eating-bowl"), "Default", -4).BoxCollider(BowlBox);
  bowl.Add<DragDropHandler>();
  auto spoon =
      root.Child("Spoon").At(SpoonPos).Sprite(Picture("eating-spoon"), "Default", 8).BoxCollider(SpoonBox);
  Kinematic(spoon);
  spoon.Add<DragDropHandler>();
  auto towel =
      root.Child("Towel").At(TowelPos).Sprite(Picture("eating-napkin"), "Default", 8).BoxCollider(TowelBox);
  Kinematic(towel);
  towel.Add<DragDropHandler>();
  auto feeding =
      root.Child("FeedingSpoon").Sprite(Picture("eating-spoon"), "Default", 10).BoxCollider(SpoonBox);
  feeding.Add<DragDropHandler>();
  auto pose = root.Child("FeedingAnimatedSpoon").At(FeedingPos).Rotate(FeedingTilt);
  auto mouth = root.Child("Mouth").At(MouthPos).BoxCollider({0.8f, 0.5f});
  auto spoonHit = root.Child("SpoonHitArea").At(RightHandPos).BoxCollider(HitBox);
  auto towelHit = root.Child("TowelHitArea").At(TowelInHandPos).BoxCollider(HitBox);

  auto hand = AddHintHand(root);

  auto& game = root.Add<EatingWithSpoon>();
  game.PlayerCharacter = engine::Handle<engine::Animator>(&animator);
  game.Spoon = spoon.Handle();
  game.SpoonHitArea = spoonHit.Handle();
  game.AnimatedSpoon = animatedSpoon.Handle();
  game.FeedingAnimatedSpoon = pose.Handle();
  game.FeedingSpoon = feeding.Handle();
  game.Bowl = bowl.Handle();
  game.Mouth = mouth.Handle();
  game.Towel = towel.Handle();
  game.TowelHitArea = towelHit.Handle();
  game.AnimatedTowel = animatedTowel.Handle();
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterEatingWithSpoonTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildEatingWithSpoon);
}

}  // namespace Zentaly::Games::LifeSkills
