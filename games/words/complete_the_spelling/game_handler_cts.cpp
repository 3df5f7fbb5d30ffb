/*
 * Runs the game: it chooses the look and levels by the game's name, loads the sprites and plays
 * the levels in turn. Start requests the sprites and schedules StartGame; whichever of delivery
 * and timer comes last begins the first level. From there tweens and delayed calls lead on: the
 * sets move in, OnCompleteDrag judges each drop, and once ansDict is empty the word is spelled out
 * and the next level or the end follows. The tiles' colliders serve as the input lock and are off
 * while the sets or a dropped tile move.
 */
#include "games/words/complete_the_spelling/game_handler_cts.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"
#include "games/words/complete_the_spelling/consts_cts.h"
#include "games/words/complete_the_spelling/data_handler_cts.h"
#include "games/words/complete_the_spelling/word_handler_cts.h"

namespace Zentaly::Games::CompleteTheSpelling {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
engine::SpriteRenderer* Renderer(const engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// Letter sprites are numbered from 1: 'A' gives Capital_Letters_1, 'Z' gives Capital_Letters_26.
// LetterShown and Wants turn the number back into a letter and depend on the same numbering.
std::string LetterName(char letter) {
  return std::string(Consts_CTS::ALPHABET_SPRITE_PREFIX) + std::to_string(letter - 'A' + 1);
}
}  // namespace

char GameHandler_CTS::LetterShown(const engine::Object& obj) {
  auto* r = Renderer(&obj);
  if (!r || !r->sprite) return '\0';
  const std::string& name = r->sprite->name;
  std::string prefix = Consts_CTS::ALPHABET_SPRITE_PREFIX;
  if (name.rfind(prefix, 0) != 0) return '\0';
  // atoi gives 0 when no number follows the prefix, which the range check then turns into '\0'.
  int n = std::atoi(name.c_str() + prefix.size());
  return n >= 1 && n <= 26 ? static_cast<char>('A' + n - 1) : '\0';
}

// A slot leaves ansDict as soon as the right tile is dropped, so it counts as filled while that
// tile is still flying. The stored sprite is read without a null check because Playable keeps just
// the levels whose letters were delivered.
char GameHandler_CTS::Wants(const engine::Object& slot) const {
  for (const auto& [open, sprite] : ansDict)
    if (open.Get() == &slot && slot.activeInHierarchy()) {
      std::string prefix = Consts_CTS::ALPHABET_SPRITE_PREFIX;
      return static_cast<char>('A' + std::atoi(sprite->name.c_str() + prefix.size()) - 1);
    }
  return '\0';
}

bool GameHandler_CTS::Draggable(const engine::Object& tile) const {
  auto* c = tile.GetComponent<engine::Collider2D>();
  return tile.activeInHierarchy() && c && c->enabled() && tile.GetComponent<DragDropHandler>();
}

void GameHandler_CTS::Start() {
  GameLoader* host = GameLoader::Instance();
  GAME_TYPE = host ? host->GameName() : std::string();
  cts_gameData = {{Consts_CTS::animals, &ctsAnimals},
                  {Consts_CTS::birds, &ctsBirds},
                  {Consts_CTS::fruits, &ctsFruits},
                  {Consts_CTS::furniture, &ctsFurnitures},
                  {Consts_CTS::vegetables, &ctsVegetables}};
  auto look = cts_gameData.find(GAME_TYPE);
  allGameDataList = DataHandler_CTS::GetInstance().GetGameData(GAME_TYPE, REPEAT_TIMES);
  // A name that is no category has neither levels nor a look: back to the list.
  if (look == cts_gameData.end() || allGameDataList.empty()) {
    Leave();
    return;
  }
  gameUiData = look->second;
  if (auto* r = Renderer(bg.Get())) r->sprite = gameUiData->bg;
  if (auto* r = Renderer(optionSet.Get())) r->sprite = gameUiData->panel;
  displayPicture->transform().SetPosition(gameUiData->animDetails.displayPicturePos);
  for (int i = 0; i < optionSet->childCount(); ++i) {
    auto& drag = optionSet->GetChild(i)->AddComponent<DragDropHandler>();
    drag.OnBeginDrag.Add(*this, &GameHandler_CTS::OnBeginDrag);
    drag.OnCompleteDrag.Add(*this, &GameHandler_CTS::OnCompleteDrag);
  }
  // One request covers the pictures of all levels and the whole alphabet, so later levels load
  // nothing more. Five levels make 5 + 26 = 31 names.
  std::vector<std::string> names;
  for (const auto& level : allGameDataList) names.push_back(level.imageName);
  for (int n = 1; n <= 26; ++n)
    names.push_back(std::string(ALPHABETS_DIR) + Consts_CTS::ALPHABET_SPRITE_PREFIX + std::to_string(n));
  auto& provider = CommonData::DataProvider::GetInstance();
  // Set before the request goes out, so that a failure reported during the call itself is handled
  // too.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Complete the spelling without pictures: " + error);
    Leave();
  });
  provider.GetImagesByName(names, static_cast<int>(names.size()), 1, Bind(&GameHandler_CTS::OnComplete), "");
  GameCounter::Init(static_cast<int>(allGameDataList.size()));
  SetOptionColliders(false);
  ResetGame();
  Invoke("StartGame", DEFAULT_ANIM_DURATION, &GameHandler_CTS::StartGame);
}

