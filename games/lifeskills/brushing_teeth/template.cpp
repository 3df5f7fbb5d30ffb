/*
 * Builds the whole tooth-brushing scene in code and registers the builder under the template's id.
 * The builder lays out the child, the sink and tap, the drop targets, the brush and tube at the
 * sink and the stand, then adds the hint hand, the clips and the controller. Along the way it
 * gives the components handles to the objects they work on, so a node has to be built before the
 * component that refers to it is filled in. The order of siblings also decides which of two
 * overlapping objects gets a press.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/brushing_teeth/basin_handler.h"
#include "games/lifeskills/brushing_teeth/bathroom_holder_handler.h"
#include "games/lifeskills/brushing_teeth/brush_handler.h"
#include "games/lifeskills/brushing_teeth/brush_wet_handler.h"
#include "games/lifeskills/brushing_teeth/character_handler.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/game_handler.h"
#include "games/lifeskills/brushing_teeth/instruction_handler.h"
#include "games/lifeskills/brushing_teeth/tooth_paste_handler.h"
#include "games/lifeskills/brushing_teeth/tutorial_handler.h"
#include "games/lifeskills/brushing_teeth/water_tap.h"
#include "games/lifeskills/common/routine_templates.h"
#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

namespace {

namespace bt = SocialGames::BrushingTeeth;

constexpr const char* TemplateId = "Games/LifeSkills/BrushingTeeth";
constexpr const char* Art = "AllImages/LifeSkills/BrushingTeeth/";
// The sink's and the child's pictures come from the folders of two other activities, so a change
// to those files shows here too.
constexpr const char* SinkArt = "AllImages/LifeSkills/WashingHands/";
constexpr const char* ChildArt = "AllImages/LifeSkills/EatingWithSpoon/";
constexpr const char* Lines = "Audios/Game/Instructions/SocialGames/BrushingTeeth/";

// The sink stands left of the middle with the tap's knob to its right; the brush and the
// tube lie at the sink's left as shadows; the child stands right of the sink and the stand
// with two brushes and a tube is at the right. The close-up of the paste happens below and
// left of the sink, where the brush and tube are carried (the constants of the props).
const engine::Vec3 SinkPos{-3.2f, -3.4f, 0};
const engine::Vec3 FaucetPos{-2.9f, 0.01f, 0};
const engine::Vec3 KnobPos{-1.0f, -1.2f, 0};
const engine::Vec3 SpoutPos{-3.9f, 0.75f, 0};
const engine::Vec3 BrushHome{-8.3f, -2.05f, 0};
const engine::Vec3 TubeHome{-7.6f, -0.1f, 0};
// The origin of the whole character, so the mouth's trigger needs no offset and the body is drawn
// 0.6 below it.
const engine::Vec3 MouthPos{1.5f, 0.9f, 0};
const engine::Vec3 CupPos{5.0f, -1.4f, 0};
// The brush picture runs from 0.8 behind the brush's origin to 3.6 ahead of it, bristles
// at the front (where the tube's nozzle passes in the close-up).
constexpr float BrushArtX = 1.4f;
// The 4.4 is the 0.8 behind plus the 3.6 ahead of the origin, and BrushArtX is the middle of that
// span: (3.6 - 0.8) / 2 = 1.4. A picture 3.84 wide is stretched by about 1.15 to fill it.
constexpr float BrushArtScale = 4.4f / 3.84f;
// Height of the cap above the tube's middle in the tube's own units; in the stand, where the tube
// is scaled by 0.5, it comes to 0.67.
constexpr float CapY = 1.34f;

// The depth stays at -10 for every pose, so a zoom changes the size and the position in the plane
// but not the distance to the scene.
bt::GameHandler::CameraData Pose(float size, float x, float y) { return {size, {x, y, -10}}; }

// Call this after Sprite has been called on the node, as the renderer must exist for the handle to
// point at it.
engine::Handle<engine::SpriteRenderer> Renderer(engine::TemplateNode node) {
  return engine::Handle<engine::SpriteRenderer>(node.Object().GetComponent<engine::SpriteRenderer>());
}

// A kinematic body is not pulled by gravity or pushed by contacts, so the object stays where drags
// and tweens put it.
void Kinematic(engine::TemplateNode& node) {
  node.Add<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
}

// The box and its offset are in the object's own units and shrink with its scale: 3.8 by 0.8 at
// scale 0.55 covers about 2.1 by 0.44 of the scene. Sorting order 3 puts the object behind the
// cup, which has 4, so it seems to stand inside.
engine::TemplateNode StandObject(engine::TemplateNode& root, const char* name, const std::string& art,
                                 engine::Vec3 at, float turn, float scale, engine::Vec2 box,
                                 engine::Vec2 offset = {}) {
  auto node = root.Child(name).At(at).Rotate(turn).Scale(scale);
  node.Sprite(art, "Default", 3).BoxCollider(box, offset);
  Kinematic(node);
  return node;
}

void BuildBrushingTeeth(engine::TemplateBuilder& t) {
  auto root = t.Root("BrushingTeeth");
  auto picture = [](const char* folder, const char* name) { return std::string(folder) + name; };
  root.Child("Background")
      .At(-1.5f, -1.0f)
      .Scale(6.6f, 3.9f)
      .Sprite(picture(SinkArt, "bathroom-wall"), "Default", -20);

  // The child, whose trigger at the mouth counts the brush's strokes.
  auto character = root.Child("Character").At(MouthPos);
  // The child's sorting orders, -14 and -13, lie between the wall at -20 and the sink at -10, so
  // the sink covers the child where they overlap.
  character.Child("Body").At(0, -0.6f).Scale(1.5f).Sprite(picture(ChildArt, "eating-child"), "Default", -14);
  character.Child("MouthClosed")
      .Scale(0.25f)
      .Sprite(picture(ChildArt, "eating-mouth-closed"), "Default", -13);
  auto grin = character.Child("MouthGrin").Scale(0.32f).Sprite(picture(Art, "teeth-grin"), "Default", -13);
  // Present but fully transparent, so the closed mouth is what shows until the grin's alpha is
  // raised.
  grin.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
  // A trigger reports the brush passing through without holding it back.
  character.BoxCollider({0.9f, 0.5f}).Object().GetComponent<engine::Collider2D>()->isTrigger = true;
  Kinematic(character);
  auto& characterAnimator = character.Add<engine::Animator>();
  characterAnimator.controller = AnimationController("BrushingTeeth_Character");
  auto& child = character.Add<bt::CharacterHandler>();
  child.characterAnimator = engine::Handle<engine::Animator>(&characterAnimator);

  // The sink and the tap.
  root.Child("Sink").At(SinkPos).Scale(1.6f).Sprite(picture(SinkArt, "wash-basin"), "Default", -10);
  root.Child("Faucet").At(FaucetPos).Sprite(picture(SinkArt, "wash-faucet"), "Default", -6);
  auto basin = root.Child("Basin");
  auto knob = basin.Child("Knob").At(KnobPos).Scale(0.4f);
  // The knob is scaled by 0.4, so this box is about 1.3 units square in the scene.
  knob.Sprite(picture(SinkArt, "wash-knob"), "Default", -5).BoxCollider({3.2f, 3.2f});
  knob.Add<ClickHandler>();
  auto water = basin.Child("Water").At(SpoutPos);
  auto& stream = water.Add<engine::ParticleEmitter>();
  // The stream stays off until it is started through the tap.
  stream.playOnAwake = false;
  stream.rateOverTime = 70;
  // Lifetime, speed and gravity together set how far the water falls: 2.5 * 0.95 + 0.5 * 5 * 0.95
  // * 0.95 is about 4.6, which takes a drop from the spout at y 0.75 to about -3.9, down into the
  // sink. Changing one of them alone makes the stream end too high or run past the basin.
  stream.startLifetime = 0.95f;
  stream.startSpeedMin = stream.startSpeedMax = 2.5f;
  stream.startSize = 0.14f;
  stream.startColor = {0.55f, 0.8f, 1.0f, 0.95f};
  stream.endColor = {0.55f, 0.8f, 1.0f, 0.6f};
  stream.direction = {0, -1};
  stream.spreadAngle = 4;
  stream.gravity = {0, -5};
  // Lets the drops meet colliders, which is how they reach the brush's water sensor.
  stream.collision = true;
  // In front of the sink, the faucet and the knob (-10, -6, -5) but behind the brush at 5.
  stream.SetSortingOrder(-4);
  auto& tapAnimator = basin.Add<engine::Animator>();
  tapAnimator.controller = AnimationController("BrushingTeeth_Tap");
  basin.Add<bt::WaterTap>().water = engine::Handle<engine::ParticleEmitter>(&stream);
  auto& tap = basin.Add<bt::BasinHandler>();
  tap.tap = knob.Handle();
  tap.tapAnimator = engine::Handle<engine::Animator>(&tapAnimator);

  // The drop targets over the shadows come before the brush and tube at the sink, so that a
  // press there reaches them, the later siblings, and not the targets.
  auto targetBrush =
      root.Child("TargetBrush").At(BrushHome.x + BrushArtX, BrushHome.y).BoxCollider({4.4f, 0.8f});
  // The tube's origin is its middle, so this target needs no shift. The brush's target is moved by
  // BrushArtX to lie under the picture, from x -9.1 to -4.7.
  auto targetPaste = root.Child("TargetPaste").At(TubeHome).BoxCollider({1.2f, 3.2f});

  // The brush at the sink, a shadow until a brush is placed; the stroke collider "Brush" at
  // its tip and the water sensor behind it do not overlap, so the water reaches the sensor.
  auto brush = root.Child("ToothBrush").At(BrushHome).BoxCollider({2.6f, 0.6f}, {0.5f, 0});
  Kinematic(brush);
  auto& brushHandler = brush.Add<bt::BrushHandler>();
  // Besides returning the node's handle, this adds its renderer to allSpriteRenderers. The braces
  // below evaluate from left to right, so the list runs blue normal, blue in use, green normal,
  // green in use.
  auto pair = [&](const char* name, const char* art, bool shown) {
    auto node = brush.Child(name).At(BrushArtX, 0).Scale(BrushArtScale).Active(shown);
    node.Sprite(picture(Art, art), "Default", 5);
    brushHandler.allSpriteRenderers.push_back(Renderer(node));
    return node.Handle();
  };
  brushHandler.blueBrush = {pair("BlueNormal", "toothbrush-blue", false),
                            pair("BlueInUse", "toothbrush-blue-inuse", false)};
  // The green brush is the one picture of the four that starts active, which gives the shadow its
  // shape before a brush has been placed.
  brushHandler.greenBrush = {pair("GreenNormal", "toothbrush-green", true),
                             pair("GreenInUse", "toothbrush-green-inuse", false)};
  auto paste = brush.Child("Paste").At(2.9f, bt::GameConsts::PasteOffset).Scale(0.405f);
  paste.Sprite(picture(Art, "brush-paste"), "Default", 6);
  // The paste is drawn only where PasteMask overlaps it. The mask starts 2.1 ahead of the paste,
  // at x 5.0 against 2.9, and its handle goes to the tube's handler below.
  paste.Object().GetComponent<engine::SpriteRenderer>()->maskInteraction =
      engine::SpriteMaskInteraction::VisibleInsideMask;
  auto mask = brush.Child("PasteMask").At(5.0f, 0.3f).Scale(3.0f, 1.0f);
  mask.Add<engine::SpriteMask>().sprite = t.Sprite(picture(Art, "paste-mask"));
  auto foam = brush.Child("Foam").At(2.9f, 0.5f).Scale(0.3f).Active(false);
  foam.Sprite(picture(SinkArt, "wash-foam"), "Default", 7);
  // Spans x 3.1 to 3.5, while the water sensor on the next line spans 2.15 to 3.05. The gap is
  // only 0.05, so widening either box soon makes them overlap.
  brush.Child(bt::GameConsts::Brush).At(3.3f, 0.15f).BoxCollider({0.4f, 0.5f});
  brush.Child("WetSensor").At(2.6f, 0.2f).BoxCollider({0.9f, 0.8f}).Add<bt::BrushWetHandler>();
  brushHandler.pasteObj = Renderer(paste);
  brushHandler.brushingFoam = foam.Handle();
  // Dark and mostly transparent; the tube takes the same colour further down, so the two shadows
  // match.
  brushHandler.hintColor = {0.1f, 0.2f, 0.3f, 0.3f};

  // The tube at the sink, with its cap.
  auto tube = root.Child("ToothPasteSink").At(TubeHome).Sprite(picture(Art, "toothpaste-tube"), "Default", 4);
  tube.BoxCollider({1.1f, 3.0f});
  auto cap = tube.Child("Cap").At(0, CapY).Sprite(picture(Art, "toothpaste-cap"), "Default", 5);
  cap.BoxCollider({0.8f, 0.7f});
  // The cap has its own collider and click handler, so that it can be tapped apart from the tube.
  cap.Add<ClickHandler>();
  auto& tubeAnimator = tube.Add<engine::Animator>();
  tubeAnimator.controller = AnimationController("BrushingTeeth_Tube");
  auto& pasteHandler = tube.Add<bt::ToothPasteHandler>();
  // The tube and its cap are separate sprites, so both are listed for the handler to treat as one
  // picture.
  pasteHandler.allSpriteRenderers = {Renderer(tube), Renderer(cap)};
  pasteHandler.toothPasteCap = cap.Handle();
  pasteHandler.pasteMask = mask.Handle();
  pasteHandler.toothPasteAnimator = engine::Handle<engine::Animator>(&tubeAnimator);
  pasteHandler.hintColor = brushHandler.hintColor;

  // The stand: two brushes and a tube in a cup; a brush and then the tube go onto their
  // shadows at the sink.
  root.Child("Cup").At(CupPos).Scale(0.5f).Sprite(picture(Art, "brush-cup"), "Default", 4);
  // The pictures lie lengthwise, so turns of 80 and 100 degrees stand the two brushes nearly
  // upright, each leaning 10 degrees to its own side.
  auto blue = StandObject(root, "BlueBrush", picture(Art, "toothbrush-blue"), {4.55f, -0.3f, 0}, 80, 0.55f,
                          {3.8f, 0.8f});
  auto green = StandObject(root, "GreenBrush", picture(Art, "toothbrush-green"), {5.3f, -0.3f, 0}, 100, 0.55f,
                           {3.8f, 0.8f});
  auto standTube = StandObject(root, "ToothPaste", picture(Art, "toothpaste-tube"), {5.95f, -0.6f, 0}, 0,
                               0.5f, {1.1f, 3.0f});
  // Only a picture: this cap has no collider or click handler, as the cap to be twisted off is the
  // one at the sink.
  standTube.Child("Cap").At(0, CapY).Sprite(picture(Art, "toothpaste-cap"), "Default", 4);
  auto& holder = root.Add<bt::BathroomHolderHandler>();
  holder.objsGameObjs = {blue.Handle(), green.Handle(), standTube.Handle()};
  holder.targetBrush = targetBrush.Handle();
  holder.targetPaste = targetPaste.Handle();

  auto hand = AddHintHand(root);
  auto& tutorial = root.Add<bt::TutorialHandler>();
  tutorial.tutorialHand = hand.Handle();
  // The hand is given the blue brush alone for its demo, though the stand holds two.
  tutorial.brushInStand = blue.Handle();
  tutorial.pasteInStand = standTube.Handle();
  tutorial.paste = tube.Handle();
  tutorial.pasteCap = cap.Handle();
  tutorial.brush = brush.Handle();
  tutorial.tap = knob.Handle();
  // The character's origin is the mouth, so its handle serves as the place to point at.
  tutorial.mouth = character.Handle();

  auto& clips = root.Add<bt::InstructionHandler>();
  // Spoken sentences carry a suffix in their file names and sound effects do not. The text passed
  // in is part of the asset's path, so rewording a sentence here points to a different file.
  auto line = [&](const char* sentence) { return t.Clip(std::string(Lines) + sentence + "_Tivra"); };
  auto effect = [&](const char* name) { return t.Clip(std::string(Lines) + name); };
  clips.healthyAndStrong = line("i brush my teeth to keep them healthy and strong");
  clips.firstGrabToothBrush = line("first i take my toothbrush");
  clips.toothbrushAndToothpastePicking = effect("toothbrush and toothpaste picking");
  clips.toothbrushAndToothpasteDropping = effect("toothbrush and toothpaste dropping");
  clips.takeToothPaste = line("then i take the toothpaste");
  clips.turnTapOn = line("i turn the tap on");
  clips.washToothBrush = line("i wash my toothbrush");
  // A spoken line in spite of its name, not the sound of water; its length is not used to time a
  // step.
  clips.waterFlowing = line("i hold my toothbrush under the water");
  clips.turnTapOff = line("i turn the tap off");
  clips.goodJob = line("good job");
  clips.twistCapOfToothBrush = line("i twist the cap off the toothpaste");
  clips.squeezeToothPaste = line("i squeeze a little toothpaste on my toothbrush");
  clips.toothpasteSquish = effect("toothpaste squish");
  clips.getToothBrush = line("i take my toothbrush to brush my teeth");
  clips.brushAllTeeth = line("i brush all my teeth");
  clips.brushing = effect("brushing");
  clips.spitInSink = line("i spit in the sink");
  clips.turnTapOnAgain = line("i turn the tap on again to wash my toothbrush");

  auto& game = root.Add<bt::GameHandler>();
  // These two are the props at the sink, which the controller tweens, and not the ones in the
  // stand.
  game.toothBrush = brush.Handle();
  game.toothPaste = tube.Handle();
  // With the size as half the view's height, this pose shows y -6.5 to 5.5. The paste close-up
  // shows -7.2 to -2.4, so it takes in the brush at y -6.45, which lies at the very edge of the
  // wide view. Moving the close-up constants means adjusting that pose as well.
  game.defaultCamera = Pose(6.0f, -1.5f, -0.5f);
  game.brushWashing = Pose(3.8f, -4.3f, -0.8f);
  game.takingPaste = Pose(2.4f, -6.85f, -4.8f);
  game.brushing = Pose(3.3f, 1.8f, -0.4f);
}

}  // namespace

void RegisterBrushingTeethTemplate() {
  // Hands over the builder function itself, so no object is created by this line; it has to run
  // before the scene is looked up by its id.
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildBrushingTeeth);
}

}  // namespace Zentaly::Games::LifeSkills
