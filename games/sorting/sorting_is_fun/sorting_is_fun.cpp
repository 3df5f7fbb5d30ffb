/*
 * Runs a game of sorting pictures into trays or baskets, in four variants told apart by GAME_TYPE.
 * Start picks the variant and requests its pictures; OnComplete sorts them by word, collects the
 * scene's objects once and starts the first level. Each level is hidden, dealt and then revealed
 * by timers, and dragging opens with the instruction. A drop goes through CheckIfMatched to
 * CheckifCorrect, which counts CorrectObjects down; at zero switchActivity starts the next level
 * or ends the game. The baskets() branches judge by the tray's name and have no samples, while the
 * others show a sample in the first slot of each tray.
 */
#include "games/sorting/sorting_is_fun/sorting_is_fun.h"

#include <algorithm>
#include <numeric>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

struct Variant {
  const char* gameName;
  // The order matters beyond loading: two-tray levels pair a word with the one after it.
  std::vector<WordFetch> fetches;  // one per word of the variant's list, in order
  int answerField;             // the field of a picture name that names its tray
  const char* instruction;
  int levels;
  // The design's scales; our template multiplies them by its picture scale.
  float optionScale;
  float slotScale;
  float displayBoxScale;
};

// The position in this list is the GAME_TYPE, and the switches in Fetch and CheckifCorrect as well
// as the tests for type 3 rely on it. Reordering the entries means changing those too. The list is
// built on the first call and lives on, so references into it stay valid.
const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = {
      {"SortByFunction",
       {{15, "wear", {}}, {15, "eat", {}}, {15, "sit", {}}, {6, "store", {}}, {10, "ride", {}}},
       5,
       "Instructions/sort the pair by their functions_Nubo",
       3,
       0.75f,
       0.75f,
       0.72f},
      {"SortByClass",
       {{15, "clothes", {}}, {15, "toys", {}}, {15, "schoolobjects", {"schoolobjects_paintbrush_1_#_#_#"}}},
       0,
       "Instructions/sort the pictures where they belong_Nubo",
       2,
       0.75f,
       0.75f,
       0.72f},
      // The coconut is drawn brown and the mango mostly red: among the green or the yellow
      // fruits either would look wrong, so the yellow basket has three places to fill.
      {"SortByFeature",
       {{4, "red", {}}, {3, "yellow", {"mango"}}, {4, "green", {"coconut"}}},
       3,
       "Instructions/match the food with basket_Nubo",
       1,
       1.0f,
       0.5f,
       0.72f},
      // The second ruler is drawn as a set square, a triangle: it cannot stand for a rectangle.
      {"SortByShapes",
       {{5, "circle", {"fruits_orange_1_orange_circle_eat"}}, {4, "rectangle", {"schoolobjects_ruler_2_"}}},
       4,
       "Instructions/sort the pictures by their shapes_Nubo",
       2,
       0.75f,
       0.75f,
       0.65f},
  };
  return variants;
}

constexpr const char* FirstTrayName = "OptionTray1";
// The first place of a basket: a place like the others, marking where the basket begins.
constexpr const char* BasketStart = "Option3";

}  // namespace

int SortingIsFun::levels() const { return Variants()[GAME_TYPE].levels; }

void SortingIsFun::Start() {
  std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  // The default stays in force when there is no loader or when its game name matches no variant.
  GAME_TYPE = defaultGameType;
  const auto& variants = Variants();
  for (size_t i = 0; i < variants.size(); ++i)
    if (gameName == variants[i].gameName) GAME_TYPE = static_cast<int>(i);
  if (TutorialHand) TutorialHand->transform().SetLocalScale({HandScale, HandScale, HandScale});
  PrepareHand();
  LoadGameSprites();
}

