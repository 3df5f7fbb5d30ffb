/*
 * Runs three variants of a collecting game as one chain of tween callbacks and delayed calls.
 * Start() picks the variant and requests pictures; OnComplete() sets up the scene once and starts
 * the first level. In each level the visitor drives in, setQuestion() deals the sample and
 * options, and drops pass through CheckIfMatched(), ObjectPlaced() and SwitchActivity(), which
 * goes on to the next right picture, the next level or the end. GAME_TYPE must be set before
 * anything else, as it selects the entry in the per-variant fields. CorrectAnsCount holds the
 * right pictures still to collect, ActivityCounter the levels done.
 */
#include "games/sorting/sort_similar_objects/sort_similar_objects.h"

#include <algorithm>
#include <set>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "games/sorting/common/tray_parts.h"

namespace Zentaly::Games::Sorting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// These values are also the indices into AllTargetTray, player, TweenToPosition and the other
// per-variant fields, so the template must fill those in this order.
constexpr int RandomGame = 0;
constexpr int FruitsGame = 1;
constexpr int AnimalsGame = 2;

// The order matters: localGameImageSets follows it, and the fruit game takes list 0 as the
// pictures to collect and the rest as the wrong ones.
const std::vector<std::string> kQuestions = {"fruits",   "vegetables", "wildanimals", "domestic",
                                             "vehicles", "sports",     "furniture"};
// Both animal words come first, because the animal game collects from lists 0 and 1 and takes its
// wrong pictures from list 2 onwards.
const std::vector<std::string> kAnimals = {"wildanimals", "domestic", "fruits",   "vegetables",
                                           "vehicles",    "sports",   "furniture"};

float ScreenX(float pixels) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({pixels, 0}).x : 0.0f;
}

// Gives null for an index outside the list, so a variant without an entry in some field skips that
// step.
template <class T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void SortSimilarObjects::Start() {
  std::string gameName = GameLoader::Instance() ? GameLoader::Instance()->GameName() : std::string();
  // Any name other than "Fruits" or "Animals", and the empty name when there is no host, plays the
  // random game.
  GAME_TYPE = gameName == "Fruits" ? FruitsGame : gameName == "Animals" ? AnimalsGame : RandomGame;
  if (TutorialHand) TutorialHand->transform().SetLocalScale({HandScale, HandScale, HandScale});
  PrepareHand();
  if (auto* t = At(AllTargetTray, GAME_TYPE)) target_ = *t;
  if (GAME_TYPE == RandomGame)
    LoadRandomSprites();
  else
    LoadGameSprites();
}

void SortSimilarObjects::LoadRandomSprites() {
  // Three sets of four pictures, one of each object: two drawings of one thing in a set
  // would make the picture like the sample look wrong.
  std::vector<std::string> names;
  for (const auto& img : CommonData::DataProvider::allImages())
    if (PictureField(img.name(), 2) == "1") names.push_back(img.name());
  ShuffleHandler::Shuffle(names);
  std::set<std::string> objects;
  // Only the first name of each object survives. As the list was shuffled before, chance decides
  // which one that is.
  std::erase_if(names, [&](const std::string& n) { return !objects.insert(PictureField(n, 1)).second; });
  // Twelve names make three sets of four. With fewer, a set can come short, which setQuestion()
  // allows for.
  if (names.size() > 12) names.resize(12);
  RequestPictures(names, 4, 3);
}

void SortSimilarObjects::LoadGameSprites() {
  NameQuery query = [](int pool, const std::string& w) {
    return CommonData::DataProvider::GetInstance().GetImageNamesByCategory(pool, w, false, false);
  };
  std::vector<std::string> names;
  auto append = [&](int count, const std::string& word, const std::vector<std::string>& exclusion) {
    auto more = FetchImagesNames(query, count, word, exclusion, 50);
    names.insert(names.end(), more.begin(), more.end());
  };
  if (GAME_TYPE == FruitsGame) {
    AllQuestion = kQuestions;
    // Seven words with ten names each ask for up to 70 pictures, far more than one level shows, so
    // that levels can differ.
    append(10, "fruits", {"coconut"});
    for (size_t i = 1; i < AllQuestion.size(); ++i) append(10, AllQuestion[i], {});
  } else {
    AllQuestion = kAnimals;
    append(7, "wildanimals", {});
    append(5, "domestic", {"domestic$birds_chicken_1_#_#_#"});
    for (size_t i = 2; i < AllQuestion.size(); ++i) append(15, AllQuestion[i], {});
  }
  // All words travel in one mixed request; OnComplete() splits the delivered set by AllQuestion
  // again.
  RequestPictures(names);
}

