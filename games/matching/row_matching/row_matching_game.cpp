/*
 * Runs the levels of a drag-and-drop matching game as a chain of callbacks. Start builds the cells
 * and asks for pictures, LoadGame deals a level, AnimObjects plays the entry and AfterAnim opens
 * the options to touch. A drop goes through CheckAns, which leaves its findings in the option and
 * in member fields, then down the right or the wrong branch; both lock touch until their tweens
 * end. When matchCounter_ reaches columns_, RestartGame either clears the board and loops back to
 * LoadGame or celebrates and leaves.
 */
#include "games/matching/row_matching/row_matching_game.h"

#include <algorithm>
#include <map>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::B5 {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// Null both for an empty handle and for an object without a collider, so callers need a single
// test.
engine::Collider2D* ColliderOf(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::Collider2D>() : nullptr;
}
// The drop is judged where the option lies at the release, not where it was a physics
// step before.
bool Touching(const engine::Collider2D& a, const engine::Collider2D& b) { return a.Distance(b) <= 0.0f; }
engine::Vec3 Flat(engine::Vec3 p) { return {p.x, p.y, 0}; }
}  // namespace

void RowMatchingGame::Start() {
  // The slots fetch their frame sprites and resting order through Instance(), so this has to be
  // set before LoadGame dresses them.
  instance_ = engine::Handle<RowMatchingGame>(this);
  engine::Input::SetMultiTouchEnabled(false);

  if (variant_.optionsOnPanel && optionsPanel) {
    engine::Camera* cam = engine::Camera::main();
    // Half the view height times the aspect is half the view width, the x of the right edge for a
    // camera centred on x = 0: size 5 at aspect 1.6 gives 8. With a panelOffset of 5 the panel
    // then waits at 13.
    optionsPanelPos_ = cam ? cam->orthographicSize * cam->aspect() : 0;
    optionsPanel->transform().SetPosition({optionsPanelPos_ + variant_.panelOffset, 0, 0});
  }

  const int n = questionSet ? questionSet->childCount() : 0;
  for (int i = 0; i < n; ++i) {
    engine::Handle<engine::Object> q(questionSet->GetChild(i));
    engine::Handle<engine::Object> a(answerSet && i < answerSet->childCount() ? answerSet->GetChild(i)
                                                                              : nullptr);
    engine::Handle<engine::Object> o(optionsSet && i < optionsSet->childCount() ? optionsSet->GetChild(i)
                                                                                : nullptr);
    if (!a || !o) {
      engine::log::Error("Row matching: the rows of the template differ in length");
      break;
    }
    auto base = [&](const engine::Handle<engine::Object>& obj) {
      return variant_.animPosFromWorld ? obj->transform().position() : obj->transform().localPosition();
    };
    // RowSlot takes its resting place from the object's current local position, so the slots must
    // be built before SetObjInAnimPos moves anything.
    questions_.emplace_back(q, base(q) + variant_.questionAnimOffset);
    answers_.emplace_back(a, base(a) + variant_.answerAnimOffset);
    options_.emplace_back(o, base(o) + variant_.optionAnimOffset);
  }
  for (size_t i = 0; i < questions_.size(); ++i) {
    questions_[i].SetObjInAnimPos();
    answers_[i].SetObjInAnimPos();
    if (!variant_.optionsOnPanel) options_[i].SetObjInAnimPos();
  }
  SetObjTouch(false);

  GameCounter::Init(variant_.repeatTimes);
  auto& provider = CommonData::DataProvider::GetInstance();
  auto onComplete = Bind(&RowMatchingGame::OnComplete);
  provider.onLoadFailed = BindFn([](const std::string& error) {
    // Pictures that never come would leave the child before empty rows.
    engine::log::Error("Row matching without pictures: " + error);
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
  });
  const int count = variant_.perLevelImageCount, sets = variant_.repeatTimes;
  if (variant_.pictures == RowMatchingVariant::Pictures::UpperCaseLetters) {
    provider.GetUpperCaseLettersImages(count, sets, onComplete);
  } else {
    const auto& types = variant_.gameTypes;
    category_ = types.empty() ? "" : types[engine::Random::Range(0, static_cast<int>(types.size()))];
    provider.GetImageByCategory(count, sets, onComplete, category_, "", false, false);
  }
  // This timer and the picture delivery may finish in either order. Pictures that come after 0.4 s
  // are stored and used when the timer fires at 0.75 s; pictures that come after 2 s find
  // isGamePaused_ set by LoadGame, and OnComplete then starts the level.
  Invoke("LoadGame", StartDelay, &RowMatchingGame::LoadGame);
}

