/*
 * Runs the fish game: once the pictures arrive, each level lowers the tank, grows the fish, speaks
 * the question and only then opens input. Drops are judged in CheckCount, which either counts the
 * fish into the tank or sends it back. The drop that reaches the asked number starts NextLevel,
 * which closes input and schedules both a reset and the next StartGame. That loop ends in
 * StartGame itself, when currentLevel reaches noOfLevels.
 */
#include "games/counting/count_the_fish/count_the_fish.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
constexpr float DragOrder = 11;
constexpr float FloatAmplitude = 0.005f;

// Gives null for an empty handle as well as for an object without a renderer, so callers need a
// single check.
engine::SpriteRenderer* Renderer(const engine::Handle<engine::Object>& obj) {
  return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}
void SetLabel(const engine::Handle<engine::Object>& obj, const std::string& text) {
  if (auto* label = obj ? obj->GetComponent<engine::TextMesh>() : nullptr) label->text = text;
}
}  // namespace

void CountTheFish::Start() {
  StartSkeleton();
  itemPos = item->transform().position();
  SetLabel(countText, "0");
  BOWL_ORIGINAL_POS = bowl->transform().position();
  // Same x and z as the resting place but at height 20, so the entry is a purely vertical move.
  BOWL_EXIT_POS = {BOWL_ORIGINAL_POS.x, 20, BOWL_ORIGINAL_POS.z};
  // itemList is still empty here, so this only closes input; the fish colliders are first switched
  // off in StartGame.
  ToggleCollider(false);
  RequestPictures(GAME_IMAGES, static_cast<int>(GAME_IMAGES.size()), 1, IMG_PAth,
                  Bind(&CountTheFish::OnComplete), "Count the fish");
}

void CountTheFish::OnComplete(CommonData::SpriteSets sets) {
  if (!sets.empty()) categorySprites = sets[0];
  // Pictures that failed to load are dropped, so the level can take the front entry without a null
  // check. If none is left, the game leaves instead of starting.
  std::erase(categorySprites, nullptr);
  if (categorySprites.empty()) {
    engine::log::Error("Count the fish: no fish pictures arrived");
    Leave();
    return;
  }
  // The three lists share one index per fish and are filled once, before StartGame sets the scales
  // to zero; read any later, the template's sizes would be lost.
  for (int i = 0; i < item->childCount(); ++i) {
    engine::Object* fish = item->GetChild(i);
    itemList.emplace_back(fish);
    itemOriginalPos.push_back(fish->transform().position());
    itemScale_.push_back(fish->transform().localScale());
    if (auto* drag = fish->GetComponent<DragDropHandler>()) {
      drag->OnBeginDrag.Add(*this, &CountTheFish::OnDragStart);
      drag->OnCompleteDrag.Add(*this, &CountTheFish::CheckCount);
    }
  }
  StartGame();
}

