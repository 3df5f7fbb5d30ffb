/*
 * Runs a game in which two pictures alternate along a row and the child drags options into the
 * remaining places. Start requests pictures by game name, and OnComplete counts the possible
 * levels, collects the trays once and opens the first level. Each level passes through
 * InitializeGame, which deals the pictures hidden and then reveals them; CheckIfMatched judges
 * each drop, and a full row leads through WaitAndSwitch to levelManager, which opens the next
 * level or ends the game. CorrectObjects_ ties these steps together: it is both the number of
 * filled places and the index of the next one to fill.
 */
#include "games/patterns/complete_sequence/complete_sequence.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using CommonData::DataProvider;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr int OptionOrder = 10;
constexpr int DragOrder = 11;
constexpr float StarScale = 2.0f;
constexpr float InstructionDelay = 0.5f;
constexpr float PlacePopTime = 0.5f;
constexpr float HandMoveTime = 1.5f;
constexpr float FadeDelay = 1.0f;
constexpr float FadeTime = 0.4f;
// Must outlast the fade of the finished row, which ends at 1.0 + 0.4 = 1.4 seconds; a fade still
// running at the switch would go on dimming the next level's places.
constexpr float SwitchWait = 2.0f;
constexpr float FaintAlpha = 0.2f;
const char* const Instruction = "Instructions/complete the pattern_Nubo";
const std::vector<std::string> FruitExclusions = {"fruits_lemon_1_yellow_#_eat", "fruits_mango_1_yellow_#_eat"};
const std::vector<std::string> SchoolExclusions = {"schoolobjects_scale_1_orange_rectangle_#"};
const char* const Chicken = "domestic$birds_chicken_1_#_#_#";

engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

std::string SpriteName(const engine::Handle<engine::Object>& obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}

AudioHandler* Audio() { return AudioHandler::Instance(); }
}  // namespace

// GAME_TYPE is set before the request because OnComplete and SetQuestion branch on it. Any name
// not listed here, or no host at all, falls through to the sports pictures.
void CompleteSequence::Start() {
  PrepareHand(TutorialHand, 0.3f);
  if (GameLoader* host = GameLoader::Instance()) GAME_TYPE = host->GameName();
  auto& provider = DataProvider::GetInstance();
  auto done = Bind(&CompleteSequence::OnComplete);
  if (GAME_TYPE == "Sequence_School")
    provider.GetImageByCategory(2, 10, done, "schoolobjects", "", false, false);
  else if (GAME_TYPE == "Sequence_Fruit")
    provider.GetImageByCategory(2, 10, done, "fruits", "", false, false);
  else if (GAME_TYPE == "Sequence_Animals")
    LoadGameSprites();
  else
    provider.GetImageByCategory(2, 3, done, "sports", "", false, false);
}

void CompleteSequence::LoadGameSprites() {
  std::vector<std::string> names = FetchImagesNames(3, "domestic", {Chicken});
  const std::vector<std::string> wild = FetchImagesNames(3, "wildanimals", {});
  names.insert(names.end(), wild.begin(), wild.end());
  // The order matters: OnComplete builds localGameImageSets in it, so index 0 is domestic and
  // index 1 is wild.
  AllQuestion = {"domestic", "wildanimals"};
  // The count comes from the list itself, since a short category may leave fewer than the usual 3
  // + 3 names.
  DataProvider::GetInstance().GetImagesByName(names, static_cast<int>(names.size()), 1,
                                              Bind(&CompleteSequence::OnComplete), "");
}

