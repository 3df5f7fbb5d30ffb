/*
 * Runs the levels as a chain of timers and tween callbacks. StartGame picks three neighbouring
 * group sizes, labels the bowls and shuffles the columns, AnimateObjects brings everything in, and
 * Ask opens input. A drop then goes to OnRightAns, which ends in Settled, or to OnWrongAns, which
 * reopens input itself. After the last group Settled leads either to victory or through
 * RemoveObjects and ResetLevel back to StartGame. Input stays closed while an answer is being
 * animated, so one drag at a time owns tempFruitsPos.
 */
#include "games/counting/counting_seriation/counting_seriation.h"

#include <algorithm>
#include <charconv>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/counting/counting_seriation/position_handler_counting_seriation.h"

namespace Zentaly::Games::Counting {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
// Added to each fruit's sorting order at the start of a drag and subtracted after a wrong drop, so
// the two must use the same value: order 2 becomes 52 and then 2 again.
constexpr int Lifted = 50;
constexpr const char* CountPath = "Canvas/Panel/Count";

bool Contains(const std::vector<engine::Handle<engine::Object>>& list, const engine::Object& obj) {
  return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == &obj; });
}
}  // namespace

// The whole label must be a number: "3" gives 3, while an empty label or "3a" gives -1. Since a
// child count is never negative, a bowl with an unreadable label matches no group.
int CountingSeriation::BowlNumber(engine::Object& bowl) {
  std::string text = LabelText(&bowl, CountPath);
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return n;
}

// The window starts at first_ and is cut off at the end of fruitSet. Before the first StartGame
// first_ is 0, so callers may get groups that are still inactive.
std::vector<engine::Handle<engine::Object>> CountingSeriation::levelGroups() const {
  std::vector<engine::Handle<engine::Object>> out;
  for (int j = 0; j < 3 && first_ + j < static_cast<int>(fruitSet.size()); ++j)
    out.push_back(fruitSet[first_ + j]);
  return out;
}

void CountingSeriation::Start() {
  StartSkeleton();
  for (engine::Object* bowl : allBowls->children()) {
    bowlSet.emplace_back(bowl);
    // These are the bowls' home columns in bowl order. StartGame puts the bowls back on them and
    // shuffles a copy for the groups.
    xPositions.push_back(bowl->transform().localPosition().x);
  }
  for (engine::Object* group : allFruits->children()) {
    fruitSet.emplace_back(group);
    // No drag callback: the handler itself moves the group with the finger.
    auto& drag = group->AddComponent<DragDropHandler>();
    drag.OnBeginDrag.Add(*this, &CountingSeriation::OnBeginDrag);
    drag.OnCompleteDrag.Add(*this, &CountingSeriation::OnCompleteDrag);
    group->SetActive(false);
  }
  // Only the two parents are moved out of view, the fruit up and the bowls to the right. The
  // entrance then tweens the parents back to 0 and leaves the children's own layout alone.
  allFruits->transform().SetLocalPosition({0, halfHeight, 0});
  engine::Vec3 b = allBowls->transform().localPosition();
  allBowls->transform().SetLocalPosition({2 * halfWidth, b.y, 0});
  SetListeners(false);
  GameCounter::Init(GAME_REPETITION);
  RequestPictures(GAME_IMAGES, 1, GAME_REPETITION, "", Bind(&CountingSeriation::OnComplete),
                  "Count in order");
  Invoke("StartGame", 0.5f, &CountingSeriation::StartGame);
}

// Pictures and the first StartGame timer may finish in either order. If the timer came first, it
// found no sets and set isGamePaused, so the level starts here; if the pictures came first, they
// are only stored and the timer starts the level.
void CountingSeriation::OnComplete(CommonData::SpriteSets sets) {
  if (!KeepArrived(sets)) {
    engine::log::Error("Count in order: no pictures arrived");
    Leave();
    return;
  }
  gameImageSets = std::move(sets);
  if (isGamePaused) StartGame();
}

// Groups already in placed_ keep their colliders off even when input opens again, so a finished
// group can't be dragged out of its bowl.
void CountingSeriation::SetListeners(bool status) {
  SetInputOpen(status);
  for (auto& group : fruitSet)
    if (auto* c = group->GetComponent<engine::Collider2D>())
      c->SetEnabled(status && !Contains(placed_, *group));
}

