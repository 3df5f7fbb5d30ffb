/*
 * Runs the pair-finding game from the choice of layout to the exit, as a chain of delayed calls,
 * tween callbacks and routines. Start picks a grid and asks for pictures; their delivery leads to
 * StartGame, which deals a level, and EnterObjects, which slides the grid in and shows the cards
 * for a while. Taps collect up to two cards in clickedObjs, and a matched pair leaves allObjs;
 * once that list is empty, the cards exit and the next level is dealt or the game ends.
 * allObjsCopy, objsPos and cardScales_ share one index throughout, while allObjs and imgObjsList
 * share theirs only during dealing.
 */
#include "games/matching/memory_cards/mm_game_handler.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/memory_cards/memory_matching.h"

namespace Zentaly::Games::Matching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
constexpr const char* PicturePath = "CardBack/Image";
// A flip speed must divide 90, because CardFlipping switches the picture side only when the sum
// hits exactly 90: 5 gets there in 18 steps, 10 in 9 and 30 in 3, while 20 would go from 80 to 100
// and miss it.
constexpr int OpeningFlipSpeed = 5;
constexpr int TapFlipSpeed = 10;
constexpr int FastFlipSpeed = 30;

bool Contains(const std::vector<engine::Handle<engine::Object>>& list, const engine::Object& obj) {
  return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == &obj; });
}
}  // namespace

void MMGameHandler::Start() {
  // Set before a grid is switched on, since a card's Start hooks its tap to the game only if
  // Instance() already finds one.
  instance_ = this;
  if (engine::Camera* cam = engine::Camera::main()) halfHeight = cam->orthographicSize;
  if (GameLoader* host = GameLoader::Instance()) gametype = host->GameName();
  firstSetAnsForTutorial.clear();

  int layout = -1;
  if (gametype == "2X2") {
    GameLoader::SetBgColor(bgColor1);
    GAME_REPETITION = 4;
    noOfImages = 2;
    layout = 0;
  } else if (gametype == "2X3") {
    GameLoader::SetBgColor(bgColor2);
    GAME_REPETITION = 3;
    noOfImages = 3;
    layout = 1;
  }
  if (layout < 0 || layout >= static_cast<int>(grid.size()) || !grid[layout]) {
    // No grid for this name: nothing starts, and the back button still leaves.
    engine::log::Error("Memory cards: no layout for the game name \"" + gametype + "\"");
    return;
  }
  for (int i = 0; i < static_cast<int>(grid.size()); ++i)
    if (engine::Object* g = grid[i].Get()) g->SetActive(i == layout);
  engine::Object* container = grid[layout]->Find(layout == 0 ? "2X2Obj" : "2X3Obj");
  if (!container) {
    engine::log::Error("Memory cards: the layout has no card container");
    return;
  }
  currentGameTypeObj = container->handle();
  GameCounter::Init(GAME_REPETITION);

  // Recorded before the container moves up below, so that objsPos holds the places the cards later
  // spread to and not raised ones.
  for (engine::Object* card : container->children()) {
    objsPos.push_back(card->transform().position());
    cardScales_.push_back(card->transform().localScale());
    allObjsCopy.push_back(card->handle());
  }
  engine::Vec3 p = transform().position();
  container->transform().SetPosition({p.x, halfHeight, p.z});  // the grid waits at the top edge

  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(*this, &MMGameHandler::OnBackButtonClicked);
  // Asked for last, so that a delivery from the cache finds the grid and the count ready.
  CommonData::DataProvider::GetInstance().GetRandomImages(noOfImages, GAME_REPETITION,
                                                          Bind(&MMGameHandler::OnComplete), true);
}

void MMGameHandler::OnComplete(CommonData::SpriteSets sets) {
  // With empty sets dropped and an early exit when none is left, the modulo in StartGame never
  // divides by zero and a level has at least one picture.
  std::erase_if(sets, [](const auto& set) { return set.empty(); });
  if (sets.empty()) {
    engine::log::Error("Memory cards: no pictures to deal");
    return;
  }
  gameImageSets = std::move(sets);
  StartGame();
  EnterObjects();
}