// One request gives every name of the category in random order, so asking again could not
// give more: a short category gives a short list.
std::vector<std::string> CompleteSequence::FetchImagesNames(int count, const std::string& category,
                                                            const std::vector<std::string>& exclusion) {
  std::vector<std::string> names = DataProvider::GetInstance().GetImageNamesByCategory(100, category, false, false);
  engine::log::Info("Before removing => " + std::to_string(names.size()));
  // Exclusion goes before the cut to `count`, so an excluded name cannot use up a place: five
  // names with one excluded leave four, cut to three. A name is dropped if it contains the
  // excluded text anywhere, unlike in UsablePairs, where the whole name must be equal.
  std::erase_if(names, [&](const std::string& name) {
    return std::any_of(exclusion.begin(), exclusion.end(),
                       [&](const std::string& e) { return name.find(e) != std::string::npos; });
  });
  if (static_cast<int>(names.size()) > count) names.resize(count);
  engine::log::Info("After removing => " + std::to_string(names.size()));
  if (static_cast<int>(names.size()) < count)
    engine::log::Error("Only " + std::to_string(names.size()) + " pictures of " + category);
  return names;
}

void CompleteSequence::OnComplete(std::vector<std::vector<SpriteRef>> sets) {
  engine::log::Info("Got Images!");
  gameImageSets = std::move(sets);
  if (GAME_TYPE == "Sequence_Animals") {
    // Sorts the first set's sprites by the category found in their names. An entry is pushed even
    // when nothing matches, which keeps indexes 0 and 1 valid for the level count below.
    for (const auto& kind : AllQuestion) {
      std::vector<SpriteRef> found;
      if (!gameImageSets.empty())
        for (const auto& s : gameImageSets.front())
          if (s && s->name.find(kind) != std::string::npos) found.push_back(s);
      localGameImageSets.push_back(found);
    }
    // Each level uses one animal of each kind, so the shorter list sets the limit: three domestic
    // and two wild allow at most two levels.
    levels_ = static_cast<int>(std::min({static_cast<size_t>(Levels), localGameImageSets[0].size(),
                                         localGameImageSets[1].size()}));
  } else if (GAME_TYPE == "Sequence_Fruit" || GAME_TYPE == "Sequence_School") {
    // Pairs may repeat between levels here, so a single usable pair is enough for the full number
    // of levels.
    levels_ = UsablePairs(GAME_TYPE == "Sequence_Fruit" ? FruitExclusions : SchoolExclusions).empty() ? 0 : Levels;
  } else {
    // Each level takes its own pair here, so the usable pairs cap the number of levels.
    levels_ = std::min(Levels, static_cast<int>(UsablePairs({}).size()));
  }
  // Fills the lists whose sizes are tested next. Three places are the least the level code can
  // work with: setSprites writes places 0 and 1, and StartTutorial points at place 2, without
  // checking the size.
  ActivateLevel();
  // Pictures too few for a single level, or a row too short for a pattern: back to the list.
  if (levels_ == 0 || DisplayedObjectArray.size() < 3 || DisplayedOptionArray.empty()) {
    engine::log::Error("CompleteSequence: no level can be built");
    endGame();
    return;
  }
  InitializeGame();
}

// Takes the first two pictures of each set and keeps the order of the sets, so repeated calls with
// the same exclusions give the same list.
std::vector<std::vector<CompleteSequence::SpriteRef>> CompleteSequence::UsablePairs(
    const std::vector<std::string>& excluded) const {
  std::vector<std::vector<SpriteRef>> pairs;
  for (const auto& set : gameImageSets) {
    // Drops are matched by sprite name, so two pictures with the same name could not be told
    // apart.
    if (set.size() < 2 || !set[0] || !set[1] || set[0]->name == set[1]->name) continue;
    if (std::find(excluded.begin(), excluded.end(), set[0]->name) != excluded.end() ||
        std::find(excluded.begin(), excluded.end(), set[1]->name) != excluded.end())
      continue;
    pairs.push_back({set[0], set[1]});
  }
  return pairs;
}

