/*
 * Builds the object trees of the four size-adjective games and registers them under their template
 * ids. Each builder makes the root and background first, then the row of touchable objects, the
 * question text, the mascot and, except for Playground, a hidden hand. AddGame comes after these,
 * because it attaches the game component and fills its handles from the nodes already made; the
 * builder then sets the handles that only its own game has.
 */
#include "engine/assets/template.h"

#include "core/content/animations.h"
#include "core/touch/click_handler.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/words/size_adjectives/c47_adjectives_home.h"
#include "games/words/size_adjectives/c47_playground.h"
#include "games/words/size_adjectives/c47_school.h"
#include "games/words/size_adjectives/c47_select_adjectives.h"
#include "games/words/words.h"

namespace Zentaly::Games::Words {

namespace {

using namespace Adjectives;

// The side of the square colliders in the node's own units, so the parent's scale applies too: in
// a row scaled by 0.72 it covers about 2.76 units.
constexpr float PictureSize = 3.84f;
constexpr const char* StarId = "Core/StarEffect";
// The question sits above the row, right of the back button.
const engine::Vec3 QuestionPos{0.8f, 3.75f, 0};
// The mascots stand in a bottom corner, below the row's biggest picture.
const engine::Vec3 MascotPos{5.4f, -3.6f, 0};
constexpr float MascotScale = 0.4f;
constexpr float HandScale = 0.6f;

// Tap and Drag both get a DragDropHandler, and only Click gets a ClickHandler, so a game must be
// given the kind that its BindTouch looks for.
enum class Touch { Tap, Click, Drag };

// Places are multiplied by the row's scale: 5.6 in a row scaled by 0.72 lies about 4.03 units from
// the middle.
struct Row {
  engine::Vec3 at;
  float scale;
  std::vector<float> xs;  // the children's places, in the row's units
};

engine::TemplateNode AddRow(engine::TemplateNode& root, const Row& row, const char* name, Touch touch) {
  auto holder = root.Child("Objects").At(row.at).Scale(row.scale);
  int n = 0;
  for (float x : row.xs) {
    // Names count from 1, as in "Object1", "Object2", "Object3".
    auto child = holder.Child(std::string(name) + std::to_string(++n)).At(x, 0);
    child.Add<engine::SpriteRenderer>().SetSortingLayerName("Foreground");
    child.Object().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(3);
    child.BoxCollider({PictureSize, PictureSize});
    if (touch == Touch::Click)
      child.Add<ClickHandler>();
    else
      child.Add<DragDropHandler>();
  }
  return holder;
}

engine::TextMesh& AddQuestion(engine::TemplateNode& root, float fontSize) {
  auto& text = root.Child("Question").At(QuestionPos).Add<engine::TextMesh>();
  text.fontSize = fontSize;
  text.color = {0.15f, 0.15f, 0.2f, 1};
  text.SetSortingLayerName("Foreground");
  text.SetSortingOrder(20);
  return text;
}

// The mascot's one picture is the child "Body", which its states move.
engine::Animator& AddMascot(engine::TemplateNode& parent, const char* name, const char* character,
                            const char* controller, engine::Vec3 at) {
  // The scale sits on the mascot node and not on "Body", so it holds whatever the animation does
  // to the picture.
  auto mascot = parent.Child(name).At(at).Scale(MascotScale);
  mascot.Child("Body").Sprite(std::string("Characters/") + character, "Default", 5);
  auto& animator = mascot.Add<engine::Animator>();
  animator.controller = AnimationController(controller);
  return animator;
}

engine::TemplateNode AddHand(engine::TemplateNode& root) {
  // The hand starts inactive and stays hidden until the game shows it.
  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Overlay", 100).Scale(HandScale);
  return hand;
}

// Fills the handles that the games share and returns the game, so that the caller can set its own.
// A null hand leaves tutorialHand unset, which the game has to allow for.
template <class Game>
Game& AddGame(engine::TemplateNode& root, engine::TemplateNode& row, engine::TextMesh& question,
              engine::TemplateNode* hand) {
  auto& game = root.Add<Game>();
  game.objects = row.Handle();
  game.questiontText = engine::Handle<engine::TextMesh>(&question);
  game.spawnStar = {StarId};
  if (hand) game.tutorialHand = hand->Handle();
  return game;
}

// Home and Playground share this row, so a change here moves the objects of both.
const Row HomeRow{{0, -0.3f, 0}, 0.72f, {-5.6f, 0, 5.6f}};

void BuildHome(engine::TemplateBuilder& t) {
  auto root = t.Root("C47AdjectivesHome");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto row = AddRow(root, HomeRow, "Object", Touch::Tap);
  auto& question = AddQuestion(root, 5.0f);
  auto& cat = AddMascot(root, "Cat", "Cat", "AdjectivesCat", MascotPos);
  auto hand = AddHand(root);
  AddGame<C47AdjectivesHome>(root, row, question, &hand).catAnim = engine::Handle<engine::Animator>(&cat);
}

void BuildPlayground(engine::TemplateBuilder& t) {
  auto root = t.Root("C47Playground");
  root.Child("Background").Sprite("Common/Backgrounds/Meadow", "Default", -20);
  auto row = AddRow(root, HomeRow, "Object", Touch::Click);
  auto& question = AddQuestion(root, 5.0f);
  auto& cat = AddMascot(root, "Cat", "Cat", "AdjectivesCat", MascotPos);
  AddGame<C47Playground>(root, row, question, nullptr).catAnim = engine::Handle<engine::Animator>(&cat);
}

// The row is higher and smaller than HomeRow to leave room for the box. An object at scale 1
// reaches down to about -0.06, while the box's collider, 2.3 units high around -3, ends at about
// -1.85.
const Row SchoolRow{{0, 1.0f, 0}, 0.55f, {-5.6f, 0, 5.6f}};
const engine::Vec3 BoxPos{0, -3.0f, 0};
constexpr float BoxScale = 0.6f;

void BuildSchool(engine::TemplateBuilder& t) {
  auto root = t.Root("C47School");
  root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto row = AddRow(root, SchoolRow, "Object", Touch::Drag);
  // The box is drawn in front of an object dropped into it.
  auto box = root.Child("Box").At(BoxPos).Scale(BoxScale);
  box.BoxCollider({PictureSize, PictureSize});
  // The game takes the box's height from the sprite of child 0, so this has to stay the first
  // child.
  box.Child("Sprite").Sprite("Common/Box", "Foreground", 2);
  auto& question = AddQuestion(root, 4.2f);
  auto& croc = AddMascot(root, "Crocodile", "Crocodile", "AdjectivesCrocodile", MascotPos);
  auto hand = AddHand(root);
  auto& game = AddGame<C47School>(root, row, question, &hand);
  game.crocAnim = engine::Handle<engine::Animator>(&croc);
  game.box = box.Handle();
}

// Four places for five balloon pictures, so a level cannot show them all.
const Row BalloonRow{{0, -0.9f, 0}, 1.25f, {-3.6f, -1.2f, 1.2f, 3.6f}};
const engine::Vec3 BirdPos{5.6f, 2.7f, 0};

void BuildBalloons(engine::TemplateBuilder& t) {
  auto root = t.Root("C47SelectAdjectives");
  root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto row = AddRow(root, BalloonRow, "Balloon", Touch::Click);
  auto& question = AddQuestion(root, 5.0f);
  // The game moves this outer node to fly the bird in, while the animator sits on the child
  // "Mascot"; the flight and the animation therefore act on different nodes.
  auto bird = root.Child("Bird").At(BirdPos);
  AddMascot(bird, "Mascot", "Bird", "AdjectivesBird", {0, 0, 0});
  auto hand = AddHand(root);
  AddGame<C47SelectAdjectives>(root, row, question, &hand).bird = bird.Handle();
}

}  // namespace

// Has to run before a game is looked up by one of these ids.
void RegisterSizeAdjectivesTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  r.Register("Games/Words/C47AdjectivesHome", {"GamePrefab"}, BuildHome);
  r.Register("Games/Words/C47Playground", {"GamePrefab"}, BuildPlayground);
  r.Register("Games/Words/C47School", {"GamePrefab"}, BuildSchool);
  r.Register("Games/Words/C47SelectAdjectives", {"GamePrefab"}, BuildBalloons);
}

}  // namespace Zentaly::Games::Words
