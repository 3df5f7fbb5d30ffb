/*
 * Plays the balloon game from one set of pictures that is loaded once and reshuffled whenever
 * LevelSprites is asked for it. LoadPictures parks the holder and the bird away from their places
 * and requests the pictures; OnBalloons then flies the bird in, and its arrival schedules
 * StartGame one second later. EnterObjects raises the holder and starts the bobbing, which keeps
 * shifting the resting height that the next entry uses, so the bobbing has to end before the
 * holder leaves.
 */
#include "games/words/size_adjectives/c47_select_adjectives.h"

#include <cmath>

#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Adjectives {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

C47SelectAdjectives::C47SelectAdjectives() {
  GAME_REPETITION = 3;
  gameLevels = 1;
  smallScaleValue = 0.35f;
  bigScaleValue = 0.8f;
  // These sizes lie strictly between 0.35 and 0.8, so a balloon at one of them is smaller than the
  // big size and larger than the small one.
  randomScaleValues = {0.65f, 0.6f, 0.5f, 0.47f};
  rightAnim = {"Bird_Right", "Bird_Right2"};
  wrongAnim = {"Bird_wrong", "Bird_Wrong2"};
  victoryAnim = "Bird_victory ";
  IMG_PAth = "Adjectives/Balloons";
  showTapHand = true;
  findSound = "Instructions/select the _____Nubo";
  typeWordWait = 0.83f;
}

engine::Animator* C47SelectAdjectives::Mascot() const {
  return bird ? bird->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void C47SelectAdjectives::BindTouch(engine::Object& child) {
  if (auto* click = child.GetComponent<ClickHandler>()) click->SetAction(Bind(&C47AdjectiveGame::CheckAnswer));
}

void C47SelectAdjectives::LoadPictures() {
  GameCounter::Init(GAME_REPETITION);
  if (objects) {
    // The resting place is read before the holder is moved, because EnterObjects later tweens back
    // to it.
    OBJECT_ORIGINAL_POS = objects->transform().position();
    OBJECT_EXIT_POS = {OBJECT_ORIGINAL_POS.x, -9 - halfHeight, OBJECT_ORIGINAL_POS.z};
    objects->transform().SetPosition(OBJECT_EXIT_POS);
  }
  if (bird) {
    BIRD_ORG_POS = bird->transform().position();
    BIRD_EXIT_POS = {halfHeight + 4, halfHeight + 4, BIRD_ORG_POS.z};
    bird->transform().SetPosition(BIRD_EXIT_POS);
  }
  std::vector<std::string> names(std::begin(GAME_IMAGES), std::end(GAME_IMAGES));
  auto& provider = CommonData::DataProvider::GetInstance();
  // With no balloon at all there is nothing to ask: back to the list.
  provider.onLoadFailed = BindFn([this](const std::string&) { OnBalloons({}); });
  provider.GetImagesByName(names, 5, 1, Bind(&C47SelectAdjectives::OnBalloons), IMG_PAth);
}

void C47SelectAdjectives::OnBalloons(CommonData::SpriteSets sets) {
  // The provider is a shared instance, so the hook that captures this object is cleared first,
  // whether the load worked or failed.
  CommonData::DataProvider::GetInstance().onLoadFailed = nullptr;
  if (!sets.empty()) allSprites = sets[0];
  if (allSprites.empty() || noOfObjects == 0) {
    engine::log::Error("Balloon game: no balloons to play with");
    EndGame();
    return;
  }
  levels_ = GAME_REPETITION;
  if (engine::Animator* a = Mascot()) a->Play("Bird_Idle");
  tween::Move(*this, bird, BIRD_ORG_POS, 1.0f).OnComplete(&C47SelectAdjectives::OnBirdArrived);
}

void C47SelectAdjectives::OnBirdArrived() { Invoke("StartGame", 1.0f, &C47SelectAdjectives::StartGame); }

std::vector<C47AdjectiveGame::SpriteRef>& C47SelectAdjectives::LevelSprites() {
  ShuffleHandler::Shuffle(allSprites);
  return allSprites;
}

void C47SelectAdjectives::EnterObjects() {
  if (engine::Animator* a = Mascot()) a->Play("Bird_Idle2");
  tween::MoveY(*this, objects, OBJECT_ORIGINAL_POS.y, 1.0f)
      .SetEase(tween::Ease::OutBack)
      .OnComplete([this] {
        floating_ = StartRoutine(FloatBalloons());
        if (questiontText) questiontText->text = question;
      });
}

// The holder swings by steps of a fixed size per frame; where it stops is where the next
// level's balloons come back to.
engine::Routine C47SelectAdjectives::FloatBalloons() {
  for (;;) {
    co_await engine::EndOfFrame();
    if (!objects) co_return;
    engine::Vec3 p = objects->transform().position();
    // A frame adds at most 0.0045 units, upward while the sine of the time is positive and
    // downward while it is negative.
    p.y += 0.9f * 0.005f * static_cast<float>(std::sin(engine::Time::time()));
    objects->transform().SetPosition(p);
    OBJECT_ORIGINAL_POS = p;
  }
}

void C47SelectAdjectives::StopFloating() {
  if (floating_) StopRoutine(*floating_);
  // With the id cleared, bobbing() turns false and a second call does nothing.
  floating_.reset();
}

std::string C47SelectAdjectives::QuestionLine(const std::string& type, const std::string& colour,
                                              const std::string&) const {
  return "Select the " + type + " " + colour + " balloon";
}

void C47SelectAdjectives::OnRightAnswer(engine::Object& child) {
  // Left running, the routine would overwrite the holder's position against the exit tween and
  // record the sunken height as OBJECT_ORIGINAL_POS, so the next level would enter to the wrong
  // height.
  StopFloating();
  C47AdjectiveGame::OnRightAnswer(child);
}

void C47SelectAdjectives::ExitObjects() {
  tween::MoveY(*this, objects, OBJECT_EXIT_POS.y, 1.0f).SetEase(tween::Ease::InSine);
}

void C47SelectAdjectives::OnResetLevel() {
  if (engine::Animator* a = Mascot()) a->Play("Bird_Idle2");
}

}  // namespace Zentaly::Games::Adjectives
