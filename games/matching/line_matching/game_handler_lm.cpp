/*
 * Runs one line-matching game from loading to exit by chaining delayed calls and tween callbacks,
 * with no per-frame update. Start requests the pictures and schedules LoadGame, which deals two
 * rows, has them placed and hands over to AnimateObjects. The answer methods CheckForRightMatch,
 * PairMatched and PairNotMatched take the two ends of a drawn line. The registry's
 * CurrentActiveObjects list is the shared measure of progress: PairMatched removes both ends from
 * it, and once it is empty CheckForGameComplete schedules either the ending or RemoveObjects,
 * which shrinks the cards and leads back to LoadGame. Cards are reused between levels, so whatever
 * a match changes on them must be undone in AnimateObjects.
 */
#include "games/matching/line_matching/game_handler_lm.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"
#include "games/matching/line_matching/game_obj_handler_lm.h"
#include "games/matching/line_matching/object_placer_lm.h"
#include "games/matching/line_matching/object_touch_handler_lm.h"

namespace Zentaly::Games::B5::LineMatching {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// Accepts null and returns null for a missing object or component, so the result of NamedChild or
// MatchPointOf can be passed in unchecked.
engine::SpriteRenderer* Renderer(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
std::string SpriteName(engine::Object* obj) {
  auto* r = Renderer(obj);
  return r && r->sprite ? r->sprite->name : std::string();
}
// Looks only at direct children and returns the first with that name, or null; deeper descendants
// are not searched.
engine::Object* NamedChild(engine::Object& parent, const char* name) {
  for (engine::Object* c : parent.children())
    if (c->name() == name) return c;
  return nullptr;
}
engine::Object* MatchPointOf(engine::Object* touchable) {
  auto* handler = touchable ? touchable->GetComponent<ObjectTouchHandlerLm>() : nullptr;
  return handler ? handler->ObjMatchPoint.Get() : nullptr;
}
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
// Rotations about the axis facing the viewer, compared as angles (359.9 equals -0.1).
bool SameAngle(float a, float b) {
  // An angle set as -45 and one given as 315 differ by 360, which fmod reduces to 0, so they count
  // as equal. 45 and -45 differ by 90 and do not.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d < 0.5f || d > 359.5f;
}

}  // namespace

void GameHandlerLm::Start() {
  instance_ = engine::Handle<GameHandlerLm>(this);
  GameLoader* host = GameLoader::Instance();
  _gameType = host ? host->GameName() : std::string();
  // The game name is matched exactly. A name outside these branches leaves _imagePath empty and
  // all three variant flags off, so it plays as plain picture pairs with four cards a row.
  if (_gameType == "Match_Capital_Letters" || _gameType == "Match_Small_Letters" ||
      _gameType == "Match_Mixed_Letters")
    _imagePath = "Alphabets";
  else if (_gameType == "Match_Associated")
    _imagePath = "Associated_Picture";
  else if (_gameType == "Match_By_Shadow_Food" || _gameType == "Match_By_Shadow_Clothes" ||
           _gameType == "Match_By_Shadow_Vehicles")
    _isShadowGame = true;
  else if (_gameType == "Match_By_Angle")
    IsMatchAngleGame = true;
  else if (_gameType == "Match_By_Size")
    IsMatchSizeGame = true;
  // Must equal the number of entries in _angles and _sizes, because those games deal each value
  // once per row and AnimateObjects indexes the dealt values by card.
  if (IsMatchAngleGame || IsMatchSizeGame) _perLevelImageCount = 3;
  engine::log::Warning("HERE>>>>>" + _gameType);
  if (auto* input = engine::InputSystem::TryGet()) input->multiTouchEnabled = false;

  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  if (registry) {
    _currentMatchingGameSet = registry->GetCurrentGameSet(_gameType);
    if (auto* bg = Renderer(registry->bg.Get())) bg->sprite = _currentMatchingGameSet.Bg;
    // The resting scale has to be read before the loop below shrinks the cards. Read afterwards,
    // it would be 0.001 and the entry animation would leave the cards practically invisible.
    if (registry->set1 && registry->set1->childCount() > 0)
      _originalScale = registry->set1->GetChild(0)->transform().localScale();
  }
  for (int row = 0; row < 2; ++row)
    for (engine::Object* card : ActiveCards(row))
      card->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});

  GameCounter::Init(RepeatTimes);
  auto& provider = CommonData::DataProvider::GetInstance();
  // Pictures that never come would leave the child in front of empty rows.
  provider.onLoadFailed = BindFn([](const std::string& error) {
    // The game is looked up when the failure arrives instead of being captured, so a report that
    // comes after OnDestroy has cleared the instance does nothing.
    if (GameHandlerLm* game = GameHandlerLm::Instance()) game->LeaveWithoutPictures(error);
  });
  DataSetFm::GetInstance()->LoadGameData(_gameType, Bind(&GameHandlerLm::OnComplete), _imagePath);
  // This delay and the picture load run independently and either may finish first; _imagesArrived
  // and _isGamePaused let the later one start the level.
  Invoke("LoadGame", LoadGameDelay, &GameHandlerLm::LoadGame);
  if (host) host->OnBackButtonClickHandler.Add(*this, &GameHandlerLm::OnBackButtonClicked);
}

