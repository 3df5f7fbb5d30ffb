/*
 * Runs a pair-matching game with two rows of cards, from loading the pictures to leaving after the
 * last level. Start requests the data and schedules LoadGame; the later of the two, data or delay,
 * brings in the first level. LoadGame clears the old level, deals the pairs, lists the cards in
 * play and animates them in; the order matters, because the later steps read what DealRows wrote.
 * Touch handlers report finished lines through CheckForRightMatch, PairMatched and PairNotMatched.
 * Once CurrentActiveObjects is empty, the rows slide out and LoadGame runs again, or the game
 * ends.
 */
#include "games/matching/fluent_matching/game_handler_fm.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/fluent_matching/fluent_data_set.h"
#include "games/matching/fluent_matching/object_touch_handler_fm.h"

namespace Zentaly::Games::B5::FluentMatching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// Pairs are stored by picture name, so the sprite a card shows is also its identity in the game. A
// card without renderer or sprite gives an empty string instead of failing.
std::string SpriteName(const engine::Object* card) {
  auto* r = card ? card->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite ? r->sprite->name : std::string();
}

engine::Handle<engine::Object> MatchPointOf(engine::Object& card) {
  return engine::Handle<engine::Object>(card.Find(ObjectTouchHandlerFm::ObjectMatchPoint));
}