// Each variant looks its word up by a different property: function, category, colour among the
// fruits, or shape. The lambda copies the type, so it does not depend on this object.
std::vector<std::string> SortingIsFun::Fetch(int count, const std::string& word,
                                             const std::vector<std::string>& exclusion) {
  int type = GAME_TYPE;
  NameQuery query = [type](int pool, const std::string& w) {
    auto& provider = CommonData::DataProvider::GetInstance();
    switch (type) {
      case 0:
        return provider.GetImageNamesByFunction(pool, w, false, false);
      case 1:
        return provider.GetImageNamesByCategory(pool, w, false, false);
      case 2:
        return provider.GetImageNames(pool, "fruits", "", w, "", "", false);
      default:
        return provider.GetImageNamesByShape(pool, w, false, false);
    }
  };
  return FetchImagesNames(query, count, word, exclusion, count);
}

void SortingIsFun::LoadGameSprites() {
  const Variant& v = Variants()[GAME_TYPE];
  AllQuestion.clear();
  std::vector<std::string> names;
  for (const auto& f : v.fetches) {
    // Words are added in fetch order, so AllQuestion[i] and localGameImageSets[i] speak of the
    // same kind once OnComplete has split the pictures. All names go out in a single request,
    // which is why that split is needed.
    AllQuestion.push_back(f.word);
    auto more = Fetch(f.count, f.word, f.exclusion);
    names.insert(names.end(), more.begin(), more.end());
  }
  RequestPictures(names);
}

void SortingIsFun::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  localGameImageSets =
      SplitByWords(gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0], AllQuestion);
  // A level of two trays needs pictures for both; one that came short plays what it has.
  playablePairs_.clear();
  if (baskets()) {
    // Baskets can be played with a single colour, so the game leaves only when every list is
    // empty.
    bool any = std::any_of(localGameImageSets.begin(), localGameImageSets.end(),
                           [](const auto& list) { return !list.empty(); });
    if (!any) return Leave("no pictures of any colour");
  } else {
    // Entry a stands for the lists a and a + 1. With five words the candidates are 0 to 3; if the
    // third list is empty, pairs 1 and 2 fall away and 0 and 3 remain.
    size_t pairs = GAME_TYPE == 3 ? 1 : localGameImageSets.size() - 1;
    for (size_t a = 0; a < pairs; ++a)
      if (!localGameImageSets[a].empty() && !localGameImageSets[a + 1].empty()) playablePairs_.push_back(a);
    if (playablePairs_.empty()) return Leave("no two neighbouring kinds of pictures");
  }
  // The scene's objects are gathered once here, while initializeGame runs again for every level.
  ActivateLevel();
  initializeGame();
}

void SortingIsFun::ActivateLevel() {
  ReadOptions();
  DisplayBoxes.clear();
  auto bg = Children(BgTray);
  // The first two children of BgTray are not display boxes, and below the first child of BoxTray
  // is skipped in the same way. The order of the children in the template therefore matters.
  for (size_t i = 2; i < bg.size(); ++i) DisplayBoxes.push_back(bg[i]);
  GDDBox.clear();
  auto colours = Children(BoxTray);
  for (size_t i = 1; i < colours.size(); ++i) GDDBox.push_back(colours[i]);
  trays_ = Children(TargetTray);
  // The slots are laid out flat, tray after tray. SetSprite and CheckifCorrect use positions in
  // this list, so the order must stay as it is.
  TargetTrayArray.clear();
  for (auto& tray : trays_)
    for (auto& slot : Children(tray)) TargetTrayArray.push_back(slot);
  indChild = trays_.empty() ? 0 : trays_[0]->childCount();
  handTargetOffset = {0, -handOffsetY, 0};
}

// Goes by the position in the tray and not by name, since slots are renamed during play. With
// baskets no slot is a sample, and the first place is filled like the others.
bool SortingIsFun::IsSample(const engine::Handle<engine::Object>& slot) const {
  return !baskets() && slot->parent() && slot->parent()->GetChild(0) == slot.Get();
}

// ResetGame has to come first, because it empties SelectedSprites, which SelectQuestion fills by
// appending for baskets. The pictures are set while everything is still invisible: samples fade in
// after 1 second, options grow from 2 seconds, and the instruction with the colliders follows at 2
// + 1.8 = 3.8 seconds.
void SortingIsFun::initializeGame() {
  ResetGame();
  SetAlpha(0);
  StartRoutine(SetAlphaToMax(2));
  SelectQuestion();
  SetSprite();
}

