/*
 * Sorts pictures into two boxes, with the variant chosen by the game name. Start picks the variant
 * and requests its pictures, OnComplete groups them by word and reads the layout once, and
 * initializeGame then deals each level. Drops go through CheckIfMatched to CheckifCorrect, which
 * counts CorrectObjects down; at zero, timed steps clear the scene and switchActivity either ends
 * or deals again. Staged variants bring a player in and out, while the others slide the boxes up
 * from below and back.
 */
#include "games/sorting/staged_sorting/foodvs_vegetables.h"

#include <algorithm>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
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

// The order of words matters: AllQuestion takes it over, and the picture groups are indexed by it.
struct Variant {
  const char* gameName;
  int gameType;
  std::vector<std::string> words;
  std::vector<WordFetch> fetches;
  const char* instruction;
};

// The list is built on the first call and kept, so references into it stay valid.
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = {
      {"Sorting_Vegetables",
       0,
       {"fruits", "vegetables"},
       {{15, "fruits", {"coconut", "pumpkin"}}, {15, "vegetables", {"mushroom", "pumpkin"}}},
       "Instructions/sort the fruits and vegetables_Nubo"},
      {"shapesSorting",
       1,
       {"circle", "rectangle"},
       {{7, "circle", {}}, {5, "rectangle", {}}},
       "Instructions/sort the pictures by their shapes_Nubo"},
      {"ToysAndMusicItems",
       2,
       {"toys", "music-instruments"},
       {{10, "toys", {}}, {10, "music-instruments", {}}},
       "Instructions/sort toys and musical instruments_Nubo"},
      {"2D3DSorting",
       3,
       {"2DShapes", "3DShapes"},
       {{10, "2DShapes", {}}, {6, "3DShapes", {}}},
       "Instructions/sort 2d and 3d shapes_Nubo"},
      {"Train_Sorting",
       4,
       {"car", "motorcycle", "bicycle", "plane", "rocket"},
       {{3, "car", {}}, {3, "motorcycle", {}}, {3, "bicycle", {}}, {3, "plane", {}}, {3, "rocket", {}}},
       "Instructions/sort the same type of vehicles_Nubo"},
      {"WildVsFarm",
       7,
       {"wildanimals", "domestic"},
       {{10, "wildanimals", {}}, {10, "domestic", {"domestic$birds_chicken_1_#_#_#"}}},
       "Instructions/sort farm and wild animals_Nubo"},
  };
  return variants;
}

// The types are not list positions: type 7 stands at index 5, hence the search. An unknown type
// falls back to index 4, the Train_Sorting entry, which must keep that place to agree with the
// default type in Start.
const Variant& VariantOf(int gameType) {
  for (const auto& v : Variants())
    if (v.gameType == gameType) return v;
  return Variants()[4];
}

// The samples of the wild and the farm box.
const std::vector<std::string> kWildSamples = {"lion", "tiger"};
const std::vector<std::string> kFarmSamples = {"cow", "pig"};

// Turns a horizontal pixel position into a world x. Values below 0 or beyond the screen width give
// points outside the view. Without a main camera the result is 0.
float ScreenX(float pixels) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({pixels, 0}).x : 0.0f;
}

}  // namespace

// GAME_TYPE has to be settled before LoadGameSprites, which chooses words, query and samples by
// it. An empty or unknown name plays type 4.
void FoodvsVegetables::Start() {
  std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  GAME_TYPE = 4;
  for (const auto& v : Variants())
    if (gameName == v.gameName) GAME_TYPE = v.gameType;
  logTutorialSlots = true;
  PrepareHand();
  LoadGameSprites();
}

// Relies on dataType, so LoadGameSprites sets that first. Type 0 asks with a pool of 50 names, the
// others with just the count they need.
std::vector<std::string> FoodvsVegetables::Fetch(int count, const std::string& word,
                                                 const std::vector<std::string>& exclusion) {
  int type = GAME_TYPE;
  std::string by = dataType;
  // Type and query kind are captured by value, so the query does not depend on this object's
  // fields.
  NameQuery query = [type, by](int pool, const std::string& w) {
    auto& provider = CommonData::DataProvider::GetInstance();
    if (type != 0 && by == "GetImageNamesByShape")
      return provider.GetImageNamesByShape(pool, w, false, false);
    if (type != 0 && by == "GetImageNamesByObject")
      return provider.GetImageNamesByObject(pool, w, false, false);
    return provider.GetImageNamesByCategory(pool, w, false, false);
  };
  return FetchImagesNames(query, count, word, exclusion, GAME_TYPE == 0 ? 50 : count);
}

