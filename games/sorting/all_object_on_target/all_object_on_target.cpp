/*
 * Runs a sorting game in which the pictures of one kind are dragged onto an area and the
 * distractors are left behind. Start picks the variant, the names are fetched and requested, and
 * OnComplete splits the pictures by kind. Each round then goes through initializeGame, SetQuestion
 * and setOptionSprite, and the drops through CheckIfMatched and ObjectMoved until the round is
 * full and SwitchActivity opens the next one or ends the game. Set 0 of localGameImageSets is the
 * right kind and shrinks from round to round; each later set supplies the distractors of one
 * round. Colliders are off while pictures move.
 */
#include "games/sorting/all_object_on_target/all_object_on_target.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

struct Variant {
  const char* gameName;
  const char* text;  // null: the template's own
  int background;    // an index of AllBg, or -1 for the template's own
  bool vehicles;     // the vehicle list, else the animal list
  std::vector<std::string> exclusion;
  const char* instruction;
};

// The position in this list becomes GAME_TYPE, and initializeGame treats 2 and 3, water and air,
// specially, so the order matters.
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = {
      {"AllVehicleOnRoad", "Drag all Road vehicles", 1, true, {"water", "air", "train"},
       "Instructions/find all the road vehicles_Nubo"},
      {"AllAnimalsInJungle", nullptr, -1, false, {}, "Instructions/place all the animals in the jungle_Nubo"},
      {"AllVehicleOnWater", "Drag all Water vehicles", 2, true,
       {"air", "land", "vehicles$water_surf-board_1_#_#_ride"}, "Instructions/place all the water vehicles_Nubo"},
      {"AllVehicleOnAir", "Drag all Air vehicles", 0, true, {"water", "land"},
       "Instructions/place all the vehicles that can fly_Nubo"},
  };
  return variants;
}

// Entry 0 is the kind the area takes, the others the kinds its distractors are drawn from.
const std::vector<std::string> kVehicles = {"vehicles",    "fruits",    "vegetables", "kitchen",
                                            "wildanimals", "furniture", "toys"};
const std::vector<std::string> kAnimals = {"wildanimals", "vehicles", "kitchen",   "furniture",
                                           "toys",        "fruits",   "vegetables"};

constexpr int RightPictures = 9;
constexpr int PerDistractor = 3;

}  // namespace

void AllObjectOnTarget::Start() {
  if (TutorialHand) {
    TutorialHand->transform().SetLocalScale({HandScale, HandScale, HandScale});
    TutorialHand->SetActive(false);
  }
  PrepareHand();
  std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  // A game name that is not in the list keeps entry 0, the road vehicles.
  GAME_TYPE = 0;
  const auto& variants = Variants();
  for (size_t i = 0; i < variants.size(); ++i)
    if (gameName == variants[i].gameName) GAME_TYPE = static_cast<int>(i);
  const Variant& v = variants[static_cast<size_t>(GAME_TYPE)];
  if (v.text && textField) textField->text = v.text;
  // Both -1 and an index beyond AllBg leave the template's background in place.
  if (v.background >= 0 && v.background < static_cast<int>(AllBg.size()))
    if (auto* r = Renderer(Bg)) r->sprite = AllBg[static_cast<size_t>(v.background)];
  LoadGameSprites();
}

