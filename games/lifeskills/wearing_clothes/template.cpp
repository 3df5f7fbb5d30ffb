#include "engine/assets/template.h"

#include <string>

#include "core/catalogue/prefab.h"
#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/lifeskills.h"
#include "games/lifeskills/wearing_clothes/game_handler.h"

namespace Zentaly::Games::LifeSkills {

namespace {

using SocialGames::WearingClothesBoy::GameHandler;

constexpr const char* Art = "AllImages/LifeSkills/WearingClothes/";

// The child stands at the right of the room; every layer of its clothes is drawn in the
// frame of its body, so they all sit at its origin. Its box takes the taps on the body,
// the first hint's point (3.5, -3) among them.
const engine::Vec3 ChildPos{2.2f, -0.4f, 0};
constexpr float ChildScale = 2.2f;
const engine::Vec2 ChildBox{1.8f, 3.7f};
// The comb in the child's hand, at the top of the head.
const engine::Vec3 HeldCombPos{-0.35f, 1.55f, 0};
constexpr float HeldCombScale = 0.22f;
const engine::Vec3 FeetHitPos{2.2f, -4.0f, 0};
const engine::Vec2 FeetHitBox{3.0f, 1.4f};

// The table at the left, clear of the back button, with the clothes and the comb on it;
// socks and shoes on the floor in front of it.
const engine::Vec3 TablePos{-3.5f, -2.6f, 0};
constexpr float TableScale = 1.3f;
const engine::Vec3 ShirtPos{-4.9f, -1.1f, 0};
const engine::Vec3 PantPos{-2.1f, -1.1f, 0};
constexpr float FoldedScale = 0.55f;
const engine::Vec3 CombPos{-3.5f, -1.35f, 0};
constexpr float CombScale = 0.35f;
const engine::Vec3 SocksPos{-4.6f, -4.0f, 0};
const engine::Vec3 ShoesPos{-2.5f, -4.0f, 0};
constexpr float PairScale = 0.45f;

// The close-up: the leg from above the top of the view, the sock and the shoe lying by it
// (where the leg's animator puts them), the foot's box taking the sock and the fastening,
// the shoe's its own.
const engine::Vec3 LegPos{-1.5f, 1.3f, 0};
constexpr float LegScale = 2.0f;
// Where the sock and the shoe lie before they go on, in the leg's own units.
const engine::Vec3 SockLying{-0.55f, -2.0f, 0};
const engine::Vec3 ShoeLying{2.55f, -1.7f, 0};
constexpr float Lying = 0.5f;
const engine::Vec3 FootHitPos{-1.3f, -1.8f, 0};
const engine::Vec2 FootHitBox{4.4f, 2.6f};
const engine::Vec3 ShoeHitPos{4.1f, -3.2f, 0};
const engine::Vec2 ShoeHitBox{2.8f, 1.5f};

struct Look {
  const char* id;
  const char* root;
  const char* kid;  // "boy" or "girl": the child's body and the clothes it wears
};

std::string Picture(const std::string& name) { return Art + name; }
std::string Picture(const Look& look, const char* what) {
  return Picture(std::string("dress-") + look.kid + "-" + what);
}

engine::Handle<engine::Animator> Animate(engine::TemplateNode node, const char* controller) {
  auto& animator = node.Add<engine::Animator>();
  animator.controller = AnimationController(controller);
  return engine::Handle<engine::Animator>(&animator);
}

engine::TemplateNode Layer(engine::TemplateNode parent, const char* name, const std::string& art, int order,
                           float alpha = 1, bool mirrored = false) {
  auto node = parent.Child(name).Sprite(art, "Default", order);
  auto* r = node.Object().GetComponent<engine::SpriteRenderer>();
  r->color = {1, 1, 1, alpha};
  r->flipX = mirrored;
  return node;
}

engine::TemplateNode Tappable(engine::TemplateNode parent, const char* name, engine::Vec3 at, float scale,
                              const std::string& art, int order) {
  auto node = parent.Child(name).At(at).Scale(scale).Sprite(art, "Default", order).BoxCollider();
  node.Add<ClickHandler>();
  return node;
}

engine::TemplateNode HitBox(engine::TemplateNode parent, const char* name, engine::Vec3 at,
                            engine::Vec2 box) {
  auto node = parent.Child(name).At(at).BoxCollider(box);
  node.Add<ClickHandler>();
  return node;
}

// The worn sock (child 0) and shoe (child 1) of one foot, in the body's frame; the right
// foot's are the left one's pictures mirrored.
engine::TemplateNode FootWear(engine::TemplateNode root, const Look& look, const char* name, bool right) {
  auto foot = root.Child(name).At(ChildPos).Scale(ChildScale);
  Layer(foot, "Sock", Picture(look, "sock"), 11, 1, right);
  Layer(foot, "Shoe", Picture(look, "shoe"), 12, 1, right);
  return foot;
}

void BuildWearingClothes(engine::TemplateBuilder& t, const Look& look) {
  auto root = t.Root(look.root);

  auto room = root.Child("NormalScreen");
  room.Child("Room").Sprite(Picture("dress-room"), "Default", -20).Scale(5.4f, 2.8f);
  room.Child("Table").At(TablePos).Scale(TableScale).Sprite(Picture("dress-table"), "Default", -10);
  auto shirt = Tappable(room, "FoldedShirt", ShirtPos, FoldedScale, Picture(look, "shirt-folded"), 0);
  auto pant = Tappable(room, "FoldedPant", PantPos, FoldedScale, Picture(look, "pants-folded"), 0);
  auto comb = Tappable(room, "Comb", CombPos, CombScale, Picture("dress-comb"), 1);
  auto socks = Tappable(room, "Socks", SocksPos, PairScale, Picture(look, "socks"), 1);
  auto shoes = room.Child("Shoes").At(ShoesPos).Scale(PairScale).Sprite(Picture(look, "shoes"), "Default", 1);

  auto child = root.Child("Character").At(ChildPos).Scale(ChildScale).BoxCollider(ChildBox);
  child.Add<ClickHandler>();
  Layer(child, "Body", Picture(look, "body"), 2);
  Layer(child, "LeftSock", Picture(look, "sock"), 3, 0);
  Layer(child, "RightSock", Picture(look, "sock"), 3, 0, true);
  Layer(child, "LeftShoe", Picture(look, "shoe"), 4, 0);
  Layer(child, "RightShoe", Picture(look, "shoe"), 4, 0, true);
  Layer(child, "Pants", Picture(look, "pants"), 5, 0);
  Layer(child, "Shirt", Picture(look, "shirt"), 6, 0);
  Layer(child, "Pyjama", Picture("dress-pyjama"), 7);
  Layer(child, "Messy", Picture("dress-messy"), 8);
  Layer(child, "HeldComb", Picture("dress-comb"), 9, 0).At(HeldCombPos).Scale(HeldCombScale);
  auto feetHit = HitBox(root, "ShoeHit", FeetHitPos, FeetHitBox);
  auto leftLeg = FootWear(root, look, "LeftLegSS", false);
  auto rightLeg = FootWear(root, look, "RightLegSS", true);

  auto closeIn = root.Child("CloseInScreen").Active(false);
  closeIn.Child("Floor").Sprite(Picture("dress-floor"), "Default", -20).Scale(5.4f, 2.8f);
  auto leg = closeIn.Child("Leg").At(LegPos).Scale(LegScale).Active(false);
  leg.Sprite(Picture("dress-leg"), "Default", 0);
  Layer(leg, "Sock", Picture(look, "sock-close"), 1).At(SockLying).Scale(Lying);
  Layer(leg, "Shoe", Picture(look, "shoe-close"), 2).At(ShoeLying).Scale(Lying);
  Layer(leg, "Fasten", Picture(look, "fasten"), 3, 0);
  auto footHit = HitBox(closeIn, "SocksHit", FootHitPos, FootHitBox);
  auto shoeHit = HitBox(closeIn, "LeftShoeHit", ShoeHitPos, ShoeHitBox);

  auto& game = root.Add<GameHandler>();
  game.starPrefab = Prefab{"Core/StarEffect"};
  game.normalScreen = room.Handle();
  game.closeInScreen = closeIn.Handle();
  game.character = child.Handle();
  game.characterAnim = Animate(child, "WearingClothes_Child");
  game.leg = leg.Handle();
  game.legAnim = Animate(leg, "WearingClothes_Leg");
  game.foldedPant = pant.Handle();
  game.foldedShirt = shirt.Handle();
  game.comb = comb.Handle();
  game.socks = socks.Handle();
  game.shoes = shoes.Handle();
  game.shoeHit = feetHit.Handle();
  game.socksHit = footHit.Handle();
  game.leftShoeHit = shoeHit.Handle();
  game.leftLegSS = leftLeg.Handle();
  game.RightLegSS = rightLeg.Handle();
  auto kid = [&](const char* kidName, const char* what) {
    return t.Sprite(Picture(std::string("dress-") + kidName + "-" + what));
  };
  game.foldedShirtBoy = kid("boy", "shirt-folded");
  game.foldedPantBoy = kid("boy", "pants-folded");
  game.socksBoy = kid("boy", "socks");
  game.shoesBoy = kid("boy", "shoes");
  game.leftSockBoy = game.rightSockBoy = kid("boy", "sock");
  game.leftShoeBoy = game.rightShoeBoy = kid("boy", "shoe");
  game.foldedShirtGirl = kid("girl", "shirt-folded");
  game.foldedPantGirl = kid("girl", "pants-folded");
  game.socksGirl = kid("girl", "socks");
  game.shoesGirl = kid("girl", "shoes");
  game.leftSockGirl = game.rightSockGirl = kid("girl", "sock");
  game.leftShoeGirl = game.rightShoeGirl = kid("girl", "shoe");
}

const Look Boy{"Games/LifeSkills/WearingClothesBoy", "WearingClothesBoy", "boy"};
const Look Girl{"Games/LifeSkills/WearingClothesGirl", "WearingClothesGirl", "girl"};

}  // namespace

void RegisterWearingClothesTemplates() {
  for (const Look* look : {&Boy, &Girl})
    engine::TemplateRegistry::Global().Register(
        look->id, {"GamePrefab"}, [look](engine::TemplateBuilder& t) { BuildWearingClothes(t, *look); });
}

}  // namespace Zentaly::Games::LifeSkills