void SortSimilarObjects::OnComplete(SpriteSets sets) {
  gameImageSets = std::move(sets);
  if (GAME_TYPE == RandomGame) {
    bool any = std::any_of(gameImageSets.begin(), gameImageSets.end(), [](auto& s) { return !s.empty(); });
    // Leaving here skips the set-up below, so no visitor drives in without pictures.
    if (!any) return Leave("no pictures");
  } else {
    localGameImageSets =
        SplitByWords(gameImageSets.empty() ? std::vector<SpriteRef>{} : gameImageSets[0], AllQuestion);
    // The sample and at least one picture like it, or there is nothing to collect.
    size_t right = localGameImageSets[0].size() + (GAME_TYPE == AnimalsGame ? localGameImageSets[1].size() : 0);
    if (right < 2) return Leave("fewer than two pictures to collect");
  }
  // The scene is set up once for the whole game, while initializeGame() runs again for each level.
  ActivateLevel();
  initializeGame();
}

void SortSimilarObjects::ActivateLevel() {
  ReadOptions();
  // The full sizes have to be read here, before setQuestion() sets the scales to zero and grows
  // the pictures back to these values.
  if (!OptionTrayArray.empty()) SelectedObjectScale = OptionTrayArray[0]->transform().localScale();
  if (DisplaySprite) {
    if (auto* p = At(DisplayObjectPosition, GAME_TYPE)) DisplaySprite->transform().SetLocalPosition(*p);
    DisplayObjectScale = DisplaySprite->transform().localScale();
  }
  if (TweenSprite)
    if (auto* p = At(TweenObjectPosition, GAME_TYPE)) TweenSprite->transform().SetLocalPosition(*p);
  if (auto* bg = At(AllBg, GAME_TYPE))
    if (auto* r = Renderer(BG)) r->sprite = *bg;
  if (Cloud && GAME_TYPE != RandomGame) Cloud->SetActive(false);
  for (size_t i = 0; i < player.size(); ++i)
    if (player[i]) player[i]->SetActive(static_cast<int>(i) == GAME_TYPE);
}

void SortSimilarObjects::initializeGame() {
  resetGame();
  moveTrain("Entry");
}

void SortSimilarObjects::resetGame() {
  for (auto& o : {TweenSprite, Cloud}) SetAlphaOf(o, 0);
  // The options are made transparent but stay active; setQuestion() gives them their colour back.
  for (auto& option : OptionTrayArray)
    if (auto* r = Renderer(option)) r->color = {1, 1, 1, 0};
  // Nothing can be dragged while the visitor drives in.
  ToggleCollider(false);
}

void SortSimilarObjects::Trigger(const std::string& name) {
  auto* animator = At(PlayerCharacter, GAME_TYPE);
  if (!animator || !*animator) return;
  (*animator)->SetTrigger(name);
  // Clears the other triggers, so that one set earlier and not yet used cannot start its animation
  // after this one.
  for (const char* other : {"Idle", "Right", "Wrong", "Move"})
    if (name != other) (*animator)->ResetTrigger(other);
}

// "Entry" places the visitor off screen and drives it to x = 0, where its arrival starts the
// question; any other type drives it out to the right.
void SortSimilarObjects::moveTrain(const std::string& type) {
  if (GAME_TYPE != RandomGame) Trigger("Move");
  const auto* visitor = At(player, GAME_TYPE);
  if (!visitor || !*visitor) return;
  engine::Object& p = *visitor->Get();
  int width = engine::Screen::width();
  if (type == "Entry") {
    engine::Vec3 at = p.transform().position();
    // Half a screen beyond the left edge: at a width of 1920 this is pixel -960. The exit ends at
    // pixel 2880, as far beyond the right edge.
    p.transform().SetPosition({ScreenX(static_cast<float>(-(width / 2))), at.y, at.z});
    playerTween = tween::MoveX(*this, *visitor, 0, 4.0f).OnComplete(&SortSimilarObjects::KillPlayerTween);
    return;
  }
  // No callback hangs on the exit; SwitchActivity() times what follows it.
  playerTween = tween::MoveX(*this, *visitor, ScreenX(1.5f * static_cast<float>(width)), 3.0f);
}