void FoodvsVegetables::LoadGameSprites() {
  const Variant& v = VariantOf(GAME_TYPE);
  // An empty value means a query by category, the last return in Fetch.
  dataType = GAME_TYPE == 1 ? "GetImageNamesByShape" : GAME_TYPE == 4 ? "GetImageNamesByObject" : "";
  AllQuestion = v.words;
  std::vector<std::string> names;
  for (const auto& f : v.fetches) {
    auto more = Fetch(f.count, f.word, f.exclusion);
    // The wild sample is a lion or a tiger and the farm sample a cow or a pig: a pick
    // without one takes one from the catalogue in place of its last picture, so every
    // level can lead with it.
    const std::vector<std::string>* samples = GAME_TYPE != 7             ? nullptr
                                              : f.word == AllQuestion[0] ? &kWildSamples
                                                                         : &kFarmSamples;
    // An empty pick is left alone, as it has no last picture to replace; OnComplete deals with a
    // word that got none.
    if (samples && !more.empty() && std::none_of(more.begin(), more.end(), [&](const std::string& n) {
          return HoldsOneOf(n, *samples);
        })) {
      auto all = CommonData::DataProvider::GetInstance().GetImageNamesByCategory(100, f.word, false, false);
      auto it =
          std::find_if(all.begin(), all.end(), [&](const std::string& n) { return HoldsOneOf(n, *samples); });
      // This cannot bring a picture in twice, because the branch is entered only when no pick
      // holds a sample word. If the catalogue has no sample either, the pick stays as it was.
      if (it != all.end()) more.back() = *it;
    }
    names.insert(names.end(), more.begin(), more.end());
  }
  RequestPictures(names);
}

void FoodvsVegetables::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  localGameImageSets =
      SplitByWords(gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0], AllQuestion);
  // Every word needs a picture, even in type 4 where a level uses two of the five, because
  // SelectQuestion may draw any pair.
  for (size_t i = 0; i < localGameImageSets.size(); ++i)
    if (localGameImageSets[i].empty()) return Leave("no pictures of " + AllQuestion[i]);
  ActivateLevel();
  initializeGame();
}

// Records the resting layout, so it must run before SetAlpha lowers the boxes; it is called once,
// ahead of the first level. Both stored heights are overwritten on each pass and end up with the
// last box's and last slot's values. So the boxes must share one height, and so must the drop
// slots, with a drop slot as the last child.
void FoodvsVegetables::ActivateLevel() {
  TargetTrayArray.clear();
  DisplayBoxes.clear();
  ReadOptions();
  for (auto& box : Children(TargetTray)) {
    DisplayBoxes.push_back(box);
    StoreBoxY = box->transform().position().y;
    for (auto& slot : Children(box)) {
      TargetTrayArray.push_back(slot);
      StorePosition = slot->transform().position().y;
    }
  }
  // Taken from the first box and counting its sample, so both boxes need the same number of slots.
  indChild = DisplayBoxes.empty() ? 0 : DisplayBoxes[0]->childCount();
}

// ResetGame comes before SetAlpha(0), which lowers the boxes from wherever they stand; without the
// reset they would sink further each level. The count set here is provisional, as SetSprite
// replaces it with the number DealLevel returns.
void FoodvsVegetables::initializeGame() {
  CorrectObjects = OptionTray ? OptionTray->childCount() : 0;
  ResetGame();
  SetAlpha(0);
  if (staged()) {
    // The same 4 seconds serve as the length of the player's entry and the wait before the
    // pictures appear, so they show as it arrives.
    setTime = 4;
    moveTrain("Entry");
  }
  StartRoutine(SetAlphaToMax(setTime));
  SelectQuestion();
  SetSprite();
}

