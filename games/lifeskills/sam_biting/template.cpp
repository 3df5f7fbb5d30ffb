/*
 * Builds the object tree of the Safe to bite game and registers it under its template id. The root
 * holds two story scenes and a quiz scene, of which only the first starts active. The GameHandler
 * is added last, when the objects exist, and receives handles to the scenes, figures, animators
 * and answers it will drive. Tests and the handler rely on this layout, so child order and
 * starting places matter.
 */
#include "engine/assets/template.h"

#include <string>

#include "core/catalogue/prefab.h"
#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/lifeskills/common/story_figures.h"
#include "games/lifeskills/lifeskills.h"
#include "games/lifeskills/sam_biting/game_handler.h"

namespace Zentaly::Games::LifeSkills {

namespace {

using SamBiting::GameHandler;

constexpr const char* TemplateId = "Games/LifeSkills/SamBiting";
constexpr float Sitting = 2.0f;
constexpr float Standing = 1.5f;
// Mom waits outside the room, at the right, until she comes in.
const engine::Vec3 MomOutside{10.5f, 0.3f, 0};
// The answers wait below the view and rise to the quiz's row.
const engine::Vec3 AnswerHome[] = {{-3.0f, -10.0f, 0}, {3.0f, -10.0f, 0}};
constexpr float AnswerScale = 0.8f;
// Even before the scale of 0.8 the two tap areas stay apart: the centres are 6 apart and each box
// reaches 1.92 towards the other, leaving 2.16 between them.
const engine::Vec2 AnswerBox{3.84f, 3.84f};
constexpr float LabelSize = 0.55f;

std::string Art(const char* name) { return std::string(StoryArt) + name; }

// Puts an animator on the figure's own object and returns a handle to it for the GameHandler's
// fields.
engine::Handle<engine::Animator> Animate(engine::TemplateNode node, const char* controller) {
  auto& animator = node.Add<engine::Animator>();
  animator.controller = AnimationController(controller);
  return engine::Handle<engine::Animator>(&animator);
}

// Sorting order -20 keeps the room behind everything else in the scene, whatever order the
// children are added in.
void Room(engine::TemplateNode scene) {
  scene.Child("Room").Sprite(Art("story-room"), "Default", -20).Scale(4.8f, 2.7f);
}

void BuildSamBiting(engine::TemplateBuilder& t) {
  auto root = t.Root("SamBiting");

  // Sam plays with his car on the floor; Tina comes in, sits down and takes it.
  auto scene1 = root.Child("Scene1");
  Room(scene1);
  auto samSitting = AddFigure(scene1, "SamSitting", "story-boy-sit", Posture::Sitting, {-2.5f, -0.5f, 0},
                              Sitting, Mood::Happy);
  AddProp(samSitting, "Car", "story-toy-car", {1.6f, -2.4f, 0}, 0.45f, 5);
  auto girlSitting = AddFigure(scene1, "GirlSitting", "story-girl-sit", Posture::Sitting, {2.3f, -0.5f, 0},
                               Sitting, Mood::Happy);
  AddProp(girlSitting, "Ouch", "story-ouch", {-0.7f, 0.3f, 0}, 0.35f, 8);
  auto girlStand = AddFigure(scene1, "GirlStand", "story-girl-stand", Posture::Standing, {2.8f, 0.2f, 0},
                             Standing, Mood::Happy);

  // Sam with his balloon; Mom comes in from the right.
  auto scene2 = root.Child("Scene2").Active(false);
  Room(scene2);
  auto samBalloon = AddFigure(scene2, "SamBalloon", "story-boy-stand", Posture::Standing, {-1.5f, -0.2f, 0},
                              Standing, Mood::Happy);
  auto balloon = AddProp(samBalloon, "Balloon", "story-balloon", {1.3f, 1.5f, 0}, 0.8f, 5);
  // A child of the balloon, so it moves along with it.
  auto burst = balloon.Child("Burst").At(-0.75f, -0.3f);
  burst.Child("Art").Scale(0.8f).Sprite(Art("story-balloon-burst"), "Default", 6);
  // Alpha 0 hides the burst at first while its object stays active. At order 6 it lies over the
  // balloon's 5 once it is made visible.
  burst.Object().GetChild(0)->GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};
  auto mom = AddFigure(scene2, "Mom", "story-mom", Posture::Standing, MomOutside, 1.7f, Mood::Happy);

  // The quiz: the label (Board / Panel / Label) over two answers.
  auto scene3 = root.Child("Scene3").Active(false);
  // The board is added before the room so that it is Scene3's first child, which is where the view
  // test looks for the label.
  auto panel = scene3.Child("Board").At(0, 2.7f).Child("Panel");
  auto& label = panel.Child("Label").Add<engine::TextMesh>();
  label.characterSize = LabelSize;
  label.color = {0.2f, 0.25f, 0.35f, 1};
  // Above the frame's 5 and the answers' 10, so the question is never covered by them.
  label.SetSortingOrder(20);
  panel.Child("Frame").Scale(2.5f, 1.1f).Sprite(Art("story-quiz-board"), "Default", 5);
  Room(scene3);
  auto items = scene3.Child("Items");
  for (int i = 0; i < 2; ++i) {
    auto answer = items.Child("Item" + std::to_string(i + 1)).At(AnswerHome[i]).Scale(AnswerScale);
    // No picture is set here; the answers get theirs at each level of the quiz.
    answer.Add<engine::SpriteRenderer>().SetSortingOrder(10);
    answer.BoxCollider(AnswerBox);
    answer.Add<ClickHandler>();
  }

  auto& game = root.Add<GameHandler>();
  game.spawnStar = Prefab{"Core/StarEffect"};
  game.Scene1 = scene1.Handle();
  game.Scene2 = scene2.Handle();
  game.Scene3 = scene3.Handle();
  game.samSitting = samSitting.Handle();
  game.girlSitting = girlSitting.Handle();
  game.girlStand = girlStand.Handle();
  game.samBalloon = samBalloon.Handle();
  game.mom = mom.Handle();
  // The figures of the story that change state get a controller each. None is bound for Mom, and
  // GameHandler has no animator field for her.
  game.samSittingAnim = Animate(samSitting, "SamBiting_SamSitting");
  game.girlSittingAnim = Animate(girlSitting, "SamBiting_GirlSitting");
  game.girlStandAnim = Animate(girlStand, "SamBiting_GirlStand");
  game.samBalloonAnim = Animate(samBalloon, "SamBiting_SamBalloon");
  game.items = items.Handle();
}

}  // namespace

// Hands over the builder only; the tree is made when the template is used, so this has to run
// before the game is opened.
void RegisterSamBitingTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildSamBiting);
}

}  // namespace Zentaly::Games::LifeSkills
