/*
 * Runs the matching game as a chain in which the end of a tween or a timer starts the next step.
 * StartGame hides the blocks and sets the plates aside, then the plates slide in, amounts are
 * dealt, the items pop up, the blocks appear and Ask opens the input. From there DrawLine drives
 * the game through the animation calls and CheckLevelComplete. The third match leads either to
 * RemoveObjects and ResetGame, which starts the chain again, or to FinishGame. blockNumberAmount
 * holds amounts less one, which are also indexes into itemList.
 */
#include "games/counting/match_amount/match_amount.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/match_amount/draw_line.h"
#include "games/counting/match_amount/number_block.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
constexpr float EnterTime = 0.5f;
constexpr float PopTime = 0.5f;
constexpr float ItemScale = 0.5f;
// Distance beyond halfWidth at which the row of plates waits, to the right before it enters and to
// the left once it has gone.
constexpr float OffScreen = 10.0f;

engine::Object* NamedChild(engine::Object& parent, const char* name) {
  for (engine::Object* c : parent.children())
    if (c->name() == name) return c;
  return nullptr;
}
}  // namespace

int MatchAmount::Amount(engine::Object& obj) {
  auto* block = obj.GetComponent<NumberBlock>();
  return block ? block->blockAmount : 0;
}

// Plates and blocks are found by child order, so the template's groups need their three objects as
// the first children.
engine::Object* MatchAmount::Plate(int i) const { return plates->GetChild(i); }
engine::Object* MatchAmount::Block(int i) const { return numberBlock->GetChild(i); }

void MatchAmount::Start() {
  StartSkeleton();
  Instance = this;
  gameImages_ = GAME_IMAGES;
  ShuffleHandler::Shuffle(gameImages_);
  GameCounter::Init(GAME_REPETITION);
  // Must be read before StartGame moves the row away, as EnterObjects uses it as the place to
  // return to.
  plateXPosition = plates->transform().position().x;
  for (int i = 0; i < PLATE_AND_BLOCK_COUNT; ++i) {
    CurrentActiveObjects.emplace_back(Plate(i));
    CurrentActiveObjects.emplace_back(Block(i));
  }
  // Order carries meaning here: the group at index n has to hold n + 1 items, because SetItems
  // takes itemList[a - 1] for the amount a.
  for (engine::Object* group : items->children()) itemList.emplace_back(group);
  ToggleCollider(false);
  RequestPictures(gameImages_, 1, GAME_REPETITION, "", Bind(&MatchAmount::OnComplete), "Count and match");
}

void MatchAmount::OnDestroy() {
  // The check keeps a game that is destroyed late from clearing the pointer of one that started
  // after it.
  if (Instance == this) Instance = nullptr;
}

void MatchAmount::OnComplete(CommonData::SpriteSets sets) {
  // An empty list must not get past this point, since StartGame takes the counter modulo the
  // number of sets.
  if (!KeepArrived(sets)) {
    engine::log::Error("Count and match: no pictures arrived");
    Leave();
    return;
  }
  gameImageSets = std::move(sets);
  Invoke("StartGame", 0.0f, &MatchAmount::StartGame);
}

void MatchAmount::ToggleCollider(bool status) {
  SetInputOpen(status);
  // Opening also enables the pairs that DoRightAnimation closed, which is how matched objects take
  // lines again on the next level.
  for (auto& obj : CurrentActiveObjects)
    if (auto* collider = obj ? obj->GetComponent<engine::Collider2D>() : nullptr)
      collider->SetEnabled(status);
}

void MatchAmount::StartGame() {
  blockNumberAmount.clear();
  itemsPerLevel.clear();
  levelComplete = 0;
  noOfItems = 0;
  ToggleCollider(false);
  for (int i = 0; i < PLATE_AND_BLOCK_COUNT; ++i) Block(i)->transform().SetLocalScale({0, 0, 0});
  engine::Vec3 at = plates->transform().position();
  plates->transform().SetPosition({halfWidth + OffScreen, at.y, at.z});
  // Fewer pictures than levels arrived: the levels take them round again.
  const auto& set = gameImageSets[GameCounter::counter % gameImageSets.size()];
  currentLevelSprite = set.front();
  EnterObjects();
}