// Appends to both lists and subscribes to the drags, so it must run once per game and not once per
// level; a second run would list every object twice.
void CompleteSequence::ActivateLevel() {
  for (int i = 0; displayTray && i < displayTray->childCount(); ++i) DisplayedObjectArray.emplace_back(displayTray->GetChild(i));
  for (int i = 0; optionTray && i < optionTray->childCount(); ++i) {
    engine::Object* option = optionTray->GetChild(i);
    DisplayedOptionArray.emplace_back(option);
    auto* drag = option->GetComponent<DragDropHandler>();
    if (!drag) drag = &option->AddComponent<DragDropHandler>();
    drag->OnBeginDrag.Add(*this, &CompleteSequence::ObjectClicked);
    drag->OnCompleteDrag.Add(*this, &CompleteSequence::CheckIfMatched);
  }
}

// The order is fixed: ResetGame puts the default sprite everywhere, SetQuestion deals over it, and
// SetAlpha(0) then hides the result until the routine reveals it.
void CompleteSequence::InitializeGame() {
  ResetGame();
  SetQuestion();
  SetAlpha(0);
  StartRoutine(SetAlphaToMax(setTime));
}

void CompleteSequence::ResetGame() {
  for (auto* list : {&DisplayedObjectArray, &DisplayedOptionArray})
    for (auto& obj : *list) {
      if (auto* r = Renderer(obj)) r->sprite = DefaultOptionSprite;
      // Brings back the options that right drops hid in the level before.
      obj->SetActive(true);
    }
  CorrectObjects_ = 0;
}

void CompleteSequence::SetQuestion() {
  if (GAME_TYPE == "Sequence_Animals") {
    // GameCounter stays below levels_, which OnComplete capped at the length of both lists.
    SelectedSprites = {localGameImageSets[0][GameCounter], localGameImageSets[1][GameCounter]};
    rightAnims = {"cat_right", "cat_right2", "cat_right3"};
    wrongAnims = {"cat_wrong", "cat_wrong2"};
  } else if (GAME_TYPE == "Sequence_Fruit" || GAME_TYPE == "Sequence_School") {
    // Only pairs without an excluded picture are drawn from, so one shuffle finds one; a later
    // level may repeat an earlier pair.
    auto pairs = UsablePairs(GAME_TYPE == "Sequence_Fruit" ? FruitExclusions : SchoolExclusions);
    ShuffleHandler::Shuffle(pairs);
    // The list is not empty, since levels_ would then be 0 and no level would start. The remainder
    // keeps the index in range: with two pairs, levels 0, 1, 2 read indexes 0, 1, 0 of the freshly
    // shuffled list.
    SelectedSprites = pairs[static_cast<size_t>(GameCounter) % pairs.size()];
    rightAnims = {"Hippo_Happy"};
    wrongAnims = {"Hippo_Sad"};
  } else {
    // The list keeps its order between calls, so the counter steps to a new entry at each level.
    SelectedSprites = UsablePairs({})[GameCounter];
    rightAnims = {"Crocodile_Right", "Crocodile_Right2", "Crocodile_Right3"};
    wrongAnims = {"Crocodile_Wrong2"};
  }
  setSprites();
}

void CompleteSequence::setSprites() {
  if (auto* r = Renderer(DisplayedObjectArray[0])) r->sprite = SelectedSprites[0];
  if (auto* r = Renderer(DisplayedObjectArray[1])) r->sprite = SelectedSprites[1];
  // Places 0 and 1 are given, so place 2 is the first the child fills.
  CorrectObjects_ = 2;
  // The copy is shuffled so that SelectedSprites keeps the order of the row.
  std::vector<SpriteRef> pair = SelectedSprites;
  ShuffleHandler::Shuffle(pair);
  std::vector<engine::Vec3> places;
  for (size_t i = 0; i < DisplayedOptionArray.size(); ++i) {
    if (auto* r = Renderer(DisplayedOptionArray[i])) {
      // Alternating shares the pictures evenly: four options get two of each, while five give the
      // extra one to whichever picture the shuffle put first.
      r->sprite = pair[i % 2];
      r->SetSortingOrder(OptionOrder);
    }
    places.push_back(DisplayedOptionArray[i]->transform().localPosition());
  }
  // The options trade their existing positions among themselves, so no two share one and the
  // tray's layout is kept.
  ShuffleHandler::Shuffle(places);
  for (size_t i = 0; i < DisplayedOptionArray.size(); ++i) DisplayedOptionArray[i]->transform().SetLocalPosition(places[i]);
  EnableOptions();
}

