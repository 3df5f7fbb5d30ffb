/*
 * Builds the object trees of the four negation games from one table and registers each under its
 * template path. A row decides between two and three picture slots, the mascot with its animation
 * states, and the game component to add. BuildEntry makes the scene objects first and then hands
 * their handles to that component, which finds its parts through these fields.
 */
#include "engine/assets/template.h"

#include <string>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/questions/common/mascot.h"
#include "games/questions/negation/negation_of_obj.h"
#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

namespace {

// The pictures are 3.84 units at scale 1; under this parent at the game's scale 1.4 they
// are 3.2 units, three of them inside a 4:3 view.
constexpr float PicturesScale = 0.6f;
// Three slots stand at x = -4.2, 0 and 4.2. Pictures about 3.2 units wide then leave about one
// unit between neighbours.
constexpr float ThreeGap = 4.2f;
constexpr float TwoGap = 3.2f;
constexpr float SlotY = -0.7f;
const engine::Vec3 QuestionPos{0.4f, 3.4f, 0};
constexpr float QuestionFont = 4.2f;
const engine::Vec3 MascotPos{5.4f, -3.8f, 0};
constexpr float MascotScale = 0.28f;
constexpr float HandScale = 0.4f;

// The rows are filled by position. Within states the order is idle, the reactions to a right
// answer, those to a wrong one, and pointing.
struct Entry {
  const char* gameName;
  bool twoItems;
  const char* mascot;
  MascotStates states;
};

// The table must stay a static that is not changed after it is built: the registered builders keep
// references to its rows and use them after RegisterNegationTemplates has returned.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {"NegationCategory_Animals", false, "Crocodile",
       {"Crocodile_Idle",
        {"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"},
        {"Crocodile_Wrong", "Crocodile_Wrong2"},
        {"Crocodile_pointing"}}},
      {"NegationCategory_Fruits", false, "Bird",
       {"Bird_idle", {"Bird_Right_01", "Bird_Right_02"}, {"Bird_Wrong_01", "Bird_Wrong_02"}, {"Bird_Idle_Pointing"}}},
      {"NegationCategory_Shapes", true, "Crocodile",
       {"Crocodile_Idle",
        {"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"},
        {"Crocodile_Wrong", "Crocodile_Wrong2"},
        {"Crocodile_pointing"}}},
      {"NegationCategory_SchoolObj", true, "Fox",
       {"Fox_Idle", {"Fox_Happy", "Fox_Right_02"}, {"Fox_Sad", "Fox_Wrong2"}, {"Fox_Pointing"}}},
  };
  return entries;
}

void BuildEntry(engine::TemplateBuilder& t, const Entry& e) {
  auto root = t.Root(e.gameName);
  root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  const int slots = e.twoItems ? 2 : 3;
  const float gap = e.twoItems ? TwoGap : ThreeGap;
  std::vector<engine::Handle<engine::Object>> items;
  // Centres the row on x = 0: with two slots the offsets are -0.5 and 0.5 times 3.2, so -1.6 and
  // 1.6. The slots hang under the root and not under ObjectsPos, so PicturesScale does not shrink
  // the distances.
  for (int i = 0; i < slots; ++i)
    items.push_back(root.Child("item" + std::to_string(i + 1)).At((i - (slots - 1) * 0.5f) * gap, SlotY).Handle());
  auto pictures = root.Child("ObjectsPos").Scale(PicturesScale);
  auto label = root.Child("Question").At(QuestionPos);
  auto& text = label.Add<engine::TextMesh>();
  text.fontSize = QuestionFont;
  text.color = engine::Color::Black();
  text.SetSortingOrder(10);
  auto mascot = root.Child("Mascot").At(MascotPos).Scale(MascotScale);
  mascot.Child("Body").Sprite(std::string("Characters/") + e.mascot, "Default", -5);
  auto& animator = mascot.Add<engine::Animator>();
  animator.controller = MascotController(e.states);
  // The hand starts both inactive and, through the colour set below, fully transparent, so it has
  // to be activated and given alpha before it can be seen.
  auto hand = root.Child("TutorialHand").Active(false).Scale(HandScale);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);
  // Follows the two levels made in the line above, first Hand and then Sprite; a change to that
  // nesting must be made here as well.
  hand.Object().GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0};

  // Both game types are filled in through their common base, so the wiring below is written once.
  NegationGame* game;
  if (e.twoItems)
    game = &root.Add<NegationOfObjTwoItems>();
  else
    game = &root.Add<NegationOfObj>();
  game->item1 = items[0];
  game->item2 = items[1];
  // With two slots items has no third element, and item3 keeps its default.
  if (slots > 2) game->item3 = items[2];
  game->objectsPos = pictures.Handle();
  game->animalAnim = engine::Handle<engine::Animator>(&animator);
  game->question = engine::Handle<engine::TextMesh>(&text);
  game->spawnStar = {"Core/StarEffect"};
  game->tutorialHand = hand.Handle();
}

}  // namespace

void RegisterNegationTemplates() {
  for (const Entry& e : Entries())
    engine::TemplateRegistry::Global().Register(std::string("Games/Questions/") + e.gameName, {"GamePrefab"},
                                                [&e](engine::TemplateBuilder& t) { BuildEntry(t, e); });
}

}  // namespace Zentaly::Games::Questions