void GameHandler_CTS::OnComplete(CommonData::SpriteSets sets) {
  for (auto& set : sets)
    for (auto& s : set)
      if (s) gameSprites.push_back(s);
  // Has to be set before StartGame is called below, which would otherwise go back to waiting.
  delivered_ = true;
  // Only levels whose picture and letters arrived are played; with none, the game is left.
  std::erase_if(allGameDataList, [&](const GameData_CTS& level) { return !Playable(level); });
  if (allGameDataList.empty()) {
    engine::log::Error("Complete the spelling: no level's picture and letters were delivered");
    Leave();
    return;
  }
  GameCounter::Init(static_cast<int>(allGameDataList.size()));
  // The flag is set if StartGame has already run and found nothing delivered. If it is false, the
  // call scheduled in Start will begin the level, and starting here as well would begin it twice.
  if (isGamePaused) {
    isGamePaused = false;
    StartGame();
  }
}

// Later code relies on this check: SetQuestionSprite puts letter sprites into ansDict that are
// read unchecked, and the word's length is kept within the size of _startPoint.
bool GameHandler_CTS::Playable(const GameData_CTS& level) const {
  if (!PictureSprite(level.imageName)) return false;
  if (level.wordLetters.size() > WordHandler_CTS::_startPoint.size()) return false;
  auto has = [&](char c) { return GetCharSprite(c) != nullptr; };
  return std::all_of(level.wordLetters.begin(), level.wordLetters.end(), has) &&
         std::all_of(level.optionsLetters.begin(), level.optionsLetters.end(), has);
}

void GameHandler_CTS::StartGame() {
  if (!delivered_) {
    engine::log::Info("Game waiting until Data Provider is processing");
    isGamePaused = true;
    return;
  }
  // Empties ansDict, so it has to come before SetQuestionSprite fills it for the new level.
  ResetGame();
  currentGameDataList = allGameDataList[GameCounter::counter];
  hasLevel_ = true;
  quesSet->GetComponent<WordHandler_CTS>()->SetWord(static_cast<int>(currentGameDataList.wordLetters.size()));
  SetQuestionSprite();
  for (int i = 0; i < optionSet->childCount(); ++i) {
    engine::Object* tile = optionSet->GetChild(i);
    // CorrectAns hides each tile it has used, so the tiles of the level before have to be shown
    // again.
    tile->SetActive(true);
    if (i < static_cast<int>(currentGameDataList.optionsLetters.size()))
      if (auto* r = Renderer(tile)) r->sprite = GetCharSprite(currentGameDataList.optionsLetters[i]);
  }
  SetOptionColliders(false);
  SetDisplayPicture();
  EntryAnimObjects();
}

void GameHandler_CTS::ResetGame() {
  if (gameUiData) {
    quesSet->transform().SetPosition(gameUiData->animDetails.quesSetStartPos);
    optionSet->transform().SetPosition(gameUiData->animDetails.optionSetStartPos);
  }
  displayPicture->transform().SetLocalScale(ZERO_SCALE);
  ansDict.clear();
}

// Opens slots by letter, not by the position that was drawn: going from the left, each match
// empties a slot and is struck off the local copy. If one R is taken from CARROT, the first R
// opens and the second stays visible; if both are taken, both open.
void GameHandler_CTS::SetQuestionSprite() {
  std::vector<char> removed = currentGameDataList.removedLetters;
  for (int k = 0; k < quesSet->childCount() && k < static_cast<int>(currentGameDataList.wordLetters.size());
       ++k) {
    engine::Object* slot = quesSet->GetChild(k);
    char letter = currentGameDataList.wordLetters[k];
    auto* r = Renderer(slot);
    auto it = std::find(removed.begin(), removed.end(), letter);
    if (it != removed.end()) {
      ansDict.emplace_back(engine::Handle<engine::Object>(slot), GetCharSprite(letter));
      if (r) r->sprite = gameUiData->emptyBlock;
      removed.erase(it);
    } else if (r) {
      r->sprite = GetCharSprite(letter);
    }
    if (r) r->color = NORMAL_COLOR;
  }
}

