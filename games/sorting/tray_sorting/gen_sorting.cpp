/*
 * Runs twelve picture-sorting games from one table; the row found from the loader's game name
 * steers the words, background, pictures and judging. Start requests the pictures, and once they
 * arrive OnComplete splits them by category word, records the tray's layout once and begins the
 * first level. Each level resets the slots, hides and displaces the pieces, picks two words, deals
 * pictures and slides everything into view. Right drops count CorrectObjects down; at zero the
 * next level goes through initializeGame again, unless FinishLevel ends the game.
 */
#include "games/sorting/tray_sorting/gen_sorting.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

struct Variant {
  const char* gameName;
  std::vector<std::string> words;
  const char* instruction;
};

// The row order is part of the logic: a row's index becomes GAME_TYPE, which the switches, the
// background table and the judging test by number. Inserting a row in the middle would shift the
// games after it onto the wrong branches.
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = {
      {"Sorting_Vehicles",
       {"car", "motorcycle", "bicycle", "plane", "rocket"},
       "Instructions/sort the pictures where they belong_Nubo"},
      {"Sorting_Animals", {"wildanimals", "domestic"}, "Instructions/sort the wild and farm animals_Nubo"},
      {"Sorting_Home", {"bathroom", "kitchen"}, "Instructions/sort the pictures where they belong_Nubo"},
      {"Sorting_Fish", {"birds", "fish"}, "Instructions/sort birds and fishes_Nubo"},
      {"Sorting_Ship", {"water", "air"}, "Instructions/sort water and air vehicles_Nubo"},
      {"ClothesvsToys", {"clothes", "toys"}, "Instructions/sort clothes and toys_Nubo"},
      {"ConstructionVehicles",
       {"car", "construction"},
       "Instructions/sort normal vehicles and construction vehicles_Nubo"},
      {"BedroomLivingRoom",
       {"livingroom", "bedroom"},
       "Instructions/sort the objects in bedroom and livingroom_Nubo"},
      {"AnimalsBirds", {"domestic", "wildanimals", "birds"}, "Instructions/sort animals and birds_Nubo"},
      {"KitchenLivingRoom",
       {"livingroom", "kitchen"},
       "Instructions/sort the objects in the kitchen and living room_Nubo"},
      {"RoadWaterVehicles", {"land", "water"}, "Instructions/sort road and water vehicles_Nubo"},
      {"BathroomBedroom",
       {"bedroom", "bathroom"},
       "Instructions/sort the objects in the bedroom and bathroom_Nubo"},
  };
  return variants;
}

}  // namespace

void Gen_Sorting::Start() {
  std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  const auto& variants = Variants();
  auto row = std::find_if(variants.begin(), variants.end(),
                          [&](const Variant& v) { return gameName == v.gameName; });
  // A name that is not in the table, or a missing loader, falls back to row 0, so GAME_TYPE is
  // always a valid index into Variants().
  GAME_TYPE = row == variants.end() ? 0 : static_cast<int>(row - variants.begin());
  // These three games use the fixed room lists, which must be filled before LoadGameSprites reads
  // them below.
  if (GAME_TYPE == 7 || GAME_TYPE == 9 || GAME_TYPE == 11) LoadRoomGameData();

  // One entry per row of Variants(), where -1 keeps the background already set. KitchenLivingRoom
  // is row 9, for example, and takes AllBg[3].
  const int backgrounds[] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 3, 0, 2};
  int bg = backgrounds[GAME_TYPE];
  if (auto* r = Renderer(Bg); r && bg >= 0 && bg < static_cast<int>(AllBg.size())) r->sprite = AllBg[bg];

  if (TutorialHand) TutorialHand->transform().SetLocalScale({HandScale, HandScale, HandScale});
  PrepareHand();
  LoadGameSprites();
}