void GameHandlerLm::OnDestroy() {
  // Clears the pointer only if it still refers to this object, so a newer game that has already
  // registered itself in Start keeps its place.
  if (instance_.Get() == this) instance_ = {};
}

void GameHandlerLm::OnComplete(PairData data, std::vector<SpriteRef> sprites) {
  _allGameData = std::move(data);
  _allGameImages = std::move(sprites);
  // Null sprites are dropped once here because FindSprite and the dealing code read the name of
  // each sprite without checking it.
  std::erase(_allGameImages, nullptr);
  _imagesArrived = true;
  for (auto& [level, pairs] : _allGameData) {
    std::string text = "Level " + std::to_string(level) + "\n";
    for (auto& [key, partner] : pairs) text += key + " <-----> " + partner + "\n";
    engine::log::Info(text);
  }
  if (_allGameImages.empty()) {
    LeaveWithoutPictures("no pictures for " + _gameType);
    return;
  }
  if (IsMatchAngleGame || IsMatchSizeGame) _singleSpritesSet = _allGameImages;
  // The flag is set only if LoadGame has already run and found no pictures. If they arrive after
  // 0.3 seconds, it is still false and the scheduled call at 0.75 seconds starts the level; if
  // they arrive after 2 seconds, the level starts from here.
  if (_isGamePaused) LoadGame();
}