void CountingSeriation::StartGame() {
  if (gameImageSets.empty()) {
    isGamePaused = true;
    return;
  }
  isGamePaused = false;
  // Fewer sets than levels arrived: the levels take them round again.
  SpriteRef picture = gameImageSets[GameCounter::counter % gameImageSets.size()].front();
  correctAnsCount = 0;
  placed_.clear();
  for (auto& group : fruitSet) group->SetActive(false);
  int groups = static_cast<int>(fruitSet.size());
  // The upper bound is exclusive: with five groups first_ is 0, 1 or 2. The group at index k holds
  // k + 1 fruits, so first_ = 2 shows groups of 3, 4 and 5 and labels the bowls 3, 4 and 5.
  first_ = engine::Random::Range(0, groups - 3 + 1);
  for (int i = 0; i < static_cast<int>(bowlSet.size()); ++i) {
    engine::Vec3 p = bowlSet[i]->transform().localPosition();
    bowlSet[i]->transform().SetLocalPosition({xPositions[i], p.y, 0});
    if (auto* label = LabelAt(bowlSet[i].Get(), CountPath)) label->text = std::to_string(first_ + 1 + i);
  }
  // The groups never stand in the order of their bowls.
  std::vector<float> columns = xPositions;
  // Shuffles again until the order differs from the bowls' own. One group may still stand above
  // its bowl: from -4.4, 0, 4.4 the order 0, -4.4, 4.4 is accepted. The size check ends the loop
  // when a single column could never differ.
  do ShuffleHandler::Shuffle(columns);
  while (columns == xPositions && columns.size() > 1);
  for (int j = 0; j < 3 && j < static_cast<int>(columns.size()); ++j) {
    engine::Object* group = fruitSet[first_ + j].Get();
    group->SetActive(true);
    engine::Vec3 p = group->transform().localPosition();
    group->transform().SetLocalPosition({columns[j], p.y, 0});
    for (engine::Object* fruit : group->children())
      if (auto* r = fruit->GetComponent<engine::SpriteRenderer>()) r->sprite = picture;
  }
  AnimateObjects();
}

// The steps run one after another: 0.5 s for the bowls, a 0.5 s pause and 0.5 s for the fruit, so
// the question comes 1.5 s after the level is set up.
void CountingSeriation::AnimateObjects() {
  tween::Sequence(*this)
      .Append(tween::LocalMoveX(*this, allBowls, 0, 0.5f).SetEase(engine::tween::Ease::OutSine))
      .AppendInterval(0.5f)
      .Append(tween::LocalMoveY(*this, allFruits, 0, 0.5f).SetEase(engine::tween::Ease::OutBack))
      .OnComplete(&CountingSeriation::Ask);
}

void CountingSeriation::Ask() {
  if (auto* audio = AudioHandler::Instance())
    audio->PlaySound("Instructions/Match to the correct number_Nubo");
  SetListeners(true);
}

// Gathers the fruits near the group's centre while it is carried. Positions are stored for
// inactive fruits too, because OnWrongAns looks them up by child index.
void CountingSeriation::OnBeginDrag(engine::Object& group, engine::Vec3) {
  tempFruitsPos.clear();
  for (engine::Object* fruit : group.children()) {
    tempFruitsPos.push_back(fruit->transform().localPosition());
    if (!fruit->activeSelf()) continue;
    if (auto* r = fruit->GetComponent<engine::SpriteRenderer>())
      r->SetSortingOrder(r->sortingOrder() + Lifted);
    engine::Vec3 to{engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f), 0};
    tween::LocalMove(*this, fruit->handle(), to, 0.2f);
  }
}

// A matching bowl wins even if another bowl is touched as well, since a mismatch only sets the
// flag and the loop goes on. A drop that touches no bowl returns without a sound.
void CountingSeriation::OnCompleteDrag(engine::Object& group, engine::Vec3 originalPos) {
  auto* own = group.GetComponent<engine::Collider2D>();
  bool touched = false;
  for (auto& bowl : bowlSet) {
    auto* c = bowl->GetComponent<engine::Collider2D>();
    if (!own || !c || !own->IsTouching(*c)) continue;
    int number = BowlNumber(*bowl);
    if (number < 0) engine::log::Error("Parsing Error");
    if (number == group.childCount()) {
      OnRightAns(*bowl, group);
      return;
    }
    touched = true;
  }
  if (touched)
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  OnWrongAns(group, originalPos);
}