void SortingIsFun::ResetGame() {
  const Variant& v = Variants()[GAME_TYPE];
  float slotScale = v.slotScale * pictureScale;
  for (auto& slot : TargetTrayArray) {
    if (auto* r = Renderer(slot)) r->sprite = DefaultOptionSprite;
    slot->SetActive(true);
    if (IsSample(slot)) {
      if (auto* r = Renderer(slot)) r->color = {1, 1, 1, 0};
      if (auto* r = Renderer(*slot->parent())) r->color = {1, 1, 1, 0};
    } else {
      // ObjectScaleDown may have shrunk the slots to zero at the end of the previous level, so
      // their scale is restored here.
      slot->transform().SetLocalScale({slotScale, slotScale, slotScale});
      if (auto* r = Renderer(slot)) r->color = {1, 1, 1, 0};
    }
  }
  for (auto& option : OptionTrayArray) {
    if (auto* r = Renderer(option)) r->sprite = DefaultOptionSprite;
    option->SetActive(true);
  }
  for (auto& box : DisplayBoxes)
    if (auto* r = Renderer(box)) r->color = {1, 1, 1, 0.2f};
  SelectedSprites.clear();
}

// Fades each sample together with its tray. A duration of zero or less sets the alpha at once,
// with no tween that could still be running when the next fade starts.
void SortingIsFun::FadeSamples(float alpha, float duration) {
  for (auto& slot : TargetTrayArray) {
    if (!IsSample(slot)) continue;
    for (engine::Object* o : {slot.Get(), slot->parent()}) {
      auto* r = Renderer(*o);
      if (!r) continue;
      if (duration <= 0)
        r->color.a = alpha;
      else
        tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), alpha, duration);
    }
  }
}

// Zero hides the level and schedules the samples; any other value reveals it at full alpha,
// whatever the number.
void SortingIsFun::SetAlpha(float alpha) {
  if (alpha == 0) {
    for (auto& option : OptionTrayArray) {
      if (auto* r = Renderer(option)) r->color = {1, 1, 1, 0};
      option->transform().SetLocalScale({0, 0, 0});
    }
    FadeSamples(0, 0);
    Invoke("DisplayOptions", 1.0f, &SortingIsFun::DisplayOptions);
    for (auto& box : DisplayBoxes) box->transform().SetLocalScale({0, 0, 0});
    // Dragging stays off until PlayInstruction turns the colliders on again.
    ToggleCollider(false);
    return;
  }
  const Variant& v = Variants()[GAME_TYPE];
  // The options grow one after another, 0.3 seconds each, so six of them would take 1.8 seconds.
  // The boxes are not part of the sequence and grow together.
  auto grow = tween::Sequence(*this);
  for (auto& option : OptionTrayArray) {
    if (auto* r = Renderer(option)) r->color = {1, 1, 1, 1};
    option->transform().SetLocalScale({0, 0, 0});
    grow.Append(tween::Scale(*this, option, v.optionScale * pictureScale, 0.3f));
  }
  for (auto& box : DisplayBoxes) tween::Scale(*this, box, v.displayBoxScale * pictureScale, 0.3f);
  if (GameCounter == 0) StartRoutine(showtaphand(1.8f));
  Invoke("PlayInstruction", 1.8f, &SortingIsFun::PlayInstruction);
}

void SortingIsFun::DisplayOptions() { FadeSamples(1, 1.0f); }

engine::Routine SortingIsFun::SetAlphaToMax(float waitTime) {
  co_await engine::Wait(waitTime);
  SetAlpha(1);
}

