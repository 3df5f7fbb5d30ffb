/*
 * Builds in code the object trees that the app runs on: the long-lived services object, the game
 * scene, and the small templates spawned during play. The builders make the visible parts first,
 * then add the handler that drives them and give it handles to those parts. Templates are tied to
 * their users by address alone: "Core/StarEffect" as registered here is the same string that the
 * confetti tap handler and the game host are given, so a renamed address has to change in all of
 * these places.
 */
#include "core/app_services.h"

#include "core/audio/audio_handler.h"
#include "core/content/animations.h"
#include "core/dialog/common_canvas_handler.h"
#include "core/dialog/dialog_handler.h"
#include "core/game_host/game_loader.h"
#include "core/game_host/game_victory_handler.h"
#include "core/game_host/victory_objects.h"
#include "core/scenes/scene_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/ui/ui_builder.h"
#include "engine/animator/animator.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Zentaly {
namespace {

// Sorting orders of the app-wide canvases: dialogs over panels, the transition over
// everything, and the touch blocker above all so it swallows every touch.
constexpr int kPanelsOrder = 900;
// The gaps between these values leave room for another canvas in between. The game scene's own
// canvas uses 100, so all four of these lie over it.
constexpr int kDialogOrder = 950;
constexpr int kTransitionOrder = 1000;
constexpr int kBlockerOrder = 1100;

// Takes a catalogue address such as "UI/Buttons/Back" and returns shared ownership of the sprite.
std::shared_ptr<engine::Sprite> UiSprite(const char* address) {
  return engine::Catalogue::Get().TemplateSprite(address);
}

// The star that a right answer leaves: grows, spins a little and fades out by itself.
// Games kill all tweens when they hide their hand or reset a level, often in the same
// moment as the star: its own chain is spared, or it would stand frozen on screen.
class StarEffect : public engine::Component {
 protected:
  // Growth and spin are joined, so they start together from a scale of 0.2. The exit is a shrink
  // to 0.01, not a change of alpha. The destroy callback comes last in the chain and is the star's
  // only way out here, which is why a killed chain would leave it behind.
  void Start() override {
    transform().SetLocalScale({0.2f, 0.2f, 1});
    engine::tween::Sequence(*this)
        .SetKillAllImmune()
        .Append(engine::tween::Scale(object().handle(), 1.2f, 0.35f).SetEase(engine::tween::Ease::OutBack))
        .Join(engine::tween::Rotate(object().handle(), {0, 0, 45}, 0.6f))
        .AppendInterval(0.15f)
        .Append(engine::tween::Scale(object().handle(), 0.01f, 0.25f).SetEase(engine::tween::Ease::InBack))
        .AppendCallback([h = object().handle()] { engine::Destroy(h.Get()); });
  }
};

// A confetti piece drifting across the view (down or up), swaying as it goes.
class ConfettiMotion : public engine::Component {
 public:
  // Read on every frame, so the template may set it after the component has been added.
  float fallSpeed = -2.5f;  // world units per second; positive rises
  // Peak sideways speed in world units per second. With the factor 2 inside the cosine, 0.6 gives
  // a swing of 0.6 / 2 = 0.3 units to either side.
  float sway = 0.6f;

 protected:
  void Start() override {
    // 6.28 is about one full turn in radians, so pieces spawned in the same moment sway out of
    // step.
    phase_ = engine::Random::Range(0.0f, 6.28f);
    spin_ = engine::Random::Range(-120.0f, 120.0f);
  }
  void Update() override {
    // Drift, sway and spin are all scaled by the frame time, so the speed does not depend on the
    // frame rate: at -2.5 a frame of 0.02 seconds moves the piece down by 0.05 units.
    float dt = engine::Time::deltaTime();
    t_ += dt;
    engine::Vec3 p = transform().position();
    p.y += fallSpeed * dt;
    // The cosine is a velocity that is summed over time, not an offset from a stored centre. The
    // piece therefore swings around its path without needing to remember where it was spawned.
    p.x += std::cos(t_ * 2 + phase_) * sway * dt;
    transform().SetPosition(p);
    engine::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z + spin_ * dt});
  }

 private:
  float t_ = 0, phase_ = 0, spin_ = 0;
};

// Both confetti templates share this recipe and differ in speed alone, whose sign also picks the
// root's name: -2.5 gives "ConfettiDown", 2.5 gives "ConfettiUp". Zero would count as up.
void BuildConfettiPiece(engine::TemplateBuilder& t, float fallSpeed) {
  auto root = t.Root(fallSpeed < 0 ? "ConfettiDown" : "ConfettiUp");
  // The sprite comes before the tap handler because the handler's target below is the renderer on
  // this same root. Within the "Overlay" layer the orders are 20 for confetti, 30 for the star and
  // 40 for the tutorial hand.
  root.Sprite("Common/Confetti/Piece_1", "Overlay", 20).CircleCollider(0.25f).Scale(1.6f);
  auto& tap = root.Add<VictoryObjTapHandler>();
  // Sprite files are numbered from 1, so Piece_1 to Piece_8 land at indices 0 to 7.
  for (int i = 1; i <= 8; ++i)
    tap.objSprites.push_back(t.Sprite("Common/Confetti/Piece_" + std::to_string(i)));
  tap.targetSpriteRenderer = root.Object().GetComponent<engine::SpriteRenderer>();
  tap.tapSound = t.Clip("Audios/Game/Common/Pop");
  // Held as an address rather than an object, so it has to match the id registered below.
  tap.tapEffect = {"Core/StarEffect"};
  root.Add<VictoryObjLifeTimeHandler>();
  root.Add<ConfettiMotion>().fallSpeed = fallSpeed;
}

}  // namespace