void CountingSeriation::OnRightAns(engine::Object& bowl, engine::Object& group) {
  SetListeners(false);
  ++correctAnsCount;
  // Recorded before Settled calls SetListeners(true), which would otherwise open this group again.
  placed_.push_back(group.handle());
  float h = 0;
  if (bowl.childCount() > 0)
    if (auto* r = bowl.GetChild(0)->GetComponent<engine::SpriteRenderer>(); r && r->sprite)
      h = r->sprite->size().y;
  // The group moves in local coordinates, the fruits in world ones. Using the bowl's local
  // position for the group works because both parents rest at x 0 when input is open, and the
  // fruit parent at y 0.
  engine::Vec3 at = bowl.transform().localPosition();
  engine::Vec3 world = bowl.transform().position();
  engine::Handle<engine::Object> groupHandle = group.handle();
  auto sequence = tween::Sequence(*this)
                      .Append(tween::LocalMove(*this, groupHandle, {at.x, at.y + h * 0.5f, 0}, 0.2f))
                      .AppendCallback([groupHandle] {
                        if (!groupHandle) return;
                        for (engine::Object* fruit : groupHandle->children())
                          if (auto* r = fruit->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(1);
                      });
  for (engine::Object* fruit : group.children()) {
    float w = 0;
    // Spreads the fruits by up to a sixth of their width to either side and upwards: a fruit 1.2
    // wide lands within 0.2 of the bowl's position. The moves are appended, so they run in turn
    // and three fruits take 0.6 s after the group's 0.2 s.
    if (auto* r = fruit->GetComponent<engine::SpriteRenderer>()) w = r->bounds().size.x / 6;
    float dx = engine::Random::Range(-w, w);
    float dy = engine::Random::Range(0.0f, w);
    sequence.Append(tween::Move(*this, fruit->handle(), {world.x + dx, world.y + dy, 0}, 0.2f));
  }
  engine::Handle<engine::Object> bowlHandle = bowl.handle();
  sequence.OnComplete([this, bowlHandle, groupHandle] { Settled(bowlHandle, groupHandle); });
}

// Runs after the last fruit has landed, and either object may be gone by then. Input reopens only
// while bowls are left to fill; after the last one it stays closed until Ask in the next level.
void CountingSeriation::Settled(engine::Handle<engine::Object> bowl, engine::Handle<engine::Object> group) {
  if (!bowl || !group) return;
  if (GameLoader* host = GameLoader::Instance()) host->SpawnStar(bowl->transform().position());
  if (auto* audio = AudioHandler::Instance()) audio->PlayNumberSound(group->childCount());
  if (correctAnsCount < static_cast<int>(bowlSet.size())) {
    SetListeners(true);
    return;
  }
  if (!GameCounter::IsGameComplete(false))
    Invoke("RemoveObjects", 1.0f, &CountingSeriation::RemoveObjects);
  else
    Victory(5.0f);
}

// The group flies home in 0.5 s while its fruits spread out to the places stored by OnBeginDrag.
// Sorting orders drop and input reopens only at the end, so the group stays in front on its way
// back.
void CountingSeriation::OnWrongAns(engine::Object& group, engine::Vec3 originalPos) {
  SetListeners(false);
  engine::Handle<engine::Object> handle = group.handle();
  auto sequence = tween::Sequence(*this).Append(tween::LocalMove(*this, handle, originalPos, 0.5f));
  for (int i = 0; i < group.childCount() && i < static_cast<int>(tempFruitsPos.size()); ++i)
    if (group.GetChild(i)->activeSelf())
      sequence.Join(tween::LocalMove(*this, group.GetChild(i)->handle(), tempFruitsPos[i], 0.2f));
  sequence.OnComplete([this, handle] {
    if (handle)
      for (engine::Object* fruit : handle->children())
        if (auto* r = fruit->GetComponent<engine::SpriteRenderer>())
          r->SetSortingOrder(r->sortingOrder() - Lifted);
    SetListeners(true);
  });
}

void CountingSeriation::RemoveObjects() {
  tween::Sequence(*this)
      .AppendInterval(1.0f)
      .Append(tween::LocalMoveX(*this, allFruits, -2 * halfWidth, 0.5f).SetEase(engine::tween::Ease::InSine))
      .Join(tween::LocalMoveX(*this, allBowls, -2 * halfWidth, 0.5f).SetEase(engine::tween::Ease::InSine))
      .OnComplete(&CountingSeriation::ResetLevel);
}

// Restores the groups inside their parent first, then the fruits inside each group used in this
// level. StartGame sets only the groups' x, so without this a placed group would keep the height
// of its bowl.
void CountingSeriation::ResetLevel() {
  if (auto* positions = allFruits->GetComponent<PositionHandler_CountingSeriation>())
    positions->ResetPosition();
  for (auto& group : fruitSet)
    if (group->activeSelf())
      if (auto* positions = group->GetComponent<PositionHandler_CountingSeriation>())
        positions->ResetPosition();
  allFruits->transform().SetLocalPosition({0, halfHeight, 0});
  engine::Vec3 b = allBowls->transform().localPosition();
  allBowls->transform().SetLocalPosition({2 * halfWidth, b.y, 0});
  Invoke("StartGame", 1.0f, &CountingSeriation::StartGame);
}

}  // namespace Zentaly::Games::Counting