void AllObjectOnTarget::LoadGameSprites() {
  const Variant& v = Variants()[static_cast<size_t>(GAME_TYPE)];
  const auto& list = v.vehicles ? kVehicles : kAnimals;
  NameQuery query = [](int pool, const std::string& w) {
    return CommonData::DataProvider::GetInstance().GetImageNamesByCategory(pool, w, false, false);
  };
  std::vector<std::string> names = FetchImagesNames(query, RightPictures, list[0], v.exclusion, 100);
  // Picks three neighbouring distractor kinds. The upper bound is 7 - 3 = 4, so a + 2 is at most
  // 6, the last index of a list of seven.
  int a = engine::Random::Range(1, static_cast<int>(list.size()) - 3);
  AllQuestion = {list[0], list[static_cast<size_t>(a)], list[static_cast<size_t>(a + 1)],
                 list[static_cast<size_t>(a + 2)]};
  // Three names for each of three kinds on top of the nine right ones make 18 asked for. The order
  // of AllQuestion matters later: entry 0 is the area's kind, entry 1 the first round's
  // distractors.
  for (size_t i = 1; i < AllQuestion.size(); ++i) {
    auto more = FetchImagesNames(query, PerDistractor, AllQuestion[i], {}, 100);
    names.insert(names.end(), more.begin(), more.end());
  }
  RequestPictures(names);
}

void AllObjectOnTarget::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  localGameImageSets =
      SplitByWords(gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0], AllQuestion);
  // Without a picture of the right kind no round can be set, so the game leaves before anything is
  // shown.
  if (localGameImageSets.empty() || localGameImageSets[0].empty()) return Leave("no pictures for the area");
  ActivateLevel();
  initializeGame();
}

// Must run before the first initializeGame: it records the template's scales, which ResetGame puts
// back after each round has shrunk the options and slots to zero.
void AllObjectOnTarget::ActivateLevel() {
  ReadOptions();
  slots_ = Children(TargetTray);
  if (!OptionTrayArray.empty()) OptionScale = OptionTrayArray[0]->transform().localScale();
  if (!slots_.empty()) TargetScale = slots_[0]->transform().localScale();
}

void AllObjectOnTarget::initializeGame() {
  ResetGame();
  // A short catalogue may have placed every picture of the kind already: the game ends.
  int left = static_cast<int>(localGameImageSets[0].size());
  if (left == 0) {
    // Makes SwitchActivity take its ending branch whatever round was reached.
    ActivityCounter = Levels;
    return SwitchActivity();
  }
  // Capped by what is left, so a last round may ask for a single picture.
  CorrectAnswerCount = std::min(engine::Random::Range(2, 4), left);
  bool raise = GAME_TYPE == 2 || GAME_TYPE == 3;
  // Spreads the slots for the number of right pictures. Three use ThreeObjectPosX; fewer use
  // TwoObjectPosX and skip the last slot.
  for (size_t i = 0; i < slots_.size(); ++i) {
    auto& slot = slots_[i];
    engine::Vec3 p = slot->transform().position();
    if (CorrectAnswerCount == 3 && i < ThreeObjectPosX.size()) {
      slot->transform().SetPosition({ThreeObjectPosX[i], p.y, p.z});
      if (raise && i == 1) {
        // x was just set in world space, but raisedSlotY is a height within the tray, so the local
        // position is read again after that change.
        engine::Vec3 local = slot->transform().localPosition();
        slot->transform().SetLocalPosition({local.x, raisedSlotY, 0});
      }
    } else if (CorrectAnswerCount < 3 && i + 1 < slots_.size() && i < TwoObjectPosX.size()) {
      slot->transform().SetPosition({TwoObjectPosX[i], p.y, p.z});
    }
  }
  SetQuestion();
}

// Slots stay hidden until ObjectMoved fills them. ObjectCounter is both the number placed and the
// index of the next free slot, so it restarts with them.
void AllObjectOnTarget::ResetGame() {
  for (auto& slot : slots_) {
    slot->transform().SetLocalScale(TargetScale);
    slot->SetActive(false);
  }
  for (auto& option : OptionTrayArray) {
    option->transform().SetLocalScale(OptionScale);
    option->SetActive(false);
  }
  ObjectCounter = 0;
}

