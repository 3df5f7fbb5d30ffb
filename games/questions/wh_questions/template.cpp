/*
 * Builds six question games that share one layout: three option pictures in a row, a question
 * text, an animated mascot and a hidden hint hand. Entries() lists what differs between them, and
 * BuildEntry turns one entry into an object tree, choosing the game component by whether the entry
 * lists answer pictures. RegisterWhQuestionTemplates registers one builder per entry, and each
 * builder keeps a reference into the static list.
 */
#include "engine/assets/template.h"

#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/questions/common/mascot.h"
#include "games/questions/questions.h"
#include "games/questions/wh_questions/wh_who.h"

namespace Zentaly::Games::Questions {

namespace {

constexpr float PictureSize = 3.84f;
constexpr float OptionScale = 0.8f;
constexpr float OptionY = 0.3f;
constexpr float OptionGap = 4.1f;  // fits 4:3 with the right-hand option's whole picture in view
const engine::Vec3 LabelPos{0.6f, 3.0f, 0};
const engine::Vec3 MascotPos{5.2f, -3.7f, 0};
constexpr float MascotScale = 0.3f;

struct Entry {
  // Used as the root's name and as the end of the template id, so renaming an entry changes its
  // id.
  const char* gameName;
  const char* mascot;
  MascotStates states;
  const char* folder;
  // The position in this list must equal the row in the matching table in wh_tables.cpp: index 2
  // of the first entry is policeman, and row 2 there asks who keeps people safe. An empty list
  // selects the emotion game.
  std::vector<const char*> pictures;  // answer pictures in table order
};

const std::vector<Entry>& Entries() {
  // Static, because the registered builders go on referring to these entries after registration
  // returns.
  static const std::vector<Entry> entries = {
      {"WH_Who_Proffesion",
       "Bird",
       {"Bird_idle", {"Bird_Right", "Bird_Right2", "Bird_victory"}, {"Bird_wrong", "Bird_Wrong2"}},
       "WH_Who_Proffesion",
       {"firefighter", "doctor", "policeman", "pilot", "helmsman", "astronaut", "farmer", "construction-worker",
        "nurse", "soldier", "teacher", "postman", "lifeguard", "plumber", "chef", "security-guard", "musician",
        "judge", "barber", "scientist", "writer", "clown", "santaclaus", "dancer", "taxi-driver", "baker", "artist",
        "mechanic"}},
      {"WH_What_School",
       "Cat",
       {"cat_idle", {"cat_right", "cat_right2", "cat_right3"}, {"cat_wrong", "cat_wrong2"}},
       "WH_What_School",
       {"chalkboard-eraser", "calculator", "paintbrush", "backpack", "bench", "book", "eraser", "pencil",
        "ruler", "sharpener", "lunch-box", "water-bottle"}},
      {"WH_What_Home",
       "Panda",
       {"Panda_idle", {"Panda_happy"}, {"Panda_sad"}},
       "WH_What_Home",
       {"washing-machine", "towel", "soap", "toothbrush", "bed", "kettle", "trash-can", "flowerpot", "clock",
        "oven", "refrigerator", "bathtub", "television", "chair", "cupboard", "hairdryer"}},
      {"WH_What_General",
       "Bird",
       {"Bird_idle", {"Bird_Right", "Bird_Right2", "Bird_victory"}, {"Bird_wrong", "Bird_Wrong2"}},
       "WH_What_General",
       {"pencil", "cap", "spoon", "hairbrush", "toothbrush", "bones", "clothes", "toys", "water-bottle",
        "fire", "car", "chair"}},
      {"WH_Where",
       "Fox",
       {"Fox_Idle", {"Fox_Happy", "Fox_Right_02"}, {"Fox_Sad", "Fox_Wrong2"}},
       "WH_Where",
       {"shoe-rack", "fruit-basket", "garage", "road", "closet", "bookshelf", "swimming-pool", "chair",
        "dining-table", "park", "library", "bed", "sink", "playground", "study-room", "toy-box", "bathroom",
        "kitchen", "hospital", "trash-can", "nest", "kennel", "bee-hive", "ant-hill", "stable", "burrow", "den"}},
      {"WH_Who_Emotion",
       "Crocodile",
       {"Crocodile_Idle",
        {"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"},
        {"Crocodile_Wrong", "Crocodile_Wrong2"}},
       "WH_Who_Emotion",
       {}},
  };
  return entries;
}

// The emotion faces of one child, in the order of the emotion list.
std::vector<std::string> Faces(const char* child) {
  // Keeps the order of Emotions(), so the same index means the same emotion for each child.
  std::vector<std::string> out;
  for (const auto& e : WH_Who_Emotions::Emotions())
    out.push_back(std::string("AllImages/WH_Who_Emotion/") + child + "-" + e);
  return out;
}

void BuildEntry(engine::TemplateBuilder& t, const Entry& e) {
  auto root = t.Root(e.gameName);
  root.Child("Background").Sprite("Common/Backgrounds/Sky", "Default", -20);
  auto tray = root.Child("OptionTray").At(0, OptionY);
  const char* names[] = {"Right", "Option_1", "Option_2"};
  for (int i = 0; i < 3; ++i) {
    // Centres the row on the tray: x is -4.1, 0 and 4.1.
    auto option = tray.Child(names[i]).At((i - 1) * OptionGap, 0).Scale(OptionScale);
    // The renderer is added without a picture; the candidates go into the sprite lists of the game
    // component below.
    option.Add<engine::SpriteRenderer>().SetSortingOrder(0);
    // The box shrinks with the option to 0.8 * 3.84 = 3.072 units, so a step of 4.1 leaves about
    // 1.03 between neighbours and their boxes do not overlap.
    option.BoxCollider({PictureSize, PictureSize});
    option.Add<DragDropHandler>();
  }
  auto label = root.Child("Question").At(LabelPos);
  auto& text = label.Add<engine::TextMesh>();
  text.fontSize = 5.0f;
  text.color = engine::Color::Black();
  text.SetSortingOrder(10);

  // The scale is the mascot's own: its states move and breathe the body at scale 1.
  auto mascot = root.Child("Mascot").At(MascotPos).Scale(MascotScale);
  // Order -5 puts the mascot behind the options at 0 and in front of the background at -20.
  mascot.Child("Body").Sprite(std::string("Characters/") + e.mascot, "Default", -5);
  auto& animator = mascot.Add<engine::Animator>();
  animator.controller = MascotController(e.states);

  auto hand = root.Child("TutorialHand").Active(false);
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);

