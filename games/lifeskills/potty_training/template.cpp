#include "engine/assets/template.h"

#include <string>

#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_templates.h"
#include "games/lifeskills/lifeskills.h"
#include "games/lifeskills/potty_training/potty_training_script.h"

namespace Zentaly::Games::LifeSkills {

namespace {

using PottyTraining::PottyTrainingScript;

constexpr const char* TemplateId = "Games/LifeSkills/PottyTraining";
constexpr const char* Art = "AllImages/LifeSkills/PottyTraining/";

// The whole bathroom is seen from a wide camera: the floor runs at y -6.5 to -5, the boy
// starts on the left, the toilet stands right of the middle with the paper roll on the wall
// at its left and the flush button on the wall at its right, all clear of the back button.
// The boy's own point is between his feet; his picture rises 7.7 units above it.
const PottyTrainingScript::CameraData WholeRoom{8.0f, {0, -1.5f, -10}};
// Close to the waist, where he stands at the start and after the toilet.
const PottyTrainingScript::CameraData ClothesDown{3.0f, {-6.5f, -4.0f, -10}};
const PottyTrainingScript::CameraData ClothesUp{3.0f, {-1.0f, -4.6f, -10}};

const engine::Vec3 WallPos{0, -1.5f, 0};
const engine::Vec2 WallScale{8.0f, 4.5f};
const engine::Vec3 BoyStart{-6.5f, -6.5f, 0};
// The boy's body; his shorts and briefs are drawn in frames of their own around them.
const engine::Vec3 PartPos{0, 3.84f, 0};
constexpr float PartScale = 2.0f;
const engine::Vec3 PantsPos{0, 2.76f, 0};
const engine::Vec3 UnderwearPos{0, 2.88f, 0};
constexpr float ClothesScale = 0.8f;
const engine::Vec2 BoyBox{2.6f, 7.0f};
const engine::Vec2 BoyBoxOffset{0, 3.6f};
const engine::Vec3 ToiletPos{3.0f, -4.0f, 0};
constexpr float ToiletScale = 1.4f;
const engine::Vec3 BowlPos{3.0f, -5.0f, 0};
const engine::Vec2 BowlBox{3.4f, 2.6f};
const engine::Vec3 RollPos{-0.4f, -3.0f, 0};
constexpr float RollScale = 0.6f;
const engine::Vec3 FlushPos{9.2f, -1.2f, 0};
constexpr float FlushScale = 0.5f;
const engine::Vec2 TargetBox{1.2f, 2.5f};
const engine::Vec3 StandTarget{-1.0f, -3.0f, 0};
const engine::Vec3 FlushTarget{6.5f, -2.5f, 0};
// On the boy: the shorts at the waist, the briefs under them; pulled down, the briefs sit
// at the knees and the shorts at the ankles.
const engine::Vec3 PantsAtWaist{0, 2.7f, 0};
const engine::Vec3 BriefsAtWaist{0, 2.9f, 0};
const engine::Vec3 BriefsAtKnees{0, 1.85f, 0};
const engine::Vec3 PantsAtAnkles{0, 0.8f, 0};
const engine::Vec2 WaistBox{2.4f, 1.2f};

std::string Picture(const char* name) { return std::string(Art) + name; }

engine::TemplateNode Tappable(engine::TemplateNode parent, const char* name, engine::Vec3 at,
                              engine::Vec2 box) {
  auto node = parent.Child(name).At(at).BoxCollider(box);
  node.Add<ClickHandler>();
  return node;
}

engine::TemplateNode DropPoint(engine::TemplateNode& root, const char* name, engine::Vec3 at) {
  return root.Child(name).At(at).BoxCollider(TargetBox);
}

void BuildPottyTraining(engine::TemplateBuilder& t) {
  auto root = t.Root("PottyTraining");
  root.Child("Background")
      .At(WallPos)
      .Scale(WallScale.x, WallScale.y)
      .Sprite(Picture("bathroom-wall"), "Default", -20);
  root.Child("ToiletBack")
      .At(ToiletPos)
      .Scale(ToiletScale)
      .Sprite(Picture("potty-toilet-back"), "Default", -5);
  auto roll = Tappable(root, PottyTrainingScript::ToiletPaperName, RollPos, {1.8f, 1.8f});
  roll.Child("Sprite").Scale(RollScale).Sprite(Picture("potty-paper-roll"), "Default", -4);
  auto flush = Tappable(root, PottyTrainingScript::FlushName, FlushPos, {1.4f, 1.4f});
  flush.Child("Sprite").Scale(FlushScale).Sprite(Picture("potty-flush"), "Default", -4);

  // The boy lies directly under the root, unscaled and unturned: a missed drop goes back to
  // his local position as a world point. The animator moves only his parts.
  auto boy = root.Child("Boy").At(BoyStart).BoxCollider(BoyBox, BoyBoxOffset);
  boy.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
  boy.Add<DragDropHandler>();
  auto character = boy.Child("Character");
  character.Child("Body").At(PartPos).Scale(PartScale).Sprite(Picture("potty-boy"), "Default", 0);
  character.Child("Underwear")
      .At(UnderwearPos)
      .Scale(ClothesScale)
      .Sprite(Picture("potty-underwear"), "Default", 1);
  character.Child("Pants").At(PantsPos).Scale(ClothesScale).Sprite(Picture("potty-pants"), "Default", 2);
  auto paper = character.Child("Paper").Scale(0.35f).Sprite(Picture("potty-paper"), "Default", 3);
  paper.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
  auto& animator = character.Add<engine::Animator>();
  animator.controller = AnimationController("PottyTraining_Boy");
  auto pantDown = Tappable(boy, PottyTrainingScript::PantDownName, PantsAtWaist, WaistBox);
  auto underwearDown = Tappable(boy, PottyTrainingScript::UnderwearDownName, BriefsAtWaist, WaistBox);
  auto underwearUp = Tappable(boy, PottyTrainingScript::PullUpName, BriefsAtKnees, WaistBox);
  auto pantUp = Tappable(boy, PottyTrainingScript::PullUpName, PantsAtAnkles, WaistBox);

  // The bowl's front hides the legs of the boy on the seat.
  auto commode = Tappable(root, PottyTrainingScript::CommodeName, BowlPos, BowlBox);
  commode.Child("Sprite")
      .At(ToiletPos - BowlPos)
      .Scale(ToiletScale)
      .Sprite(Picture("potty-toilet-front"), "Default", 5);
  auto end1 = DropPoint(root, "BoyDragEndPoint1", StandTarget);
  auto end2 = DropPoint(root, "BoyDragEndPoint2", FlushTarget);
  // Swipe markers of the scene that no step uses; they only have their colliders closed.
  auto swipeStart = DropPoint(root, "SwipeStart", {-9.0f, -8.0f, 0});
  auto swipeEnd = DropPoint(root, "SwipeEnd", {-8.0f, -8.0f, 0});
  auto swipeThrow = DropPoint(root, "SwipeStartThrow", {-7.0f, -8.0f, 0});

  auto hand = AddHintHand(root, PottyTrainingScript::LargeHand);

  auto& game = root.Add<PottyTrainingScript>();
  game.defaultCamera = WholeRoom;
  game.PantRemoved = ClothesDown;
  game.PantWore = ClothesUp;
  game.Character = engine::Handle<engine::Animator>(&animator);
  game.Boy = boy.Handle();
  game.Commode = commode.Handle();
  game.ToiletPaper = roll.Handle();
  game.PantDownHit = pantDown.Handle();
  game.UnderwearDownHit = underwearDown.Handle();
  game.UnderwearUpHit = underwearUp.Handle();
  game.PantUpHit = pantUp.Handle();
  game.FlushHit = flush.Handle();
  game.BoyDragEndPoint1 = end1.Handle();
  game.BoyDragEndPoint2 = end2.Handle();
  game.SwipeStart = swipeStart.Handle();
  game.SwipeEnd = swipeEnd.Handle();
  game.SwipeStartThrow = swipeThrow.Handle();
  game.TutorialHand = hand.Handle();
}

}  // namespace

void RegisterPottyTrainingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildPottyTraining);
}

}  // namespace Zentaly::Games::LifeSkills