GameHandler_CTS::SpriteRef GameHandler_CTS::GetCharSprite(char letter) const {
  std::string name = LetterName(letter);
  for (const auto& s : gameSprites)
    if (s->name == name) return s;
  return nullptr;
}

GameHandler_CTS::SpriteRef GameHandler_CTS::PictureSprite(const std::string& name) const {
  for (const auto& s : gameSprites)
    if (s->name == name) return s;
  return nullptr;
}

void GameHandler_CTS::SetDisplayPicture() {
  if (auto* r = displayPicture->GetComponentInChildren<engine::SpriteRenderer>())
    r->sprite = PictureSprite(currentGameDataList.imageName);
}

// The steps play one after another, and the tiles are unlocked at the end so that none can be
// dragged while its set is moving. For the animals that takes 0.6 + 0.5 + 0.5 = 1.6 seconds.
void GameHandler_CTS::EntryAnimObjects() {
  const auto& anim = gameUiData->animDetails;
  tween::Sequence(*this)
      .Append(tween::Move(*this, quesSet, anim.quesSetEndPos, anim.quesSetAnimDuration))
      .Append(tween::Move(*this, optionSet, anim.optionSetEndPos, anim.optionSetAnimDuration))
      .Append(tween::Scale(*this, displayPicture, OBJ_SCALE, DEFAULT_ANIM_DURATION))
      .OnComplete([this] {
        SetOptionColliders(true);
        if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
      });
}