void AllObjectOnTarget::SetQuestion() {
  auto& right = localGameImageSets[0];
  // The pictures used are removed from the set, so a later round can't take the same entries
  // again.
  SelectedSprites.assign(right.begin(), right.begin() + CorrectAnswerCount);
  right.erase(right.begin(), right.begin() + CorrectAnswerCount);
  // Round 0 takes its distractors from set 1, round 1 from set 2. A round without such a set shows
  // the right pictures alone.
  size_t list = static_cast<size_t>(ActivityCounter) + 1;
  if (list < localGameImageSets.size()) {
    const auto& others = localGameImageSets[list];
    // Fills the places left over: with five options and three right pictures, 5 - 3 = 2 of three
    // distractors are taken. The inner min keeps the unsigned subtraction from wrapping when there
    // are more right pictures than options.
    size_t n = std::min(others.size(), OptionTrayArray.size() - std::min(OptionTrayArray.size(), SelectedSprites.size()));
    SelectedSprites.insert(SelectedSprites.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // The area carries its kind as its name, which IsRight, StartHint and CheckIfMatched compare
  // against.
  if (TargetTray) TargetTray->SetName(AllQuestion[0]);
  setOptionSprite();
  Invoke("PlayInstruction", 1.0f, &AllObjectOnTarget::PlayInstruction);
}

void AllObjectOnTarget::setOptionSprite() {
  ToggleCollider(false);
  // The right pictures were put in first, so without the shuffle they would stand in the first
  // places each time.
  ShuffleHandler::Shuffle(SelectedSprites);
  for (size_t i = 0; i < OptionTrayArray.size() && i < SelectedSprites.size(); ++i) {
    auto& option = OptionTrayArray[i];
    // The first field of the picture's name becomes the option's name, and a drop is judged by it.
    option->SetName(PictureField(SelectedSprites[i]->name, 0));
    if (auto* r = Renderer(option)) {
      r->sprite = SelectedSprites[i];
      r->color = {1, 1, 1, 1};
    }
    option->SetActive(true);
    option->transform().SetLocalScale({0, 0, 0});
    tween::Scale(*this, option, OptionScale, 1.0f);
  }
  // Matches the 1 s growth, so no option can be dragged while its scale is still changing.
  Invoke("ActivateCollider", 1.0f, &AllObjectOnTarget::ActivateCollider);
}

void AllObjectOnTarget::ActivateCollider() { ToggleCollider(true); }

void AllObjectOnTarget::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance())
    audio->PlaySound(Variants()[static_cast<size_t>(GAME_TYPE)].instruction);
  if (ActivityCounter == 0) StartHint();
}

std::vector<std::string> AllObjectOnTarget::JudgedValues(const std::string& pictureName) const {
  return FieldValues(PictureField(pictureName, 0));
}

bool AllObjectOnTarget::IsRight(const std::string& pictureName) const {
  return TargetTray && Belongs(pictureName, TargetTray->name());
}

// Moves the hand from a right option to the area and calls itself at the end of each move, so the
// hint repeats until handStopped_ is set. The chosen option is kept, so each repeat shows the same
// one.
void AllObjectOnTarget::StartHint() {
  if (handStopped_ || !TutorialHand || !TargetTray) return;
  if (!hintOption_) {
    // Once a game: the first option whose kind is the area's.
    for (auto& option : OptionTrayArray)
      if (option->activeSelf() && Belongs(option->name(), TargetTray->name())) {
        hintOption_ = option;
        break;
      }
    if (!hintOption_) return;
  }
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) r->color.a = 1;
  TutorialHand->SetActive(true);
  TutorialHand->transform().SetPosition(hintOption_->transform().position());
  handTween = tween::Move(*this, TutorialHand, TargetTray->transform().position(), 1.5f)
                  .OnComplete(&AllObjectOnTarget::StartHint);
}

// Keeps two places for the drag: the option's world position, to which a wrong drop returns, and
// the position passed in, which ObjectMoved later restores as a local one.
void AllObjectOnTarget::ObjectClicked(engine::Object& option, engine::Vec3 position) {
  if (auto* r = Renderer(option)) r->SetSortingOrder(DraggedOrder);
  SelectedObjectPosition = option.transform().position();
  positionStored = position;
}