void RowMatchingGame::OnDestroy() {
  // A newer game may already have registered itself when this one is destroyed, and its handle
  // must survive.
  if (instance_.Get() == this) instance_ = {};
}

void RowMatchingGame::OnComplete(CommonData::SpriteSets gameImageSets) {
  engine::log::Info("Got Images!");
  gameImageSets_ = std::move(gameImageSets);
  // Null pictures go first, since losing them may empty a set, which the next line then removes.
  // LoadGame can thus count on at least one picture in the set it picks.
  for (auto& set : gameImageSets_) std::erase(set, nullptr);
  std::erase_if(gameImageSets_, [](const auto& s) { return s.empty(); });
  if (isGamePaused_) {
    // Cleared before the call, because LoadGame sets it again when no usable set is left.
    isGamePaused_ = false;
    LoadGame();
  }
}

void RowMatchingGame::LoadGame() {
  if (gameImageSets_.empty()) {
    engine::log::Info("Game waiting until Data Provider is processing");
    isGamePaused_ = true;
    return;
  }
  // A short delivery (fewer sets than levels) replays a set rather than read past the end.
  levelImgs_ = gameImageSets_[GameCounter::counter % gameImageSets_.size()];
  // Four cells and three pictures give three columns, and the fourth question, answer and option
  // are deactivated below. With more pictures than cells the resize drops the surplus.
  columns_ = std::min(static_cast<int>(questions_.size()), static_cast<int>(levelImgs_.size()));
  levelImgs_.resize(columns_);

  placedColumn_.assign(options_.size(), -1);
  // Both rows start as copies of the same pictures, so however they are shuffled, an option has a
  // question with its sprite.
  std::vector<SpriteRef> questionImgs = levelImgs_, optionImgs = levelImgs_;
  DealRows(variant_.accept, questionImgs, optionImgs);
  for (int i = 0; i < static_cast<int>(questions_.size()); ++i) {
    const bool inPlay = i < columns_;
    for (RowSlot* slot : {&questions_[i], &answers_[i], &options_[i]}) slot->GameObj->SetActive(inPlay);
    if (!inPlay) continue;
    questions_[i].SetObjBgFaded(false);
    questions_[i].SetObjImgSprite(questionImgs[i]);
    options_[i].SetObjBgFaded(false);
    options_[i].SetObjImgSprite(optionImgs[i]);
    options_[i].SetIndexNormal();
    answers_[i].SetObjBgFaded(true);
    answers_[i].SetObjImgSprite(nullptr);
    // Slots take no drops during the entry; AfterAnim enables them again, including those filled
    // in the level before.
    if (auto* c = ColliderOf(answers_[i].GameObj)) c->SetEnabled(false);
  }
  SetObjTouch(false);
  AnimObjects();
}

// The attempts are capped as well, so no deal can spin for ever.
void RowMatchingGame::DealRows(RowMatchingVariant::Accept accept, std::vector<SpriteRef>& questionImgs,
                               std::vector<SpriteRef>& optionImgs) {
  ShuffleHandler::Shuffle(questionImgs);
  ShuffleHandler::Shuffle(optionImgs);
  // Both rows hold the same pictures, so checking one is enough. Without this test an impossible
  // deal would use up all the tries.
  if (!CanBeAccepted(accept, questionImgs)) {
    engine::log::Warning("Row matching: no deal of these pictures meets the rule");
    return;
  }
  for (int tries = 0;
       !Accepted(accept, questionImgs, optionImgs) && tries < CommonData::DataProvider::ErrorBreakLimit;
       ++tries) {
    ShuffleHandler::Shuffle(questionImgs);
    ShuffleHandler::Shuffle(optionImgs);
  }
}

// NoColumnSame needs a difference in every column, SomeColumnDifferent in at least one. Questions
// A B C with options A C B pass the second rule but fail the first; options B C A pass both.
bool RowMatchingGame::Accepted(RowMatchingVariant::Accept accept, const std::vector<SpriteRef>& a,
                               const std::vector<SpriteRef>& b) {
  bool allDiffer = true, someDiffer = false;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i])
      allDiffer = false;
    else
      someDiffer = true;
  }
  return accept == RowMatchingVariant::Accept::NoColumnSame ? allDiffer : someDiffer;
}

