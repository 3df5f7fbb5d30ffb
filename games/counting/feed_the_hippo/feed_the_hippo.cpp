/*
 * Runs a counting game in which the child drags the stack with the asked number of pieces onto a
 * mouth. Start slides the plates in and requests pictures; a level then runs through StartGame,
 * AnimatedFoodStack, AnimateCloud and Ask, passing control on by timers and tween completions.
 * Drops are judged in OnCompleteDrag, which leads to Fed for the right stack or to
 * ResetFoodItemsPos for any other drop. Fed schedules the next level or End. Stack objects are
 * reused between levels, so ResetGame has to undo what the previous level did to them.
 */
#include "games/counting/feed_the_hippo/feed_the_hippo.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
constexpr float OffScreen = 10.0f;
constexpr float SlideTime = 2.0f;
constexpr float BottomPiece = 0.6f;
constexpr float PieceGrow = 0.5f;
constexpr float CloudFade = 0.5f;
constexpr int StackOrder = 10;
constexpr int DraggedOrder = 11;

void SetOrder(engine::Object& stack, int order) {
  if (auto* group = stack.GetComponent<engine::SortingGroup>()) group->SetSortingOrder(order);
}
void SetText(const engine::Handle<engine::Object>& obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::TextMesh>() : nullptr) label->text = text;
}
}  // namespace

// The right stack is the front entry because StartGame adds it before EnableFoodStack adds the
// others. Null until a level has been set up and again once ResetGame clears the list.
engine::Object* FeedTheHippo::RightStack() const {
  return foodStackPerLevel.empty() ? nullptr : foodStackPerLevel.front().second.Get();
}

void FeedTheHippo::Start() {
  StartSkeleton();
  // Read before EnterObjects moves the plates off screen; later it would record the wrong resting
  // place for the slides.
  plateXPosition = plateGameObj->transform().position().x;
  if (auto* c = cloud.Get()) c->color = {1, 1, 1, 0};
  if (cloudNumberText) cloudNumberText->SetActive(false);
  foodGOPosition = foodStackGameObj->transform().localPosition();
  GameCounter::Init(GAME_REPETITION);
  RequestPictures(GAME_IMAGES, 1, GAME_REPETITION, IMG_PAth, Bind(&FeedTheHippo::OnComplete),
                  "Feed the hippo");
  EnterObjects();
  ResetGame();
  Invoke("StartGame", 0.5f, &FeedTheHippo::StartDue);
}

void FeedTheHippo::OnComplete(CommonData::SpriteSets sets) {
  // StartGame takes a remainder by the number of picture sets and reads the front of one, so an
  // empty list must not get past this point.
  if (!KeepArrived(sets)) {
    engine::log::Error("Feed the hippo: no pictures arrived");
    Leave();
    return;
  }
  gameImageSets = std::move(sets);
  picturesArrived_ = true;
  if (startDue_) StartGame();
}

// The first level needs its picture: it starts at the later of the start delay and the
// pictures' arrival.
void FeedTheHippo::StartDue() {
  startDue_ = true;
  if (picturesArrived_) StartGame();
}

void FeedTheHippo::ToggleCollider(bool status) {
  SetInputOpen(status);
  // Covers all stacks in foodList, including those not chosen for the level.
  for (auto& stack : foodList)
    if (auto* box = stack ? stack->GetComponent<engine::BoxCollider2D>() : nullptr) box->SetEnabled(status);
}

void FeedTheHippo::EnterObjects() {
  engine::Vec3 at = plateGameObj->transform().position();
  plateGameObj->transform().SetPosition({halfWidth + OffScreen, at.y, at.z});
  tween::MoveX(*this, plateGameObj, plateXPosition, SlideTime);
}

void FeedTheHippo::RemoveObjects() {
  ToggleCollider(false);
  tween::MoveX(*this, foodStackGameObj, -OffScreen - halfWidth, SlideTime);
  tween::MoveX(*this, plateGameObj, -OffScreen - halfWidth, SlideTime);
}

void FeedTheHippo::ResetGame() {
  foodList.clear();
  // The order of the children matters: index i stands for the amount i + 1, so the first stack
  // must have one piece, the second two, and so on.
  for (engine::Object* stack : foodStackGameObj->children()) {
    foodList.emplace_back(stack);
    // Fed shrinks the eaten stack to zero and empties its pieces' sprites; both are restored here
    // for reuse. Pieces start at scale zero because AnimatedFoodStack grows them.
    stack->transform().SetLocalScale({1, 1, 1});
    stack->SetActive(false);
    for (engine::Object* piece : stack->children()) {
      if (auto* r = piece->GetComponent<engine::SpriteRenderer>()) r->sprite = currentLevelSprite;
      piece->transform().SetLocalScale({0, 0, 0});
    }
  }
  foodStackPerLevel.clear();
  tempfoodHolder.clear();
  noOfFoodStack = 0;
}