// Sets the opacity of the row's places, not of the options. Filled places and the next one are
// opaque: with CorrectObjects_ at 2, places 0 to 2 show fully and those from 3 on are faint. It
// also restores places that FadeTarget made transparent.
void CompleteSequence::EnableOptions() {
  for (size_t i = 0; i < DisplayedObjectArray.size(); ++i)
    if (auto* r = Renderer(DisplayedObjectArray[i]))
      r->color = {1, 1, 1, static_cast<int>(i) <= CorrectObjects_ ? 1.0f : FaintAlpha};
}

// Works as a switch between 0 (hidden, untouchable) and 1 (popped in, touchable), because the
// reveal tests for exactly 1.
void CompleteSequence::SetAlpha(float alphaVal) {
  for (auto& option : DisplayedOptionArray) {
    if (auto* r = Renderer(option)) r->color = {1, 1, 1, alphaVal};
    if (alphaVal == 1) tween::PunchScale(*this, option, {0.2f, 0.2f, 0.2f}, 0.35f, 2, 0.5f);
  }
  for (auto& place : DisplayedObjectArray) {
    if (alphaVal == 1) {
      // The size is read before it is zeroed, and x stands for all axes. Calling this again during
      // the pop would take the half-grown size as the full one.
      const float s = place->transform().localScale().x;
      place->transform().SetLocalScale({0, 0, 0});
      place->SetActive(true);
      tween::Scale(*this, place, s, PlacePopTime);
    } else {
      place->SetActive(false);
    }
  }
  ToggleCollider(alphaVal != 0);
}

void CompleteSequence::ToggleCollider(bool status) {
  for (auto& option : DisplayedOptionArray)
    if (auto* col = option->GetComponent<engine::Collider2D>()) col->SetEnabled(status);
}

engine::Routine CompleteSequence::SetAlphaToMax(float waitTime) {
  co_await engine::Wait(waitTime);
  // Only the first level waits for the configured time; later ones are revealed without that
  // delay.
  setTime = 0;
  SetAlpha(1);
  Invoke("PlayInstruction", InstructionDelay, &CompleteSequence::PlayInstruction);
}

void CompleteSequence::PlayInstruction() {
  if (GameCounter == 0) StartTutorial();
  if (auto* audio = Audio()) audio->PlaySound(Instruction);
}

// Looks for a shown option with the picture of place 0 and leads the hand from it to place 2. Each
// finished move calls this again, so the hint repeats until a drag stops it. Place 2 is the right
// target only while nothing has been placed, which holds because ObjectClicked ends the hint at
// the first drag.
void CompleteSequence::StartTutorial() {
  const std::string first = SpriteName(DisplayedObjectArray[0]);
  for (auto& option : DisplayedOptionArray)
    if (!first.empty() && option->activeSelf() && SpriteName(option) == first) {
      Tutorial(option->transform().position(), DisplayedObjectArray[2]->transform().position());
      return;
    }
}

void CompleteSequence::Tutorial(engine::Vec3 startPos, engine::Vec3 endPos) {
  if (!TutorialHand) return;
  ShowHandAt(TutorialHand, startPos);
  handTween = tween::Move(*this, TutorialHand, endPos, HandMoveTime).OnComplete(&CompleteSequence::StartTutorial);
}

void CompleteSequence::killTweens() { StopHand(handTween, TutorialHand); }

void CompleteSequence::ObjectClicked(engine::Object& obj, engine::Vec3) {
  killTweens();
  // One above the resting order, so the dragged option is drawn over the others.
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
}