// Fills the fixed lists, 14 bedroom and 9 living room pictures, each with its folder in front.
// Clearing first keeps a repeated call from doubling them. The part of a name before the first
// underscore is the category the picture is later judged by.
void Gen_Sorting::LoadRoomGameData() {
  const std::string folder = "LivingRoom_BedRoom/";
  bedRoomThings.clear();
  for (const char* n :
       {"bedroom_crib_3_#_#_#", "bedroom_cupboard_3_#_#_#", "bedroom_dressing-table_3_#_#_#",
        "bedroom_hanger_1_#_#_#", "bedroom_lamp_3_#_#_#", "bedroom_mirror_1_#_#_#", "bedroom_pillow_3_#_#_#",
        "bedroom_study-table_1_#_#_#", "bedroom_air-conditioner_1_#_#_#", "bedroom_bed_1_pink_#_sleep",
        "bedroom_blanket_3_#_#_#", "bedroom_chair_3_#_#_#", "bedroom_clock_1_#_#_#", "bedroom_clock_2_#_#_#"})
    bedRoomThings.push_back(folder + n);
  livingRoomThings.clear();
  for (const char* n :
       {"livingroom_fishtank_3_#_#_#", "livingroom_flowerpot_3_#_#_#", "livingroom_painting_3_#_#_#",
        "livingroom_sofa_3_#_#_#", "livingroom_table_3_#_#_#", "livingroom_telephone_3_#_#_#",
        "livingroom_television_3_#_#_#", "livingroom_carpet_3_#_#_#", "livingroom_fan_3_#_#_#"})
    livingRoomThings.push_back(folder + n);
}

// Looks up by object or by category according to dataType at the moment of the call, so dataType
// has to be set first. The query holds its own copy of that choice.
std::vector<std::string> Gen_Sorting::Fetch(int count, const std::string& word,
                                            const std::vector<std::string>& exclusion) {
  bool byObject = dataType == "GetImageNamesByObject";
  NameQuery query = [byObject](int pool, const std::string& w) {
    auto& provider = CommonData::DataProvider::GetInstance();
    return byObject ? provider.GetImageNamesByObject(pool, w, false, false)
                    : provider.GetImageNamesByCategory(pool, w, false, false);
  };
  return FetchImagesNames(query, count, word, exclusion, 100);
}

void Gen_Sorting::LoadGameSprites() {
  std::vector<std::string> names;
  auto append = [&](std::vector<std::string> more) { names.insert(names.end(), more.begin(), more.end()); };
  // The word order matters beyond this method: localGameImageSets[i] is treated as the pictures of
  // AllQuestion[i].
  AllQuestion = Variants()[GAME_TYPE].words;
  switch (GAME_TYPE) {
    case 0:
      dataType = "GetImageNamesByObject";
      for (const auto& word : AllQuestion) append(Fetch(3, word, {}));
      break;
    case 4:
      append(Fetch(11, "water", {"vehicles$water_surf-board_1_#_#_ride"}));
      append(Fetch(12, "air", {}));
      break;
    // Cars are looked up by object and construction vehicles by category, so dataType is cleared
    // between the two calls.
    case 6:
      dataType = "GetImageNamesByObject";
      append(Fetch(3, "car", {}));
      dataType = "";
      append(Fetch(12, "construction", {}));
      break;
    case 7:
      append(livingRoomThings);
      append(bedRoomThings);
      break;
    // The chicken's category names both domestic and birds, so it would fit either box when a
    // level pairs those two.
    case 8:
      for (const auto& word : AllQuestion) append(Fetch(12, word, {"domestic$birds_chicken_1_#_#_#"}));
      break;
    case 9:
      append(livingRoomThings);
      append(Fetch(12, "kitchen", {}));
      break;
    case 10:
      append(Fetch(12, "land", {"train"}));
      append(Fetch(10, "water", {"surf-board", "vehicles$water_boat_3_#_#_ride"}));
      break;
    case 11:
      append(bedRoomThings);
      append(Fetch(12, "bathroom", {}));
      break;
    default:
      for (const auto& word : AllQuestion) append(Fetch(12, word, {}));
      break;
  }
  RequestPictures(names);
}