// Moves the input flag and the fish colliders together. CheckCount also closes single fish, and
// the next call with true opens those again.
void CountTheFish::ToggleCollider(bool status) {
  SetInputOpen(status);
  for (auto& fish : itemList)
    if (auto* box = fish->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(status);
}

void CountTheFish::StartGame() {
  // The reset and the next level are due together; whichever runs first does the reset.
  if (resetPending_) DoReset();
  bowl->transform().SetPosition(BOWL_EXIT_POS);
  ShuffleHandler::Shuffle(categorySprites);
  currentLevelSprite = categorySprites.front();
  count = 0;
  SetLabel(countText, "0");
  SetLabel(questiontText, "");
  // Levels 0 to 4 are played; the call that finds 5 blanks the fish and shows victory instead of
  // asking again.
  if (currentLevel >= noOfLevels) {
    for (auto& fish : itemList)
      if (auto* r = Renderer(fish)) r->sprite = nullptr;
    Victory(3.0f);
    return;
  }
  for (auto& fish : itemList) {
    if (auto* r = Renderer(fish)) r->sprite = currentLevelSprite;
    fish->transform().SetLocalScale({0, 0, 0});
  }
  // The upper bound is left out of the range, so at least one fish stays behind: with six fish the
  // question asks for 2 to 5.
  noOfFishes = engine::Random::Range(2, static_cast<int>(itemList.size()));
  ToggleCollider(false);
  BowlEntry();
  floatRoutine = StartRoutine(FloatItems());
  floating_ = true;
}

// Moves the parent of the fish, so they all bob together. The loop has no end of its own; DoReset
// stops it, and itemPos carries the height on to the next level.
engine::Routine CountTheFish::FloatItems() {
  // A fixed step per frame: the bob follows the frame rate.
  for (;;) {
    co_await engine::EndOfFrame();
    itemPos.y += FloatAmplitude * static_cast<float>(std::sin(engine::Time::time()));
    item->transform().SetPosition(itemPos);
  }
}

void CountTheFish::BowlEntry() {
  tween::MoveY(*this, bowl, BOWL_ORIGINAL_POS.y, 0.5f).OnComplete(&CountTheFish::Animate);
}

void CountTheFish::Animate() {
  // Appended tweens run one after another, so six fish take 6 * 0.6 = 3.6 s, and the question
  // waits for the last.
  auto sequence = tween::Sequence(*this);
  // Each fish grows to its size on the template (our pictures are larger than the design's).
  for (size_t i = 0; i < itemList.size(); ++i)
    sequence.Append(tween::Scale(*this, itemList[i], itemScale_[i], 0.6f));
  sequence.OnComplete(&CountTheFish::SetQuestion);
}

void CountTheFish::SetQuestion() {
  SetLabel(questiontText, "Drop " + std::to_string(noOfFishes) + " fishes in the tank");
  StartRoutine(PlaySound(noOfFishes));
}

// Speaks the question in three timed pieces and opens input after the last, 0.444 + 1.0 + 1.7 =
// 3.144 s from the start. The audio handler is fetched again after each wait, so a pointer from
// before a suspension is never reused.
engine::Routine CountTheFish::PlaySound(int number) {
  auto* audio = AudioHandler::Instance();
  if (audio) audio->PlaySound("Instructions/Drop_Nubo");
  co_await engine::Wait(0.444f);
  if ((audio = AudioHandler::Instance())) audio->PlayNumberSound(number);
  co_await engine::Wait(1.0f);
  if ((audio = AudioHandler::Instance())) audio->PlaySound("Instructions/fishes in the tank");
  co_await engine::Wait(1.7f);
  if (currentLevel == 0 && showTapHand) StartRoutine(Showtaphand(0));
  ToggleCollider(true);
}

engine::Routine CountTheFish::Showtaphand(float waitTime) {
  co_await engine::Wait(waitTime);
  // Checked again because the hand may have been switched off during the wait.
  if (!showTapHand) co_return;
  CheckAnsForTut();
}

// Points from the fourth fish to the tank; with three fish or fewer no hand is shown.
void CountTheFish::CheckAnsForTut() {
  if (item->childCount() > 3)
    Tutorial(item->GetChild(3)->transform().position(), bowl->transform().position());
}

void CountTheFish::OnDragStart(engine::Object& fish, engine::Vec3) {
  // Until CheckCount clears dragstate, a further drag start can't overwrite the position a
  // rejected fish flies back to.
  if (!dragstate) {
    startpos = fish.transform().position();
    dragstate = true;
  }
  if (auto* r = fish.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(DragOrder);
}

// Ends each drag. A fish whose collider touches the tank's is counted and locked there; any other
// flies back to startpos and counts nothing.
void CountTheFish::CheckCount(engine::Object& fish, engine::Vec3) {
  auto* box = fish.GetComponent<engine::BoxCollider2D>();
  auto* tankBox = bowl->GetComponent<engine::BoxCollider2D>();
  engine::Handle<engine::Object> handle = fish.handle();
  if (box && tankBox && box->IsTouching(*tankBox)) {
    KillTweens();
    ++count;
    if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(count);
    tween::PunchScale(*this, countText, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1.0f);
    SetLabel(countText, std::to_string(count));
    box->SetEnabled(false);
    // The fish first goes to the tank's upper edge, then sinks in. With a tank picture 4 high at y
    // = -2, the first stop is y = 0; if no picture is found, h stays 0 and the stop is the tank's
    // own position.
    float h = 0;
    if (auto* tank =
            bowl->childCount() > 0 ? bowl->GetChild(0)->GetComponent<engine::SpriteRenderer>() : nullptr)
      if (tank->sprite) h = tank->sprite->size().y;
    float w = 0;
    // A fifth of the fish's width scatters the resting places: a fish 2 wide lands up to 0.4 to
    // either side and up to 0.4 above the tank's position.
    if (auto* r = fish.GetComponent<engine::SpriteRenderer>()) w = r->bounds().size.x / 5;
    float dx = engine::Random::Range(-w, w);
    float dy = engine::Random::Range(0.0f, w);
    engine::Vec3 tank = bowl->transform().position();
    tween::Sequence(*this)
        .Append(tween::Move(*this, handle, {tank.x, tank.y + h * 0.5f, 0}, 0.2f))
        .AppendCallback([handle] {
          if (auto* r = Renderer(handle)) {
            r->SetSortingLayerName("Default");
            r->SetSortingOrder(2);
          }
        })
        .Append(tween::Move(*this, handle, {tank.x + dx, tank.y + dy, 0}, 0.2f));
    if (count == noOfFishes) StartRoutine(NextLevel());
  } else {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
    if (box) box->SetEnabled(false);
    // Only a standing question lets the fish be picked up again when it is back.
    tween::Move(*this, handle, startpos, 0.5f)
        .OnComplete([handle, self = engine::Handle<CountTheFish>(this)] {
          // The fish or the game may be gone when the flight ends, so both handles are tested
          // first.
          auto* game = self.Get();
          auto* b = handle ? handle->GetComponent<engine::BoxCollider2D>() : nullptr;
          if (game && b && game->inputOpen()) b->SetEnabled(true);
        });
  }
  dragstate = false;
}

// Input closes before the first wait, so no further fish can be counted. The star comes after 1 s
// and StartGame 1.5 s later, 2.5 s in all, while currentLevel has already moved on.
engine::Routine CountTheFish::NextLevel() {
  ToggleCollider(false);
  ++currentLevel;
  resetPending_ = true;
  co_await engine::Wait(1.0f);
  SpawnStarAt(bowl->transform().position());
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
  StartRoutine(ResetItems());
  Invoke("StartGame", 1.5f, &CountTheFish::StartGame);
}

engine::Routine CountTheFish::ResetItems() {
  co_await engine::Wait(1.5f);
  if (resetPending_) DoReset();
}

void CountTheFish::DoReset() {
  resetPending_ = false;
  // The bobbing has to stop before the fish are put back, because a further step of the parent
  // would shift them off their saved positions.
  if (floating_) StopRoutine(floatRoutine);
  floating_ = false;
  for (size_t i = 0; i < itemList.size() && i < itemOriginalPos.size(); ++i)
    itemList[i]->transform().SetPosition(itemOriginalPos[i]);
  bowl->transform().SetPosition(BOWL_EXIT_POS);
}

}  // namespace Zentaly::Games::Counting