// Rebuilds the level's lists from allObjsCopy, because finishing a level empties allObjs. With two
// sets delivered, counter 2 picks set 0 again (2 % 2).
void MMGameHandler::StartGame() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Instruction);
  levelSprites.clear();
  imgObjsList.clear();
  clickedObjs.clear();
  allObjs.clear();
  // Fewer sets than levels: the sets that came are dealt again.
  levelSprites = gameImageSets[GameCounter::counter % gameImageSets.size()];
  if (static_cast<int>(levelSprites.size()) > noOfImages) levelSprites.resize(noOfImages);

  for (size_t i = 0; i < allObjsCopy.size(); ++i) {
    engine::Object* card = allObjsCopy[i].Get();
    if (!card) continue;
    card->SetActive(true);
    card->transform().SetLocalScale(cardScales_[i]);
    if (auto* m = card->GetComponent<MemoryMatching>()) m->ResetFaceDown();
    engine::Object* img = card->Find(PicturePath);
    if (!img) {
      engine::log::Error("Memory cards: a card has no " + std::string(PicturePath));
      // A card without a picture object enters neither list, which keeps allObjs[i] and
      // imgObjsList[i] on the same card.
      continue;
    }
    allObjs.push_back(allObjsCopy[i]);
    imgObjsList.push_back(img->handle());
  }
  SwitchColliders(false);
  SetImages();
}

// temp collects the picture objects already dealt. With two sprites on the six-card grid, four
// cards get pictures and the other two must leave allObjs, or the level could never empty it.
void MMGameHandler::SetImages() {
  std::vector<engine::Handle<engine::Object>> temp;
  for (int s = 0; s < static_cast<int>(levelSprites.size()); ++s) GetRandomImages(temp, s, 0);
  // A short set leaves cards without a picture: they sit this level out.
  for (size_t i = allObjs.size(); i-- > 0;) {
    // Walking backwards keeps the indexes still to visit valid after an erase.
    if (Contains(temp, *imgObjsList[i])) continue;
    allObjs[i]->SetActive(false);
    allObjs.erase(allObjs.begin() + static_cast<long>(i));
    imgObjsList.erase(imgObjsList.begin() + static_cast<long>(i));
  }
}

void MMGameHandler::GetRandomImages(std::vector<engine::Handle<engine::Object>>& temp, int spriteNo,
                                    int loopNo) {
  int cards = static_cast<int>(imgObjsList.size());
  // Each picture goes on two cards drawn at random among the free ones.
  for (; loopNo < 2; ++loopNo) {
    // Also catches an empty card list, so the draw and the fallback scan below run only while a
    // free card exists.
    if (static_cast<int>(temp.size()) >= cards) {
      engine::log::Error("Memory cards: no free card for picture " + std::to_string(spriteNo));
      return;
    }
    int a = engine::Random::Range(0, cards);
    for (int draws = 1; Contains(temp, *imgObjsList[a]); ++draws) {
      if (draws >= CommonData::DataProvider::ErrorBreakLimit) {
        // A generator this unlucky must not hang the level: take the first free card.
        for (a = 0; Contains(temp, *imgObjsList[a]); ++a) {
        }
        break;
      }
      a = engine::Random::Range(0, cards);
    }
    if (auto* r = imgObjsList[a]->GetComponent<engine::SpriteRenderer>()) r->sprite = levelSprites[spriteNo];
    temp.push_back(imgObjsList[a]);
    // The first two cards filled on level 0 both carry picture 0, so the hint points at a real
    // pair. It is due after 7 seconds, when the opening reveal ends.
    if (GameCounter::counter == 0 && firstSetAnsForTutorial.size() < 2) {
      firstSetAnsForTutorial.push_back(allObjs[a]);
      if (firstSetAnsForTutorial.size() == 2)
        Invoke("TutorialAnimation", TutorialDelay, &MMGameHandler::TutorialAnimation);
    }
  }
}

// The cards start stacked at the container's origin. The grid arrives after 0.5 s and spreading
// takes 0.8 s more, so the cards begin to turn up at about 1.3 s; at 7 s they begin to turn back,
// and their colliders come on when that turn ends.
void MMGameHandler::EnterObjects() {
  for (auto& card : allObjs) card->transform().SetLocalPosition({0, 0, 0});
  tween::Sequence(*this)
      .Append(tween::MoveY(*this, currentGameTypeObj, 0, 0.5f))
      .AppendCallback(&MMGameHandler::SpreadCards);
  // Counted from the start of the entry: the pictures stay up until then.
  StartRoutine(FlipCards(RevealSeconds, OpeningFlipSpeed, true));
}