void MatchAmount::EnterObjects() {
  tween::MoveX(*this, plates, plateXPosition, EnterTime)
      .SetEase(engine::tween::Ease::OutBack)
      .OnComplete(&MatchAmount::SetItems);
}

void MatchAmount::SetItems() {
  int groups = static_cast<int>(itemList.size());
  // Draws amounts until three different ones are found, throwing repeats away. With five groups,
  // draws of 4, 4, 2 and 5 give the plates 4, 2 and 5 and store 3, 1 and 4. The second bound ends
  // the loop when there are fewer than three groups, where it would otherwise search forever.
  while (noOfItems < PLATE_AND_BLOCK_COUNT && noOfItems < groups) {
    int a = engine::Random::Range(1, groups + 1);
    if (std::find(blockNumberAmount.begin(), blockNumberAmount.end(), a - 1) != blockNumberAmount.end())
      continue;
    blockNumberAmount.push_back(a - 1);
    Plate(noOfItems)->GetComponent<NumberBlock>()->blockAmount = a;
    itemsPerLevel.emplace_back(a - 1, itemList[a - 1]);
    ++noOfItems;
  }
  EnableItems();
  AnimateItems();
}

void MatchAmount::EnableItems() {
  for (size_t g = 0; g < itemList.size(); ++g) {
    bool chosen = std::any_of(itemsPerLevel.begin(), itemsPerLevel.end(),
                              [&](const auto& entry) { return entry.first == static_cast<int>(g); });
    itemList[g]->SetActive(chosen);
  }
}

void MatchAmount::AnimateItems() {
  for (auto& [amount, group] : itemsPerLevel)
    for (engine::Object* item : group->children()) {
      item->transform().SetLocalScale({0, 0, 0});
      if (auto* r = item->GetComponent<engine::SpriteRenderer>()) r->sprite = currentLevelSprite;
    }
  // Append plays the pops one after another across the plates: amounts 4, 2 and 5 make 11 pops of
  // 0.5 seconds, so 5.5 seconds pass before the blocks appear.
  auto sequence = tween::Sequence(*this);
  for (size_t i = 0; i < itemsPerLevel.size(); ++i) {
    auto& group = itemsPerLevel[i].second;
    engine::Object* plate = Plate(static_cast<int>(i));
    engine::Vec3 at = group->transform().position();
    // Needs the plates at rest, as it copies the plate's x in world space; entry i of
    // itemsPerLevel belongs to plate i. Once under the tray, the group travels with its plate when
    // the row leaves.
    group->transform().SetPosition({plate->transform().position().x, at.y, 0});
    itemsHolder.push_back(group);
    if (engine::Object* tray = NamedChild(*plate, "Block")) group->SetParent(tray, true);
    for (engine::Object* item : group->children())
      sequence.Append(tween::Scale(*this, item->handle(), {ItemScale, ItemScale, ItemScale}, PopTime));
  }
  sequence.OnComplete(&MatchAmount::SetNumberBLock);
}

void MatchAmount::SetNumberBLock() {
  // Shuffled only now that the plates have their amounts, so the blocks show the same numbers in
  // another order. A stored 3, 1, 4 may become 1, 4, 3, which labels the blocks 2, 5 and 4.
  ShuffleHandler::Shuffle(blockNumberAmount);
  auto sequence = tween::Sequence(*this);
  for (int i = 0; i < PLATE_AND_BLOCK_COUNT && i < static_cast<int>(blockNumberAmount.size()); ++i) {
    engine::Object* block = Block(i);
    block->GetComponent<NumberBlock>()->blockAmount = blockNumberAmount[i] + 1;
    if (auto* label = LabelAt(block, "Block/Canvas/Number"))
      label->text = std::to_string(blockNumberAmount[i] + 1);
    sequence.Join(tween::Scale(*this, block->handle(), 1.0f, PopTime));
  }
  sequence.OnComplete(&MatchAmount::Ask);
}