void GameHandlerLm::LeaveWithoutPictures(const std::string& why) {
  engine::log::Error("Line matching cannot go on: " + why);
  // Pending calls are cancelled before leaving, so a LoadGame still waiting from Start cannot deal
  // a level while the game is closing.
  CancelInvoke();
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandlerLm::LoadGame() {
  if (!_imagesArrived || _allGameImages.empty()) {
    engine::log::Info("Game waiting until Data Provider is processing");
    _isGamePaused = true;
    return;
  }
  _isGamePaused = false;
  // Clears the previous deal before a new one is made. DealPictureRows depends on this, since it
  // skips any key already present in _currentImageSets.
  ResetGame();
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  if (!registry || !registry->set1 || !registry->set2) {
    engine::log::Error("Line matching: the template has no rows");
    return;
  }
  _levelImageCount = _perLevelImageCount;
  if (IsMatchAngleGame) {
    // The same list starts both rows, so each angle occurs once per row and has exactly one
    // partner. The size game below works the same way.
    DealUntilNoColumnMatches<float>(_tempAngles1, _tempAngles2, _angles, _angles,
                                    [this](size_t i) { return _tempAngles1[i] == _tempAngles2[i]; });
  } else if (IsMatchSizeGame) {
    DealUntilNoColumnMatches<float>(_tempSizes1, _tempSizes2, _sizes, _sizes,
                                    [this](size_t i) { return _tempSizes1[i] == _tempSizes2[i]; });
  } else {
    DealPictureRows(_perLevelImageCount);
    // DealPictureRows lowers _levelImageCount to the number of pairs it could really build, so
    // zero means that no level offered a usable pair.
    if (_levelImageCount == 0) {
      LeaveWithoutPictures("no pictures for level " + std::to_string(GameCounter::counter));
      return;
    }
  }
  ObjectPlacerLm::PlaceSet(*registry->set1, _levelImageCount);
  ObjectPlacerLm::PlaceSet(*registry->set2, _levelImageCount);
  AnimateObjects();
}

void GameHandlerLm::ResetGame() {
  // Clears only the dealt data and the list of open cards. The sprites, lines and scales on the
  // cards stay, so a finished level remains visible until RemoveObjects runs.
  _currentImageSets = {};
  _spritesSet1.clear();
  _spritesSet2.clear();
  _tempAngles1.clear();
  _tempAngles2.clear();
  _tempSizes1.clear();
  _tempSizes2.clear();
  ObjectPlacerLm::ResetCurrentActiveObjects();
}

void GameHandlerLm::DealPictureRows(int count) {
  std::vector<SpriteRef> start1, start2;
  // Adds pairs until count is reached and can be called repeatedly, each call continuing where the
  // last one stopped. A key already taken is skipped, as a second card with the same picture name
  // would make the lookup in CheckForRightMatch ambiguous.
  auto take = [&](const LevelPairs& pairs) {
    for (auto& [key, partner] : pairs) {
      if (static_cast<int>(start1.size()) == count) return;
      if (_currentImageSets.ContainsKey(key)) continue;
      SpriteRef a = FindSprite(key);
      // A pair of identical pictures reuses the sprite just found. A missing key picture also
      // skips the second search, so only one error is logged for it.
      SpriteRef b = !a || partner == key ? a : FindSprite(partner);
      // A pair with a picture that did not load is left out rather than shown blank.
      if (!a || !b) continue;
      _currentImageSets.Add(key, partner);
      start1.push_back(a);
      start2.push_back(b);
    }
  };
  // The current level goes first, so pairs of other levels only fill places it leaves open. With a
  // count of 4 and 3 usable pairs here, one pair is borrowed.
  if (auto level = _allGameData.find(GameCounter::counter); level != _allGameData.end()) take(level->second);
  // When pictures failed to load, the level is filled up with loaded pairs of the other
  // levels, so it only shows fewer cards when the whole game has fewer pairs.
  for (auto& [index, pairs] : _allGameData)
    if (index != GameCounter::counter) take(pairs);
  _levelImageCount = static_cast<int>(start1.size());
  DealUntilNoColumnMatches<SpriteRef>(_spritesSet1, _spritesSet2, start1, start2, [this](size_t i) {
    // Sprites were found by exact name, so a sprite's name is also its key in _currentImageSets.
    // Row 1 holds the keys and row 2 the partners.
    const std::string* partner = _currentImageSets.Find(_spritesSet1[i]->name);
    return partner && *partner == _spritesSet2[i]->name;
  });
}

// Both rows start in the pair order; shuffling one of them at a time until no column
// holds a pair means no card stands right below its own partner. With one card there is
// no such order, and a bounded number of tries ends in row 2 turned by one place, which
// always separates distinct pairs, so the deal ends whatever arrived.
template <class T>
void GameHandlerLm::DealUntilNoColumnMatches(std::vector<T>& row1, std::vector<T>& row2,
                                             const std::vector<T>& start1, const std::vector<T>& start2,
                                             const std::function<bool(size_t)>& columnMatches) {
  // The predicates passed in read the member vectors, not these parameters, so row1 and row2 must
  // be references to those same members. Passing local copies would make the check look at stale
  // rows.
  row1 = start1;
  row2 = start2;
  // A single card, or rows of different length, keeps the starting order, because no shuffle could
  // meet the condition or the columns could not be compared.
  if (row1.size() < 2 || row1.size() != row2.size()) return;
  auto valid = [&] {
    for (size_t i = 0; i < row1.size(); ++i)
      if (columnMatches(i)) return false;
    return true;
  };
  for (int attempt = 0; attempt < CommonData::DataProvider::ErrorBreakLimit; ++attempt) {
    ShuffleHandler::Shuffle(engine::Random::Range(0, 2) == 0 ? row1 : row2);
    if (valid()) return;
  }
  engine::log::Warning("Line matching: rows dealt by turning the second row");
  row1 = start1;
  row2 = start2;
  // For the angles, row 1 stays 0, 45, -45 and row 2 becomes 45, -45, 0, so no column holds equal
  // values. The rows are first put back in pair order, since turning a shuffled row could create a
  // match.
  std::rotate(row2.begin(), row2.begin() + 1, row2.end());
}

GameHandlerLm::SpriteRef GameHandlerLm::FindSprite(const std::string& name) const {
  for (auto& s : _allGameImages)
    if (s->name == name) return s;
  // The names of all loaded pictures are collected only after a miss, so the log shows what was
  // available. The caller gets null and has to leave the pair out.
  std::string loaded;
  for (auto& s : _allGameImages) loaded += s->name + "\n";
  engine::log::Error("Image not found: " + name + "\n" + loaded);
  return nullptr;
}

// Returns the active children in child order, or an empty list without a registry or row. A
// position in the list serves as the index into the dealt vectors, which holds because
// AnimateObjects switches off the surplus children at the end of each row first.
std::vector<engine::Object*> GameHandlerLm::ActiveCards(int row) const {
  std::vector<engine::Object*> cards;
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  engine::Object* set = registry ? (row == 0 ? registry->set1.Get() : registry->set2.Get()) : nullptr;
  if (!set) return cards;
  for (engine::Object* c : set->children())
    if (c->activeSelf()) cards.push_back(c);
  return cards;
}

// In the angle and size games the card is a wrapper and its first child carries the picture. This
// keeps the entry and exit scaling of the card apart from the child's own rotation or scale, which
// is the answer being compared.
engine::Object* GameHandlerLm::Touchable(engine::Object& card) const {
  if ((IsMatchAngleGame || IsMatchSizeGame) && card.childCount() > 0) return card.GetChild(0);
  return &card;
}

void GameHandlerLm::AnimateObjects() {
  // Tweens left from the previous level are stopped first, as they could overwrite the scales set
  // below.
  tween::KillAll();
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  int n = _levelImageCount;
  for (engine::Object* set : {registry->set1.Get(), registry->set2.Get()})
    for (int i = n; i < set->childCount(); ++i) {
      engine::Object* extra = set->GetChild(i);
      engine::log::Info("Removing extra objects = " + extra->name());
      extra->SetActive(false);
    }
  int level = GameCounter::counter;
  std::vector<engine::Object*> shown;
  for (int row = 0; row < 2; ++row) {
    std::vector<engine::Object*> cards = ActiveCards(row);
    for (size_t i = 0; i < cards.size(); ++i) {
      engine::Object* card = cards[i];
      card->transform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
      engine::Object* touchable = Touchable(*card);
      if (auto* handler = touchable->GetComponent<ObjectTouchHandlerLm>()) handler->ResetLineRender();
      // PairMatched switched off the colliders of both cards and one of the two lines; without
      // switching them on again, reused cards could not be played in the next level.
      if (auto* collider = touchable->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
      if (auto* line = touchable->GetComponent<engine::LineRenderer>()) line->SetEnabled(true);
      if (IsMatchAngleGame || IsMatchSizeGame) {
        auto* picture = Renderer(touchable);
        // The level number wraps around the loaded pictures: with 4 pictures, level 5 shows index
        // 1. Both rows show the same picture, so only angle or size tells the cards apart.
        if (picture && !_singleSpritesSet.empty())
          picture->sprite = _singleSpritesSet[level % _singleSpritesSet.size()];
        if (IsMatchAngleGame) {
          const auto& angles = row == 0 ? _tempAngles1 : _tempAngles2;
          touchable->transform().SetLocalEulerAngles({0, 0, angles[i]});
        } else {
          float s = (row == 0 ? _tempSizes1 : _tempSizes2)[i];
          touchable->transform().SetLocalScale({s, s, s});
          // An exact float search works because the dealt sizes are unchanged copies from _sizes.
          // The index then selects the collider: 0.75 is at index 1 and gets a box of 3.84 by 6.
          // The three lists must therefore keep the same order and length.
          size_t at = static_cast<size_t>(std::find(_sizes.begin(), _sizes.end(), s) - _sizes.begin());
          if (auto* box = touchable->GetComponent<engine::BoxCollider2D>(); box && at < _sizes.size()) {
            box->size = _sizesCollidersSize[at];
            engine::Vec2 offset = _sizesCollidersOffset[at];
            // Row 1's match points are below its pictures, row 2's above.
            if (row == 0) offset.y = -offset.y;
            box->offset = offset;
          }
        }
      } else if (auto* picture = Renderer(card)) {
        const auto& sprites = row == 0 ? _spritesSet1 : _spritesSet2;
        picture->sprite = i < sprites.size() ? sprites[i] : nullptr;
        // The alpha of 0.5 is also the mark by which PairMatched recognises a dark card, so the
        // two values must change together. White is set explicitly for the other cards because
        // their renderers are reused.
        picture->color = _isShadowGame && row == 1 ? engine::Color{0, 0, 0, 0.5f} : engine::Color::White();
        if (auto* cardBg = Renderer(NamedChild(*card, "ObjectBg")))
          cardBg->sprite = _currentMatchingGameSet.CardBg;
      }
      if (auto* point = Renderer(NamedChild(*card, ObjectTouchHandlerLm::ObjectMatchPoint)))
        point->sprite = _currentMatchingGameSet.MatchPoint;
      shown.push_back(card);
    }
  }
  tween::Sequence entry(*this);
  // Inserting each tween at time 0 makes all cards grow together, so the instruction follows after
  // one EntryDuration, however many cards there are. It is heard again on each level.
  for (engine::Object* card : shown)
    entry.Insert(0, tween::Scale(*this, card->handle(), _originalScale, EntryDuration));
  entry.OnComplete(&GameHandlerLm::PlayInstruction);
}

void GameHandlerLm::PlayInstruction() {
  auto instructions = DataSetFm::GetInstance()->Instructions;
  auto it = instructions.find(_gameType);
  if (it == instructions.end()) return;
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlaySound(it->second);
}

bool GameHandlerLm::CheckForRightMatch(engine::Object* from, engine::Object* to) {
  if (!from || !to) return false;
  // Compares the local scale of the picture itself, which AnimateObjects set to one of 0.5, 0.75
  // or 1.0. The tolerance only absorbs rounding.
  if (IsMatchSizeGame) return Near(from->transform().localScale().x, to->transform().localScale().x, 1e-4f);
  if (IsMatchAngleGame) return SameAngle(from->transform().eulerAngles().z, to->transform().eulerAngles().z);
  std::string a = SpriteName(from), b = SpriteName(to);
  engine::log::Info(a + " " + b);
  // The line may start in either row, and only row 1 names are keys. For a pair A to B, a line
  // from B finds no key B and is resolved by the second lookup, which finds A and compares its
  // partner with B.
  if (const std::string* partner = _currentImageSets.Find(a)) return *partner == b;
  if (const std::string* partner = _currentImageSets.Find(b)) return *partner == a;
  return false;
}

// Expects two non-null objects that CheckForRightMatch has accepted; it does not check the pair
// again. The order matters at the end: both cards must be off the active list before
// CheckForGameComplete tests whether it is empty.
void GameHandlerLm::PairMatched(engine::Object* from, engine::Object* to) {
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  float fromScale = from->transform().localScale().x;  // read before the punch changes it
  for (engine::Object* o : {from, to})
    if (auto* collider = o->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
  if (IsMatchAngleGame || IsMatchSizeGame) {
    for (engine::Object* o : {from, to})
      tween::PunchScale(*this, o->handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
  } else {
    for (engine::Object* o : {from, to}) {
      // The card's first child, its background, pulses; a theme without card backgrounds
      // (the shadow games) leaves it empty, and there the picture itself pulses.
      engine::Object* background = o->childCount() > 0 ? o->GetChild(0) : nullptr;
      auto* shown = Renderer(background);
      engine::Object* pulsed = shown && shown->sprite ? background : o;
      tween::PunchScale(*this, pulsed->handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
      auto* picture = Renderer(o);
      // The dark card can be either end of the line, so it is found by its alpha instead of its
      // row, then fades to full colour.
      if (_isShadowGame && picture && Near(picture->color.a, 0.5f, 0.01f))
        tween::Color(*this, engine::Handle<engine::SpriteRenderer>(picture), engine::Color::White(), 0.5f);
    }
  }
  engine::Object* fromPoint = MatchPointOf(from);
  engine::Object* toPoint = MatchPointOf(to);
  if (auto* line = from->GetComponent<engine::LineRenderer>(); line && fromPoint && toPoint) {
    line->SetPositionCount(2);
    // Fixes the line exactly between the two match points, wherever the drawing ended. Only the
    // line of the starting card stays visible; the other card's line is switched off below.
    line->SetPosition(0, fromPoint->transform().position());
    line->SetPosition(1, toPoint->transform().position());
  }
  if (auto* line = to->GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
  for (engine::Object* point : {fromPoint, toPoint})
    if (auto* r = Renderer(point); r && registry) r->sprite = registry->whiteMatchPoint;
  if (registry) {
    std::erase_if(registry->CurrentActiveObjects,
                  [&](const engine::Handle<engine::Object>& h) { return h.Get() == from || h.Get() == to; });
    if (registry->spawnStar) {
      registry->spawnStar.Instantiate(from->transform().position());
      registry->spawnStar.Instantiate(to->transform().position());
    }
  }
  PlayRightSound(*from, fromScale);
  CheckForGameComplete();
}

void GameHandlerLm::PlayRightSound(engine::Object& from, float fromScale) {
  AudioHandler* audio = AudioHandler::Instance();
  if (!audio) return;
  // Only the starting card is named, so for a pair of two different pictures the sound depends on
  // where the line began.
  std::string name = SpriteName(&from);
  const std::string& g = _gameType;
  if (g == "Match_Similar" || _isShadowGame) {
    audio->PlayObjSoundFromImageName(name);
  } else if (g == "Match_By_Color") {
    audio->PlayColorSoundFromImageName(name);
  } else if (g == "Match_By_Class") {
    // The chicken is filed as domestic first; the game is about birds.
    audio->PlayClassSoundFromImageName(name == "domestic$birds_chicken_1_#_#_#" ? "birds_chicken_1_#_#_#"
                                                                                : name);
  } else if (g == "Match_Capital_Letters" || g == "Match_Small_Letters" || g == "Match_Mixed_Letters") {
    AudioHandler::PlayLetterSoundByImageName(name);
  } else if (IsMatchSizeGame) {
    // Uses the scale saved before the punch: 1.0 gives big, 0.75 medium, and the remaining size,
    // 0.5, small. Reading the scale here could return a value already changed by the animation.
    audio->PlayObjSound(Near(fromScale, 1.0f, 0.01f)    ? "big"
                        : Near(fromScale, 0.75f, 0.01f) ? "medium"
                                                        : "small");
  } else {
    audio->PlayRandomCorrectSound();
  }
}

void GameHandlerLm::PairNotMatched(engine::Object* from, engine::Object* to) {
  for (engine::Object* o : {from, to}) {
    if (!o) continue;
    // A punch starts from where the card is: a card still shaking from the last wrong
    // line would drift for good, so that shake is finished (back home) first.
    std::erase_if(_shakes, [&](auto& shake) {
      // Entries whose object no longer exists are completed and removed as well, so the list does
      // not keep growing with dead handles.
      if (shake.first.Get() != o && shake.first) return false;
      shake.second.Complete();
      return true;
    });
    _shakes.emplace_back(o->handle(),
                         tween::PunchPosition(*this, o->handle(), {0.2f, 0, 0}, 0.75f, 10, 1.0f));
  }
}

void GameHandlerLm::CheckForGameComplete() {
  GameObjHandlerLm* registry = GameObjHandlerLm::Instance();
  // Open cards remain, so the level goes on. A missing registry does not stop here and counts as a
  // finished level.
  if (registry && !registry->CurrentActiveObjects.empty()) return;
  if (GameCounter::IsGameComplete(false)) {
    // Both delays start now: the sound comes after 1.5 seconds and the exit after 5, leaving 3.5
    // seconds between the start of the sound and the end of the game.
    Invoke("PlayCompletionSound", CompletionSoundDelay, &GameHandlerLm::PlayCompletionSound);
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", EndGameDelay, &GameHandlerLm::EndGame);
  } else {
    ResetGame();
    // The dealt data is already cleared, but the finished rows stay on screen for 1.5 seconds
    // before they shrink.
    Invoke("RemoveObjects", NextLevelDelay, &GameHandlerLm::RemoveObjects);
  }
}

void GameHandlerLm::RemoveObjects() {
  // Stops punches and shakes that may still be running, so they do not compete with the exit tween
  // for the same cards.
  tween::KillAll();
  tween::Sequence exit(*this);
  for (int row = 0; row < 2; ++row)
    for (engine::Object* card : ActiveCards(row)) {
      if (auto* handler = Touchable(*card)->GetComponent<ObjectTouchHandlerLm>()) handler->ResetLineRender();
      exit.Insert(0, tween::Scale(*this, card->handle(), HiddenScale, ExitDuration));
    }
  // The next level is dealt only when the cards have shrunk, so the change of pictures is not
  // seen.
  exit.OnComplete(&GameHandlerLm::LoadGame);
}

void GameHandlerLm::PlayCompletionSound() {
  if (AudioHandler* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
}

void GameHandlerLm::EndGame() {
  ResetGame();
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

void GameHandlerLm::OnBackButtonClicked() {
  // Stops both kinds of pending work, delayed calls and tweens. Cancelling only the calls would
  // still let the exit sequence finish and start another level through its callback.
  CancelInvoke();
  tween::KillAll();
}

}  // namespace Zentaly::Games::B5::LineMatching