void Gen_Sorting::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  localGameImageSets =
      SplitByWords(gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0], AllQuestion);
  // A level draws from every list of the vehicle and animal games and from the first two
  // of the others; one that came empty would deal a box without pictures.
  size_t drawn = GAME_TYPE == 0 || GAME_TYPE == 8 ? localGameImageSets.size() : 2;
  for (size_t i = 0; i < drawn && i < localGameImageSets.size(); ++i)
    if (localGameImageSets[i].empty()) return Leave("no pictures of " + AllQuestion[i]);
  // Must come before initializeGame, which moves the options and boxes away from the resting
  // places recorded here.
  ActivateLevel();
  initializeGame();
}

void Gen_Sorting::ActivateLevel() {
  TargetTrayArray.clear();
  DisplayBoxes.clear();
  StorePosition.clear();
  ReadOptions();
  // StorePosition runs parallel to OptionTrayArray; SetAlpha later brings option j back to the
  // height in StorePosition[j].
  for (auto& option : OptionTrayArray) StorePosition.push_back(option->transform().position().y);
  for (auto& box : Children(TargetTray)) {
    DisplayBoxes.push_back(box);
    for (auto& slot : Children(box)) {
      TargetTrayArray.push_back(slot);
      // Each slot overwrites this value, so the last one read wins and ResetGame gives that scale
      // to all drop slots. The sample has its own stored scale because it may differ.
      storedX = slot->transform().localScale().x;
      if (slot->name() == SampleSlot) {
        storedDisplayX = slot->transform().localScale().x;
        // The road and water pictures are wide; their samples sit higher above the slots.
        if (GAME_TYPE == 10) {
          engine::Vec3 p = slot->transform().localPosition();
          slot->transform().SetLocalPosition({p.x, raisedSampleY, 0});
        }
      }
    }
  }
  // The outer drop slots keep a sixth of the screen from each edge, whatever its shape.
  if (GAME_TYPE != 5 && DisplayBoxes.size() >= 2 && engine::Camera::main()) {
    // A sixth of the width, 320 of 1920 pixels for example, is turned into a world x. The second
    // box gets the mirrored value, so the margins match only while the camera is centred on x 0.
    // The last child of a box counts as its outer slot.
    float x =
        engine::Camera::main()->ScreenToWorldPoint({static_cast<float>(engine::Screen::width() / 6), 0}).x;
    const float sides[] = {x, -x};
    for (int b = 0; b < 2; ++b) {
      engine::Object* box = DisplayBoxes[b].Get();
      if (!box || box->childCount() == 0) continue;
      engine::Object* last = box->GetChild(box->childCount() - 1);
      engine::Vec3 p = last->transform().position();
      last->transform().SetPosition({sides[b], p.y, p.z});
    }
  }
  // Counts the children of the first box, sample included. SelectQuestion passes this one number
  // for both boxes, so they are taken to be equally large.
  indChild = DisplayBoxes.empty() || !DisplayBoxes[0] ? 0 : DisplayBoxes[0]->childCount();
}

// Prepares one level, the first and every later one. The pieces are displaced and made transparent
// before the new pictures are dealt, so the change is not seen. The count set here is provisional:
// SetSprite replaces it with the number DealLevel returns.
void Gen_Sorting::initializeGame() {
  CorrectObjects = OptionTray ? OptionTray->childCount() : 0;
  ResetGame();
  placeOut();
  SetAlpha(0);
  SelectQuestion();
  SetSprite();
  StartRoutine(SetAlphaToMax(0));
}

// Undoes what the last level left behind: slots shrunk to zero by tweenObjecttoZero get their
// stored scales back, and slots and options become active with the default sprite.
void Gen_Sorting::ResetGame() {
  for (auto& slot : TargetTrayArray) {
    if (auto* r = Renderer(slot)) r->sprite = DefaultOptionSprite;
    float s = slot->name() == SampleSlot ? storedDisplayX : storedX;
    slot->transform().SetLocalScale({s, s, s});
    slot->SetActive(true);
  }
  for (auto& option : OptionTrayArray) {
    if (auto* r = Renderer(option)) r->sprite = DefaultOptionSprite;
    option->SetActive(true);
  }
  SelectedSprites.clear();
}

