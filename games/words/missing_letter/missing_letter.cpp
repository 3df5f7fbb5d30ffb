/*
 * Runs the missing letter game as a chain of tweens and delayed calls. Once the letters have
 * loaded, PlayGame lays out a word with a gap, SetOptions offers the letters, and OnCompleteDrag
 * judges each drop. A right letter leads through PlayLetterAudio to ResetGame, which raises the
 * level and returns to PlayGame. Option colliders gate the input: they are off while tiles move
 * and come on again when the child may drag. Letters are compared by sprite name, with
 * hiddenLetterSprite holding the answer.
 */
#include "games/words/missing_letter/missing_letter.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/words/common/pictured_words.h"

namespace Zentaly::Games::Words {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
engine::SpriteRenderer* Renderer(engine::Object* obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
// A tile is a background with its letter as first child; a childless tile gives null, which
// Renderer passes on and the callers skip.
engine::Object* LetterChild(engine::Object& tile) {
  return tile.childCount() > 0 ? tile.GetChild(0) : nullptr;
}
void SetSprites(engine::Object& tile, const CommonData::SpriteRef& background,
                const CommonData::SpriteRef& letter) {
  if (auto* r = Renderer(&tile)) r->sprite = background;
  if (auto* r = Renderer(LetterChild(tile))) r->sprite = letter;
}
void Tint(engine::Object& tile, engine::Color color) {
  if (auto* r = Renderer(&tile)) r->color = color;
  if (auto* r = Renderer(LetterChild(tile))) r->color = color;
}
}  // namespace

std::string MissingLetter::LetterOf(const engine::Object& tile) {
  // The cast only opens the non-const lookups; nothing in the tile is changed.
  auto* self = const_cast<engine::Object*>(&tile);
  auto* r = Renderer(LetterChild(*self));
  return r && r->sprite ? r->sprite->name : std::string();
}

void MissingLetter::Start() {
  if (tutorialHand) tutorialHand->SetActive(false);
  optionLetters.clear();
  SetOptionColliders(false);
  auto& provider = CommonData::DataProvider::GetInstance();
  // Letters that never come would leave the child at an empty board: the game is left.
  provider.onLoadFailed = BindFn([this](const std::string& error) {
    engine::log::Error("Missing letter without letters: " + error);
    Leave();
  });
  // The failure handler is set before this request, so an error reported during the call itself is
  // handled too.
  provider.GetUpperCaseLettersImages(26, 1, Bind(&MissingLetter::OnLettersLoaded));
}

void MissingLetter::OnLettersLoaded(CommonData::SpriteSets sets) {
  gameImageSets = std::move(sets);
  if (!gameImageSets.empty()) selectedSprites = gameImageSets[0];
  // FindLetter and fillOptions dereference every entry unchecked, so null sprites must go before
  // either runs.
  std::erase(selectedSprites, nullptr);
  // A word is played only when all its letters arrived; with none spellable, the game is left.
  if (std::none_of(ImageSets.begin(), ImageSets.end(), [&](const char* p) { return Spellable(WordOf(p)); })) {
    engine::log::Error("Missing letter: the letters of no word were delivered");
    Leave();
    return;
  }
  PlayGame();
}

void MissingLetter::Leave() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

MissingLetter::SpriteRef MissingLetter::FindLetter(char letter) const {
  std::string name = LetterSpriteName(letter);
  for (const auto& s : selectedSprites)
    if (s->name == name) return s;
  return nullptr;
}

// The length test also lets SetGame index the word by tile position, from 0 to 2, without checking
// again.
bool MissingLetter::Spellable(const std::string& w) const {
  return w.size() == WordLength &&
         std::all_of(w.begin(), w.end(), [&](char c) { return FindLetter(c) != nullptr; });
}

// Compares addresses, not letters, because two option tiles may show the same letter; -1 means the
// tile is not an option.
int MissingLetter::OptionIndex(const engine::Object& tile) const {
  for (size_t i = 0; i < optionPositions.size(); ++i)
    if (optionPositions[i].Get() == &tile) return static_cast<int>(i);
  return -1;
}

// A dimmed letter stays out of play until the level ends, whatever turns the others on.
void MissingLetter::SetOptionColliders(bool on) {
  for (size_t i = 0; i < optionPositions.size(); ++i)
    if (auto* box = optionPositions[i] ? optionPositions[i]->GetComponent<engine::BoxCollider2D>() : nullptr)
      box->SetEnabled(on && !(i < dimmed_.size() && dimmed_[i]) && i < optionLetters.size());
}

// The letter sits one order above its background: 10 and 11 while dragged, 1 and 2 at rest, so a
// dragged tile passes over the others whole.
void MissingLetter::SetOrders(engine::Object& tile, int tileOrder) {
  if (auto* r = Renderer(&tile)) r->SetSortingOrder(tileOrder);
  if (auto* r = Renderer(LetterChild(tile))) r->SetSortingOrder(tileOrder + 1);
}

void MissingLetter::PlayGame() {
  // Levels count from 0 to 4; the call after the fifth reset arrives with 5 and starts the ending
  // instead of another word.
  if (mainLevelNum >= Levels) {
    mainLevelNum = 0;
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
    if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
    Invoke("EndGame", 5.0f, &MissingLetter::EndGame);
    return;
  }
  // SetGame must come first: it chooses hiddenLetterSprite and puts the right letter into
  // optionLetters, and fillOptions relies on both.
  SetGame();
  fillOptions();
}

void MissingLetter::SetGame() {
  ShuffleHandler::Shuffle(optionSprite);
  std::vector<const char*> playable;
  for (const char* p : ImageSets)
    if (Spellable(WordOf(p))) playable.push_back(p);
  // The list is not empty here: OnLettersLoaded leaves the game unless some word can be spelled,
  // and selectedSprites does not change afterwards.
  selectedImg = playable[engine::Random::Range(0, static_cast<int>(playable.size()))];
  answerWord = WordOf(selectedImg);
  int missing = engine::Random::Range(0, WordLength);
  auto sequence = tween::Sequence(*this);
  for (int i = 0; i < WordLength && i < static_cast<int>(wordPositions.size()); ++i) {
    engine::Object& tile = *wordPositions[i];
    SpriteRef letter = FindLetter(answerWord[i]);
    if (i == missing) {
      // For the word CAT with missing = 1, the tiles show C, the gap and T, hidden is A, and A
      // becomes the first entry of optionLetters.
      hidden = answerWord[i];
      SetSprites(tile, missingSprite, nullptr);
      missingLetterSprite = wordPositions[i];
      hiddenLetterSprite = LetterSpriteName(hidden);
      optionLetters.insert(optionLetters.begin(), letter);
    } else {
      SetSprites(tile, optionSprite.empty() ? nullptr : optionSprite[i % optionSprite.size()], letter);
    }
    sequence.Join(tween::Scale(*this, wordPositions[i], 1.0f, 0.5f));
  }
  sequence.OnComplete(&MissingLetter::SetOptions);
}

void MissingLetter::fillOptions() {
  std::vector<SpriteRef> others;
  // Leaving out the answer keeps exactly one right option. The loop below then adds three letters
  // to the one from SetGame; if there are no others it adds none, and SetOptions hides the tiles
  // left over.
  for (const auto& s : selectedSprites)
    if (s->name != hiddenLetterSprite) others.push_back(s);
  // The extra letters may repeat each other and the word's other letters, never the gap's.
  while (!others.empty() && optionLetters.size() < OptionCount)
    optionLetters.push_back(others[engine::Random::Range(0, static_cast<int>(others.size()))]);
}

void MissingLetter::SetOptions() {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(InstructionSound);
  // The right letter was inserted first, so without this shuffle it would always lie on the first
  // tile.
  ShuffleHandler::Shuffle(optionLetters);
  ShuffleHandler::Shuffle(optionSprite);
  auto sequence = tween::Sequence(*this);
  for (size_t i = 0; i < optionPositions.size(); ++i) {
    engine::Object& tile = *optionPositions[i];
    bool offered = i < optionLetters.size();
    tile.SetActive(offered);
    if (!offered) continue;
    SetSprites(tile, optionSprite.empty() ? nullptr : optionSprite[i % optionSprite.size()],
               optionLetters[i]);
    // The tiles are reused at every level, so the handler is added and subscribed only once;
    // subscribing again would run the drag callbacks twice.
    if (!tile.GetComponent<DragDropHandler>()) {
      auto& drag = tile.AddComponent<DragDropHandler>();
      drag.OnDrag.Add(*this, &MissingLetter::onDragStart);
      drag.OnCompleteDrag.Add(*this, &MissingLetter::OnCompleteDrag);
    }
    sequence.Join(tween::Scale(*this, optionPositions[i], 1.0f, 0.5f));
  }
  // The options take drags once they have grown, so nothing is dragged while it moves.
  sequence.OnComplete([this] {
    SetOptionColliders(true);
    if (mainLevelNum == 0) Invoke("StartHand", 0.0f, &MissingLetter::StartHand);
  });
}

void MissingLetter::StartHand() {
  if (!tutorialHand) return;
  tutorialHand->SetActive(true);
  handOn_ = true;
  CheckAnsForTut();
}

void MissingLetter::CheckAnsForTut() {
  if (!handOn_ || !missingLetterSprite) return;
  for (auto& tile : optionPositions) {
    if (LetterOf(*tile) != hiddenLetterSprite) continue;
    tutorialHand->transform().SetPosition(tile->transform().position());
    handTween = tween::Move(*this, tutorialHand, missingLetterSprite->transform().position(), 1.5f)
                    .OnComplete(&MissingLetter::CheckAnsForTut);
    return;
  }
}

void MissingLetter::KillTweens() {
  // Cleared before the tween is killed, so a CheckAnsForTut call that still gets through returns
  // at once instead of starting the hand again.
  handOn_ = false;
  handTween.Kill(false);
  if (tutorialHand) tutorialHand->SetActive(false);
}

void MissingLetter::onDragStart(engine::Object& tile, engine::Vec3 pos) {
  // Only the first call of a drag records the home position; later calls would store a point on
  // the way, and a missed drop would return there.
  if (!dragstate) {
    startpos = tile.transform().position();
    dragstate = true;
  }
  SetOrders(tile, 10);
  tile.transform().SetPosition({pos.x, pos.y, startpos.z});
}

// A drop has three outcomes. Without contact the tile glides home, a wrong letter shakes and is
// dimmed, and the right one fills the gap. The colliders go off in all three; the first two turn
// them on again when their tween ends, while after a right answer they stay off until the next
// level's options have grown.
void MissingLetter::OnCompleteDrag(engine::Object& tile, engine::Vec3) {
  if (!dragstate) return;
  dragstate = false;
  // The callbacks run after the tween, when the tile may be gone, so they hold a handle they can
  // test instead of the reference.
  engine::Handle<engine::Object> dragged(&tile);
  int option = OptionIndex(tile);
  auto* box = tile.GetComponent<engine::BoxCollider2D>();
  auto* gapBox = missingLetterSprite ? missingLetterSprite->GetComponent<engine::BoxCollider2D>() : nullptr;
  // Asked before the colliders go off: a disabled collider leaves its contacts at once.
  bool touching = box && gapBox && box->IsTouching(*gapBox);
  SetOptionColliders(false);
  if (!touching) {
    engine::Vec3 home = startpos;
    tween::Move(*this, dragged, home, 0.5f).OnComplete([this, dragged] {
      SetOptionColliders(true);
      if (dragged) SetOrders(*dragged, 1);
    });
    return;
  }
  if (LetterOf(tile) != hiddenLetterSprite) {
    playWrongAnimation(tile, option);
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    return;
  }
  KillTweens();
  engine::Object& gapTile = *missingLetterSprite;
  tile.transform().SetPosition(gapTile.transform().position());
  auto* tileBg = Renderer(&tile);
  auto* tileLetter = Renderer(LetterChild(tile));
  // The gap must take the sprites before the option tile is emptied below; the other way round it
  // would receive nulls. PlayLetterAudio later reads the letter from the gap.
  SetSprites(gapTile, tileBg ? tileBg->sprite : nullptr, tileLetter ? tileLetter->sprite : nullptr);
  AudioHandler::PlayLetterSoundByImageName(hiddenLetterSprite);
  gapTile.transform().SetLocalScale({1, 1, 1});
  tween::PunchScale(*this, missingLetterSprite, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
  SetSprites(tile, nullptr, nullptr);
  tile.transform().SetPosition(startpos);
  SetOrders(tile, 1);
  spawnStar.Instantiate(gapTile.transform().position(), &gapTile);
  Invoke("PlayLetterAudio", 1.5f, &MissingLetter::PlayLetterAudio);
}

void MissingLetter::playWrongAnimation(engine::Object& tile, int option) {
  engine::Handle<engine::Object> shaken(&tile);
  engine::Vec3 home = startpos;
  auto sequence = tween::Sequence(*this);
  // Six swings of 0.05 s between 7 and -7 degrees, 0.1 s to straighten and 0.5 s to go home: the
  // options stay locked for about 0.9 s.
  for (int step = 0; step < 6; ++step) {
    float angle = step % 2 == 0 ? 7.0f : -7.0f;
    sequence.Append(tween::LocalRotate(*this, shaken, {angle, angle, angle}, 0.05f));
  }
  sequence.Append(tween::LocalRotate(*this, shaken, {0, 0, 0}, 0.1f));
  sequence.Append(tween::Move(*this, shaken, home, 0.5f));
  sequence.OnComplete([this, shaken, option] {
    // Marked before the colliders come back on, because SetOptionColliders reads dimmed_ to keep
    // this tile out. The range check drops the -1 from OptionIndex.
    if (option >= 0 && option < OptionCount) dimmed_[option] = true;
    SetOptionColliders(true);
    if (!shaken) return;
    SetOrders(*shaken, 1);
    Tint(*shaken, {1, 1, 1, 0.5f});
  });
}

void MissingLetter::PlayLetterAudio() {
  auto sequence = tween::Sequence(*this);
  // Held while the steps are appended, so playback starts with the chain complete. Three letters
  // at 0.75 s each take 2.25 s; the picture's sound follows 0.5 s later and the reset 2 s after
  // the last letter.
  sequence.Pause();
  for (auto& tile : wordPositions) {
    std::string letter = LetterOf(*tile);
    sequence.AppendCallback([letter] { AudioHandler::PlayLetterSoundByImageName(letter); });
    sequence.Append(tween::PunchScale(*this, tile, {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1.0f));
  }
  sequence.OnComplete([this] {
    Invoke("PlayObjSoundFromImageName", 0.5f, &MissingLetter::PlayObjSoundFromImageName);
    Invoke("ResetGame", 2.0f, &MissingLetter::ResetGame);
  });
  sequence.Play();
}

void MissingLetter::PlayObjSoundFromImageName() {
  if (word) tween::PunchScale(*this, word, {0.1f, 0.1f, 0.1f}, 0.5f, 1, 1.0f);
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSoundFromImageName(selectedImg);
}

void MissingLetter::ResetGame() {
  ++mainLevelNum;
  // Emptied before the next SetGame, or fillOptions would find four letters already there and keep
  // the old ones. Clearing dimmed_ and tinting the tiles white bring the wrong options back into
  // play.
  optionLetters.clear();
  dimmed_ = {};
  auto sequence = tween::Sequence(*this);
  for (auto& tile : wordPositions) sequence.Join(tween::Scale(*this, tile, 0.0f, 0.5f));
  for (auto& tile : optionPositions) {
    sequence.Join(tween::Scale(*this, tile, 0.0f, 0.5f));
    Tint(*tile, engine::Color::White());
  }
  // The next word is set up only once all tiles have shrunk to zero, so the change of letters is
  // not seen; SetGame and SetOptions grow them back.
  sequence.OnComplete(&MissingLetter::PlayGame);
}

// Reached five seconds after the confetti starts, and leaves the same way as a failed load.
void MissingLetter::EndGame() { Leave(); }

}  // namespace Zentaly::Games::Words