// The boxes go back before the slots. A slot set to its world height in a box still lowered by two
// box heights would be carried that much too high when the box returns. Samples are skipped, since
// they move only with their box.
void FoodvsVegetables::ResetGame() {
  bool boxesMove = !staged();
  for (auto& box : DisplayBoxes)
    if (boxesMove) box->transform().SetPosition({box->transform().localPosition().x, StoreBoxY, 0});
  for (auto& slot : TargetTrayArray) {
    if (auto* r = Renderer(slot)) r->sprite = DefaultOptionSprite;
    if (slot->name() != SampleSlot) {
      engine::Vec3 p = slot->transform().position();
      slot->transform().SetPosition({p.x, StorePosition, p.z});
    }
    slot->SetActive(true);
  }
  for (auto& option : OptionTrayArray) {
    if (auto* r = Renderer(option)) r->sprite = DefaultOptionSprite;
    option->SetActive(true);
  }
  SelectedSprites.clear();
}

// Works as a switch and not as a fade: 0 hides the level, any other value reveals it.
void FoodvsVegetables::SetAlpha(float alpha) {
  if (alpha == 0) {
    for (auto& option : OptionTrayArray) {
      if (auto* r = Renderer(option)) r->color = {1, 1, 1, 0};
      option->transform().SetLocalScale({0, 0, 0});
    }
    for (auto& slot : TargetTrayArray) SetAlphaOf(slot, 0);
    if (!staged())
      for (auto& box : DisplayBoxes) {
        engine::Vec3 p = box->transform().localPosition();
        box->transform().SetPosition({p.x, p.y - 2 * SpriteHeight(box), 0});
      }
    return;
  }
  // The options grow one after another at 0.3 seconds each, so four take 1.2 seconds and are done
  // before the instruction at 1.8.
  auto grow = tween::Sequence(*this);
  for (auto& option : OptionTrayArray) {
    if (auto* r = Renderer(option)) r->color = {1, 1, 1, 1};
    option->transform().SetLocalScale({0, 0, 0});
    grow.Append(tween::Scale(*this, option, scaleValue * pictureScale, 0.3f));
  }
  // Only the samples become visible; a drop slot stays transparent until CheckifCorrect fills it.
  for (auto& slot : TargetTrayArray)
    if (slot->name() == SampleSlot) SetAlphaOf(slot, 1);
  // The boxes wait 0.8 seconds and rise for 1.0, so they arrive at 1.8, just as the instruction
  // starts.
  if (!staged()) StartRoutine(DelayTween(0.8f));
  Invoke("PlayInstruction", 1.8f, &FoodvsVegetables::PlayInstruction);
  if (GameCounter == 0) StartRoutine(showtaphand(1.8f));
}

engine::Routine FoodvsVegetables::SetAlphaToMax(float waitTime) {
  co_await engine::Wait(waitTime);
  // Cleared after the entry has used it; a staged level sets it to 4 again.
  setTime = 0;
  SetAlpha(1);
}

// Raises the boxes by the same two heights that SetAlpha(0) took off, so the two amounts must stay
// equal.
engine::Routine FoodvsVegetables::DelayTween(float waitTime) {
  co_await engine::Wait(waitTime);
  for (auto& box : DisplayBoxes) {
    engine::Vec3 p = box->transform().localPosition();
    tween::Move(*this, box, {p.x, p.y + 2 * SpriteHeight(box), 0}, 1.0f);
  }
}

void FoodvsVegetables::SelectQuestion() {
  // Type 4 draws two of its five words. The others use both of theirs, and the shuffle decides
  // which box gets which.
  std::vector<size_t> order(GAME_TYPE == 4 ? 5 : 2);
  std::iota(order.begin(), order.end(), size_t{0});
  ShuffleHandler::Shuffle(order);
  size_t first = order[0], second = order[1];
  ShuffleHandler::Shuffle(localGameImageSets[first]);
  ShuffleHandler::Shuffle(localGameImageSets[second]);
  if (GAME_TYPE == 0) scaleValue = 1.1f;
  // This has to follow the shuffles, which would move the samples off the front. The indices are
  // fixed because group 0 is the wild one and group 1 the farm one, whichever box they go to.
  if (GAME_TYPE == 7) {
    LeadWith(localGameImageSets[0], kWildSamples);
    LeadWith(localGameImageSets[1], kFarmSamples);
  }
  selectedQuestion = {AllQuestion[first], AllQuestion[second]};
  // The pictures and selectedQuestion are passed in the same order, first box then second.
  SelectedSprites = TakeForBoxes(localGameImageSets[first], localGameImageSets[second], indChild);
}