void SortingIsFun::SelectQuestion() {
  // There are three entries in every case; a level with two trays leaves the last one empty.
  selectedQuestion.assign(3, std::string());
  if (baskets()) {
    for (size_t i = 0; i < AllQuestion.size() && i < 3; ++i) selectedQuestion[i] = AllQuestion[i];
    for (const auto& list : localGameImageSets) SelectedSprites.insert(SelectedSprites.end(), list.begin(), list.end());
    setSpriteName();
    return;
  }
  // Neighbouring words only: "wear" and "eat", never "wear" and "sit". The shapes always
  // pair circle with rectangle and keep their pictures from level to level.
  size_t a = playablePairs_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(playablePairs_.size())))];
  if (GAME_TYPE != 3) {
    ShuffleHandler::Shuffle(localGameImageSets[a]);
    ShuffleHandler::Shuffle(localGameImageSets[a + 1]);
  }
  selectedQuestion[0] = AllQuestion[a];
  selectedQuestion[1] = AllQuestion[a + 1];
  // A short list leaves empty places, so that each tray's block starts at its sample.
  SelectedSprites = TakeForBoxes(localGameImageSets[a], localGameImageSets[a + 1], indChild);
}

// Gives each basket the colour word of the box at the same index, which is the name CheckifCorrect
// judges by, and then shuffles where the pairs stand.
void SortingIsFun::setSpriteName() {
  for (size_t c = 0; c < AllQuestion.size(); ++c) {
    auto box = std::find_if(GDDBox.begin(), GDDBox.end(), [&](auto& b) { return b->name() == AllQuestion[c]; });
    size_t k = static_cast<size_t>(box - GDDBox.begin());
    if (box != GDDBox.end() && k < trays_.size()) trays_[k]->SetName(AllQuestion[c]);
  }
  size_t n = std::min(GDDBox.size(), trays_.size());
  std::vector<engine::Vec3> boxAt, basketAt;
  for (size_t k = 0; k < n; ++k) {
    boxAt.push_back(GDDBox[k]->transform().position());
    basketAt.push_back(trays_[k]->transform().position());
  }
  // Box and basket use the same order, so they stay together: with the order 2, 0, 1 box 0 and
  // basket 0 both move to the third place. The positions were copied beforehand, because the loop
  // overwrites them as it goes.
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  ShuffleHandler::Shuffle(order);
  for (size_t k = 0; k < n; ++k) {
    GDDBox[k]->transform().SetPosition(boxAt[order[k]]);
    trays_[k]->transform().SetPosition(basketAt[order[k]]);
  }
}

void SortingIsFun::SetSprite() {
  // Each tray starts with its marker slot: the sample of a tray, the first place of a basket.
  int tray = -1;
  int drops = 0;
  for (size_t p = 0; p < TargetTrayArray.size(); ++p) {
    auto& slot = TargetTrayArray[p];
    bool first = slot->parent() && slot->parent()->GetChild(0) == slot.Get();
    if (first) ++tray;
    if (first && !baskets()) {
      if (auto* r = Renderer(slot); r && p < SelectedSprites.size() && SelectedSprites[p]) r->sprite = SelectedSprites[p];
      // The sample's picture is blanked, not erased, because erasing would shift the rest: with
      // four slots per tray the second sample sits at index 4 and has to be found there. The
      // blanks are removed after the loop.
      if (p < SelectedSprites.size()) SelectedSprites[p] = nullptr;
      continue;
    }
    if (first) {
      // Naming the slots anew also clears the FilledSlot name left from the previous level. For
      // baskets the word is on the tray, so this marker plays no part in judging.
      slot->SetName(BasketStart);
    } else if (tray >= 0 && tray < static_cast<int>(selectedQuestion.size())) {
      slot->SetName(selectedQuestion[tray]);
    }
    ++drops;
  }
  std::erase(SelectedSprites, nullptr);
  // Every slot waits for a picture; with fewer pictures than slots the level ends when the
  // pictures that came are placed.
  CorrectObjects = std::min(drops, static_cast<int>(SelectedSprites.size()));
  // Surplus pictures are cut off so that none is dealt without a place: with 6 places and 8
  // pictures, 6 stay.
  SelectedSprites.resize(static_cast<size_t>(CorrectObjects));

  std::vector<engine::Vec3> places;
  for (auto& option : OptionTrayArray) places.push_back(option->transform().localPosition());
  ShuffleHandler::Shuffle(places);
  // Only the places are shuffled; each option keeps its index in OptionTrayArray.
  for (size_t k = 0; k < OptionTrayArray.size(); ++k) OptionTrayArray[k]->transform().SetLocalPosition(places[k]);
  tempCounter = 0;
  batchSize_ = DealBatch();
}