void AllObjectOnTarget::CheckIfMatched(engine::Object& option, engine::Vec3 position) {
  positionStored = position;
  auto* dropped = option.GetComponent<engine::Collider2D>();
  auto* area = TargetTray ? TargetTray->GetComponent<engine::BoxCollider2D>() : nullptr;
  // A drop is right when it touches the area, is of its kind and finds a free slot. A missing
  // collider on either side makes it wrong.
  bool right = dropped && area && area->IsTouching(*dropped) && Belongs(option.name(), TargetTray->name()) &&
               ObjectCounter < static_cast<int>(slots_.size());
  // Stays off during either move, so a second drag can't overwrite the stored position or the
  // _temp handles that the move's end relies on.
  ToggleCollider(false);
  auto* audio = AudioHandler::Instance();
  if (!right) {
    if (audio) audio->PlayRandomWrongSound();
    tween::Scale(*this, option.handle(), OptionScale, 0.25f);
    tween::Move(*this, option.handle(), SelectedObjectPosition, 0.25f)
        .OnComplete(&AllObjectOnTarget::ActivateCollider);
    return;
  }
  killTweens();
  // Both "jcb" pictures are spoken with the excavator's clip. Just this local name changes, not
  // the sprite shown.
  std::string name = SpriteName(option);
  if (name == "vehicles$construction$land_jcb_1_#_#_#" || name == "vehicles$construction$land_jcb_2_#_#_#")
    name = "vehicles$construction$land_excavator_1_#_#_#";
  if (audio) audio->PlayObjSoundFromImageName(name);
  auto& slot = slots_[static_cast<size_t>(ObjectCounter)];
  _tempObject = slot;
  _tempOption = option.handle();
  tween::Scale(*this, option.handle(), TargetScale, 0.2f);
  tween::Move(*this, option.handle(), slot->transform().position(), 0.2f).OnComplete(&AllObjectOnTarget::ObjectMoved);
  // Raised after the slot was chosen; ObjectMoved then compares the new count, so with three to
  // place the third drop ends the round.
  ++ObjectCounter;
}

// The slot takes over the picture and the dragged option is hidden, then put back at its place and
// scale for the next round. Both are held by handle and tested, as this runs after the move.
void AllObjectOnTarget::ObjectMoved() {
  engine::Object* slot = _tempObject.Get();
  engine::Object* option = _tempOption.Get();
  if (slot) {
    slot->SetActive(true);
    if (auto* r = Renderer(*slot)) {
      if (option && Renderer(*option)) r->sprite = Renderer(*option)->sprite;
      r->color = {1, 1, 1, 1};
    }
    spawnStar(slot->transform().position());
  }
  if (option) {
    option->SetActive(false);
    option->transform().SetLocalPosition(positionStored);
    option->transform().SetLocalScale(OptionScale);
  }
  if (ObjectCounter == CorrectAnswerCount) {
    // Counted before SwitchActivity runs, which tests it against Levels, and before SetQuestion
    // picks the next set by it. The colliders stay off until the next round's options have grown.
    ++ActivityCounter;
    Invoke("SwitchActivity", 1.0f, &AllObjectOnTarget::SwitchActivity);
    return;
  }
  ToggleCollider(true);
}

void AllObjectOnTarget::SwitchActivity() {
  for (auto& option : OptionTrayArray) tween::Scale(*this, option, 0.0f, 1.0f);
  for (auto& slot : slots_) tween::Scale(*this, slot, 0.0f, 1.0f);
  if (ActivityCounter >= Levels) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", 5.0f, &AllObjectOnTarget::endGame);
    return;
  }
  // Waits out the 1 s shrink started above; sooner, those tweens would still be shrinking what
  // ResetGame has just restored.
  Invoke("initializeGame", 1.2f, &AllObjectOnTarget::initializeGame);
}

}  // namespace Zentaly::Games::Sorting
