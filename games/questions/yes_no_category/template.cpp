/*
 * Builds the scene of the yes/no-by-category game and registers the builder under TemplateId. The
 * scenery of all three game types and both mascots are built inactive, and GameHandler turns on
 * the set its type needs. The picture starts at scale zero and the buttons start off screen, since
 * GameHandler brings both in. The last block hands the nodes to GameHandler's fields, which are
 * its way to reach them.
 */
#include "engine/assets/template.h"

#include "core/touch/click_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/questions/common/mascot.h"
#include "games/questions/questions.h"
#include "games/questions/yes_no_category/game_handler.h"

namespace Zentaly::Games::Questions {

namespace {

using Yes_No_Questions::GameHandler;

constexpr const char* TemplateId = "Games/Questions/Yes_No_Questions";
const engine::Vec3 QuestionPos{0.4f, 3.9f, 0};
constexpr float QuestionFont = 5.0f;
const engine::Vec3 BoardPos{0, -2.0f, 0};
const engine::Vec2 BoardScale{1.0f, 1.12f};
const engine::Vec3 MascotPos{-5.0f, -3.3f, 0};
constexpr float MascotScale = 0.3f;
constexpr float ButtonScale = 0.8f;
constexpr float ButtonStartX = 11.0f;  // off the screen's right edge; they slide in
constexpr float YesY = 1.0f, NoY = -1.6f;

// The name is both the object's name and the printed word. GameHandler opens and closes the button
// through the collider and sets its action on the ClickHandler, so a button without either can't
// be pressed.
engine::TemplateNode Button(engine::TemplateNode& root, const char* name, const char* art, float y) {
  auto b = root.Child(name).At(ButtonStartX, y).Scale(ButtonScale);
  b.Sprite(art, "Foreground", 5);
  b.CircleCollider(1.2f);
  b.Add<ClickHandler>();
  auto& label = b.Child("Label").Add<engine::TextMesh>();
  label.text = name;
  label.fontSize = 6.0f;
  label.color = engine::Color::White();
  label.SetSortingLayerName("Foreground");
  label.SetSortingOrder(6);
  return b;
}

// The picture sits on a child, so the entry can move "Body" while the parent keeps its place at
// MascotPos. The animator goes out through the reference because GameHandler plays states on it
// directly. The name also completes the art path.
engine::TemplateNode Mascot(engine::TemplateNode& root, const char* name, const MascotStates& states,
                            engine::Animator*& animator) {
  auto m = root.Child(name).At(MascotPos).Scale(MascotScale).Active(false);
  m.Child("Body").Sprite(std::string("Characters/") + name, "Default", -5);
  animator = &m.Add<engine::Animator>();
  animator->controller = MascotController(states);
  return m;
}

void BuildYesNoByCategory(engine::TemplateBuilder& t) {
  auto root = t.Root("Yes_No_Questions");
  // Sorting orders run from back to front: backgrounds -20, boards -10, clock and books -9,
  // mascots -5, the picture 0, the question 10.
  auto bgFood = root.Child("BgFood").Sprite("Common/Backgrounds/Meadow", "Default", -20).Active(false);
  auto bgSchool = root.Child("BgSchool").Sprite("Common/Backgrounds/Sky", "Default", -20).Active(false);
  auto bgPlayground = root.Child("BgPlayground").Sprite("Common/Backgrounds/Meadow", "Default", -20).Active(false);
  auto board = root.Child("Board").At(BoardPos).Scale(BoardScale.x, BoardScale.y).Active(false);
  board.Sprite("UI/Panels/Panel", "Default", -10);
  auto boardSchool = root.Child("BoardSchool").At(0, 0).Active(false);
  boardSchool.Sprite("UI/Frames/Frame", "Default", -10).Scale(1.5f);
  auto clock = root.Child("Clock").At(4.6f, 3.2f).Scale(0.35f).Active(false);
  clock.Sprite("AllImages/Yes_No_Questions/school-clock", "Default", -9);
  auto books = root.Child("Books").At(-5.0f, 2.4f).Scale(0.4f).Active(false);
  books.Sprite("AllImages/Yes_No_Questions/school-books", "Default", -9);
  engine::Animator *pandaAnim = nullptr, *hippoAnim = nullptr;
  // The state names must match letter for letter what GameHandler plays, and the two mascots
  // differ in case: "Panda_happy" but "Hippo_Happy".
  auto panda = Mascot(root, "Panda", {"Panda_idle", {"Panda_happy"}, {"Panda_sad"}, {}, GameHandler::PandaEntry}, pandaAnim);
  auto hippo = Mascot(root, "Hippo", {"Hippo_idle", {"Hippo_Happy"}, {"Hippo_Sad"}, {}, GameHandler::HippoEntry}, hippoAnim);
  // Has no sprite yet; GameHandler sets one for each picture just before growing it.
  auto item = root.Child("Item").Scale(0);
  item.Add<engine::SpriteRenderer>().SetSortingOrder(0);
  auto text = root.Child("Text").At(QuestionPos);
  // This must stay the first child of "Text", as GameHandler writes the question to GetChild(0).
  auto& label = text.Child("Label").Add<engine::TextMesh>();
  label.fontSize = QuestionFont;
  label.color = engine::Color::Black();
  label.SetSortingOrder(10);
  auto yes = Button(root, "YES", "UI/Buttons/Round_Green", YesY);
  auto no = Button(root, "NO", "UI/Buttons/Round_Orange", NoY);

  auto& game = root.Add<GameHandler>();
  game.bgFood = bgFood.Handle();
  game.bgSchool = bgSchool.Handle();
  game.bgPlayground = bgPlayground.Handle();
  game.board = board.Handle();
  game.boardSchool = boardSchool.Handle();
  game.clock = clock.Handle();
  game.books = books.Handle();
  game.panda = panda.Handle();
  game.hippo = hippo.Handle();
  game.PandaAnim = engine::Handle<engine::Animator>(pandaAnim);
  game.HippoAnim = engine::Handle<engine::Animator>(hippoAnim);
  game.item = item.Handle();
  game.text = text.Handle();
  game.yesButton = yes.Handle();
  game.noButton = no.Handle();
  game.spawnStar = {"Core/StarEffect"};
}

}  // namespace

// Builds nothing itself: the registry receives BuildYesNoByCategory as a callback, so this has to
// run before the template is asked for.
void RegisterYesNoByCategoryTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildYesNoByCategory);
}

}  // namespace Zentaly::Games::Questions