// Runs when the visitor has arrived. The question comes after 0.5 s and the instruction after 1 s;
// this order is needed because the tutorial hand looks for a right picture among options already
// dealt.
void SortSimilarObjects::KillPlayerTween() {
  playerTween.Kill(false);
  if (auto* r = Renderer(Cloud)) tween::Fade(*this, engine::Handle<engine::SpriteRenderer>(r), 1.0f, 0.5f);
  Trigger("Idle");
  Invoke("setQuestion", 0.5f, &SortSimilarObjects::setQuestion);
  Invoke("PlayInstruction", 1.0f, &SortSimilarObjects::PlayInstruction);
}

void SortSimilarObjects::setQuestion() {
  // Reshuffled in each level, so the leading pictures change. The lists keep their pictures, so
  // one may return in a later level.
  for (auto& list : localGameImageSets) ShuffleHandler::Shuffle(list);
  std::vector<SpriteRef> P;
  // Four options leave two wrong pictures: one sample, two right and two wrong make five, and four
  // remain once the sample is taken out.
  size_t distractors = OptionTrayArray.size() >= 2 ? OptionTrayArray.size() - 2 : 0;
  // Picture j of a list drawn anew for each j among `lists` that have one.
  auto draw = [&](size_t j, std::vector<size_t> lists) {
    // Lists too short for index j drop out of the draw. Since each call for a group uses a new j,
    // the same list position is never dealt twice in a level.
    std::erase_if(lists, [&](size_t l) { return l >= localGameImageSets.size() || localGameImageSets[l].size() <= j; });
    if (lists.empty()) return;
    P.push_back(localGameImageSets[lists[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lists.size())))]][j]);
  };
  if (GAME_TYPE == RandomGame) {
    // A set that came short of four different pictures deals the ones it has, once each.
    if (ActivityCounter < static_cast<int>(gameImageSets.size())) {
      // Null pictures and repeated names are skipped, so exactly one option can match the sample
      // by name.
      std::set<std::string> seen;
      for (auto& s : gameImageSets[static_cast<size_t>(ActivityCounter)])
        if (s && seen.insert(s->name).second) P.push_back(s);
    }
  } else {
    if (GAME_TYPE == FruitsGame)
      for (size_t j = 0; j < 3 && j < localGameImageSets[0].size(); ++j) P.push_back(localGameImageSets[0][j]);
    else
      for (size_t j = 0; j < 3; ++j) draw(j, {0, 1});
    std::vector<size_t> others;
    for (size_t l = GAME_TYPE == FruitsGame ? 1 : 2; l < localGameImageSets.size(); ++l) others.push_back(l);
    for (size_t j = 0; j < distractors; ++j) draw(j, others);
  }
  if (P.empty()) {
    // A later set that brought nothing: the game ends with what was played.
    ActivityCounter = Levels - 1;
    // SwitchActivity() counts this down to -1 and raises ActivityCounter from 2 to 3, which leads
    // straight to its ending.
    CorrectAnsCount = 0;
    return SwitchActivity();
  }
  if (auto* r = Renderer(DisplaySprite)) {
    // The sample has to be on display before the options are counted below, because IsRight()
    // compares with it.
    r->sprite = P[0];
    r->color = {1, 1, 1, 1};
  }
  DisplaySprite->transform().SetLocalScale({0, 0, 0});
  tween::Scale(*this, DisplaySprite, DisplayObjectScale, 0.75f);
  // In the random game the sample stays among the options, since its twin is what the child looks
  // for. In the others it is taken out, so it is not offered as an option too.
  if (GAME_TYPE != RandomGame) P.erase(P.begin());
  ShuffleHandler::Shuffle(P);
  CorrectAnsCount = 0;
  for (size_t i = 0; i < OptionTrayArray.size(); ++i) {
    auto& option = OptionTrayArray[i];
    option->transform().SetLocalScale({0, 0, 0});
    // With fewer pictures than options the rest are hidden; a later level with enough pictures
    // switches them on again.
    if (i >= P.size()) {
      option->SetActive(false);
      continue;
    }
    if (auto* r = Renderer(option)) {
      r->color = {1, 1, 1, 1};
      r->sprite = P[i];
    }
    option->SetActive(true);
    // Counted from what was really dealt: one in the random game, two in the others when their
    // lists are long enough.
    if (IsRight(P[i]->name)) ++CorrectAnsCount;
    tween::Scale(*this, option, SelectedObjectScale, 0.75f);
  }
  // Dragging waits until the 0.75 s growth is over. ObjectClicked() stores the option's current
  // scale as the full size, so a grab during the growth would keep a size that is too small.
  ToggleCollider(false);
  Invoke("ActivateCollider", 0.75f, &SortSimilarObjects::ActivateCollider);
}