void MatchAmount::Ask() {
  ToggleCollider(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/count and match_Nubo");
  if (GameCounter::counter == 0 && showTapHand) StartRoutine(Showtaphand(0));
}

engine::Routine MatchAmount::Showtaphand(float waitTime) {
  co_await engine::Wait(waitTime);
  // Looked at again because the flag may have changed during the wait.
  if (!showTapHand) co_return;
  CheckAnsForTut();
}

void MatchAmount::CheckAnsForTut() {
  // The hint joins block 0 to its plate; the block amounts are a shuffle of the plates' amounts,
  // so the loop finds one.
  engine::Object* block = Block(0);
  for (int i = 0; i < PLATE_AND_BLOCK_COUNT; ++i)
    if (Amount(*Plate(i)) == Amount(*block)) {
      Tutorial(block->transform().position(), Plate(i)->transform().position());
      return;
    }
}

void MatchAmount::DoRightAnimation(engine::Object& from, engine::Object& to) {
  for (engine::Object* obj : {&from, &to}) {
    // DrawLine refuses a press on a disabled collider, so this takes the pair out of play until
    // the next Ask.
    if (auto* collider = obj->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (engine::Object* tray = NamedChild(*obj, "Block"))
      tween::PunchScale(*this, tray->handle(), {0.1f, 0.1f, 0.1f}, 0.5f, 2, 1.0f);
    SpawnStarAt(obj->transform().position());
  }
}

void MatchAmount::DoWrongAnimation(engine::Object& from, engine::Object& to) {
  for (engine::Object* obj : {&from, &to})
    tween::PunchPosition(*this, obj->handle(), {0.2f, 0, 0}, 0.75f, 10, 1.0f);
}

void MatchAmount::CheckLevelComplete() {
  if (levelComplete == 0) KillTweens();
  ++levelComplete;
  // Below three matches the level simply goes on, with the input still open.
  if (levelComplete < PLATE_AND_BLOCK_COUNT) return;
  SetInputOpen(false);
  if (GameCounter::IsGameComplete(false)) {
    Invoke("FinishGame", 2.0f, &MatchAmount::FinishGame);
    Invoke("EndGame", 5.0f, &MatchAmount::EndGame);
  } else {
    // Lines keep the fixed points they were given and would hang in place while the plates slide
    // away, so they are cleared as the exit begins.
    Invoke("DestroyRenderers", 1.0f, &MatchAmount::DestroyRenderers);
    Invoke("RemoveObjects", 1.0f, &MatchAmount::RemoveObjects);
  }
}

void MatchAmount::DestroyRenderers() {
  for (auto& obj : CurrentActiveObjects)
    if (auto* line = obj ? obj->GetComponent<DrawLine>() : nullptr) line->ResetLineRenderer();
}

void MatchAmount::RemoveObjects() {
  auto sequence = tween::Sequence(*this);
  for (int i = 0; i < PLATE_AND_BLOCK_COUNT; ++i)
    sequence.Join(tween::Scale(*this, Block(i)->handle(), 0.0f, EnterTime));
  // Joined to the shrinking blocks, so ResetGame waits until both movements are over.
  sequence.Join(
      tween::MoveX(*this, plates, -OffScreen - halfWidth, EnterTime).SetEase(engine::tween::Ease::InBack));
  sequence.OnComplete(&MatchAmount::ResetGame);
}

void MatchAmount::ResetGame() {
  // Groups that were not dealt go back too, which leaves the trays empty before new amounts are
  // drawn.
  for (auto& group : itemList) group->SetParent(items.Get(), true);
  itemsHolder.clear();
  StartGame();
}

void MatchAmount::FinishGame() {
  DestroyRenderers();
  for (int i = 0; i < PLATE_AND_BLOCK_COUNT; ++i) {
    // The items are under the plates' trays, so scaling a plate to zero hides its food as well.
    Plate(i)->transform().SetLocalScale({0, 0, 0});
    Block(i)->transform().SetLocalScale({0, 0, 0});
  }
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
}

}  // namespace Zentaly::Games::Counting