bool RowMatchingGame::CanBeAccepted(RowMatchingVariant::Accept accept, const std::vector<SpriteRef>& imgs) {
  std::map<engine::Sprite*, int> counts;
  int most = 0;
  // The row A A B B has most = 2, and 2 * 2 <= 4 holds: B B A A answers it. In A A A B most = 3,
  // and 6 > 4 means some A must meet an A.
  for (auto& s : imgs) most = std::max(most, ++counts[s.get()]);
  if (accept == RowMatchingVariant::Accept::SomeColumnDifferent) return counts.size() >= 2;
  // Every column can differ exactly when no sprite fills more than half of the row.
  return imgs.size() >= 2 && most * 2 <= static_cast<int>(imgs.size());
}

void RowMatchingGame::AnimObjects() {
  if (variant_.optionsOnPanel && optionsPanel) {
    engine::Vec3 p = optionsPanel->transform().position();
    optionsPanel->transform().SetPosition({optionsPanelPos_ + variant_.panelOffset, p.y, 0});
  }
  std::vector<std::vector<RowSlot>*> rows = {&questions_};
  if (variant_.optionsOnPanel) {
    rows.push_back(&answers_);
  } else {
    rows.push_back(&options_);
    rows.push_back(&answers_);
  }
  const int n = columns_;
  // The rows play one after another, each from its last column to its first.
  const float rowLength = n * EntryStep + EntryMove;
  auto sequence = tween::Sequence(*this);
  for (int a = n - 1; a >= 0; --a) {
    questions_[a].SetObjInAnimPos();
    answers_[a].SetObjInAnimPos();
    // Options on a panel ride in with it, so they must already stand at their place in it. This
    // also brings back those dropped on slots in the level before.
    if (variant_.optionsOnPanel)
      options_[a].SetObjInOrgPos();
    else
      options_[a].SetObjInAnimPos();
    // With n = 4 a row lasts 4 * 0.1 + 0.3 = 0.7 s. In the first row column 3 starts at 0.1 s and
    // column 0 at 0.4 s, arriving at 0.7 s; column 3 of the second row follows at 0.8 s.
    for (size_t r = 0; r < rows.size(); ++r) {
      const RowSlot& slot = (*rows[r])[a];
      sequence.Insert(r * rowLength + (n - a) * EntryStep,
                      tween::LocalMove(*this, slot.GameObj, slot.OrgPos, EntryMove));
    }
  }
  if (variant_.optionsOnPanel && optionsPanel)
    sequence.Append(tween::MoveX(*this, optionsPanel, optionsPanelPos_, variant_.panelDuration));
  sequence.OnComplete(&RowMatchingGame::AfterAnim);
}