// Returns how many options received a picture. With 3 options and 9 pictures the step is 3 and
// items 0, 3 and 6 go out; the remaining 6 give a step of 2, and the last 3 a step of 1. With 2
// pictures left, the third option is hidden.
int SortingIsFun::DealBatch() {
  size_t waiting = SelectedSprites.size(), n = OptionTrayArray.size();
  // Also keeps the division below from dividing by zero.
  if (n == 0) return 0;
  // Every step-th picture, so a batch mixes the trays; a last short batch deals what is left.
  size_t step = std::max<size_t>(waiting / n, 1);
  int dealt = 0;
  for (size_t k = 0; k < n; ++k) {
    auto& option = OptionTrayArray[k];
    size_t at = k * step;
    if (at >= waiting) {
      option->SetActive(false);
      continue;
    }
    if (auto* r = Renderer(option)) r->sprite = SelectedSprites[at];
    // Taken pictures are blanked and erased after the loop, so that k * step still points at the
    // intended picture for the later options.
    SelectedSprites[at] = nullptr;
    option->SetActive(true);
    ++dealt;
  }
  std::erase(SelectedSprites, nullptr);
  return dealt;
}

void SortingIsFun::PlayInstruction() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Variants()[GAME_TYPE].instruction);
  // The level becomes playable here, even when there is no audio handler.
  ToggleCollider(true);
}

void SortingIsFun::CheckIfMatched(engine::Object& option, engine::Vec3 position) {
  positionStored = position;
  engine::Object* slot = FreeSlotHit(option, baskets());
  // A drop that hits no free slot sounds wrong and goes back, but the character shows no "Wrong"
  // turn because nothing was judged.
  if (!slot) {
    if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    SendBack(option);
    return;
  }
  auto at = std::find_if(TargetTrayArray.begin(), TargetTrayArray.end(), [&](auto& s) { return s.Get() == slot; });
  // A basket is judged by its own name, so any of its places will do; in a tray the slot itself
  // carries the word.
  engine::Object* target = baskets() ? slot->parent() : slot;
  CheckifCorrect(*target, option, static_cast<size_t>(at - TargetTrayArray.begin()), *slot);
  if (auto* r = Renderer(option)) r->SetSortingOrder(OptionOrder);
}

// Fields are counted from zero between underscores: in "fruits_orange_1_orange_circle_eat" field 4
// is "circle", the value SortByShapes judges, and field 5 is "eat" for SortByFunction.
std::vector<std::string> SortingIsFun::JudgedValues(const std::string& pictureName) const {
  return FieldValues(PictureField(pictureName, Variants()[GAME_TYPE].answerField));
}

