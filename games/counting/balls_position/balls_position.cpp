/*
 * Runs a find-the-number game as a chain of timed calls. Start collects the balls and schedules
 * InitializeGame, which shuffles and grows them and then schedules SetText to pick and speak a
 * number. Taps arrive in CheckClick: a right one schedules the shrinking, the recolouring and
 * either the next level or the end, while a wrong one closes the balls for a moment. The flag
 * asked_ ties the steps together: it is true only from the question to its right answer, and taps
 * outside that span are ignored.
 */
#include "games/counting/balls_position/balls_position.h"

#include <algorithm>

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tweens.h"

namespace Zentaly::Games::Counting {

namespace tween = engine::tween;

namespace {
// The widest place is 7 units from the middle; a narrower view than 16:9 pulls the
// places in so that every ball stays whole on screen.
constexpr float WidestPlace = 7.0f;
constexpr float BallMargin = 1.1f;
}  // namespace

// Follows the first child of the first child to the text. A missing link gives an empty string,
// which matches no asked number because those run from 1 to 8.
std::string BallsPosition::Number(engine::Object& ball) {
  engine::Object* holder = ball.childCount() > 0 ? ball.GetChild(0) : nullptr;
  engine::Object* label = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
  auto* text = label ? label->GetComponent<engine::TextMesh>() : nullptr;
  return text ? text->text : std::string();
}

// Depends on the question panel being the last child. Returns null when the panel or its label is
// missing, so callers test the result.
engine::Object* BallsPosition::QuestionLabel() const {
  engine::Object* panel = object().childCount() > 0 ? object().GetChild(object().childCount() - 1) : nullptr;
  return panel && panel->childCount() > 0 ? panel->GetChild(0) : nullptr;
}

void BallsPosition::Start() {
  // The game has no back handler: every call, routine and tween of it is bound to the
  // component and ends with it when the host leaves.
  StartSkeleton(false);
  gameCount = 0;
  if (tutorialHand) {
    tutorialHand->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    if (auto* sprite = tutorialHand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>()) {
      sprite->color = {1, 1, 1, 0};
      sprite->SetSortingOrder(100);
    }
  }
  // Stops one short of the child count, because the last child is the question panel and must not
  // be shuffled or tapped as a ball.
  for (int i = 0; i + 1 < object().childCount(); ++i) {
    engine::Object* ball = object().GetChild(i);
    AllBalls.emplace_back(ball);
    if (auto* click = ball->GetComponent<ClickHandler>())
      click->SetAction(BindFn([this](engine::Object& b) { CheckClick(b); }));
  }
  Invoke("InitializeGame", 1.0f, &BallsPosition::InitializeGame);
}

// Switches the input flag and the colliders together; CheckClick reads the flag, so the two must
// not drift apart.
void BallsPosition::ColliderChange(bool status) {
  SetInputOpen(status);
  for (auto& ball : AllBalls)
    if (auto* collider = ball->GetComponent<engine::Collider2D>()) collider->SetEnabled(status);
}

void BallsPosition::InitializeGame() {
  asked_ = false;
  // Read each level, so that a window resized during the game keeps every ball whole.
  ReadView();
  // Capped at 1, so a wide view never spreads the places. With a halfWidth of 6.7 the factor is
  // (6.7 - 1.1) / 7 = 0.8, and the place at x = 7 moves in to 5.6.
  squeeze_ = std::min(1.0f, (halfWidth - BallMargin) / WidestPlace);
  ColliderChange(true);
  // The list of balls is shuffled while the places stay in order: entry i goes to place i, so a
  // number changes place between levels. After this the list no longer follows the child order.
  ShuffleHandler::Shuffle(AllBalls);
  for (size_t i = 0; i < AllBalls.size() && i < AllPosX.size(); ++i) {
    AllBalls[i]->transform().SetLocalScale({0, 0, 0});
    AllBalls[i]->transform().SetPosition({AllPosX[i] * squeeze_, static_cast<float>(AllPosY[i]), 0});
    tween::Scale(*this, AllBalls[i], {BallScale, BallScale, 0}, 1.0f);
  }
  Invoke("SetText", 1.0f, &BallsPosition::SetText);
}

void BallsPosition::SetText() {
  // The upper bound is exclusive, so this gives 1 to 8, one value for each ball. The same number
  // may come up in two levels running.
  a = engine::Random::Range(1, 9);
  RandomNumber = std::to_string(a);
  asked_ = true;
  if (auto* label = QuestionLabel())
    if (auto* text = label->GetComponent<engine::TextMesh>())
      text->text = "Tap on the number " + RandomNumber;
  StartRoutine(PlaySound(RandomNumber));
  // The hint belongs to the first level only, and needs the balls already placed to find the asked
  // one.
  if (gameCount == 0 && showTapHand) {
    engine::Vec3 at{0, 0, 0};
    for (auto& ball : AllBalls)
      if (Number(*ball) == RandomNumber) at = ball->transform().position();
    TappableHandTut(at);
  }
}

engine::Routine BallsPosition::PlaySound(std::string objName) {
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound("Instructions/tap on the number_Nubo");
  // Leaves the instruction a second before the number is spoken; the delay is fixed and does not
  // follow the clip's length.
  co_await engine::Wait(1.0f);
  if (auto* audio = AudioHandler::Instance()) audio->PlayObjSound(objName);
}

void BallsPosition::CheckClick(engine::Object& ball) {
  // The balls open while they grow, before the level's number is asked: a tap then is
  // judged against nothing (the number left from the last question is not this one's).
  if (!asked_ || !inputOpen()) return;
  if (Number(ball) == RandomNumber) {
    // Cleared at once, so that a second tap cannot count the same level twice.
    asked_ = false;
    KillTweens();
    ColliderChange(false);
    tween::PunchScale(*this, ball.handle(), {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f);
    SpawnStarAt(ball.transform().position());
    if (auto* audio = AudioHandler::Instance()) {
      audio->PlayObjSound(RandomNumber);
      audio->PlaySpecialSound("Completion/completion_clap");
    }
    // These delays all run from the tap: the balls shrink from 1 s to 2 s, regain their colour at
    // 2 s, and the next level starts at 3 s, when they are already at zero scale.
    Invoke("ScaleZero", 1.0f, &BallsPosition::ScaleZero);
    Invoke("BackToNormalColor", 2.0f, &BallsPosition::BackToNormalColor);
    // Counts before comparing: the fifth right answer makes this 5 < 5, which is false, and the
    // game ends.
    if (++gameCount < Levels) {
      Invoke("InitializeGame", 3.0f, &BallsPosition::InitializeGame);
    } else {
      if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
      if (auto* host = MainApp::GamePlay::GameLoader::Instance()) host->PlayVictoryConfetti();
      Invoke("endGame", 2.0f, &BallsPosition::endGame);
    }
    return;
  }
  ColliderChange(false);
  tween::PunchPosition(*this, ball.handle(), {0.2f, 0, 0}, 0.75f, 10, 1.0f);
  if (auto* r = ball.GetComponent<engine::SpriteRenderer>()) r->color.a = 0.5f;
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  // The delay equals the length of the shake, so the balls reopen as it stops. asked_ stays true
  // and the same question stands.
  Invoke("InvokeColliderChange", 0.75f, &BallsPosition::InvokeColliderChange);
}

void BallsPosition::InvokeColliderChange() { ColliderChange(true); }

void BallsPosition::ScaleZero() {
  if (auto* label = QuestionLabel())
    if (auto* text = label->GetComponent<engine::TextMesh>()) text->text.clear();
  for (auto& ball : AllBalls) tween::Scale(*this, ball, 0.0f, 1.0f);
}

void BallsPosition::BackToNormalColor() {
  for (auto& ball : AllBalls)
    tween::Color(*this, engine::Handle<engine::SpriteRenderer>(ball->GetComponent<engine::SpriteRenderer>()),
                 {1, 1, 1, 1}, 0.1f);
}

void BallsPosition::endGame() { EndGame(); }

}  // namespace Zentaly::Games::Counting