void FeedTheHippo::StartGame() {
  fed_ = false;
  // Fewer pictures than levels arrived: the levels take them round again.
  currentLevelSprite = gameImageSets[GameCounter::counter % gameImageSets.size()].front();
  // Half the picture's height. AnimatedFoodStack halves it again, so pieces overlap: a picture 2
  // units high gives 1 here and a step of 0.5 between pieces.
  spriteOffSet = currentLevelSprite ? currentLevelSprite->size().y * 0.5f : 0;
  // Must follow the choice of picture, which it puts on the pieces, and precede the reads of
  // foodList, which it refills. It also hides the stacks before their holder jumps back from off
  // screen.
  ResetGame();
  foodStackGameObj->transform().SetLocalPosition(foodGOPosition);
  int stacks = static_cast<int>(foodList.size());
  foodNumber = engine::Random::Range(1, std::min(foodMaxCount, stacks) + 1);
  SetText(cloudNumberText, std::to_string(foodNumber));
  foodStackPerLevel.emplace_back(foodNumber - 1, foodList[foodNumber - 1]);
  tempfoodHolder.push_back(foodList[foodNumber - 1]);
  noOfFoodStack = 1;
  EnableFoodStack();
  ToggleCollider(false);
  // The plates need 2 seconds to slide in, and the stacks are placed at the plates' positions at
  // that moment, so this delay must outlast the slide.
  Invoke("AnimatedFoodStack", 3.0f, &FeedTheHippo::AnimatedFoodStack);
}

void FeedTheHippo::EnableFoodStack() {
  int plates = plateGameObj->childCount();
  int stacks = std::min(foodMaxCount, static_cast<int>(foodList.size()));
  // Draws again until an unused amount comes up. With four stacks, three plates and 2 asked, the
  // draws 2, 4, 4, 1 add 4 and 1. It ends because an unused amount remains while fewer than all
  // stacks are taken.
  while (noOfFoodStack < plates && noOfFoodStack < stacks) {
    int k = engine::Random::Range(1, foodMaxCount + 1);
    if (k > stacks || k == foodNumber) continue;
    bool taken = std::any_of(foodStackPerLevel.begin(), foodStackPerLevel.end(),
                             [&](const auto& entry) { return entry.first == k - 1; });
    if (taken) continue;
    foodStackPerLevel.emplace_back(k - 1, foodList[k - 1]);
    tempfoodHolder.push_back(foodList[k - 1]);
    ++noOfFoodStack;
  }
}

void FeedTheHippo::AnimatedFoodStack() {
  // Shuffles the display list alone, so the right stack can land on any plate while
  // foodStackPerLevel keeps it in front.
  ShuffleHandler::Shuffle(tempfoodHolder);
  auto sequence = tween::Sequence(*this);
  for (size_t i = 0; i < tempfoodHolder.size() && static_cast<int>(i) < plateGameObj->childCount(); ++i) {
    engine::Object* stack = tempfoodHolder[i].Get();
    engine::Vec3 plate = plateGameObj->GetChild(static_cast<int>(i))->transform().position();
    stack->transform().SetPosition(plate);
    stack->SetActive(true);
    // With a plate at y 0 and spriteOffSet 1, the pieces stand at 0.6, 1.1 and 1.6 with sizes 0.9,
    // 0.8 and 0.7. All go into one sequence, so they grow one after another across the stacks.
    float y = plate.y + BottomPiece;
    float size = 0.9f;
    for (int j = 0; j < stack->childCount(); ++j) {
      engine::Object* piece = stack->GetChild(j);
      if (j > 0) y += spriteOffSet * 0.5f;
      piece->transform().SetPosition({plate.x, y, 0});
      sequence.Append(tween::Scale(*this, piece->handle(), size, PieceGrow));
      size -= 0.1f;
    }
  }
  sequence.OnComplete(&FeedTheHippo::AnimateCloud);
}

void FeedTheHippo::AnimateCloud() {
  tween::Color(*this, cloud, engine::Color{1, 1, 1, 1}, CloudFade).OnComplete(&FeedTheHippo::Ask);
}

void FeedTheHippo::Ask() {
  if (cloudNumberText) cloudNumberText->SetActive(true);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/count and match_Nubo");
  if (GameCounter::counter == 0 && showTapHand) StartRoutine(Showtaphand(0));
  SetHandlers();
}

void FeedTheHippo::HideCloud() {
  if (cloudNumberText) cloudNumberText->SetActive(false);
  tween::Fade(*this, cloud, 0.0f, CloudFade);
}

engine::Routine FeedTheHippo::Showtaphand(float waitTime) {
  co_await engine::Wait(waitTime);
  // Checked again because the flag may change during the wait.
  if (!showTapHand) co_return;
  CheckAnsForTut();
}

