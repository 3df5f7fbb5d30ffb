#include "engine/assets/template.h"

#include <string>

#include "core/catalogue/prefab.h"
#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/lifeskills/common/story_figures.h"
#include "games/lifeskills/good_and_bad_behaviour/game_handler.h"
#include "games/lifeskills/lifeskills.h"

namespace Zentaly::Games::LifeSkills {

namespace {

using GoodAndBadBehaviour::GameHandler;

constexpr const char* TemplateId = "Games/LifeSkills/GoodAndBadBehaviour";
// The scenes fill the upper part of a view 15 units high; the buttons rise into its
// bottom strip from below it.
constexpr float ViewSize = 7.5f;
constexpr float Kid = 1.9f;
const engine::Vec3 Left{-2.5f, 1.0f, 0};
const engine::Vec3 Right{2.5f, 1.0f, 0};
// The hands of a standing child of size Kid, from its position.
constexpr float HandX = 1.17f, HandY = -0.51f;
const engine::Vec3 GoodButtonHome{-2.5f, -10.0f, 0};
const engine::Vec3 BadButtonHome{2.5f, -10.0f, 0};
constexpr float ButtonScale = 0.7f;

std::string Art(const char* name) { return std::string(StoryArt) + name; }

engine::TemplateNode Scene(engine::TemplateNode root, const char* name, const char* controller) {
  auto scene = root.Child(name);
  scene.Add<engine::Animator>().controller = AnimationController(controller);
  return scene;
}

engine::TemplateNode Button(engine::TemplateNode root, const char* name, const char* art, engine::Vec3 home) {
  auto button =
      root.Child(name).At(home).Scale(ButtonScale).Sprite(Art(art), "Foreground", 10).CircleCollider(1.7f);
  button.Add<ClickHandler>();
  return button;
}

void BuildGoodAndBadBehaviour(engine::TemplateBuilder& t) {
  auto root = t.Root("GoodAndBadBehaviour");
  root.Child("Room").Sprite(Art("story-room"), "Default", -20).Scale(7.2f, 4.0f);

  // A boy hands his ball to a girl; both smile, and a heart shows.
  auto sharing = Scene(root, "Scene_Sharing_Good", "GoodAndBadBehaviour_Sharing");
  AddFigure(sharing, "Boy", "story-boy-stand", Posture::Standing, Left, Kid, Mood::Happy);
  AddFigure(sharing, "Girl", "story-girl-stand", Posture::Standing, Right, Kid, Mood::Happy);
  AddProp(sharing, "Ball", "story-ball", {Left.x + HandX, Left.y + HandY, 0}, 0.35f, 5);
  AddProp(sharing, "Heart", "story-heart", {0, 4.8f, 0}, 0.5f, 5);

  // A girl puts her blocks away in the toy box, one after another.
  auto tidying = Scene(root, "Scene_Tidying_Good", "GoodAndBadBehaviour_Tidying");
  AddFigure(tidying, "Girl", "story-girl-stand", Posture::Standing, {-3.0f, 1.0f, 0}, Kid, Mood::Happy);
  tidying.Child("ToyBox").At(3.0f, -1.0f).Scale(1.3f).Sprite(Art("story-toy-box"), "Default", 6);
  const std::pair<engine::Vec3, engine::Color> blocks[] = {{{-0.6f, -2.2f, 0}, {0.95f, 0.35f, 0.3f, 1}},
                                                           {{0.5f, -2.5f, 0}, {0.3f, 0.6f, 0.95f, 1}},
                                                           {{-1.5f, -2.6f, 0}, {1.0f, 0.85f, 0.25f, 1}}};
  int n = 0;
  for (const auto& [at, colour] : blocks) {
    auto block = AddProp(tidying, "Block" + std::to_string(++n), "story-block", at, 0.3f, 5);
    // Tinted by the block's own colour: its animation moves and shrinks it, never tints it.
    block.Object().GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>()->color = colour;
  }
  AddProp(tidying, "Heart", "story-heart", {0, 4.8f, 0}, 0.5f, 5);

  // A cross boy pushes a girl over; she cries.
  auto pushing = Scene(root, "Scene_Pushing_Bad", "GoodAndBadBehaviour_Pushing");
  AddFigure(pushing, "Boy", "story-boy-stand", Posture::Standing, {-2.0f, 1.0f, 0}, Kid, Mood::Cross);
  AddFigure(pushing, "Girl", "story-girl-stand", Posture::Standing, {1.8f, 1.0f, 0}, Kid, Mood::Happy);
  AddProp(pushing, "Ouch", "story-ouch", {1.2f, 2.0f, 0}, 0.4f, 8);

  // A cross boy snatches the toy car out of a girl's hands; she cries.
  auto snatching = Scene(root, "Scene_Snatching_Bad", "GoodAndBadBehaviour_Snatching");
  AddFigure(snatching, "Girl", "story-girl-stand", Posture::Standing, Left, Kid, Mood::Happy);
  AddFigure(snatching, "Boy", "story-boy-stand", Posture::Standing, Right, Kid, Mood::Cross);
  AddProp(snatching, "Car", "story-toy-car", {Left.x + HandX, Left.y + HandY, 0}, 0.4f, 5);

  auto good = Button(root, "GoodButton", "story-good-button", GoodButtonHome);
  auto bad = Button(root, "BadButton", "story-bad-button", BadButtonHome);

  auto& game = root.Add<GameHandler>();
  game.spawnStar = Prefab{"Core/StarEffect"};
  game.viewSize = ViewSize;
  game.sceneDetails = {{sharing.Handle(), 4.0f},
                       {tidying.Handle(), 5.0f},
                       {pushing.Handle(), 3.5f},
                       {snatching.Handle(), 3.5f}};
  game.goodButton = good.Handle();
  game.badButton = bad.Handle();
}

}  // namespace

void RegisterGoodAndBadBehaviourTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildGoodAndBadBehaviour);
}

}  // namespace Zentaly::Games::LifeSkills