// Ties each address to a function that builds the template. An address has to be registered before
// anything spawns from it, so this belongs ahead of the first game scene.
void RegisterCoreTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register("Core/StarEffect", {"CoreTemplate"}, [](engine::TemplateBuilder& t) {
    auto root = t.Root("StarEffect");
    root.Sprite("Common/Effects/Star", "Overlay", 30);
    root.Add<StarEffect>();
  });
  r.Register("Core/ConfettiDown", {"CoreTemplate"},
             [](engine::TemplateBuilder& t) { BuildConfettiPiece(t, -2.5f); });
  // The same piece with the sign turned round, so it rises at the speed at which the other falls.
  r.Register("Core/ConfettiUp", {"CoreTemplate"},
             [](engine::TemplateBuilder& t) { BuildConfettiPiece(t, 2.5f); });
  r.Register("Core/TutorialHand", {"CoreTemplate"}, [](engine::TemplateBuilder& t) {
    auto root = t.Root("TutorialHand");
    // The first child carries the animator, so the hand's position tweens and its
    // tapping motion never fight over one transform.
    auto hand = root.Child("Hand").Sprite("UI/TutorialHand", "Overlay", 40);
    hand.Add<engine::Animator>().controller = AnimationController("TutorialHand");
  });
}

// Returns the root so that the caller can keep it across scene loads; nothing in here marks it as
// persistent. Parts are handed to handlers as handles, except the dialog's texts, which are plain
// pointers to components within this same tree.
engine::Object& BuildAppServices(engine::Object* parent) {
  engine::Object& root = engine::NewObject("AppServices", parent);

  // Scene transition: a full-screen cover whose colour the animator fades.
  engine::Object& transition = Ui::MakeCanvas(&root, "SceneTransition", kTransitionOrder);
  // The cover starts at alpha 0 and is no raycast target. Its canvas lies above the dialogs, so as
  // a target it would stand between them and the player's touches.
  engine::Object& cover = Ui::MakeStretched(transition, "Cover");
  Ui::AddImage(cover, nullptr, {0.55f, 0.78f, 0.93f, 0}).raycastTarget = false;
  transition.AddComponent<engine::Animator>().controller = AnimationController("SceneTransition");
  transition.AddComponent<SceneChangeAnimHandler>();

  // The touch blocker: an invisible full-screen image that swallows every touch.
  engine::Object& blockerCanvas = Ui::MakeCanvas(&root, "TouchBlocker", kBlockerOrder);
  engine::Object& blockerPanel = Ui::MakeStretched(blockerCanvas, "TouchBlockPanel");
  Ui::AddImage(blockerPanel, nullptr, {0, 0, 0, 0});
  // The handler sits on the root, outside the panel it is given, so switching the panel off does
  // not switch off the handler.
  auto& blocker = root.AddComponent<TouchBlockHandler>();
  blocker.touchBlockPanel = blockerPanel.handle();

  auto& scenes = root.AddComponent<SceneManagement::SceneHandler>();
  scenes.sceneTransitionObj = transition.handle();

  // Audio: background, sound and special channels, in that order.
  engine::Object& audioObj = engine::NewObject("Audio", &root);
  // AudioHandler picks its sources by position when it wakes, so all three go in before the
  // handler does. Swapping or dropping one would send music or speech to the wrong channel.
  audioObj.AddComponent<engine::AudioSource>();
  audioObj.AddComponent<engine::AudioSource>();
  audioObj.AddComponent<engine::AudioSource>();
  auto& audio = audioObj.AddComponent<AudioHandler>();
  audio.splashScreenClip = engine::Catalogue::Get().TemplateClip("Audios/Splash/splash_logo");

  // Panels slide in under the dialog.
  engine::Object& panels = Ui::MakeCanvas(&root, "CommonCanvas", kPanelsOrder);
  engine::Object& panelsBg = Ui::MakeStretched(panels, "BackgroundPanel");
  Ui::AddImage(panelsBg, nullptr, {0, 0, 0, 0});
  // Only the background is switched off. The handler lives on the canvas above it, which stays
  // active.
  panelsBg.SetActive(false);
  panels.AddComponent<MainApp::CommonCanvas::CommonCanvasHandler>().backgroundPanel = panelsBg.handle();

  // The modal dialog.
  engine::Object& dialogCanvas = Ui::MakeCanvas(&root, "DialogCanvas", kDialogOrder);
  engine::Object& dialogBg = Ui::MakeStretched(dialogCanvas, "BackgroundPanel");
  Ui::AddImage(dialogBg, nullptr, {0, 0, 0, 0});
  engine::Object& box = Ui::MakeRect(dialogCanvas, "DialogPanel", {0.5f, 0.5f}, {0, 0}, {1100, 640});
  Ui::AddImage(box, UiSprite("UI/Panels/Dialog"), engine::Color::White());
  engine::Object& title = Ui::MakeRect(box, "Title", {0.5f, 1}, {0, -90}, {1000, 110});
  auto& titleTxt = Ui::AddText(title, "", 64, engine::Color::Hex(0x2B2B3A));
  engine::Object& message = Ui::MakeRect(box, "Message", {0.5f, 0.5f}, {0, 40}, {980, 260});
  auto& messageTxt = Ui::AddText(message, "", 48, engine::Color::Hex(0x3A3A4A));
  // The two buttons have centres 460 apart and are 380 wide, which leaves a gap of 80 between
  // them.
  auto& positive = Ui::MakeButton(box, "PositiveButton", {0.5f, 0}, {-230, 110}, {380, 130},
                                  UiSprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "OK");
  auto& negative = Ui::MakeButton(box, "NegativeButton", {0.5f, 0}, {230, 110}, {380, 130},
                                  UiSprite("UI/Buttons/Rounded_Orange"), engine::Color::White(), "Cancel");
  // Hidden from the start: the first frame is drawn before the handler's Start hides them.
  box.SetActive(false);
  dialogBg.SetActive(false);
  auto& dialog = dialogCanvas.AddComponent<MainApp::Dialog::DialogHandler>();
  dialog.dialogPanel = box.handle();
  dialog.backgroundPanel = dialogBg.handle();
  dialog.titleTxt = &titleTxt;
  dialog.messageTxt = &messageTxt;
  dialog.positiveButton = positive.object().handle();
  dialog.negativeButton = negative.object().handle();
  // The label is looked up by the child name "Text", so Ui::MakeButton has to keep giving it that
  // name. The result is used directly.
  dialog.positiveButtonTxt = positive.object().Find("Text")->GetComponent<engine::Text>();
  dialog.negativeButtonTxt = negative.object().Find("Text")->GetComponent<engine::Text>();
  positive.onClick.Add(dialog, &MainApp::Dialog::DialogHandler::OnPositiveButtonClicked);
  negative.onClick.Add(dialog, &MainApp::Dialog::DialogHandler::OnNegativeButtonClicked);
  return root;
}