// Lifts each option by its own height times the number of options: six options 1.5 high go up by
// 9. SetAlpha(1) later slides them down to their stored heights.
void Gen_Sorting::placeOut() {
  float n = static_cast<float>(OptionTrayArray.size());
  for (auto& option : OptionTrayArray) {
    engine::Vec3 p = option->transform().localPosition();
    option->transform().SetLocalPosition({p.x, p.y + SpriteHeight(option) * n, 0});
  }
}

// Works as a switch: 0 hides, and any other value shows at full alpha. The calls must come in
// pairs, because hiding lowers each box by twice its height and showing raises it by the same
// amount. A box 2 high at y -1 goes to -5 and back to -1; hiding twice in a row would leave it too
// low.
void Gen_Sorting::SetAlpha(float alpha) {
  if (alpha == 0) {
    for (auto& option : OptionTrayArray)
      if (auto* r = Renderer(option)) r->color = {1, 1, 1, 0};
    for (auto& slot : TargetTrayArray) SetAlphaOf(slot, 0);
    for (auto& box : DisplayBoxes) {
      engine::Vec3 p = box->transform().localPosition();
      box->transform().SetLocalPosition({p.x, p.y - 2 * SpriteHeight(box), 0});
    }
    return;
  }
  for (size_t j = 0; j < OptionTrayArray.size(); ++j) {
    auto& option = OptionTrayArray[j];
    if (auto* r = Renderer(option)) r->color = {1, 1, 1, 1};
    tween::Move(*this, option, {option->transform().localPosition().x, StorePosition[j], 0}, 1.5f);
  }
  // Only the samples become visible again here; the drop slots keep the zero alpha set when
  // hiding.
  for (auto& slot : TargetTrayArray) {
    if (slot->name() != SampleSlot) continue;
    SetAlphaOf(slot, 1);
    tween::PunchScale(*this, slot, {0.5f, 0.5f, 0.5f}, 0.15f, 2, 0.5f);
  }
  for (auto& box : DisplayBoxes) {
    engine::Vec3 p = box->transform().localPosition();
    tween::Move(*this, box, {p.x, p.y + 2 * SpriteHeight(box), 0}, 0.3f);
  }
  // The options need 1.5 seconds to slide in, so they have arrived when PlayInstruction turns the
  // colliders on.
  Invoke("PlayInstruction", 2.0f, &Gen_Sorting::PlayInstruction);
  if (GameCounter == 0) StartRoutine(showtaphand(2));
}

// Picks the two categories of a level and shuffles their pictures. The indices first and second
// address both the words and the picture lists, which keeps each box's name and contents together.
void Gen_Sorting::SelectQuestion() {
  auto prepare = [&](size_t i, bool separate) {
    if (i >= localGameImageSets.size()) return;
    ShuffleHandler::Shuffle(localGameImageSets[i]);
    // Skipped for lists fetched by object, where the pictures share one object by design.
    if (separate) checkforDuplicate(localGameImageSets[i]);
  };
  const auto& words = AllQuestion;
  size_t first = 0, second = 1;
  switch (GAME_TYPE) {
    case 0:
      // The two boxes take neighbouring words: a draw of 1 gives motorcycle and bicycle.
      first = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size()) - 1));
      second = first + 1;
      prepare(first, false);
      prepare(second, false);
      break;
    case 6:
      prepare(0, false);
      prepare(1, true);
      break;
    case 8:
      for (size_t i = 0; i < 3; ++i) prepare(i, true);
      first = static_cast<size_t>(engine::Random::Range(0, 2));
      // Birds always fill the second box; the draw only chooses which animals stand against them.
      second = 2;
      break;
    case 9:
      prepare(0, true);
      prepare(1, true);
      // The kitchen takes the first box although the living room is fetched first.
      first = 1;
      second = 0;
      break;
    default:
      prepare(0, true);
      prepare(1, true);
      break;
  }
  selectedQuestion = {words[first], words[second]};
  // A short list deals what it has; its box keeps its spare slots empty.
  SelectedSprites = TakeForBoxes(localGameImageSets[first], localGameImageSets[second], indChild);
}