void FoodvsVegetables::SetSprite() {
  CorrectObjects = DealLevel(TargetTrayArray, OptionTrayArray, SelectedSprites, selectedQuestion);
  // Colliders stay off until PlayInstruction turns them on, so nothing can be taken while the
  // level is still appearing.
  ToggleCollider(false);
}

void FoodvsVegetables::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(VariantOf(GAME_TYPE).instruction);
  ToggleCollider(true);
}

void FoodvsVegetables::moveTrain(const std::string& Type) {
  if (GAME_TYPE == 7)
    if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Common/TrainWhistle");
  // Without a player the move is skipped, and the level goes on because its steps run on their own
  // timers.
  if (!player) return;
  engine::Vec3 p = player->transform().position();
  int width = engine::Screen::width();
  if (Type == "Entry") {
    if (GAME_TYPE == 2) PlayAnimation("Move");
    // Half a screen left of the view: at a width of 1920 this is pixel -960.
    player->transform().SetPosition({ScreenX(static_cast<float>(-(width / 2))), p.y, p.z});
    playerTween = tween::MoveX(*this, player, 0, setTime).OnComplete(&FoodvsVegetables::KillPlayerTween);
    return;
  }
  // Any type but "Entry" is the way out. The level is hidden, and the player leaves for half a
  // screen beyond the right edge, pixel 2880 at a width of 1920.
  SetAlpha(0);
  if (GAME_TYPE == 2) PlayAnimation("Move");
  playerTween = tween::MoveX(*this, player, ScreenX(1.5f * static_cast<float>(width)), 3.0f);
}

void FoodvsVegetables::KillPlayerTween() {
  playerTween.Kill(false);
  PlayAnimation("Idle");
}

engine::Routine FoodvsVegetables::MoveTrainOut(float waitTime) {
  co_await engine::Wait(waitTime);
  moveTrain("Exit");
}

void FoodvsVegetables::PlayAnimation(const std::string& str) {
  engine::Animator* animator = PlayerCharacter.Get();
  if (!animator) return;
  // A name other than Right, Wrong or Move plays the idle clip.
  auto byName = [&](const char* right, const char* wrong, const char* move, const char* idle) {
    animator->Play(str == "Right" ? right : str == "Wrong" ? wrong : str == "Move" ? move : idle);
  };
  // Sets one trigger and resets the rest, so that an earlier one does not stay set: CheckifCorrect
  // asks for Idle and then Right within one call. The list must therefore name each trigger the
  // variant uses.
  auto byTrigger = [&](const std::string& set, const std::vector<std::string>& all) {
    animator->SetTrigger(set);
    for (const auto& t : all)
      if (t != set) animator->ResetTrigger(t);
  };
  switch (GAME_TYPE) {
    case 1:
    case 2:
      engine::log::Info(std::to_string(GAME_TYPE) + "  " + str);
      byName("Happy", "Sad", "Movement", "idle");
      break;
    case 7:
      byName("Farm_and_Wild_happy", "Farm_and_Wild_Sad", "idle", "idle");
      break;
    case 4:
      byTrigger(str, {"Idle", "Right", "Wrong", "Move"});
      break;
    default: {
      // Types without a case of their own have two cheers, and one is drawn at random.
      std::string trigger = str == "Right"   ? (engine::Random::Range(0, 2) == 0 ? "Right1" : "Right2")
                            : str == "Wrong" ? "Wrong2"
                                             : str;
      byTrigger(trigger, {"Idle", "Right1", "Right2", "Wrong2", "Move"});
      break;
    }
  }
}