void SortingIsFun::CheckifCorrect(engine::Object& target, engine::Object& option, size_t p, engine::Object& slot) {
  ToggleCollider(false);
  std::string name = SpriteName(option);
  auto* audio = AudioHandler::Instance();
  if (!Belongs(name, target.name())) {
    if (audio) audio->PlayRandomWrongSound();
    SendBack(option);
    PlayAnimation("Wrong");
    return;
  }
  if (!baskets() && !DisplayBoxes.empty()) {
    // Boxes exist for the places to fill and not for the samples, so the index skips one sample in
    // the first tray and two in the second. With four slots per tray, p = 1 gives box 0 and p = 5
    // gives box 3.
    size_t box = slot.parent() && slot.parent()->name() == FirstTrayName ? p - 1 : p - 2;
    if (box < DisplayBoxes.size())
      if (auto* r = Renderer(DisplayBoxes[box])) r->color = {1, 1, 1, 1};
  }
  // Must follow the check above, because outside the baskets target and slot are the same object
  // and the name holds the answer.
  slot.SetName(FilledSlot);
  killTweens();
  PlayAnimation("Idle");
  _tempObject = slot.handle();
  _tempOption = option.handle();
  tween::Move(*this, option.handle(), slot.transform().position(), 0.2f).OnComplete(&SortingIsFun::ObjectMoved);
  // Counted at the drop and not when the move ends, so the test for zero below already includes
  // this picture.
  --CorrectObjects;
  if (audio) {
    // SortByFunction speaks the object's name from field 1, while SortByShapes speaks the shape
    // from field 4.
    switch (GAME_TYPE) {
      case 0:
        audio->PlayObjSound(PictureField(name, 1));
        break;
      case 1:
        audio->PlayClassSoundFromImageName(name);
        break;
      case 2:
        audio->PlayColorSoundFromImageName(name);
        break;
      default:
        audio->PlayObjSound(PictureField(name, 4));
        break;
    }
  }
  PlayAnimation("Right");
  if (CorrectObjects == 0) {
    tempCounter = 0;
    bool last = GameCounter == levels() - 1;
    // The shrinking starts after 1 second and takes at most 0.5, so it is over before
    // switchActivity resets the level.
    if (!last && (GAME_TYPE == 0 || GAME_TYPE == 1)) StartRoutine(ObjectScaleDown(1));
    Switchtime = baskets() ? 2.0f : 3.0f;
    StartRoutine(switchActivity(Switchtime));
    return;
  }
  // Compares with the number dealt, not the number of options, so a short batch also counts as
  // complete. The very last picture returns above and spawns nothing.
  if (++tempCounter == batchSize_) {
    tempCounter = 0;
    Invoke("spawnRemainingOption", 1.0f, &SortingIsFun::spawnRemainingOption);
  }
}

void SortingIsFun::spawnRemainingOption() {
  std::vector<engine::Vec3> places;
  // Takes the options' present positions as the places to shuffle, so the placed ones must be back
  // at their tray positions by now.
  for (auto& option : OptionTrayArray) places.push_back(option->transform().localPosition());
  ShuffleHandler::Shuffle(places);
  for (size_t k = 0; k < OptionTrayArray.size(); ++k) OptionTrayArray[k]->transform().SetLocalPosition(places[k]);
  batchSize_ = DealBatch();
  float scale = Variants()[GAME_TYPE].optionScale * pictureScale;
  auto grow = tween::Sequence(*this);
  for (auto& option : OptionTrayArray) {
    // Hidden options are left out of the sequence, which would otherwise pause 0.3 seconds for
    // each.
    if (!option->activeSelf()) continue;
    option->transform().SetLocalScale({0, 0, 0});
    grow.Append(tween::Scale(*this, option, scale, 0.3f));
  }
}

engine::Routine SortingIsFun::ObjectScaleDown(float waitTime) {
  co_await engine::Wait(waitTime);
  for (auto& box : DisplayBoxes) tween::Scale(*this, box, 0.0f, 0.3f);
  // Samples are faded and keep their scale, since ResetGame restores the scale of the other slots
  // only.
  for (auto& slot : TargetTrayArray)
    if (!IsSample(slot)) tween::Scale(*this, slot, 0.0f, 0.3f);
  FadeSamples(0, 0.5f);
}

engine::Routine SortingIsFun::switchActivity(float waitTime) {
  co_await engine::Wait(waitTime);
  // With 3 levels the counter goes to 1 and 2 and starts a level each time; at 3 the game ends and
  // the counter returns to 0.
  if (++GameCounter < levels()) {
    initializeGame();
    co_return;
  }
  GameCounter = 0;
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("endGame", 5.0f, &SortingIsFun::endGame);
}

// Clears the other triggers so that the latest request wins: in CheckifCorrect "Idle" is followed
// by "Right", and only "Right" stays set.
void SortingIsFun::PlayAnimation(const std::string& name) {
  engine::Animator* animator = PlayerCharacter.Get();
  if (!animator) return;
  animator->SetTrigger(name);
  for (const char* other : {"Idle", "Right", "Wrong", "Move"})
    if (name != other) animator->ResetTrigger(other);
}

}  // namespace Zentaly::Games::Sorting