void Gen_Sorting::SetSprite() {
  CorrectObjects = DealLevel(TargetTrayArray, OptionTrayArray, SelectedSprites, selectedQuestion);
  // The colliders stay off while the pieces slide in, until PlayInstruction turns them on.
  ToggleCollider(false);
}

engine::Routine Gen_Sorting::SetAlphaToMax(float waitTime) {
  co_await engine::Wait(waitTime);
  SetAlpha(1);
}

void Gen_Sorting::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Variants()[GAME_TYPE].instruction);
  // Stands outside the audio check, so the level can be played even without an audio handler.
  ToggleCollider(true);
}

void Gen_Sorting::CheckIfMatched(engine::Object& option, engine::Vec3 position) {
  positionStored = position;
  engine::Object* target = FreeSlotHit(option, true);
  if (target) {
    CheckifCorrect(*target, option);
  } else {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    SendBack(option);
  }
  // Reached after a right drop, a wrong one and a miss alike, so the option's drawing order is
  // restored in each case.
  if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
}

// Decides which part of a picture's name is compared with a box. The vehicle game judges by
// object, so "car" and "bicycle" differ; the construction game does so for cars only, and its
// other pictures count by category. The remaining games use the category field.
std::vector<std::string> Gen_Sorting::JudgedValues(const std::string& pictureName) const {
  std::string object = PictureField(pictureName, 1);
  bool byObject = GAME_TYPE == 0 || (GAME_TYPE == 6 && object == "car");
  return FieldValues(byObject ? object : PictureField(pictureName, 0));
}

void Gen_Sorting::CheckifCorrect(engine::Object& slot, engine::Object& option) {
  ToggleCollider(false);
  _tempOption = option.handle();
  std::string name = SpriteName(option);
  auto* audio = AudioHandler::Instance();
  if (!Belongs(name, slot.name())) {
    if (audio) audio->PlayRandomWrongSound();
    SendBack(option);
    return;
  }
  std::string category = PictureField(name, 0);
  engine::log::Info("class name = " + category);
  if (audio) audio->PlaySound(category);
  // The slot's name is the word Belongs has just tested, so it may be overwritten only after that
  // check. The new name marks the slot as filled.
  slot.SetName(FilledSlot);
  killTweens();
  --CorrectObjects;
  _tempObject = slot.handle();
  tween::Move(*this, option.handle(), slot.transform().position(), 0.2f)
      .OnComplete(&Gen_Sorting::ObjectMoved);
  // The wild and farm animal game stops at the category sound; the others go on to name the
  // object.
  if (audio && GAME_TYPE != 1) {
    std::string spoken = name;
    // These pictures are spoken under another name: the air conditioner as "ac", and both jcb
    // pictures with the excavator's word.
    if (name == "bedroom_air-conditioner_1_#_#_#") spoken = "bedroom_ac_1_#_#_#";
    if (name == "vehicles$construction$land_jcb_1_#_#_#" || name == "vehicles$construction$land_jcb_2_#_#_#")
      spoken = "vehicles$construction$land_excavator_1_#_#_#";
    audio->PlayObjSoundFromImageName(spoken);
  }
  // Zero means that the last dealt picture is placed. The one-second wait outlasts the 0.2-second
  // move into the slot.
  if (CorrectObjects == 0) {
    Switchtime = 1;
    StartRoutine(switchActivity(Switchtime));
  }
}

engine::Routine Gen_Sorting::switchActivity(float waitTime) {
  co_await engine::Wait(waitTime);
  if (FinishLevel()) co_return;
  tweenObjecttoZero();
  Invoke("initializeGame", 1.0f, &Gen_Sorting::initializeGame);
}

void Gen_Sorting::tweenObjecttoZero() {
  for (auto& slot : TargetTrayArray) tween::Scale(*this, slot, 0.0f, 0.3f);
}

}  // namespace Zentaly::Games::Sorting