// Walks allObjsCopy and not allObjs, because objsPos is indexed by the full list; cards sitting
// the level out are skipped.
void MMGameHandler::SpreadCards() {
  tween::Sequence seq(*this);
  for (size_t i = 0; i < allObjsCopy.size(); ++i)
    if (Contains(allObjs, *allObjsCopy[i])) seq.Join(tween::Move(*this, allObjsCopy[i], objsPos[i], 0.8f));
  seq.AppendCallback(&MMGameHandler::CardsSpread);
}

void MMGameHandler::CardsSpread() {
  StartRoutine(FlipCards(0, OpeningFlipSpeed, false));
  SwitchColliders(false);
}

// allObjs is read after the wait, so the cards turned are those in play at that moment; isPlayMode
// becomes their collider state once they have turned.
engine::Routine MMGameHandler::FlipCards(float revealTime, int flipSpeed, bool isPlayMode) {
  co_await engine::Wait(revealTime);
  for (auto& card : allObjs)
    if (card) StartFlip(*card, flipSpeed, isPlayMode);
}

void MMGameHandler::StartFlip(engine::Object& card, int speed, bool colliderStatus) {
  if (auto* m = card.GetComponent<MemoryMatching>()) StartRoutine(m->CardFlipping(speed, colliderStatus));
}

void MMGameHandler::SwitchColliders(bool status) {
  for (auto& card : allObjs)
    if (card)
      if (auto* m = card->GetComponent<MemoryMatching>()) m->ToggleCollider(status);
}

void MMGameHandler::OnClickAction(engine::Object& gameObj) {
  auto* card = gameObj.GetComponent<MemoryMatching>();
  // A card counts once: not while it turns, not when it is up already or out of play,
  // and never a third one while two are being compared (a press that began before the
  // colliders went off can still end in a tap).
  if (!card || card->turning() || card->cardImgIsActive || clickedObjs.size() >= 2 ||
      !Contains(allObjs, gameObj) || Contains(clickedObjs, gameObj))
    return;
  if (GameCounter::counter == 0) StopTutorial();
  // Takes 18 steps of 0.01 s, about 0.18 s, so the picture is up before the 0.5 s pause of either
  // outcome below is over.
  StartFlip(gameObj, TapFlipSpeed, false);
  clickedObjs.push_back(gameObj.handle());
  if (clickedObjs.size() < 2) return;

  SwitchColliders(false);
  engine::Object* first = clickedObjs[0]->Find(PicturePath);
  engine::Object* second = clickedObjs[1]->Find(PicturePath);
  if (first && second && PictureName(*first) == PictureName(*second)) {
    engine::log::Info("matched");
    StartRoutine(RightAnimation(first->handle()));
  } else {
    engine::log::Info("Not matched");
    Invoke("DoWrongAnimation", 0.5f, &MMGameHandler::DoWrongAnimation);
  }
}

