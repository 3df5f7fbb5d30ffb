/*
 * Runs a game in which a row of books carries consecutive numbers, some of them blanked, and the
 * child drags the missing numbers into the gaps. Each level deals the row first, then fills up the
 * options with wrong numbers, and counts right drops until the gaps are closed. Then the row is
 * read aloud book by book, and delayed calls either deal the next level or end the game. The front
 * part of the shuffled slot indices names the gaps, and a gap is recognised later by its picture.
 */
#include "games/patterns/number_seriation/number_seriation.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/pattern_hand.h"
#include "games/patterns/number_seriation/book_number.h"

namespace Zentaly::Games::Patterns {

namespace tween = engine::tween;
using MainApp::GamePlay::GameLoader;

namespace {
constexpr float FirstLevelDelay = 1.0f;
constexpr float DragScale = 0.9f;
constexpr float SequenceDelay = 1.0f;
constexpr float NextLevelDelay = 0.5f;
constexpr float ExitDelay = 1.0f;
// Counted from the same moment as ExitDelay, so it must stay the longer one: the old row gets a
// second to leave before the next is dealt.
constexpr float StartDelay = 2.0f;
// From 6, a row of five books runs up to 10.
constexpr int MaxStart = 6;
constexpr int Digits = 10;

engine::SpriteRenderer* Renderer(engine::Object& obj) { return obj.GetComponent<engine::SpriteRenderer>(); }
BookNumber* Book(engine::Object& obj) { return obj.GetComponent<BookNumber>(); }
// A book without a number reads as empty text, which the callers must not take for a match.
std::string Number(engine::Object& obj) { return Book(obj) ? Book(obj)->GetText() : std::string(); }
bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

void ShowLabel(engine::Object& book, bool on) {
  if (auto* b = Book(book); b && b->textField) b->textField->object().SetActive(on);
}

// std::stoi throws on text that is not a number, so only the empty case is caught here; the other
// texts come from SetText, which writes an int.
void SayNumber(const std::string& text) {
  if (auto* audio = AudioHandler::Instance(); audio && !text.empty()) audio->PlayNumberSound(std::stoi(text));
}
}  // namespace

void NumberSeriation::Start() {
  PrepareHand(tutorialHand, 0.3f);
  GameCounter::Init(GAME_REPETITION);
  // A row of two to five books, each with an option and a book picture for every level.
  constexpr int MaxBooks = 5;
  // Capped at six, one more than allowed, so that a row with too many books can still be told from
  // a full one. A missing row counts as 0.
  const int n = objects ? std::min(objects->childCount(), MaxBooks + 1) : 0;
  if (!CollectRow(2, MaxBooks, n)) return;
  // Each level takes a picture of its own, and the missing sprite is needed for play too, as it
  // marks a slot as open.
  if (static_cast<int>(imageSprites.size()) < GAME_REPETITION || !missingSprite) {
    engine::log::Error("NumberSeriation: template without its book pictures");
    EndGame();
    return;
  }
  PrepareRow(screenHeight_, true);
  // Shuffled once for the whole game and then read by level number, so no entry comes up twice
  // while the levels last.
  ShuffleHandler::Shuffle(imageSprites);
  Invoke("StartGame", FirstLevelDelay, &NumberSeriation::StartGame);
}

const char* NumberSeriation::Instruction() const {
  return "Instructions/place the numbers in the correct order_Nubo";
}

void NumberSeriation::StartGame() {
  rightCount = 0;
  rowNumbers_.clear();
  optionNumbers_.clear();
  randomStartNo = engine::Random::Range(0, MaxStart + 1);
  levelSprite_ = imageSprites[std::min<size_t>(GameCounter::counter, imageSprites.size() - 1)];
  // The row must be dealt first: it fills the two number lists from which the options are
  // completed.
  SetObjImgs();
  SetOptionImgs();
  DropSlotsIn(true);
}

void NumberSeriation::SetObjImgs() {
  const int n = Slots();
  ShuffleHandler::Shuffle(slotIndices_);
  // With the upper bound left out, at least one book is a gap and at least one keeps its number.
  noOfAnswer = engine::Random::Range(1, n);
  for (int i = 0; i < n; ++i) {
    engine::Object& slot = *slots_[i];
    // The first noOfAnswer shuffled indices are the gaps. With indices {2, 0, 3, 1}, two answers
    // and a start of 3, the row is 3 4 5 6, slots 0 and 2 are blank, and 3 and 5 go to the
    // options.
    const bool gap = std::find(slotIndices_.begin(), slotIndices_.begin() + noOfAnswer, i) !=
                     slotIndices_.begin() + noOfAnswer;
    const int number = randomStartNo + i;
    // A gap gets its number as well, only with the label hidden, because drops and the tutorial
    // compare against this text.
    if (auto* b = Book(slot)) b->SetText(number);
    rowNumbers_.push_back(number);
    if (auto* r = Renderer(slot)) r->sprite = gap ? missingSprite : levelSprite_;
    ShowLabel(slot, !gap);
    if (gap) optionNumbers_.push_back(number);
  }
}

void NumberSeriation::SetOptionImgs() {
  // With at most five books at most six of the ten digits are taken, so the draw ends.
  while (static_cast<int>(optionNumbers_.size()) < Slots()) {
    const int draw = engine::Random::Range(0, Digits);
    // Wrong options must not appear in the row, or a child could hold a number that is already
    // shown. Each option is also unique, so a gap has just one answer.
    if (!Contains(optionNumbers_, draw) && !Contains(rowNumbers_, draw)) optionNumbers_.push_back(draw);
  }
  ShuffleHandler::Shuffle(optionNumbers_);
  for (size_t i = 0; i < options_.size(); ++i) {
    if (auto* r = Renderer(*options_[i])) r->sprite = levelSprite_;
    // Relies on there being no more options than slots, as the list holds one number per slot.
    if (auto* b = Book(*options_[i])) b->SetText(optionNumbers_[i]);
  }
}

void NumberSeriation::CheckAnsForTut() {
  // The first shuffled index was dealt as a gap, since there is at least one, so the hand points
  // to a slot that needs an answer.
  engine::Object& target = *slots_[slotIndices_.front()];
  const std::string want = Number(target);
  for (int i = 0; optionPanel && i < optionPanel->childCount(); ++i) {
    engine::Object& source = *optionPanel->GetChild(i);
    if (Number(source) == want) {
      Tutorial(source.transform().position(), target.transform().position());
      return;
    }
  }
}

// Book and label rise by the same amount, which keeps the label in front of its own book.
void NumberSeriation::Raise(engine::Object& book, int by) {
  if (auto* r = Renderer(book)) r->SetSortingOrder(r->sortingOrder() + by);
  if (auto* b = Book(book); b && b->textField) b->textField->SetSortingOrder(b->textField->sortingOrder() + by);
}

void NumberSeriation::OnDragStart(engine::Object& option, engine::Vec3 pos) {
  // Only the first call of a drag records the start; without this check startpos would follow the
  // book, and the raise would add up with each call.
  if (!dragstate) {
    startpos = option.transform().localPosition();
    dragstate = true;
    option.transform().SetLocalScale({DragScale, DragScale, DragScale});
    Raise(option, DragRaise);
  }
  option.transform().SetPosition(pos);
}

void NumberSeriation::OnDragComplete(engine::Object& option, engine::Vec3) {
  dragstate = false;
  // Only the first slot the book touches is judged.
  engine::Object* slot = TouchedSlot(option);
  if (!slot) {
    ToggleCollider(false);
    MoveToPosition(option);
    return;
  }
  if (auto* col = option.GetComponent<engine::Collider2D>()) col->SetEnabled(false);
  // Empty text is ruled out so that two books without numbers do not match. The slot must also
  // still show the missing sprite, so one already filled or never blank takes no answer.
  const bool right = !Number(option).empty() && Number(option) == Number(*slot) && Renderer(*slot) &&
                     Renderer(*slot)->sprite == missingSprite;
  if (right) {
    KillTweens();
    SayNumber(Number(*slot));
    DoRightAnim(*slot, option);
    return;
  }
  ToggleCollider(false);
  DoWrongAnimation(option, true);
}

void NumberSeriation::DoRightAnim(engine::Object& slot, engine::Object& option) {
  // This also closes the gap: the slot no longer shows the missing sprite and fails the check in
  // OnDragComplete.
  if (auto* r = Renderer(slot)) r->sprite = levelSprite_;
  ShowLabel(slot, true);
  tween::PunchScale(*this, slot.handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1);
  ++rightCount;
  StowOption(option);
  // The last gap switches the options off before the delay, so nothing can be dragged while the
  // row is read out.
  if (rightCount == noOfAnswer) {
    ToggleCollider(false);
    Invoke("PlayNumberSequence", SequenceDelay, &NumberSeriation::PlayNumberSequence);
  }
}

void NumberSeriation::PlayNumberSequence() {
  auto row = tween::Sequence(*this);
  for (auto& slot : slots_) {
    engine::Handle<engine::Object> book = slot;
    // The punches run one after another, 0.75 s each, so five books take 3.75 s. The number is
    // spoken as its own punch starts, and the handle is tested then because the book may be gone
    // by that time.
    row.Append(tween::PunchScale(*this, book, {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1).OnStart([book] {
      if (book) SayNumber(Number(*book));
    }));
  }
  row.OnComplete([this] { Invoke("StartNextLevel", NextLevelDelay, &NumberSeriation::StartNextLevel); });
}

void NumberSeriation::StartNextLevel() {
  Invoke("ExitObjects", ExitDelay, &NumberSeriation::ExitObjects);
  // The row leaves in both cases; only what follows differs. After the last level no new StartGame
  // is scheduled, and EndGame comes after its own delay.
  if (!GameCounter::IsGameComplete(false)) {
    Invoke("StartGame", StartDelay, &NumberSeriation::StartGame);
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", EndGameDelay, &NumberSeriation::EndGame);
}

void NumberSeriation::OnExited() {
  // Makes the whole panel active again, including options put away after a right answer, so the
  // next level has its full set.
  for (int i = 0; optionPanel && i < optionPanel->childCount(); ++i) optionPanel->GetChild(i)->SetActive(true);
}

}  // namespace Zentaly::Games::Patterns
