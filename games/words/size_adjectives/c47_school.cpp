/*
 * Turns the shared flow into a drag game, where an object answers only when it is dropped touching
 * the box. Start parks the box out of sight, EnterObjects brings it in after the objects, and
 * PlaySound opens the colliders once the sentence is spoken. CheckAnswer sends a miss or a wrong
 * object home through SendBack; a right one goes into the box, and MoveBox, ExitObjects and
 * ResetGame follow on timers. `startpos` and `dragstate` describe the one drag in progress.
 */
#include "games/words/size_adjectives/c47_school.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_counter.h"
#include "core/touch/drag_drop_handler.h"
#include "core/words/load_adjectives_images.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Adjectives {

namespace tween = engine::tween;

namespace {

AudioHandler* Audio() { return AudioHandler::Instance(); }

// Gives the part between the first and second underscore: "a_chair_b" gives "chair". With one
// underscore it is the rest of the name, with none an empty string.
std::string ObjectField(const std::string& name) {
  size_t a = name.find('_');
  if (a == std::string::npos) return {};
  size_t b = name.find('_', a + 1);
  return name.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

}  // namespace

C47School::C47School() {
  GAME_REPETITION = 3;
  gameLevels = 5;
  smallScaleValue = 0.75f;
  bigScaleValue = 1.5f;
  randomScaleValues = {1, 0.95f, 1.1f, 1.2f};
  rightAnim = {"Crocodile_Right", "Crocodile_Right3"};
  wrongAnim = {"Crocodile_Wrong", "Crocodile_Wrong2"};
  victoryAnim = "Crocodile_Right2";
  IMG_PAth = "Adjectives/Adjectives_School";
}

std::vector<std::vector<std::string>>* C47School::Table() {
  return &LoadAdjectivesImages::GetInstance().schoolObjImgs;
}

void C47School::Start() {
  if (box) {
    // Read before the box is moved away, because EnterObjects brings it back to this height on
    // each level.
    BOX_ORG_POS = box->transform().position();
    BOX_EXIT_POS = {BOX_ORG_POS.x, -6 - halfHeight, BOX_ORG_POS.z};
  }
  C47AdjectiveGame::Start();
  // halfHeight is known now.
  BOX_EXIT_POS.y = -6 - halfHeight;
  if (box) box->transform().SetPosition(BOX_EXIT_POS);
}

// A quick tap does nothing: only a drag into the box answers.
void C47School::BindTouch(engine::Object& child) {
  auto* touch = child.GetComponent<DragDropHandler>();
  if (!touch) return;
  touch->OnDrag.Add(*this, &C47School::OnDragStart);
  touch->OnCompleteDrag.Add(*this, &C47School::OnDragComplete);
}

void C47School::EnterObjects() {
  auto seq = tween::Sequence(*this);
  auto children = Children();
  for (size_t i = 0; i < children.size(); ++i)
    seq.Append(tween::LocalMove(*this, engine::Handle<engine::Object>(children[i]), _objectsPos[i], 0.5f)
                   .SetEase(tween::Ease::OutBack));
  // The box comes last, so the question is written only when it is in place: with four objects
  // after 2 + 1 = 3 seconds.
  seq.Append(tween::MoveY(*this, box, BOX_ORG_POS.y, 1.0f));
  seq.OnComplete([this] {
    if (questiontText) questiontText->text = question;
  });
}

void C47School::ExitObjects() {
  auto seq = tween::Sequence(*this);
  auto children = Children();
  // Each child goes down below its own place, x included. The right object ended its level at the
  // box's x and would otherwise stay in that column.
  for (size_t i = 0; i < children.size(); ++i)
    seq.Append(tween::LocalMove(*this, engine::Handle<engine::Object>(children[i]),
                                {_objectsPos[i].x, -6 - halfHeight, _objectsPos[i].z}, 0.3f)
                   .SetEase(tween::Ease::InSine));
}

std::string C47School::QuestionLine(const std::string& type, const std::string& colour,
                                    const std::string& object) const {
  return "Drag the " + type + " " + colour + " " + object + " in the box";
}

// For "big" and a usual object word the waits add up to 5.349 seconds. With four objects the entry
// takes 3, so the box is in place before a drag is possible.
engine::Routine C47School::PlaySound(std::string type, std::string colour, std::string imageName) {
  co_await engine::Wait(1.0f);
  if (auto* audio = Audio()) audio->PlaySound("Instructions/drag the _____ in the box_part1_Nubo");
  co_await engine::Wait(0.549f);
  if (auto* audio = Audio()) audio->PlayObjSound(type);
  co_await engine::Wait(type == "small" ? 0.9f : 0.6f);
  if (auto* audio = Audio()) audio->PlayObjSound(colour);
  co_await engine::Wait(1.0f);
  if (auto* audio = Audio()) audio->PlayObjSoundFromImageName(imageName);
  // The longest object word needs a longer pause before the end of the sentence.
  co_await engine::Wait(ObjectField(imageName) == "chalkboard-eraser" ? 1.933f : 1.2f);
  if (auto* audio = Audio()) audio->PlaySound("Instructions/drag the _____ in the box_part2_Nubo");
  co_await engine::Wait(1.0f);
  if (GameCounter::counter == 0) ShowHint();
  SetColliders(true);
}

void C47School::ShowHint() { StartRoutine(Showtaphand()); }

engine::Routine C47School::Showtaphand() {
  co_await engine::Wait(0);
  if (tutorialHand) tutorialHand->SetActive(true);
  // Lets KillTweens stop and hide the hand. Only a right answer calls it here, so the hand goes on
  // through misses and wrong drops.
  handStarted_ = true;
  CheckAnsForTut();
}

// This and Tutorial call each other: when a 1.5 second move ends, the hand jumps back to the
// object and sets off again. Both positions are read anew each round, so it follows an object that
// has moved.
void C47School::CheckAnsForTut() {
  if (!correctAnswerObj || !box) return;
  Tutorial(correctAnswerObj->transform().position(), box->transform().position());
}

void C47School::Tutorial(engine::Vec3 from, engine::Vec3 to) {
  if (!tutorialHand) return;
  tutorialHand->transform().SetPosition(from);
  handTween = tween::Move(*this, tutorialHand, to, 1.5f).OnComplete(&C47School::CheckAnsForTut);
}

void C47School::SetOrder(engine::Object& child, int order) {
  if (auto* r = child.GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(order);
}

void C47School::OnDragStart(engine::Object& child, engine::Vec3 point) {
  // Order 4 lifts the dragged object over the others, which rest at 3 after a return or a reset.
  SetOrder(child, 4);
  // Only the first call of a drag stores the start. Later calls would store a point on the way,
  // and SendBack would return the object there.
  if (!dragstate) {
    startpos = child.transform().localPosition();
    dragstate = true;
  }
  child.transform().SetPosition(point);
}

void C47School::OnDragComplete(engine::Object& child, engine::Vec3) {
  CheckAnswer(child);
  // Lets the next drag store its own start.
  dragstate = false;
}

// The base CheckAnswer is not virtual; this one runs because OnDragComplete calls it. It does not
// go through OnRightAnswer, so a change to the steps there has to be made here too.
void C47School::CheckAnswer(engine::Object& child) {
  int index = ChildIndex(child);
  if (index < 0) return;
  auto* mine = child.GetComponent<engine::BoxCollider2D>();
  auto* target = box ? box->GetComponent<engine::BoxCollider2D>() : nullptr;
  // A missing box or collider counts as a miss. Past this point `box` is not null, and the lines
  // below rely on that.
  if (!mine || !target || !mine->IsTouching(*target)) {
    SendBack(child, false);
    return;
  }
  if (&child != correctAnswerObj.Get()) {
    if (auto* audio = Audio()) audio->PlayRandomWrongSound();
    PlayMascot(wrongAnim);
    // Set before SendBack, whose callback runs WakeChildren and would otherwise open this object
    // again.
    dimmed_[static_cast<size_t>(index)] = true;
    SendBack(child, true);
    return;
  }
  KillTweens();
  if (auto* audio = Audio()) audio->PlayRandomCorrectSound();
  SetColliders(false);
  selectedObj = engine::Handle<engine::Object>(&child);
  // Half the height of the box's picture plus 1 puts the object above it before it comes down: a
  // height of 3 gives 2.5. Without a picture h stays 0 and the object starts 1 above the box's
  // position.
  float h = 0;
  if (engine::Object* inner = box->childCount() ? box->GetChild(0) : nullptr)
    if (auto* r = inner->GetComponent<engine::SpriteRenderer>()) h = r->bounds().size.y;
  engine::Vec3 b = box->transform().position();
  tween::Sequence(*this)
      .Append(tween::Move(*this, selectedObj, {b.x, b.y + h / 2 + 1, 0}, 0.2f))
      .AppendCallback([this] {
        // Order 1, set between the two moves, draws the object behind whatever has a higher order
        // as it goes down. OnResetLevel sets it back to 3.
        if (selectedObj) SetOrder(*selectedObj, 1);
      })
      .Append(tween::Move(*this, selectedObj, {BOX_ORG_POS.x, BOX_ORG_POS.y, 0}, 0.5f))
      .OnComplete([this] {
        spawnStar.Instantiate(BOX_ORG_POS);
        Invoke("MoveBox", 1.5f, &C47School::MoveBox);
      });
  PlayMascot(rightAnim);
  if (questiontText) questiontText->text.clear();
  // Counted from the drop, the moves take 0.2 + 0.5 seconds and MoveBox starts 1.5 later, at 2.2.
  // The box is out of sight at 3.2, before ResetGame at 3.5.
  Invoke("ExitObjects", 2.5f, &C47School::ExitObjects);
  Invoke("ResetGame", 3.5f, &C47School::ResetGame);
}

// Back to where the drag began; the others wake when it is there. A wrong object comes
// back dimmed and out of play, and a later miss does not wake it.
void C47School::SendBack(engine::Object& child, bool dim) {
  // No other object can be picked up during the return, so one drag at a time uses `startpos`.
  SetColliders(false);
  engine::Handle<engine::Object> h(&child);
  tween::LocalMove(*this, h, startpos, 0.5f).OnComplete([this, h, dim] {
    // Comes before the check of `h`, so the other objects wake even if this one is gone.
    WakeChildren();
    if (!h) return;
    if (dim)
      if (auto* r = h->GetComponent<engine::SpriteRenderer>()) r->color = {1, 1, 1, 0.5f};
    SetOrder(*h, 3);
  });
}

void C47School::MoveBox() {
  // Join runs the box's move alongside the object's, so the object appears to be carried off in
  // the box.
  tween::Sequence(*this)
      .Append(tween::MoveY(*this, selectedObj, BOX_EXIT_POS.y, 1.0f))
      .Join(tween::MoveY(*this, box, BOX_EXIT_POS.y, 1.0f));
}

void C47School::OnResetLevel() {
  if (selectedObj) SetOrder(*selectedObj, 3);
}

}  // namespace Zentaly::Games::Adjectives