  // Points at the base class so the fields common to both games are set once, after the branch.
  WhQuestionGame* game;
  if (e.pictures.empty()) {
    auto& emotions = root.Add<WH_Who_Emotions>();
    emotions.Boy1Sprites = t.Sprites(Faces("boy1"));
    emotions.Boy2Sprites = t.Sprites(Faces("boy2"));
    emotions.Girl1Sprites = t.Sprites(Faces("girl1"));
    game = &emotions;
  } else {
    auto& who = root.Add<WH_Who>();
    std::vector<std::string> addresses;
    // Filled in the entry's order, because an answer's picture is found by its question number.
    for (const char* p : e.pictures) addresses.push_back(std::string("AllImages/") + e.folder + "/" + p);
    who.AllSprite = t.Sprites(addresses);
    game = &who;
  }
  game->OptionTray = tray.Handle();
  game->textField = engine::Handle<engine::TextMesh>(&text);
  game->PlayerCharacter = engine::Handle<engine::Animator>(&animator);
  game->TutorialHand = hand.Handle();
  game->starAnim = {"Core/StarEffect"};
}

}  // namespace

void RegisterWhQuestionTemplates() {
  // The loop variable must stay a reference: the lambda captures by reference, so a copy made per
  // iteration would be gone by the time the builder ran.
  for (const Entry& e : Entries())
    engine::TemplateRegistry::Global().Register(std::string("Games/Questions/") + e.gameName, {"GamePrefab"},
                                                [&e](engine::TemplateBuilder& t) { BuildEntry(t, e); });
}

}  // namespace Zentaly::Games::Questions