void FoodvsVegetables::CheckIfMatched(engine::Object& option, engine::Vec3 position) {
  engine::Object* target = FreeSlotHit(option, false);
  if (target) {
    CheckifCorrect(*target, option);
  } else {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    PlayAnimation("Wrong");
  }
  // Done after a right drop too: the option is hidden by then, but ResetGame does not restore
  // positions, so it has to be home for the next level.
  option.transform().SetLocalPosition(position);
  if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
}

// A field may hold several values: "domestic$birds" in field 0 gives both domestic and birds, and
// either may match the slot. Shapes are judged by field 4 and vehicles by field 1.
std::vector<std::string> FoodvsVegetables::JudgedValues(const std::string& pictureName) const {
  int field = GAME_TYPE == 1 ? 4 : GAME_TYPE == 4 ? 1 : 0;
  return FieldValues(PictureField(pictureName, field));
}

// A slot's name is the word it accepts, so the comparison must come before the slot is renamed. A
// wrong drop returns early and leaves the slot and the count unchanged.
void FoodvsVegetables::CheckifCorrect(engine::Object& slot, engine::Object& option) {
  std::string name = SpriteName(option);
  auto* audio = AudioHandler::Instance();
  bool right = false;
  for (const auto& value : JudgedValues(name)) {
    if (value != slot.name()) continue;
    right = true;
    if (!audio) continue;
    if (GAME_TYPE == 1)
      audio->PlayObjSound(PictureField(name, 4));
    else
      audio->PlayObjSoundFromImageName(name);
  }
  if (!right) {
    if (audio) audio->PlayRandomWrongSound();
    PlayAnimation("Wrong");
    return;
  }
  slot.SetName(FilledSlot);
  killTweens();
  PlayAnimation("Idle");
  // The slot was transparent until now, so it needs full colour along with the picture.
  if (auto* r = Renderer(slot)) {
    r->sprite = Renderer(option) ? Renderer(option)->sprite : r->sprite;
    r->color = {1, 1, 1, 1};
  }
  engine::Object* sample = slot.parent() ? slot.parent()->GetChild(0) : nullptr;
  // The filled slot slides up to the height of its box's first child, the sample. This takes 1
  // second, so it ends before moveBoxOut starts at 1.2, and ResetGame brings the slot down again.
  if (sample) tween::MoveY(*this, slot.handle(), sample->transform().position().y, 1.0f);
  --CorrectObjects;
  option.SetActive(false);
  spawnStar(slot.transform().position());
  PlayAnimation("Right");
  if (CorrectObjects != 0) return;
  Invoke("ZoomOutOption", 1.0f, &FoodvsVegetables::ZoomOutOption);
  if (staged()) {
    // The player waits 3 seconds and drives out for 3 more, so the switch at 6.8 comes 0.8 seconds
    // after it has gone.
    StartRoutine(MoveTrainOut(3));
    Switchtime = 6.8f;
    StartRoutine(switchActivity(Switchtime));
  } else {
    StartRoutine(switchActivity(3));
    // The boxes leave from 1.2 to 1.45 seconds, well before the switch at 3.
    Invoke("moveBoxOut", 1.2f, &FoodvsVegetables::moveBoxOut);
  }
}

void FoodvsVegetables::ZoomOutOption() {
  for (auto& option : OptionTrayArray) tween::Scale(*this, option, 0.0f, 0.3f);
}

void FoodvsVegetables::moveBoxOut() {
  for (auto& box : DisplayBoxes) {
    engine::Vec3 p = box->transform().localPosition();
    tween::Move(*this, box, {p.x, p.y - 2 * SpriteHeight(box), 0}, 0.25f);
  }
}

// The next level starts at initializeGame and not at ActivateLevel, so the resting heights
// measured at the start stay in use.
engine::Routine FoodvsVegetables::switchActivity(float waitTime) {
  co_await engine::Wait(waitTime);
  if (GameCounter == Levels - 1) engine::log::Info("BACK TO LEVEL SCREEN");
  if (FinishLevel()) co_return;
  initializeGame();
}

}  // namespace Zentaly::Games::Sorting
