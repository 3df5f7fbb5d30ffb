/*
 * Answers the taps of a quiz with effects and decides when the choices may be touched again. A
 * right answer runs a chain in which each finished tween starts the next drop, until the queue is
 * empty and the derived game takes over. A wrong answer reopens the choices after its shake.
 * Leaving sets a flag that later callbacks check.
 */
#include "games/lifeskills/common/story_quiz.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tweens.h"
#include "engine/tween/tween.h"
#include "games/lifeskills/common/collider_of.h"

namespace Zentaly::Games::LifeSkills {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {
engine::Handle<engine::SpriteRenderer> RendererOf(const engine::Handle<engine::Object>& obj) {
  return engine::Handle<engine::SpriteRenderer>(obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr);
}
}  // namespace

// A derived class that overrides this must call it too, or Back will not stop the quiz.
void StoryQuiz::Start() {
  if (GameLoader* host = GameLoader::Instance())
    host->OnBackButtonClickHandler.Add(static_cast<StoryQuiz&>(*this), &StoryQuiz::OnBackButtonClicked);
}

void StoryQuiz::OnBackButtonClicked() {
  left_ = true;
  StopAllRoutines();
  CancelInvoke();
  tween::KillAll(false);
  SetAllColliderFalse();
}

void StoryQuiz::ToggleCollider(const engine::Handle<engine::Object>& obj, bool status) const {
  if (auto* c = ColliderOf(obj)) c->SetEnabled(status);
}

void StoryQuiz::SetAllColliderTrue() const {
  for (const auto& choice : Choices()) ToggleCollider(choice, true);
}

void StoryQuiz::SetAllColliderFalse() const {
  for (const auto& choice : Choices()) ToggleCollider(choice, false);
}

void StoryQuiz::SpawnStar(engine::Vec3 p) const { spawnStar.Instantiate(p); }

void StoryQuiz::SetOpaque(const engine::Handle<engine::Object>& choice) {
  if (auto r = RendererOf(choice)) r->color = engine::Color::White();
}

void StoryQuiz::RightAnswer(const engine::Handle<engine::Object>& tapped,
                            std::vector<engine::Handle<engine::Object>> dropOrder) {
  // Closing the choices first keeps a second tap from refilling dropping_ while a chain is
  // running.
  SetAllColliderFalse();
  if (!tapped) return;
  SpawnStar(tapped->transform().position());
  dropping_ = std::move(dropOrder);
  tween::PunchScale(*this, tapped, {-0.2f, -0.2f, -0.2f}, 0.5f, 2, 1.0f).OnComplete(&StoryQuiz::DropNext);
}

// The choice leaves the queue before its tween starts, so the next call sees only the rest. With
// two choices, the 0.5 s punch and two 0.5 s drops bring OnChoicesDropped about 1.5 s after the
// tap.
void StoryQuiz::DropNext() {
  if (dropping_.empty()) return OnChoicesDropped();
  engine::Handle<engine::Object> next = dropping_.front();
  dropping_.erase(dropping_.begin());
  tween::MoveY(*this, next, DropY, DropTime).OnComplete(&StoryQuiz::DropNext);
}

void StoryQuiz::WrongAnswer(const engine::Handle<engine::Object>& tapped) {
  SetAllColliderFalse();
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomWrongSound();
  if (!tapped) return;
  tween::Fade(*this, RendererOf(tapped), WrongFade, WrongTime);
  // The callback holds a handle instead of a bare pointer because the quiz may be gone when the
  // shake ends.
  engine::Handle<StoryQuiz> self(this);
  tween::PunchPosition(*this, tapped, {0.2f, 0, 0}, WrongTime, 10, 1.0f).OnComplete([self, tapped] {
    if (StoryQuiz* quiz = self.Get(); quiz && !quiz->left_) {
      quiz->SetAllColliderTrue();
      quiz->ToggleCollider(tapped, false);
    }
  });
}

void StoryQuiz::Victory() {
  if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCompletionSound();
  if (GameLoader* host = GameLoader::Instance()) host->PlayVictoryConfetti();
  // As an Invoke, this wait can still be cancelled by OnBackButtonClicked.
  if (!left_) Invoke("endGame", VictoryWait, &StoryQuiz::endGame);
}

void StoryQuiz::endGame() {
  if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
}

}  // namespace Zentaly::Games::LifeSkills