void RowMatchingGame::AfterAnim() {
  for (int i = 0; i < columns_; ++i)
    if (auto* c = ColliderOf(answers_[i].GameObj)) c->SetEnabled(true);
  // A handler still on an option means the callbacks are already wired, so only touch is switched
  // on. Right drops destroy the handlers, so after a completed level the played options have none
  // left, and the hand, the wiring and the instruction run again.
  for (int i = 0; i < columns_; ++i)
    if (options_[i].GameObj->GetComponent<DragDropHandler>()) {
      SetObjTouch(true);
      return;
    }
  if (variant_.tutorialHand && columns_ > 0)
    if (auto* hand = HandInstructionHandler::Instance()) {
      int target = 0;
      // The hand leads from the first option to the slot of the question with the same name. If
      // that picture appears twice, the last such column is used.
      for (int c = 0; c < columns_; ++c)
        if (questions_[c].SpriteName == options_[0].SpriteName) target = c;
      hand->Init(options_[0].GameObj->transform().position(),
                 answers_[target].GameObj->transform().position(), 0, true);
      hand->StartTween();
    }
  for (int i = 0; i < columns_; ++i) {
    auto& drag = options_[i].GameObj->AddComponent<DragDropHandler>();
    drag.OnBeginDrag.Add(*this, &RowMatchingGame::OnBeginDrag);
    drag.OnDrag.Add(*this, &RowMatchingGame::OnDrag);
    drag.OnCompleteDrag.Add(*this, &RowMatchingGame::OnCompleteDrag);
    drag.OnClick.Add(*this, &RowMatchingGame::OnClick);
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(variant_.instruction);
  SetObjTouch(true);
}

void RowMatchingGame::SetObjTouch(bool status) {
  // Covers the placed options too; those still cannot be dragged, because CheckAns has destroyed
  // their DragDropHandler.
  for (auto& option : options_)
    if (auto* c = ColliderOf(option.GameObj)) c->SetEnabled(status);
}

// The result points into options_, which is filled in Start and not resized afterwards. CheckAns
// relies on that to work out the option's index.
RowSlot* RowMatchingGame::OptionOf(const engine::Object& gameObj) {
  for (auto& option : options_)
    if (option.GameObj.Get() == &gameObj) return &option;
  return nullptr;
}

void RowMatchingGame::OnBeginDrag(engine::Object& gameObj, engine::Vec3) {
  if (RowSlot* option = OptionOf(gameObj)) option->SetIndexTop();
}

void RowMatchingGame::OnDrag(engine::Object& gameObj, engine::Vec3 pos) {
  gameObj.transform().SetPosition(pos);
}

void RowMatchingGame::OnClick(engine::Object&) {}

void RowMatchingGame::OnCompleteDrag(engine::Object& gameObj, engine::Vec3) {
  if (CheckAns(gameObj)) {
    // Counted at the drop, before any animation; AfterRightPunch later compares the total with
    // columns_.
    ++matchCounter_;
    OnRightAns(gameObj);
  } else {
    OnWrongAns(gameObj);
  }
}

// Tests the slots by rising column. A touched wrong slot only sets CorrectPos and isObjMatched_,
// and the search goes on, so of several wrong ones the last counts. Option B lying over the slots
// of questions A and B first notes slot 0, then overwrites it with slot 1 and returns true.
bool RowMatchingGame::CheckAns(engine::Object& gameObj) {
  isObjMatched_ = false;
  isCorrectObjMatched_ = false;
  RowSlot* option = OptionOf(gameObj);
  auto* optionCollider = gameObj.GetComponent<engine::Collider2D>();
  if (!option || !optionCollider) return false;
  for (int c = 0; c < columns_; ++c) {
    auto* slotCollider = ColliderOf(answers_[c].GameObj);
    if (!slotCollider || !slotCollider->isActiveAndEnabled() || !Touching(*optionCollider, *slotCollider))
      continue;
    engine::Vec3 slotPos = Flat(answers_[c].GameObj->transform().position());
    if (questions_[c].SpriteName != option->SpriteName) {
      option->CorrectPos = slotPos;
      isObjMatched_ = true;
      continue;
    }
    // A right slot wins over a wrong one touched at the same time.
    if (variant_.tutorialHand)
      if (auto* hand = HandInstructionHandler::Instance()) hand->Hide();
    option->CorrectPos = slotPos;
    // The loop skips disabled colliders, so a filled slot drops out of later checks until the next
    // level's AfterAnim.
    slotCollider->SetEnabled(false);
    if (auto* drag = gameObj.GetComponent<DragDropHandler>()) engine::Destroy(drag);
    isCorrectObjMatched_ = true;
    matchedObj_ = c;
    // The pointer difference is the option's index: option 2 dropped in column 0 sets
    // placedColumn_[2] = 0, and RemoveObjsAnim later sends it off with column 0.
    placedColumn_[option - options_.data()] = c;
    return true;
  }
  return false;
}

void RowMatchingGame::OnRightAns(engine::Object& currentObj) {
  // Touch stays off through the 0.2 s move and the 0.75 s punch, because currentObj_ and
  // matchedObj_ describe a single drop.
  SetObjTouch(false);
  currentObj_ = currentObj.handle();
  // CheckAns returns true only for a known option, so the pointer is not tested here.
  RowSlot* option = OptionOf(currentObj);
  tween::Sequence(*this)
      .Append(tween::Move(*this, currentObj_, option->CorrectPos, DropMove))
      .AppendCallback(&RowMatchingGame::OnRightArrived);
}

void RowMatchingGame::OnRightArrived() {
  RowSlot* option = currentObj_ ? OptionOf(*currentObj_) : nullptr;
  if (!option || matchedObj_ < 0) return;
  if (variant_.word == RowMatchingVariant::Word::Letter) {
    AudioHandler::PlayLetterSoundByImageName(option->SpriteName);
  } else if (auto* audio = AudioHandler::Instance()) {
    audio->PlayObjSoundFromImageName(option->SpriteName);
  }
  const RowSlot& question = questions_[matchedObj_];
  tween::Sequence(*this)
      .Append(tween::PunchScale(*this, option->GameObj, {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1))
      .Join(tween::PunchScale(*this, question.GameObj, {0.1f, 0.1f, 0.1f}, 0.75f, 1, 1))
      .OnComplete(&RowMatchingGame::AfterRightPunch);
  SpawnStar(option->GameObj->transform().position(), question.GameObj->transform().position());
}

void RowMatchingGame::AfterRightPunch() {
  if (CheckForGameComplete())
    RestartGame();
  else
    SetObjTouch(true);
  // The option keeps its raised draw order until the punch is over, so it stays in front while it
  // moves.
  if (RowSlot* option = currentObj_ ? OptionOf(*currentObj_) : nullptr) option->SetIndexNormal();
}

void RowMatchingGame::OnWrongAns(engine::Object& currentObj) {
  SetObjTouch(false);
  currentObj_ = currentObj.handle();
  RowSlot* option = OptionOf(currentObj);
  if (!option) return;
  auto sequence = tween::Sequence(*this);
  // Only a drop that touched a wrong slot gets the sound and the visit there, which takes 0.2 +
  // 0.75 + 0.2 = 1.15 s until touch returns. A drop beside the slots goes straight home in 0.2 s.
  if (isObjMatched_) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    sequence.Append(tween::Move(*this, currentObj_, option->CorrectPos, DropMove))
        .Append(tween::PunchPosition(*this, currentObj_, {0.2f, 0, 0}, 0.75f, 10, 1));
  }
  // OrgPos is a local position and CorrectPos a world one, hence LocalMove here and Move above.
  sequence.Append(tween::LocalMove(*this, currentObj_, option->OrgPos, DropMove))
      .AppendCallback(&RowMatchingGame::AfterWrong);
}

void RowMatchingGame::AfterWrong() {
  SetObjTouch(true);
  if (RowSlot* option = currentObj_ ? OptionOf(*currentObj_) : nullptr) option->SetIndexNormal();
}

void RowMatchingGame::SpawnStar(engine::Vec3 starPos1, engine::Vec3 starPos2) {
  spawnStar.Instantiate(starPos1);
  spawnStar.Instantiate(starPos2);
}

void RowMatchingGame::RestartGame() {
  if (!GameCounter::IsGameComplete(false)) {
    RemoveObjsAnim();
    return;
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // Touch has been off since the last right drop and is not switched on here, so the options stay
  // locked during the wait.
  Invoke("EndGame", EndDelay, &RowMatchingGame::EndGame);
}

void RowMatchingGame::RemoveObjsAnim() {
  auto sequence = tween::Sequence(*this);
  auto leave = [&](float at, const engine::Handle<engine::Object>& obj, engine::Vec3 offset) {
    // The target is worked out while the sequence is being built, not when the tween starts, so
    // the objects must already be at rest.
    sequence.Insert(at, tween::Move(*this, obj, obj->transform().position() + offset, ClearMove));
  };
  // clearOrder and clearTimes are read in parallel by step, clearOffsets by column. With order {2,
  // 0} and times {0, 0.2}, column 2 leaves at once by clearOffsets[2] and column 0 after 0.2 s.
  // Columns not in play are skipped.
  for (size_t k = 0; k < variant_.clearOrder.size() && k < variant_.clearTimes.size(); ++k) {
    const int c = variant_.clearOrder[k];
    if (c >= columns_ || c >= static_cast<int>(variant_.clearOffsets.size())) continue;
    const float at = variant_.clearTimes[k];
    const engine::Vec3 offset = variant_.clearOffsets[c];
    leave(at, questions_[c].GameObj, offset);
    leave(at, answers_[c].GameObj, offset);
    for (int i = 0; i < columns_; ++i)
      if (placedColumn_[i] == c) leave(at, options_[i].GameObj, offset);
  }
  if (variant_.optionsOnPanel && optionsPanel)
    sequence.Append(tween::MoveX(*this, optionsPanel,
                                 optionsPanel->transform().position().x + variant_.panelOffset,
                                 variant_.panelDuration));
  sequence.OnComplete(&RowMatchingGame::AfterClear);
}

void RowMatchingGame::AfterClear() {
  // CheckForGameComplete tests for equality, so the count must be back at zero before the next
  // level's drops.
  matchCounter_ = 0;
  LoadGame();
}

void RowMatchingGame::EndGame() {
  matchCounter_ = 0;
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::B5