void SetMatchPointSprite(engine::Object& card, const CommonData::SpriteRef& sprite) {
  if (engine::Object* point = MatchPointOf(card).Get())
    if (auto* r = point->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

}  // namespace

void GameHandlerFm::Start() {
  instance_ = engine::Handle<GameHandlerFm>(this);
  GameLoader::SetBgColor(gameData.bgColor);
  GameLoader* host = GameLoader::Instance();
  _gameType = host ? host->GameName() : std::string();
  // The children of set1 set the upper limit of pairs per level. Without set1 the limit is 0, no
  // pair is dealt, and LoadGame leaves the game.
  _perLevelImageCount = set1 ? set1->childCount() : 0;
  const AnimDetail& anim = gameData.animDetail;
  if (set1) set1->transform().SetPosition(anim.startPosSet1);
  if (set2) set2->transform().SetPosition(anim.startPosSet2);
  if (_gameType == "FluentMatching_MatchNumbers")
    _imagePath = "Numbers";
  else if (_gameType == "FluentMatching_CommunityHelpers")
    _imagePath = "CommunityHelpers";
  else
    _imagePath = "";
  engine::log::Warning("HERE>>>>>" + _gameType);
  // A drag follows the one pointer position that Input reports, so two cards pressed at once would
  // both pull their lines to the same spot.
  engine::Input::SetMultiTouchEnabled(false);
  for (auto& row : {set1, set2})
    for (engine::Object* card : Cards(row))
      if (card->activeSelf()) card->transform().SetLocalScale(anim.objsStartScale);

  GameCounter::Init(RepeatTimes);
  // Registered before LoadGameData is called, so that a failure reported during that call already
  // finds its handler.
  CommonData::DataProvider::GetInstance().onLoadFailed = BindFn([](const std::string& error) {
    // Pictures that never come would leave the child before empty rows.
    engine::log::Error("Fluent matching without pictures: " + error);
    if (GameLoader* h = GameLoader::Instance()) h->OnBackButtonClicked(false);
  });
  DataSetFm::GetInstance()->LoadGameData(_perLevelImageCount, RepeatTimes, _gameType,
                                         Bind(&GameHandlerFm::OnComplete), _imagePath);
  Invoke("LoadGame", LoadGameDelay, &GameHandlerFm::LoadGame);
  if (host) host->OnBackButtonClickHandler.Add(*this, &GameHandlerFm::OnBackButtonClicked);
}

// The shared handle is cleared just when it still points here; a newer handler that has registered
// itself in the meantime stays reachable.
void GameHandlerFm::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

// A missing row gives an empty list, so callers can loop over the result without checking the row
// first.
std::vector<engine::Object*> GameHandlerFm::Cards(const engine::Handle<engine::Object>& row) const {
  return row ? row->children() : std::vector<engine::Object*>{};
}

void GameHandlerFm::OnComplete(PairData data, std::vector<SpriteRef> sprites) {
  _allGameData = std::move(data);
  _allGameImages = std::move(sprites);
  // FindSprite reads the name of each entry without a null check, so empty entries have to go
  // before any level is dealt.
  std::erase(_allGameImages, nullptr);
  for (auto& [level, pairs] : _allGameData) {
    std::string text = "Level " + std::to_string(level) + "\n";
    for (auto& [key, partner] : pairs) text += key + " <-----> " + partner + "\n";
    engine::log::Info(text);
  }
  // The flag is set when LoadGame ran before the pictures came. With the 1 second delay, data
  // arriving after 0.4 s is just stored and LoadGame starts on time; data arriving after 3 s finds
  // the flag set and starts the level from here.
  if (_isGamePaused) LoadGame();
}

void GameHandlerFm::LoadGame() {
  if (_allGameImages.empty()) {
    engine::log::Info("Game waiting until Data Provider is processing");
    // No retry is scheduled; OnComplete sees this flag and calls LoadGame again.
    _isGamePaused = true;
    return;
  }
  _isGamePaused = false;
  ResetGame();
  DealRows();
  if (levelCount_ == 0) {
    // A level without a single pair could never be finished: leave instead of waiting.
    engine::log::Error("Fluent matching: no pictures for level " + std::to_string(GameCounter::counter));
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
    return;
  }
  SetActiveObjects();
  AnimateObjects();
}

void GameHandlerFm::ResetGame() {
  _currentImageSets = {};
  _spritesSet1.clear();
  _spritesSet2.clear();
  _spritesSets.clear();
  CurrentActiveObjects.clear();
}

// Searches by exact name and returns the first hit. On a miss it logs the wanted name with all
// loaded ones and returns null, which DealRows takes as a reason to drop the pair.
GameHandlerFm::SpriteRef GameHandlerFm::FindSprite(const std::string& name) const {
  for (auto& s : _allGameImages)
    if (s->name == name) return s;
  std::string loaded;
  for (auto& s : _allGameImages) loaded += s->name + "\n";
  engine::log::Error("Image not found: " + name + "\n" + loaded);
  return nullptr;
}

// Fills both rows for the current level, then shuffles until no card stands in the same column as
// its partner. _currentImageSets is keyed by the name from the first row and is not touched by the
// shuffling, so the answers hold wherever the cards end up.
void GameHandlerFm::DealRows() {
  auto level = _allGameData.find(GameCounter::counter);
  if (level != _allGameData.end()) {
    for (auto& [key, partner] : level->second) {
      // Counts pairs really dealt, not pairs looked at, so a skipped pair leaves its place to the
      // next one. With 3 cards per row and the second of four pairs lacking a picture, pairs one,
      // three and four are dealt.
      if (static_cast<int>(_spritesSet1.size()) >= _perLevelImageCount) break;
      SpriteRef a = FindSprite(key), b = FindSprite(partner);
      // A pair without its pictures is left out: a card nobody can see could never be
      // matched and the level would never end.
      if (!a || !b) continue;
      _currentImageSets.Add(key, partner);
      _spritesSet1.push_back(a);
      _spritesSet2.push_back(b);
    }
  }
  // Both lists grow together, so this is the size of either row. It stays 0 when the level has no
  // data, which makes LoadGame leave.
  levelCount_ = static_cast<int>(_spritesSet1.size());
  auto pairedInColumn = [&] {
    for (int i = 0; i < levelCount_; ++i) {
      const std::string* partner = _currentImageSets.Find(_spritesSet1[i]->name);
      if (partner && *partner == _spritesSet2[i]->name) return true;
    }
    return false;
  };
  // One pair cannot avoid its own column; the tries are capped so no deal spins for ever.
  for (int tries = 0;
       levelCount_ > 1 && pairedInColumn() && tries < CommonData::DataProvider::ErrorBreakLimit; ++tries) {
    // One shuffled row is enough to change the columns. Take A, B over their partners a, b: both
    // columns are paired, so a shuffle follows; once the first row reads B, A, neither column
    // holds a pair and the loop ends.
    if (engine::Random::Range(0, 2) == 0)
      ShuffleHandler::Shuffle(_spritesSet1);
    else
      ShuffleHandler::Shuffle(_spritesSet2);
  }
  _spritesSets = {_spritesSet1, _spritesSet2};
}

void GameHandlerFm::SetActiveObjects() {
  CurrentActiveObjects.clear();
  std::vector<engine::Object*> row1 = Cards(set1), row2 = Cards(set2);
  // Bounded by both rows as well, since set2 may have fewer children than set1, from which the
  // level size was taken.
  for (int i = 0; i < levelCount_ && i < static_cast<int>(row1.size()) && i < static_cast<int>(row2.size());
       ++i) {
    CurrentActiveObjects.push_back(row1[i]->handle());
    CurrentActiveObjects.push_back(row2[i]->handle());
  }
}

void GameHandlerFm::AnimateObjects() {
  const AnimDetail& anim = gameData.animDetail;
  if (auto* audio = AudioHandler::Instance()) {
    auto instructions = DataSetFm::GetInstance()->Instructions;
    auto clip = instructions.find(_gameType);
    if (clip != instructions.end()) audio->PlaySound(clip->second);
  }
  // Has to run before the start scales and positions are written below: killing an entry that is
  // still running calls FinishEntry, which moves rows and cards to their end values.
  tween::KillAll();
  std::vector<engine::Handle<engine::Object>> grown;
  for (int r = 0; r < 2; ++r) {
    std::vector<engine::Object*> cards = Cards(r == 0 ? set1 : set2);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      engine::Object* card = cards[i];
      // Cards beyond the dealt pairs are switched off. This check also keeps the index into
      // _spritesSets in range, as its two lists hold levelCount_ entries each.
      if (i >= levelCount_) {
        engine::log::Info("Removing extra objects = " + card->name());
        card->SetActive(false);
        continue;
      }
      card->SetActive(true);
      card->transform().SetLocalScale(anim.objsStartScale);
      if (auto* touch = card->GetComponent<ObjectTouchHandlerFm>()) touch->ResetLineRender();
      // PairMatched switched off the colliders of matched cards and the line of one card in each
      // pair, so both are switched on again for the new level.
      if (auto* collider = card->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
      if (auto* line = card->GetComponent<engine::LineRenderer>()) line->SetEnabled(true);
      if (auto* picture = card->GetComponent<engine::SpriteRenderer>()) picture->sprite = _spritesSets[r][i];
      // Must follow ResetLineRender, which puts back the point sprite saved at the last press and
      // would otherwise overwrite this one.
      SetMatchPointSprite(*card, gameData.matchPoint);
      grown.push_back(card->handle());
    }
  }
  if (set1) set1->transform().SetPosition(anim.startPosSet1);
  if (set2) set2->transform().SetPosition(anim.startPosSet2);

  auto sequence = tween::Sequence(*this);
  sequence.Append(tween::Move(*this, set1, anim.endPosSet1, anim.setsAnimDuration))
      .Join(tween::Move(*this, set2, anim.endPosSet2, anim.setsAnimDuration));
  for (auto& card : grown)
    sequence.Insert(anim.setsAnimDuration,
                    tween::Scale(*this, card, anim.objsEndScale, anim.objsAnimDuration));
  // Stretches the sequence to at least ArrivedPause after the rows arrive. If the rows take 1 s
  // and the cards grow in 0.1 s, completion comes at 1.2 s instead of 1.1 s.
  sequence.Insert(anim.setsAnimDuration, tween::Delay(*this, ArrivedPause));
  // Whatever stops the entry early (a kill of every tween) must not leave rows and cards
  // half-way: they are put where the entry would have brought them.
  sequence.OnKill(&GameHandlerFm::FinishEntry);
  sequence.OnComplete(&GameHandlerFm::OnEntryComplete);
  entry_ = sequence;
}

void GameHandlerFm::FinishEntry() {
  const AnimDetail& anim = gameData.animDetail;
  if (set1) set1->transform().SetPosition(anim.endPosSet1);
  if (set2) set2->transform().SetPosition(anim.endPosSet2);
  for (int r = 0; r < 2; ++r)
    for (engine::Object* card : Cards(r == 0 ? set1 : set2))
      if (card->activeSelf()) card->transform().SetLocalScale(anim.objsEndScale);
}

void GameHandlerFm::OnEntryComplete() {
  // The first touch clears _showTapHand and nothing sets it again, so the hand is offered until
  // the child has touched a card, not on each level.
  if (_showTapHand) Invoke("ShowTutorialAfterDelay", TutorialDelay, &GameHandlerFm::ShowTutorialAfterDelay);
}

void GameHandlerFm::ShowTutorialAfterDelay() {
  if (!_showTapHand) return;
  HandInstructionHandler* hand = HandInstructionHandler::Instance();
  std::vector<engine::Object*> row1 = Cards(set1), row2 = Cards(set2);
  if (!hand || row1.empty() || levelCount_ == 0) return;
  engine::Vec3 from = row1[0]->transform().position();
  engine::Vec3 to{0, 0, 0};
  // The hand demonstrates a real answer: it starts at the first card of row 1 and looks up where
  // the shuffle has put its partner in row 2.
  const std::string* partner = _currentImageSets.Find(SpriteName(row1[0]));
  for (int i = 0; partner && i < levelCount_ && i < static_cast<int>(row2.size()); ++i)
    if (SpriteName(row2[i]) == *partner) {
      to = row2[i]->transform().position();
      break;
    }
  hand->Init(from, to, HandDuration, true);
  hand->StartTween();
}

// The hand's hide stops every tween of the app; it is asked for only while the hand is
// on screen. A touch at any other moment (while a level comes in, say) only makes sure
// the hand never comes.
void GameHandlerFm::HideTutorial() {
  _showTapHand = false;
  CancelInvoke("ShowTutorialAfterDelay");
  HandInstructionHandler* hand = HandInstructionHandler::Instance();
  if (hand && hand->hand() && hand->hand()->activeSelf()) hand->Hide();
}

// A line may start in either row, but the pairs are keyed by the first row's names, so both
// directions are tried. For the pair cat and kitten, a line from kitten finds no entry under
// kitten, then finds cat, whose partner equals the starting name.
bool GameHandlerFm::CheckForRightMatch(engine::Object* from, engine::Object* to) {
  if (!from || !to) return false;
  const std::string fromName = SpriteName(from), toName = SpriteName(to);
  engine::log::Info(fromName + " " + toName);
  if (const std::string* partner = _currentImageSets.Find(fromName)) return *partner == toName;
  if (const std::string* partner = _currentImageSets.Find(toName)) return *partner == fromName;
  return false;
}

void GameHandlerFm::PairMatched(engine::Object& from, engine::Object& to) {
  for (engine::Object* card : {&from, &to}) {
    if (auto* collider = card->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (card->childCount() > 0)
      tween::PunchScale(*this, card->GetChild(0)->handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1);
  }
  engine::Handle<engine::Object> fromPoint = MatchPointOf(from), toPoint = MatchPointOf(to);
  // The starting card's line is pinned between the two match points, or the card centres where a
  // point is missing. It stays on screen as the visible answer, so the other card's line is not
  // needed and is switched off.
  if (auto* line = from.GetComponent<engine::LineRenderer>()) {
    line->SetPositionCount(2);
    line->SetPosition(0, fromPoint ? fromPoint->transform().position() : from.transform().position());
    line->SetPosition(1, toPoint ? toPoint->transform().position() : to.transform().position());
  }
  if (auto* line = to.GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
  SetMatchPointSprite(from, whiteMatchPoint);
  SetMatchPointSprite(to, whiteMatchPoint);
  // Has to come before CheckForGameComplete, which takes an empty list as the end of the level.
  // Three pairs start as six handles and lose two with each match.
  std::erase_if(CurrentActiveObjects,
                [&](const engine::Handle<engine::Object>& c) { return c.Get() == &from || c.Get() == &to; });
  spawnStar.Instantiate(from.transform().position());
  spawnStar.Instantiate(to.transform().position());
  PlayRightSound(SpriteName(&from));
  CheckForGameComplete();
}

void GameHandlerFm::PlayRightSound(const std::string& imageName) {
  AudioHandler* audio = AudioHandler::Instance();
  if (!audio) return;
  if (_gameType == "FluentMatching_MatchNumbers")
    audio->PlayNumberSoundByImageName(imageName);
  else if (_gameType == "FluentMatching_CommunityHelpers")
    audio->PlayRandomCorrectSound();
  else
    audio->PlayObjSoundFromImageName(imageName);
}

void GameHandlerFm::PairNotMatched(engine::Object& from, engine::Object& to) {
  Shake(from);
  Shake(to);
}

// A punch swings around where the card is when it starts; a card still shaking from the
// last wrong line is first settled at its place, or it would drift off its place.
void GameHandlerFm::Shake(engine::Object& card) {
  // Entries whose card is gone or whose shake has ended are dropped first, so the list does not
  // grow with each wrong line.
  std::erase_if(shakes_, [](const auto& s) { return !s.first || !s.second.IsActive(); });
  for (auto& [shaken, shake] : shakes_)
    if (shaken.Get() == &card) shake.Complete();
  shakes_.emplace_back(card.handle(), tween::PunchPosition(*this, card.handle(), {0.2f, 0, 0}, 0.75f, 10, 1));
}

void GameHandlerFm::CheckForGameComplete() {
  if (!CurrentActiveObjects.empty()) return;
  // On the last level the sound follows after 1.5 s and the exit after 5 s, leaving time for the
  // confetti. Otherwise the pairs are cleared now, and the finished rows stay visible for 1.5 s
  // before they slide out.
  if (GameCounter::IsGameComplete(false)) {
    Invoke("PlayCompletionSound", CompletionSoundDelay, &GameHandlerFm::PlayCompletionSound);
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", EndGameDelay, &GameHandlerFm::EndGame);
  } else {
    ResetGame();
    Invoke("RemoveObjects", NextLevelDelay, &GameHandlerFm::RemoveObjects);
  }
}

void GameHandlerFm::RemoveObjects() { ObjExitAnimation(); }

// Plays the entry backwards: rows return to their start places, then the cards shrink. LoadGame
// hangs on completion, so new pictures are set after the old cards have gone small.
void GameHandlerFm::ObjExitAnimation() {
  const AnimDetail& anim = gameData.animDetail;
  tween::KillAll();
  std::vector<engine::Handle<engine::Object>> shown;
  for (int r = 0; r < 2; ++r)
    for (engine::Object* card : Cards(r == 0 ? set1 : set2)) {
      if (!card->activeSelf()) continue;
      if (auto* touch = card->GetComponent<ObjectTouchHandlerFm>()) touch->ResetLineRender();
      shown.push_back(card->handle());
    }
  auto sequence = tween::Sequence(*this);
  sequence.Append(tween::Move(*this, set1, anim.startPosSet1, anim.setsAnimDuration))
      .Join(tween::Move(*this, set2, anim.startPosSet2, anim.setsAnimDuration));
  for (auto& card : shown)
    sequence.Insert(anim.setsAnimDuration, tween::Scale(*this, card, 0.001f, ExitShrinkDuration));
  sequence.Insert(anim.setsAnimDuration, tween::Delay(*this, ArrivedPause));
  sequence.OnComplete(&GameHandlerFm::LoadGame);
}

void GameHandlerFm::PlayCompletionSound() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
}

void GameHandlerFm::EndGame() {
  ResetGame();
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandlerFm::OnBackButtonClicked() {
  // Pending calls such as LoadGame or EndGame must not fire once the player is leaving, so they
  // are cancelled along with the running tweens.
  CancelInvoke();
  tween::KillAll();
}

}  // namespace Zentaly::Games::B5::FluentMatching