// Gives an empty string when the renderer or its sprite is missing. Pairs are judged by this name,
// so two different sprites with the same name match.
std::string MMGameHandler::PictureName(const engine::Object& imgObj) {
  auto* r = imgObj.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

// clickedObjs keeps the pair through the pause and the punch, and its size of two turns other taps
// away until RightPunchDone clears it.
engine::Routine MMGameHandler::RightAnimation(engine::Handle<engine::Object> gameObj) {
  co_await engine::Wait(0.5f);
  tween::Sequence seq(*this);
  for (auto& card : clickedObjs) {
    if (!card) continue;
    seq.Join(tween::PunchScale(*this, card, {0.1f, 0.1f, 0.1f}, 0.5f, 2, 1.0f));
    stars.Instantiate(card->transform().position());
  }
  if (gameObj)
    if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(PictureName(*gameObj));
  seq.AppendCallback(&MMGameHandler::RightPunchDone);
}

void MMGameHandler::RightPunchDone() {
  // A found pair stays up and out of play until the level leaves.
  for (auto& card : clickedObjs) std::erase_if(allObjs, [&](const auto& h) { return h == card; });
  // The found pair has left allObjs by now, so its colliders stay off.
  SwitchColliders(true);
  clickedObjs.clear();
  CheckIfLevelComplete();
}

void MMGameHandler::DoWrongAnimation() {
  tween::Sequence seq(*this);
  for (auto& card : clickedObjs)
    if (card) seq.Join(tween::PunchPosition(*this, card, {0.2f, 0, 0}, 0.75f, 10, 1.0f, false));
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  seq.AppendCallback(&MMGameHandler::WrongPunchDone);
}

void MMGameHandler::WrongPunchDone() {
  // The copy is needed because clickedObjs is cleared to admit new taps while the pair must still
  // be told apart from the other cards.
  std::vector<engine::Handle<engine::Object>> turning = clickedObjs;
  for (auto& card : turning)
    if (card) StartFlip(*card, FastFlipSpeed, true);
  clickedObjs.clear();
  // Every other card is tappable at once; the two turning back become tappable when their
  // turn ends, so a tap can never start a second turn on a card that is still turning.
  for (auto& card : allObjs)
    if (card && !Contains(turning, *card))
      if (auto* m = card->GetComponent<MemoryMatching>()) m->ToggleCollider(true);
}

// The pulse loops through its own completion: auto-kill is off so that the finished sequence
// survives for RestartTutorial, which runs after each pass until StopTutorial replaces the
// callback.
void MMGameHandler::TutorialAnimation() {
  if (firstSetAnsForTutorial.size() < 2 || !firstSetAnsForTutorial[0] || !firstSetAnsForTutorial[1]) return;
  tutorialSequence =
      tween::Sequence(*this)
          .Append(tween::PunchScale(*this, firstSetAnsForTutorial[0], {0.05f, 0.05f, 0.05f}, 1.0f, 0, 0))
          .Join(tween::PunchScale(*this, firstSetAnsForTutorial[1], {0.05f, 0.05f, 0.05f}, 1.0f, 0, 0))
          .SetAutoKill(false)
          .OnComplete(&MMGameHandler::RestartTutorial);
}

void MMGameHandler::RestartTutorial() { tutorialSequence.Restart(); }

void MMGameHandler::StopTutorial() {
  // The pulse under way finishes, then the hint is over.
  tutorialSequence.OnComplete(std::function<void()>{});
  tutorialSequence.SetAutoKill(true);
}

void MMGameHandler::PlaySound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
}

void MMGameHandler::CheckIfLevelComplete() {
  if (!allObjs.empty()) return;
  if (GameCounter::IsGameComplete(false)) {
    // Set before ExitObjects, because GridLeft, at the end of that chain, reads it to decide
    // whether another level follows.
    isGameComplete = true;
    Invoke("PlaySound", 1.0f, &MMGameHandler::PlaySound);
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    ExitObjects();
    Invoke("EndGame", GameLoader::VictoryDuration, &MMGameHandler::EndGame);
  } else {
    isGameComplete = false;
    Invoke("PlaySound", 1.0f, &MMGameHandler::PlaySound);
    Invoke("ExitObjects", 1.0f, &MMGameHandler::ExitObjects);
  }
}

// Moves allObjsCopy, since allObjs is already empty when a level is complete.
void MMGameHandler::ExitObjects() {
  tween::Sequence seq(*this);
  for (auto& card : allObjsCopy)
    if (card) seq.Join(tween::Move(*this, card, {0, 0, 0}, 0.8f));
  seq.AppendCallback(&MMGameHandler::CardsGathered);
}

// Cards still face up turn down while the grid rises; with halfHeight 5 it goes to y 10, beyond
// the top edge at 5.
void MMGameHandler::CardsGathered() {
  for (auto& card : allObjsCopy)
    if (card && card->activeSelf())
      if (auto* m = card->GetComponent<MemoryMatching>(); m && m->cardImgIsActive)
        StartFlip(*card, FastFlipSpeed, false);
  tween::Sequence(*this)
      .Append(tween::MoveY(*this, currentGameTypeObj, halfHeight + 5, 0.5f))
      .AppendCallback(&MMGameHandler::GridLeft);
}

void MMGameHandler::GridLeft() {
  if (isGameComplete) return;
  // StartGame is queued first because EnterObjects places the cards that StartGame has put into
  // allObjs.
  Invoke("StartGame", 1.0f, &MMGameHandler::StartGame);
  Invoke("EnterObjects", 1.0f, &MMGameHandler::EnterObjects);
}

void MMGameHandler::EndGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

// Drops queued calls and running tweens, whose callbacks would otherwise go on dealing levels
// while the game is being left.
void MMGameHandler::OnBackButtonClicked() {
  CancelInvoke();
  tween::KillAll();
}

}  // namespace Zentaly::Games::Matching
