#include "engine/assets/template.h"

#include <string>
#include <type_traits>

#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/camera_pose.h"
#include "games/lifeskills/common/routine_templates.h"
#include "games/lifeskills/lifeskills.h"
#include "games/lifeskills/wearing_shoes/game_handler.h"
#include "games/lifeskills/wearing_shoes/wearing_shoes_and_lacing_script.h"

namespace Zentaly::Games::LifeSkills {

namespace {

using Narrated = SocialGames::WearingShoes::GameHandler;

constexpr const char* UnvoicedId = "Games/LifeSkills/WearingShoesAndLacing";
constexpr const char* NarratedId = "Games/LifeSkills/WearingShoes";
constexpr const char* Art = "AllImages/LifeSkills/WearingShoes/";

// A wide view of the room: the floor runs at y -6.5 to -7, the table with the bag stands on
// the left, the chair in the middle, the shoe rack on the right; the girl walks in from far
// left and out to the far right. Standing, her own point is between her feet; seated, at
// her middle.
constexpr float ViewSize = 8.0f;
const engine::Vec3 ViewPos{0, -1.5f, -10};
const engine::Vec3 WallPos{0, -1.5f, 0};
const engine::Vec2 WallScale{8.0f, 4.5f};
const engine::Vec3 WindowPos{-4.5f, 2.6f, 0};
const engine::Vec3 FramePos{4.5f, 3.0f, 0};
const engine::Vec3 TablePos{-7.0f, -4.6f, 0};
const engine::Vec3 BagPos{-7.0f, -2.3f, 0};
const engine::Vec3 ChairPos{0, -4.2f, 0};
const engine::Vec3 RackPos{7.5f, -4.8f, 0};
const engine::Vec3 ShoesOnFloorPos{1.6f, -6.6f, 0};
const engine::Vec3 BodyPos{0, 3.84f, 0};
constexpr float BodyScale = 2.0f;
const engine::Vec2 StandingBox{2.4f, 7.0f};
const engine::Vec2 StandingBoxOffset{0, 3.6f};
const engine::Vec2 SeatedBox{2.6f, 6.4f};
const engine::Vec3 EndHitPos{3.7f, -3.1f, 0};
// The close-up: the chair's seat at the top, both legs hanging from it, the left shoe on
// and the right one on the floor beside the bare right foot.
const engine::Vec3 CloseChairPos{0, 3.0f, 0};
const engine::Vec3 CloseUpPos{0, -1.5f, 0};
const engine::Vec3 LeftLegPos{-2.6f, 2.0f, 0};
const engine::Vec3 RightLegPos{2.6f, 2.0f, 0};
const engine::Vec3 RightShoeOnFloor{6.5f, -1.4f, 0};
constexpr float LegScale = 1.6f;

std::string Picture(const char* name) { return std::string(Art) + name; }

void Hidden(engine::TemplateNode node) {
  node.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
}

void Kinematic(engine::TemplateNode& node) {
  node.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
}

engine::Handle<engine::Animator> Animate(engine::TemplateNode node, const char* controller) {
  auto& animator = node.Add<engine::Animator>();
  animator.controller = AnimationController(controller);
  return engine::Handle<engine::Animator>(&animator);
}

// The room, the girl in her three forms and the close-up, as both stories see them.
template <class Game>
void BuildShoeRoom(engine::TemplateBuilder& t, const char* rootName) {
  auto root = t.Root(rootName);
  auto& pose = root.Add<CameraPose>();
  pose.orthographicSize = ViewSize;
  pose.position = ViewPos;

  auto mainBg = root.Child("MainBG").At(WallPos).Scale(WallScale.x, WallScale.y);
  mainBg.Sprite(Picture("shoes-room"), "Default", -20);
  auto window =
      root.Child("Window").At(WindowPos).Scale(1.1f).Sprite(Picture("shoes-window"), "Default", -15);
  auto frame = root.Child("Frame").At(FramePos).Scale(0.8f).Sprite(Picture("shoes-frame"), "Default", -15);
  auto table = root.Child("Table").At(TablePos).Scale(1.2f).Sprite(Picture("shoes-table"), "Default", -12);
  auto chair = root.Child("Chair").At(ChairPos).Scale(1.1f).Sprite(Picture("shoes-chair"), "Default", -12);
  chair.BoxCollider({2.4f, 2.6f});
  auto rack1 = root.Child("ShoeRack1").At(RackPos).Sprite(Picture("shoes-rack-full"), "Default", -12);
  auto rack2 =
      root.Child("ShoeRack2").At(RackPos).Sprite(Picture("shoes-rack-empty"), "Default", -12).Active(false);
  auto pick = root.Child(WearingShoesAndLacingScript::ShoePickHitName).At(RackPos).BoxCollider({3.4f, 3.4f});
  pick.Add<ClickHandler>();
  auto shoes = root.Child("Shoes")
                   .At(ShoesOnFloorPos)
                   .Scale(0.5f)
                   .Sprite(Picture("shoes-pair"), "Default", -8)
                   .Active(false);

  // Every form of the girl and the bag lies directly under the root, unscaled and unturned:
  // a missed drop goes back to the local position as a world point.
  auto bag = root.Child("Bag").At(BagPos).BoxCollider({1.8f, 2.0f});
  bag.Child("Sprite").Scale(0.6f).Sprite(Picture("shoes-bag"), "Default", -6);
  Kinematic(bag);

  auto walking = root.Child("GirlWalking").At(WearingShoesAndLacingScript::WalkFrom);
  walking.Child("Figure").At(BodyPos).Scale(BodyScale).Sprite(Picture("shoes-girl-side"), "Default", 0);

  engine::TemplateNode standing = root.Child("GirlShoesPickDrop").At(Game::StandAtRack).Active(false);
  standing.BoxCollider(StandingBox, StandingBoxOffset);
  Kinematic(standing);
  standing.Add<DragDropHandler>();
  // Her first child holds the body, and its two children the hands with their shoes.
  auto figure = standing.Child("Figure").At(BodyPos).Scale(BodyScale);
  figure.Sprite(Picture("shoes-girl-side"), "Default", 0);
  for (const char* hand : {"HandFront", "HandBack"}) {
    auto h = figure.Child(hand).At(hand[4] == 'F' ? 0.48f : 0.36f, -0.42f);
    Hidden(h.Child("Shoe").Scale(0.14f).Sprite(Picture("shoes-one"), "Default", hand[4] == 'F' ? 2 : -1));
  }
  Hidden(standing.Child("BagOnBack").At(-0.9f, 4.6f).Scale(0.4f).Sprite(Picture("shoes-bag"), "Default", -1));

  engine::TemplateNode seated =
      root.Child("GirlSitting").At(Game::SeatedPos).Active(false).BoxCollider(SeatedBox);
  Kinematic(seated);
  seated.Child("Sitting").Scale(BodyScale).Sprite(Picture("shoes-girl-sitting"), "Default", 0);
  Hidden(seated.Child("Standing").Scale(BodyScale).Sprite(Picture("shoes-girl-front"), "Default", 0));
  Hidden(seated.Child("ShoesOn").At(0, -3.4f).Scale(0.55f).Sprite(Picture("shoes-on-feet"), "Default", 1));
  auto leftShoe = seated.Child(WearingShoesAndLacingScript::LeftShoeName).At(1.9f, -3.7f);
  leftShoe.BoxCollider({2.2f, 1.4f}).Child("Sprite").Scale(0.5f).Sprite(Picture("shoes-pair"), "Default", 1);
  leftShoe.Add<ClickHandler>();
  auto endHit = root.Child("EndHit").At(EndHitPos).BoxCollider({1.5f, 2.5f});

  auto closeBg = root.Child("CloseInBG").At(WallPos).Scale(WallScale.x, WallScale.y).Active(false);
  closeBg.Sprite(Picture("shoes-closeup-bg"), "Default", -19);
  auto closeChair = root.Child("CloseInChair").At(CloseChairPos).Scale(3.6f, 1.6f).Active(false);
  closeChair.Sprite(Picture("shoes-closeup-chair"), "Default", -10);
  auto feet = root.Child("WearingShoes").At(CloseUpPos).Active(false);
  feet.Child("LeftLeg").At(LeftLegPos).Scale(LegScale).Sprite(Picture("shoes-leg-shod"), "Default", 0);
  feet.Child("RightLeg").At(RightLegPos).Scale(LegScale).Sprite(Picture("shoes-leg-bare"), "Default", 0);
  auto rightShoe = feet.Child("RightShoe").At(RightShoeOnFloor).BoxCollider({2.6f, 2.0f});
  auto rightShoeSprite = rightShoe.Child("Sprite").Scale(0.75f).Sprite(Picture("shoes-one"), "Default", 2);
  rightShoeSprite.Object().GetComponent<engine::SpriteRenderer>()->flipX = true;  // its toe to the foot's
  rightShoe.Add<ClickHandler>();

  auto& game = root.Add<Game>();
  game.GirlShoesPickDropAnim = Animate(standing, "WearingShoes_Girl");
  game.GirlSittingAnim = Animate(seated, "WearingShoes_Seated");
  game.WearingShoesAnim = Animate(feet, "WearingShoes_Feet");
  game.GirlWalking = walking.Handle();
  game.GirlShoesPickDrop = standing.Handle();
  game.GirlSitting = seated.Handle();
  game.ShoeRack1 = rack1.Handle();
  game.ShoeRack2 = rack2.Handle();
  game.ShoePickHit = pick.Handle();
  game.Shoes = shoes.Handle();
  game.Chair = chair.Handle();
  game.MainBG = mainBg.Handle();
  game.Frame = frame.Handle();
  game.Window = window.Handle();
  game.Table = table.Handle();
  game.Bag = bag.Handle();
  game.CloseInBG = closeBg.Handle();
  game.CloseInChair = closeChair.Handle();
  game.WearingShoes = feet.Handle();
  game.LeftShoe = leftShoe.Handle();
  game.RightShoe = rightShoe.Handle();
  game.EndHit = endHit.Handle();
  // The unvoiced story has a hand of its own; the narrated one uses the host's.
  if constexpr (std::is_same_v<Game, WearingShoesAndLacingScript>)
    game.TutorialHand = AddHintHand(root, 0.8f).Handle();
}

void BuildUnvoiced(engine::TemplateBuilder& t) {
  BuildShoeRoom<WearingShoesAndLacingScript>(t, "WearingShoesAndLacing");
}
void BuildNarrated(engine::TemplateBuilder& t) { BuildShoeRoom<Narrated>(t, "WearingShoes"); }

}  // namespace

void RegisterWearingShoesTemplates() {
  engine::TemplateRegistry::Global().Register(UnvoicedId, {"GamePrefab"}, BuildUnvoiced);
  engine::TemplateRegistry::Global().Register(NarratedId, {"GamePrefab"}, BuildNarrated);
}

}  // namespace Zentaly::Games::LifeSkills