void CompleteSequence::CheckIfMatched(engine::Object& obj, engine::Vec3 pos) {
  // Kept from before the increment: the lines below still mean the place being judged, and the
  // last test can tell that this drop filled the row.
  const int c = CorrectObjects_;
  const int n = static_cast<int>(DisplayedObjectArray.size());
  auto* dropped = obj.GetComponent<engine::Collider2D>();
  // A full row takes nothing more; the last place is the last one judged.
  auto* place = c < n ? DisplayedObjectArray[c]->GetComponent<engine::Collider2D>() : nullptr;
  // Only the next empty place counts; a drop elsewhere goes home with no sound or reaction.
  const bool onNext = dropped && place && place->IsTouching(*dropped);
  const std::string name = SpriteName(obj.handle());
  engine::log::Info("CorrectObjects " + std::to_string(c) + ": " + name + " / " +
                    (c < n ? SpriteName(DisplayedObjectArray[c - CategoryCount]) : std::string()));
  // The right picture is the one CategoryCount places back. The index cannot be negative while
  // CategoryCount is at most 2, because c starts at 2.
  if (onNext && !name.empty() && name == SpriteName(DisplayedObjectArray[c - CategoryCount])) {
    // The place takes over the picture and so becomes the model for a later place, while the
    // option itself is only hidden.
    if (auto* r = Renderer(DisplayedObjectArray[c])) r->sprite = Renderer(obj.handle())->sprite;
    ++CorrectObjects_;
    tween::PunchScale(*this, DisplayedObjectArray[c], {0.5f, 0.5f, 0.5f}, 0.5f, 2, 0.5f);
    obj.SetActive(false);
    PlayState(rightAnims);
    // Must come before the option is sent home below, so that the star appears where it was
    // dropped.
    Star(obj.transform().position());
    if (auto* audio = Audio()) audio->PlayObjSoundFromImageName(name);
  } else if (onNext) {
    PlayState(wrongAnims);
    if (auto* audio = Audio()) audio->PlayRandomWrongSound();
  }
  if (auto* r = obj.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(OptionOrder);
  // Right, wrong and missed options alike go back, so a hidden one is already in the tray when
  // ResetGame shows it again.
  obj.transform().SetLocalPosition(pos);
  // True just for the drop that completes the row: with six places, c = 5 rising to 6 passes,
  // while a later drop has c = 6 and cannot start a second switch.
  if (CorrectObjects_ == n && c < n) {
    spawnStar();
    StartRoutine(WaitAndSwitch(SwitchWait));
    Invoke("FadeTarget", FadeDelay, &CompleteSequence::FadeTarget);
  }
  EnableOptions();
}

void CompleteSequence::PlayState(const std::vector<std::string>& states) {
  if (PlayerCharacter && !states.empty())
    PlayerCharacter->Play(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

void CompleteSequence::Star(engine::Vec3 at) {
  if (engine::Object* star = starAnim.Instantiate(engine::Vec3{at.x, at.y, 0}))
    star->transform().SetLocalScale({StarScale, StarScale, StarScale});
}

void CompleteSequence::spawnStar() {
  for (engine::Vec3 at : {engine::Vec3{0, -5, 0}, engine::Vec3{0, 5, 0}, engine::Vec3{0, 0, 0},
                          engine::Vec3{-5, 0, 0}, engine::Vec3{5, 0, 0}})
    Star(at);
}

void CompleteSequence::FadeTarget() {
  for (auto& place : DisplayedObjectArray)
    if (auto* r = Renderer(place)) tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 0, FadeTime);
}

engine::Routine CompleteSequence::WaitAndSwitch(float waitTime) {
  co_await engine::Wait(waitTime);
  levelManager();
}

// The counter is raised before the test, so with three levels the third finished row gives 3 >= 3
// and ends the game.
void CompleteSequence::levelManager() {
  if (++GameCounter >= levels_) {
    GameCounter = 0;
    if (auto* audio = Audio()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    PlayState(rightAnims);
    if (displayTray) displayTray->SetActive(false);
    Invoke("endGame", EndGameDelay, &CompleteSequence::endGame);
    return;
  }
  InitializeGame();
}

// Serves both the normal end, after the victory delay, and OnComplete when no level can be built.
void CompleteSequence::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::Patterns
