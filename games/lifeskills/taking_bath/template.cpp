#include "engine/assets/template.h"

#include <string>

#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/camera_pose.h"
#include "games/lifeskills/lifeskills.h"
#include "games/lifeskills/taking_bath/bubble_anim_handler.h"
#include "games/lifeskills/taking_bath/game_handler.h"
#include "games/lifeskills/taking_bath/instruction_handler.h"

namespace Zentaly::Games::LifeSkills {

namespace {

namespace tb = SocialGames::TakingBath;

constexpr const char* TemplateId = "Games/LifeSkills/TakingBath";
constexpr const char* Art = "AllImages/LifeSkills/TakingBath/";
constexpr const char* Clips = "Audios/Game/Instructions/SocialGames/TakingBath/";

// Two rooms side by side: the hall around x 0, where the child undresses and dresses, and
// the bathroom around x 11.75 behind the door at x 6.68, with the towel by the door and the
// shower at the far end, its button, shampoo and soap to the right of where the child
// stands. The camera shows one room at a time; a narrow screen sees them taller, never cut.
constexpr float ViewSize = 5.0f;
constexpr float RoomHalfWidth = 8.95f;
const engine::Vec3 HallPos{-2.2f, 0, 0};
const engine::Vec3 BathroomPos{13.6f, 0, 0};
const engine::Vec2 RoomScale{4.4f, 3.8f};
const engine::Vec3 DoorPos{6.68f, -1.6f, 0};
const engine::Vec2 DoorScale{0.75f, 1.55f};
const engine::Vec3 ChildStart{-0.75f, -4.6f, 0};
const engine::Vec3 BodyPos{0, 3.07f, 0};
constexpr float BodyScale = 1.6f;
const engine::Vec3 TowelPos{9.0f, -0.8f, 0};
const engine::Vec3 ShowerHeadPos{14.9f, 2.6f, 0};
const engine::Vec3 WaterPos{14.6f, -0.7f, 0};
const engine::Vec3 ControlsPos{16.6f, -1.1f, 0};
const engine::Vec3 ShelfPos{18.3f, -1.0f, 0};
const engine::Vec3 SoapPos{18.42f, -2.65f, 0};
// Where the shower area takes taps: the controls, the shelf and the soap.
const engine::Vec3 AreaPos{17.4f, -1.6f, 0};
const engine::Vec2 AreaBox{3.6f, 3.4f};

std::string Picture(const char* name) { return std::string(Art) + name; }

void Hidden(engine::TemplateNode node) {
  node.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
}

void BuildTakingBath(engine::TemplateBuilder& t) {
  auto root = t.Root("TakingBath");
  auto& pose = root.Add<CameraPose>();
  pose.orthographicSize = ViewSize;
  pose.position = {0, 0, -10};
  pose.minHalfWidth = RoomHalfWidth;

  root.Child("Hall").At(HallPos).Scale(RoomScale.x, RoomScale.y).Sprite(Picture("bath-hall"), "Default", -20);
  root.Child("Bathroom")
      .At(BathroomPos)
      .Scale(RoomScale.x, RoomScale.y)
      .Sprite(Picture("bathroom-wall"), "Default", -20);
  root.Child("ShowerHead").At(ShowerHeadPos).Scale(1.2f).Sprite(Picture("bath-shower-head"), "Default", -10);
  root.Child("Controls").At(ControlsPos).Scale(0.45f).Sprite(Picture("bath-controls"), "Default", -10);
  root.Child("Shelf").At(ShelfPos).Scale(0.6f).Sprite(Picture("bath-shelf-shampoo"), "Default", -10);
  root.Child("Soap").At(SoapPos).Scale(0.45f).Sprite(Picture("bath-soap-dish"), "Default", -10);

  // The child and what the child's animation moves: the body in its clothes, the towel, the
  // door's leaf, the water and the foam.
  auto rig = root.Child("Character");
  auto door = rig.Child("DoorLeaf").At(DoorPos).Scale(DoorScale.x, DoorScale.y);
  door.Sprite(Picture("bath-door"), "Default", -8);
  Hidden(rig.Child("ShowerWater").At(WaterPos).Scale(0.9f, 1.6f).Sprite(Picture("bath-water"), "Default", 4));
  rig.Child("TowelOnRack").At(TowelPos).Scale(0.6f).Sprite(Picture("bath-towel"), "Default", -6);
  auto child = rig.Child("Child").At(ChildStart).BoxCollider({2.2f, 5.6f}, {0, 3.0f});
  child.Add<ClickHandler>();
  child.Child("Dressed").At(BodyPos).Scale(BodyScale).Sprite(Picture("bath-child-dressed"), "Default", 0);
  Hidden(child.Child("Undressed")
             .At(BodyPos)
             .Scale(BodyScale)
             .Sprite(Picture("bath-child-undressed"), "Default", 0));
  Hidden(child.Child("NewClothes")
             .At(BodyPos)
             .Scale(BodyScale)
             .Sprite(Picture("bath-child-new-clothes"), "Default", 0));
  Hidden(
      child.Child("TowelWrap").At(BodyPos).Scale(BodyScale).Sprite(Picture("bath-towel-wrap"), "Default", 1));
  auto& bubbles = rig.Add<tb::BubbleAnimHandler>();
  // Each foam grows from nothing when its step's animation soaps the child.
  for (auto [name, at] :
       {std::pair{"HairFoam", engine::Vec3{0, 5.4f, 0}}, std::pair{"BodyFoam", engine::Vec3{0, 3.0f, 0}}}) {
    auto foam = child.Child(name).At(at).Sprite(Picture("bath-foam"), "Default", 2);
    foam.Object().transform().SetLocalScale({0, 0, 1});
    auto& animator = foam.Add<engine::Animator>();
    animator.controller = AnimationController("TakingBath_Foam");
    bubbles.animators.push_back(engine::Handle<engine::Animator>(&animator));
  }
  auto& animator = rig.Add<engine::Animator>();
  animator.controller = AnimationController("TakingBath_Child");

  // The tap targets come after the child, so that where they overlap the tap is theirs.
  auto doorHit = root.Child("Door").At(DoorPos).BoxCollider({2.4f, 5.6f});
  doorHit.Add<ClickHandler>();
  auto towelHit = root.Child("Towel").At(TowelPos).BoxCollider({2.2f, 2.8f});
  towelHit.Add<ClickHandler>();
  auto area = root.Child("BathroomTouchArea").At(AreaPos).BoxCollider(AreaBox);
  area.Add<ClickHandler>();

  auto& clips = root.Add<tb::InstructionHandler>();
  auto line = [&](const char* sentence) { return t.Clip(std::string(Clips) + sentence + "_Tivra"); };
  auto effect = [&](const char* name) { return t.Clip(std::string(Clips) + name); };
  clips.takingABath = line("taking a bath");
  clips.iShowerAtLeastOnceADay = line("i shower at least once a day");
  clips.firstIRemoveMyClothes = line("first i remove my clothes");
  clips.thenIGoInside = line("then i go inside");
  clips.thenITurnOnTheShowerAndWetMyBody = line("then i turn on the shower and wet my body");
  clips.thenIUseSomeShampooAndMassageMyHair = line("then i use some shampoo and massage my hair");
  clips.thenITakeTheSoapAndApplyItToMyBody = line("then i take the soap and apply it to my body");
  clips.thenIWashOffTheSoap = line("then i wash off the soap");
  clips.thenITurnTheTapOff = line("then i turn the tap off");
  clips.iTakeTheTowelAndWipeMyBody = line("i take the towel and wipe my body");
  clips.thenIGetDressed = line("then i get dressed");
  clips.doorOpen = effect("door open");
  clips.doorClose = effect("door close");
  clips.shower = effect("shower");
  clips.applyingSoapAndShampoo = effect("applying soap and shampoo");
  clips.wipingbody = effect("wiping body");

  auto& game = root.Add<tb::GameHandler>();
  game.character = engine::Handle<ClickHandler>(child.Object().GetComponent<ClickHandler>());
  game.door = engine::Handle<ClickHandler>(doorHit.Object().GetComponent<ClickHandler>());
  game.bathroomTouchArea = engine::Handle<ClickHandler>(area.Object().GetComponent<ClickHandler>());
  game.towel = engine::Handle<ClickHandler>(towelHit.Object().GetComponent<ClickHandler>());
  game.characterAnimator = engine::Handle<engine::Animator>(&animator);
}

}  // namespace

void RegisterTakingBathTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildTakingBath);
}

}  // namespace Zentaly::Games::LifeSkills
