/*
 * Builds the scene of the hand washing game and registers it under its template id.
 * `BuildWashingHand` first makes the pieces under one root, then adds the `WashingHand` component
 * and fills its fields with handles to them, so every handle refers to a node that already exists.
 * Pieces that move together share a parent, which carries their animator. The bottle exists twice,
 * once on the shelf for the tap and once tilted over the hands for the pouring.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/routine_templates.h"
#include "games/lifeskills/lifeskills.h"
#include "games/lifeskills/washing_hand/washing_hand.h"

namespace Zentaly::Games::LifeSkills {

namespace {

constexpr const char* TemplateId = "Games/LifeSkills/WashingHand";
constexpr const char* Art = "AllImages/LifeSkills/WashingHands/";

// The sink fills the lower middle; the faucet stands on the counter's right and pours onto
// the hands below its spout; the soap waits on a shelf at the left, clear of the back button.
const engine::Vec3 SinkPos{0, -3.2f, 0};
constexpr float SinkScale = 1.6f;
const engine::Vec3 FaucetPos{0.33f, 0.21f, 0};
const engine::Vec3 KnobPos{2.4f, -0.9f, 0};
constexpr float KnobScale = 0.4f;
const engine::Vec3 HandsPos{-0.67f, -0.75f, 0};
constexpr float HandScale = 0.55f;
// Each hand's distance from the middle of the pair: with the pair at x -0.67 the hands stand at
// -1.22 and -0.12.
constexpr float HandOffset = 0.55f;
const engine::Vec3 WaterPos{-0.67f, -0.7f, 0};
const engine::Vec2 WaterScale{0.5f, 0.885f};
const engine::Vec3 ShelfPos{-4.6f, -0.2f, 0};
const engine::Vec3 BottlePos{-4.6f, 1.0f, 0};
// Used for both bottles, so that changing one for the other does not change the size on screen.
constexpr float BottleScale = 0.55f;
// Over the hands, tilted so that the pump's nozzle points down at them.
const engine::Vec3 PourPos{-1.52f, 0.43f, 0};

std::string Picture(const char* name) { return std::string(Art) + name; }

// Puts an animator on the node itself, so showing or hiding that node takes its animator along.
// The handle refers to the component just added.
engine::Handle<engine::Animator> Animate(engine::TemplateNode node, const char* controller) {
  auto& animator = node.Add<engine::Animator>();
  animator.controller = AnimationController(controller);
  return engine::Handle<engine::Animator>(&animator);
}

void BuildWashingHand(engine::TemplateBuilder& t) {
  auto root = t.Root("WashingHand");
  root.Child("Background").Sprite(Picture("bathroom-wall"), "Default", -20).Scale(5.6f, 3.2f);

  auto basin = root.Child("Basin");
  basin.Child("Sink").At(SinkPos).Scale(SinkScale).Sprite(Picture("wash-basin"), "Default", -10);
  basin.Child("Faucet").At(FaucetPos).Sprite(Picture("wash-faucet"), "Default", -6);
  // The name comes from the game class because its tap handlers compare the tapped object with the
  // same constant; a name typed here could drift from it and the taps would be ignored.
  auto knob = basin.Child(WashingHand::KnobName).At(KnobPos).Scale(KnobScale);
  knob.Sprite(Picture("wash-knob"), "Default", -5).BoxCollider({3.2f, 3.2f});
  knob.Add<ClickHandler>();
  // Left active here, like the foam, the splash and the tilted bottle; the game's `Start` hides
  // these four. The droplets and the soap on the hands are made inactive below instead, and
  // `Start` does not touch them.
  auto water = basin.Child("TapWater").At(WaterPos).Scale(WaterScale.x, WaterScale.y);
  water.Sprite(Picture("wash-water"), "Default", -4);

  auto hands = root.Child("Hands").At(HandsPos);
  // Both hands use one picture. The flip mirrors only this renderer, not the node's children, so
  // the dirt on each hand has a position of its own.
  auto left = hands.Child("HandLeft").At(-HandOffset, 0).Scale(HandScale);
  left.Sprite(Picture("wash-hand"), "Default", 0).Object().GetComponent<engine::SpriteRenderer>()->flipX =
      true;
  auto dirtLeft =
      left.Child("HandDirtLeft").At(-0.2f, 0.1f).Scale(0.5f).Sprite(Picture("wash-dirt"), "Default", 1);
  auto right =
      hands.Child("HandRight").At(HandOffset, 0).Scale(HandScale).Sprite(Picture("wash-hand"), "Default", 0);
  auto dirtRight =
      right.Child("HandDirtRight").At(0.2f, -0.3f).Scale(0.45f).Sprite(Picture("wash-dirt"), "Default", 1);
  auto wet = hands.Child("WaterOnHand").At(0, 0.1f).Scale(0.6f).Active(false);
  wet.Sprite(Picture("wash-droplets"), "Default", 2);
  auto soap = hands.Child("SoapImage").At(0, 0.05f).Scale(0.4f).Active(false);
  soap.Sprite(Picture("wash-soap"), "Default", 3);
  // The orders stack what lies on the hands: hand 0, dirt 1, droplets 2, soap 3, foam 4, with the
  // splash at 5 and the bottle at 6 in front.
  auto bubble = hands.Child("Bubble").At(0, 0.1f).Scale(0.65f).Sprite(Picture("wash-foam"), "Default", 4);
  // A child of the root, so it stays put when the hands are animated; its place is worked out from
  // theirs, y -0.75 + 0.6 = -0.15.
  auto splash = root.Child("WaterFallClouds").At(HandsPos.x, HandsPos.y + 0.6f).Scale(0.65f);
  splash.Sprite(Picture("wash-splash"), "Default", 5);
  // A target without a picture, apart from the animated hands, so the area that takes the tap
  // stays still. It spans x -2.07 to 0.73 and y -1.8 to 0.3.
  auto hit = root.Child(WashingHand::HandsName).At(HandsPos).BoxCollider({2.8f, 2.1f});
  hit.Add<ClickHandler>();

  root.Child("Shelf").At(ShelfPos).Scale(0.6f).Sprite(Picture("wash-shelf"), "Default", -3);
  auto bottle = root.Child(WashingHand::BottleName).At(BottlePos).Scale(BottleScale);
  bottle.Sprite(Picture("soap-bottle"), "Default", 6).BoxCollider({1.8f, 3.3f}, {0.3f, -0.15f});
  bottle.Add<ClickHandler>();
  // Its position and tilt are where the shelf bottle's move ends, so the two can be swapped there
  // unnoticed. Changing either one means checking `CheckIfHandWashTapped`.
  auto pour = root.Child("HandWash").At(PourPos).Rotate(WashingHand::BottleTilt).Scale(BottleScale);
  pour.Sprite(Picture("soap-bottle"), "Default", 6);
  auto drop = pour.Child("Drop").At(1.15f, 1.32f).Scale(0.25f).Sprite(Picture("soap-drop"), "Default", 7);
  // The drop comes and goes with its bottle, but with alpha 0 it stays unseen until something
  // changes its colour.
  drop.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};

  auto hand = AddHintHand(root);

  auto& game = root.Add<WashingHand>();
  game.BasinAnimation = Animate(basin, "WashingHand_Basin");
  game.HandAnimation = Animate(hands, "WashingHand_Hands");
  game.BottleAnimation = Animate(pour, "WashingHand_Bottle");
  game.BubblesAnimation = Animate(bubble, "WashingHand_Bubbles");
  game.Tapknob = knob.Handle();
  game.TweenHandWash = bottle.Handle();
  game.StartWashHandHit = hit.Handle();
  game.HandWash = pour.Handle();
  game.SoapImage = soap.Handle();
  game.TapWater = water.Handle();
  game.WaterFallClouds = splash.Handle();
  game.WaterOnHand = wet.Handle();
  game.Bubble = bubble.Handle();
  game.HandDirtLeft = dirtLeft.Handle();
  game.HandDirtRight = dirtRight.Handle();
  game.TutorialHand = hand.Handle();
}

}  // namespace

// Stands outside the unnamed namespace so that other files can call it; the builder stays private
// to this one.
void RegisterWashingHandTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildWashingHand);
}

}  // namespace Zentaly::Games::LifeSkills