void FeedTheHippo::CheckAnsForTut() {
  if (engine::Object* right = RightStack())
    Tutorial(right->transform().position(), hippoMouth->transform().position());
}

void FeedTheHippo::SetHandlers() {
  ToggleCollider(true);
  for (auto& stack : tempfoodHolder) {
    // A stack chosen in an earlier level still has its handler; adding the callbacks again would
    // judge one drop twice.
    if (stack->GetComponent<DragDropHandler>()) continue;
    // No drag callback: the handler itself moves the stack with the finger.
    auto& drag = stack->AddComponent<DragDropHandler>();
    drag.OnBeginDrag.Add(*this, &FeedTheHippo::OnBeginDrag);
    drag.OnCompleteDrag.Add(*this, &FeedTheHippo::OnCompleteDrag);
  }
}

void FeedTheHippo::OnBeginDrag(engine::Object& stack, engine::Vec3) {
  SetOrder(stack, DraggedOrder);
  // Resting places are saved in child order before the pieces scatter; ResetFoodItemsPos matches
  // them by index.
  tempFoodPos.clear();
  for (engine::Object* piece : stack.children()) {
    tempFoodPos.push_back(piece->transform().localPosition());
    engine::Vec3 to{engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f), 0};
    tween::LocalMove(*this, piece->handle(), to, 0.2f);
  }
}

void FeedTheHippo::OnCompleteDrag(engine::Object& stack, engine::Vec3 originalPos) {
  auto* box = stack.GetComponent<engine::BoxCollider2D>();
  auto* mouth = hippoMouth->GetComponent<engine::BoxCollider2D>();
  bool overMouth = box && mouth && box->IsTouching(*mouth);
  engine::Object* right = RightStack();
  // Stacks are compared by object name, so their names must differ.
  if (overMouth && !fed_ && right && stack.name() == right->name()) {
    Fed(stack.handle(), originalPos);
    return;
  }
  if (overMouth) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    PlayHippo(wrongAnims);
  }
  // Input stays closed until the return ends, so the next drag saves resting places and not
  // positions midway.
  ToggleCollider(false);
  ResetFoodItemsPos(stack.handle(), originalPos);
}

void FeedTheHippo::Fed(engine::Handle<engine::Object> stack, engine::Vec3 originalPos) {
  // Closed at once: the stack stays in sight while it shrinks, and a second drop of it
  // must not count again.
  fed_ = true;
  ToggleCollider(false);
  KillTweens();
  stack->transform().SetPosition(hippoMouth->transform().position());
  PlayHippo(eatAnims);
  if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(foodNumber);
  tween::Scale(*this, stack, 0.0f, 0.5f).OnComplete([this, stack, originalPos] {
    if (!stack) return;
    for (engine::Object* piece : stack->children())
      if (auto* r = piece->GetComponent<engine::SpriteRenderer>()) r->sprite = nullptr;
    stack->transform().SetLocalPosition(originalPos);
    if (GameCounter::IsGameComplete(false)) {
      HideCloud();
      ResetGame();
      Invoke("End", 1.5f, &FeedTheHippo::End);
      return;
    }
    ToggleCollider(false);
    // Counted from the end of the shrink: the slide out runs from 2 to 4 seconds, and at 5 the
    // plates re-enter as the next level is set up.
    Invoke("RemoveObjects", 2.0f, &FeedTheHippo::RemoveObjects);
    Invoke("EnterObjects", 5.0f, &FeedTheHippo::EnterObjects);
    HideCloud();
    Invoke("StartGame", 5.0f, &FeedTheHippo::StartGame);
  });
}

void FeedTheHippo::ResetFoodItemsPos(engine::Handle<engine::Object> stack, engine::Vec3 originalPos) {
  // The pieces regroup in the first 0.2 seconds of the stack's 0.5 second trip home.
  auto sequence = tween::Sequence(*this).Append(tween::LocalMove(*this, stack, originalPos, 0.5f));
  for (int j = 0; j < stack->childCount() && j < static_cast<int>(tempFoodPos.size()); ++j)
    sequence.Join(tween::LocalMove(*this, stack->GetChild(j)->handle(), tempFoodPos[j], 0.2f));
  sequence.OnComplete([this, stack] {
    // Lowered on arrival, so the returning stack passes in front of the others.
    if (stack) SetOrder(*stack, StackOrder);
    // Only a standing question opens input again.
    if (!fed_) ToggleCollider(true);
  });
}

void FeedTheHippo::End() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  PlayHippo(rightAnims);
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  Invoke("EndGame", 5.0f, &FeedTheHippo::EndGame);
}

void FeedTheHippo::PlayHippo(const char* state) {
  if (auto* animator = hippoAnim.Get()) animator->Play(state);
}

}  // namespace Zentaly::Games::Counting