void SortSimilarObjects::ActivateCollider() { ToggleCollider(true); }

void SortSimilarObjects::PlayInstruction() {
  if (ActivityCounter == 0) StartTutorial();
  // Lets PlayInstWord() speak 1.5 s later; a drop made before then clears the flag and the word is
  // left out.
  playNextSound = true;
  auto* audio = AudioHandler::Instance();
  if (!audio) return;
  if (GAME_TYPE == RandomGame) {
    audio->PlaySound("Instructions/drag the answer correctly_Nubo");
    return;
  }
  audio->PlaySound("Instructions/select all the_Nubo");
  Invoke("PlayInstWord", 1.5f, &SortSimilarObjects::PlayInstWord);
}

void SortSimilarObjects::PlayInstWord() {
  if (!playNextSound) return;
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(GAME_TYPE == FruitsGame ? "fruits" : "animals");
}

std::vector<std::string> SortSimilarObjects::JudgedValues(const std::string& pictureName) const {
  return {PictureField(pictureName, 0)};
}

// The random game wants the very picture of the sample, the fruit game the sample's category, and
// the animal game either animal category: with a wild animal as sample, a domestic one is right
// too.
bool SortSimilarObjects::IsRight(const std::string& pictureName) const {
  std::string category = PictureField(pictureName, 0);
  switch (GAME_TYPE) {
    case RandomGame:
      return DisplaySprite && pictureName == SpriteName(*DisplaySprite);
    case FruitsGame:
      return DisplaySprite && category == PictureField(SpriteName(*DisplaySprite), 0);
    default:
      return category == "wildanimals" || category == "domestic";
  }
}

// Moves the hand from the first right option to the box and calls itself again at the end, so the
// hint repeats until the hand is stopped or no active right option is left.
void SortSimilarObjects::StartTutorial() {
  if (handStopped_ || !TutorialHand || !target_) return;
  auto first = std::find_if(OptionTrayArray.begin(), OptionTrayArray.end(),
                            [&](auto& o) { return o->activeSelf() && IsRight(SpriteName(*o)); });
  if (first == OptionTrayArray.end()) return;
  if (engine::Object* sprite = HandSprite(TutorialHand))
    if (auto* r = Renderer(*sprite)) r->color.a = 1;
  TutorialHand->SetActive(true);
  TutorialHand->transform().SetPosition((*first)->transform().position());
  handTween = tween::Move(*this, TutorialHand, target_->transform().position(), 1.5f)
                  .OnComplete(&SortSimilarObjects::StartTutorial);
}

void SortSimilarObjects::ObjectClicked(engine::Object& option, engine::Vec3 position) {
  dragged_ = option.handle();
  if (auto* r = Renderer(option)) r->SetSortingOrder(DraggedOrder);
  // Scale and place are stored before the drag changes them; a wrong drop and SwitchActivity()
  // both restore the option from these values.
  SelectedObjectScale = option.transform().localScale();
  positionStored = position;
  // The random game drags the picture at the size of the one that will drop into the box.
  if (GAME_TYPE == RandomGame && TweenSprite) option.transform().SetLocalScale(TweenSprite->transform().localScale());
  killTweens();
}