// Everything made here without a parent belongs to the scene being loaded, unlike the services
// root. The host's canvas, back button and confetti hang under the host object and share its
// lifetime.
void BuildGameScene(engine::Scene&) {
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xEAF6FD);

  engine::Object& hostObj = engine::NewObject("GameLoader");
  // Order 100 keeps the game's own controls under the app-wide panels, dialog and transition.
  engine::Object& canvas = Ui::MakeCanvas(&hostObj, "HostCanvas", 100);
  engine::Object& blockPanel = Ui::MakeStretched(canvas, "TouchBlockPanel");
  Ui::AddImage(blockPanel, nullptr, {0, 0, 0, 0});
  blockPanel.AddComponent<VictoryPanelTapHandler>();
  engine::Object& video = Ui::MakeStretched(canvas, "VideoPanel");
  auto& back = Ui::MakeButton(canvas, "BackButton", {0, 1}, {110, -110}, {150, 150},
                              UiSprite("UI/Buttons/Back"), engine::Color::White());

  engine::Object& confetti = engine::NewObject("VictoryConfetti", &hostObj);
  auto& victory = confetti.AddComponent<GameVictoryHandler>();
  // Each template is paired with the direction in which it moves. The pairing has to agree with
  // the sign of the speed registered for that template.
  victory.confettiObject = {{{"Core/ConfettiDown"}, GameVictoryHandler::Direction::Downwards},
                            {{"Core/ConfettiUp"}, GameVictoryHandler::Direction::Upwards}};

  auto& host = hostObj.AddComponent<MainApp::GamePlay::GameLoader>();
  host.victoryConfetti = confetti.handle();
  host.spawnStar = {"Core/StarEffect"};
  host.backBtn = back.object().handle();
  host.videoPanel = video.handle();
  host.touchBlockPanel = blockPanel.handle();
  // The lambda keeps a plain reference to the host. The button is a descendant of the host's
  // object, and the host is also passed as the listener's owner.
  back.onClick.Add(host, [&host] { host.OnBackButtonClicked(false); });

  // A root object of its own, so it does not depend on the host's object being active.
  engine::Object& hand = engine::NewObject("HandInstruction");
  hand.AddComponent<HandInstructionHandler>().handInstructionPrefab = {"Core/TutorialHand"};
}

}  // namespace Zentaly