void GameHandler_CTS::SetOptionColliders(bool on) {
  for (int i = 0; i < optionSet->childCount(); ++i)
    if (auto* c = optionSet->GetChild(i)->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}

void GameHandler_CTS::OnBeginDrag(engine::Object& tile, engine::Vec3) {
  // Lifts the tile above the slots and the other tiles, which the template puts at orders 2 and 3.
  if (auto* r = Renderer(&tile)) r->SetSortingOrder(DragOrder);
}

// Tries the tile on each open slot it touches, and the first match wins, so a tile lying across
// two open slots is not wrong if it fits one. A tile that touches no open slot goes back without
// the wrong sound. localPos is the place it returns to.
void GameHandler_CTS::OnCompleteDrag(engine::Object& tile, engine::Vec3 localPos) {
  auto* box = tile.GetComponent<engine::Collider2D>();
  bool wrongSlot = false;
  for (int k = 0; box && k < quesSet->childCount(); ++k) {
    engine::Object* slot = quesSet->GetChild(k);
    auto open = std::find_if(ansDict.begin(), ansDict.end(), [&](auto& e) { return e.first.Get() == slot; });
    if (!slot->activeInHierarchy() || open == ansDict.end()) continue;
    auto* slotBox = slot->GetComponent<engine::Collider2D>();
    if (!slotBox || !box->IsTouching(*slotBox)) continue;
    auto* r = Renderer(&tile);
    // Compares sprites, not tile numbers, so when B and B were removed either tile fits either
    // slot.
    if (r && r->sprite == open->second) {
      // Erased before the flight, so that AfterRightMatch can tell from ansDict whether a slot is
      // still open.
      ansDict.erase(open);
      SetOptionColliders(false);
      CorrectAns(tile, *slot, localPos);
      return;
    }
    wrongSlot = true;
  }
  if (wrongSlot)
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  // Locked until the tile is back, as a new drag would compete with the tween for its position.
  SetOptionColliders(false);
  engine::Handle<engine::Object> dragged(&tile);
  tween::LocalMove(*this, dragged, localPos, DEFAULT_ANIM_DURATION).OnComplete([this, dragged] {
    if (auto* r = Renderer(dragged.Get())) r->SetSortingOrder(0);
    SetOptionColliders(true);
  });
}

// Flies the tile to the slot while the empty block fades out, then swaps them: the tile returns
// home hidden and the slot takes over its sprite. homeScale has to be read before the tween
// changes the scale.
void GameHandler_CTS::CorrectAns(engine::Object& tile, engine::Object& slot, engine::Vec3 homeLocal) {
  engine::Handle<engine::Object> tileH(&tile), slotH(&slot);
  engine::Vec3 homeScale = tile.transform().localScale();
  tween::Sequence(*this)
      .Append(tween::Move(*this, tileH, slot.transform().position(), DEFAULT_ANIM_DURATION))
      .Join(tween::Scale(*this, tileH, slot.transform().localScale(), DEFAULT_ANIM_DURATION / 2))
      .Join(tween::Color(*this, engine::Handle<engine::SpriteRenderer>(Renderer(&slot)), ALPHA_COLOR,
                         DEFAULT_ANIM_DURATION / 2))
      .OnComplete([this, tileH, slotH, homeLocal, homeScale] {
        engine::Object* t = tileH.Get();
        engine::Object* s = slotH.Get();
        if (!t || !s) return;
        t->transform().SetLocalPosition(homeLocal);
        t->transform().SetLocalScale(homeScale);
        auto* tr = Renderer(t);
        if (tr) tr->SetSortingOrder(0);
        t->SetActive(false);
        if (auto* sr = Renderer(s)) {
          // Undoes the fade to alpha 0; without it the letter placed in the slot would stay
          // invisible.
          sr->color = NORMAL_COLOR;
          if (tr) sr->sprite = tr->sprite;
        }
        AfterRightMatch();
      });
  if (auto* r = Renderer(&tile); r && r->sprite) AudioHandler::PlayLetterSoundByImageName(r->sprite->name);
  spawnStar.Instantiate(slot.transform().position());
}

// The tiles are still locked from the drop. After the last letter they stay so until the next
// level has moved in.
void GameHandler_CTS::AfterRightMatch() {
  if (ansDict.empty())
    Invoke("OnGameComplete", 1.0f, &GameHandler_CTS::OnGameComplete);
  else
    SetOptionColliders(true);
}

void GameHandler_CTS::OnGameComplete() {
  auto sequence = tween::Sequence(*this);
  // Held back until a sound and a punch have been added for each visible slot, so that the word is
  // spelled from left to right as one run.
  sequence.Pause();
  for (int k = 0; k < quesSet->childCount(); ++k) {
    engine::Object* slot = quesSet->GetChild(k);
    if (!slot->activeSelf()) continue;
    auto* r = Renderer(slot);
    std::string letter = r && r->sprite ? r->sprite->name : std::string();
    sequence.AppendCallback([letter] { AudioHandler::PlayLetterSoundByImageName(letter); });
    sequence.Append(
        tween::PunchScale(*this, engine::Handle<engine::Object>(slot), {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1.0f));
  }
  // These delays count from the end of the spelling. After the last level the word is said at 0.5
  // seconds, the completion sound follows at 1.5 and the game is left at 5.
  sequence.OnComplete([this] {
    Invoke("PlayObjSoundFromImageName", 0.5f, &GameHandler_CTS::PlayObjSoundFromImageName);
    if (GameCounter::IsGameComplete(false)) {
      Invoke("PlayCompletionSound", 1.5f, &GameHandler_CTS::PlayCompletionSound);
      if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
      Invoke("EndGame", END_ANIMATION_DURATION, &GameHandler_CTS::EndGame);
    } else {
      Invoke("RemoveObjectsAnim", 0.5f, &GameHandler_CTS::RemoveObjectsAnim);
    }
  });
  sequence.Play();
}

void GameHandler_CTS::PlayObjSoundFromImageName() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(currentGameDataList.imageName);
}

void GameHandler_CTS::PlayCompletionSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
}

// The word is said once, by the call scheduled with this one, not a second time over it.
void GameHandler_CTS::RemoveObjectsAnim() {
  // The steps add up to 0.25 + 0.5 + 0.5 + 0.25 + 0.25 + 0.5 = 2.25 seconds before StartGame runs.
  // Until then currentGameDataList still holds the finished level, which the scheduled word sound
  // reads.
  const auto& anim = gameUiData->animDetails;
  tween::Sequence(*this)
      .Append(tween::Move(*this, optionSet, anim.optionSetStartPos, 0.25f))
      .Append(tween::PunchScale(*this, displayPicture, {0.2f, 0.2f, 0.2f}, 0.5f, 1, 1.0f))
      .AppendInterval(0.5f)
      .Append(tween::Scale(*this, displayPicture, ZERO_SCALE, 0.25f))
      .Append(tween::Move(*this, quesSet, anim.quesSetStartPos, 0.25f))
      .AppendInterval(0.5f)
      .OnComplete(&GameHandler_CTS::StartGame);
}

void GameHandler_CTS::EndGame() { Leave(); }

// The shared way out for an unknown category, a failed load, no playable level and the normal end.
void GameHandler_CTS::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::CompleteTheSpelling