// A drop counts only if the option touches the box and its picture is right; a right picture let
// go elsewhere is treated as wrong. Dragging is off during the movement that follows, and the last
// callback on either path settles whether it comes back on.
void SortSimilarObjects::CheckIfMatched(engine::Object& option, engine::Vec3) {
  playNextSound = false;
  auto* dropped = option.GetComponent<engine::Collider2D>();
  auto* area = target_ ? target_->GetComponent<engine::Collider2D>() : nullptr;
  bool right = dropped && area && area->IsTouching(*dropped) && IsRight(SpriteName(option));
  ToggleCollider(false);
  auto* audio = AudioHandler::Instance();
  if (right) {
    Trigger("Right");
    if (audio) audio->PlayObjSoundFromImageName(SpriteName(option));
    // The callbacks take no arguments, so the option is handed to ObjectPlaced() and
    // SwitchActivity() through this field.
    _tempOption = option.handle();
    tween::Move(*this, option.handle(), TweenSprite->transform().position(), 0.5f)
        .OnComplete(&SortSimilarObjects::ObjectPlaced);
    return;
  }
  Trigger("Wrong");
  if (audio) audio->PlayRandomWrongSound();
  tween::Scale(*this, option.handle(), SelectedObjectScale, 0.25f);
  tween::LocalMove(*this, option.handle(), positionStored, 0.25f).OnComplete(&SortSimilarObjects::ActivateCollider);
}

// The option has just reached TweenSprite's place, so TweenSprite takes over its picture and the
// option is hidden in the same step. From there TweenSprite alone drops into the box.
void SortSimilarObjects::ObjectPlaced() {
  engine::Object* option = _tempOption.Get();
  if (auto* r = Renderer(TweenSprite)) {
    if (option && Renderer(*option)) r->sprite = Renderer(*option)->sprite;
    r->color = {1, 1, 1, 1};
  }
  if (option) option->SetActive(false);
  float to = 0;
  if (auto* y = At(TweenToPosition, GAME_TYPE)) to = *y;
  tween::MoveY(*this, TweenSprite, to, 0.75f).OnComplete(&SortSimilarObjects::SwitchActivity);
}

void SortSimilarObjects::SwitchActivity() {
  // Puts the collected option, now hidden, back in its place at full size, ready for the next
  // level. The handle is then cleared, so that a call without a collected picture moves nothing.
  if (engine::Object* option = _tempOption.Get()) {
    option->transform().SetLocalRotation(engine::Quat::Identity());
    option->transform().SetLocalScale(SelectedObjectScale);
    option->transform().SetLocalPosition(positionStored);
    _tempOption = {};
  }
  if (TweenSprite) {
    // Back to its starting place and transparent, ready for the next picture to drop.
    if (auto* p = At(TweenObjectPosition, GAME_TYPE)) TweenSprite->transform().SetLocalPosition(*p);
    SetAlphaOf(TweenSprite, 0);
  }
  // With two right pictures the first drop leaves 1 and the level goes on; the second leaves 0 and
  // ends it.
  if (--CorrectAnsCount > 0) {
    ToggleCollider(true);
    return;
  }
  // The level is done: what is left shrinks away and cannot be dragged any more.
  SetAlphaOf(DisplaySprite, 0);
  for (auto& option : OptionTrayArray) tween::Scale(*this, option, 0.0f, 0.75f);
  SetAlphaOf(Cloud, 0);
  ++ActivityCounter;
  moveTrain("Exit");
  // ActivityCounter has already been raised, so the third finished level makes it 3 and ends the
  // game.
  if (ActivityCounter >= Levels) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("endGame", 7.0f, &SortSimilarObjects::endGame);
    return;
  }
  // The drive out takes 3 s, so after 3.5 s the visitor is off screen and can be set back to the
  // left unseen.
  Invoke("initializeGame", 3.5f, &SortSimilarObjects::initializeGame);
}

}  // namespace Zentaly::Games::Sorting
