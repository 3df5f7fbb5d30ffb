/*
 * Runs the quiz as a chain of routines. Start picks the scenes, and InititalizeGame plays the
 * current one, asks the question and opens the buttons. A tap reaches Answer, which hands the
 * result to the inherited right or wrong handling. Once the choices have dropped, OnChoicesDropped
 * advances _levelCount, the index into _selectedScenes that the other methods share, and starts
 * the routine again or ends in victory.
 */
#include "games/lifeskills/good_and_bad_behaviour/game_handler.h"

#include "core/audio/audio_handler.h"
#include "core/game_host/game_loader.h"
#include "core/touch/click_handler.h"
#include "core/tutorial/shuffle_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace Zentaly::Games::GoodAndBadBehaviour {

using MainApp::GamePlay::GameLoader;
namespace tween = engine::tween;

namespace {

// The third "_" field of a name, empty when it has fewer.
std::string Kind(const std::string& name) {
  // "Scene_Sharing_Good" has its underscores at 5 and 13 and no third one, so the rest from 14,
  // "Good", is returned.
  size_t first = name.find('_');
  if (first == std::string::npos) return {};
  size_t second = name.find('_', first + 1);
  if (second == std::string::npos) return {};
  size_t third = name.find('_', second + 1);
  return name.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
}

}  // namespace

void GameHandler::Start() {
  StoryQuiz::Start();
  // The scenes and the buttons are laid out for the game's own view.
  if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = viewSize;
  _levelCount = 0;
  ShuffleHandler::Shuffle(sceneDetails);
  if (static_cast<int>(sceneDetails.size()) < GameLevels)
    engine::log::Error("Good or bad behaviour: fewer scenes than levels; each of them plays once");
  // Taking the first entries of the shuffled list gives a random choice without repeats, and a
  // short list simply gives fewer levels.
  for (int i = 0; i < GameLevels && i < static_cast<int>(sceneDetails.size()); ++i)
    _selectedScenes.push_back(sceneDetails[i]);
  for (const auto& details : sceneDetails)
    if (details.scene) details.scene->SetActive(false);
  // With nothing to play, the game leaves at once, because InititalizeGame indexes _selectedScenes
  // without a check.
  if (_selectedScenes.empty()) {
    if (GameLoader* host = GameLoader::Instance()) host->OnBackButtonClicked(false);
    return;
  }
  StartRoutine(InititalizeGame());
}

bool GameHandler::LevelIsGood() const {
  // After the last level _levelCount equals the list's size, so the answer is false rather than a
  // read past the end.
  if (_levelCount >= static_cast<int>(_selectedScenes.size())) return false;
  const auto& scene = _selectedScenes[_levelCount].scene;
  return scene && Kind(scene->name()) == "Good";
}

engine::Routine GameHandler::InititalizeGame() {
  SetAllColliderFalse();
  // A copy, so the routine holds no reference into the vector across its waits.
  const SceneDetails details = _selectedScenes[_levelCount];
  if (details.scene) details.scene->SetActive(true);
  co_await engine::Wait(details.duration);
  // A wrong answer leaves its button half transparent, so both are restored before they rise
  // again.
  SetOpaque(goodButton);
  SetOpaque(badButton);
  if (auto* audio = AudioHandler::Instance()) audio->PlaySound(Question);
  co_await engine::Wait(4.0f);
  tween::Sequence(*this)
      .Append(tween::MoveY(badButton, ButtonY, ButtonRise))
      .Append(tween::MoveY(goodButton, ButtonY, ButtonRise));
  // Covers the two rises of ButtonRise, 0.5 s each, so the colliders open only when both buttons
  // are in place.
  co_await engine::Wait(1.0f);
  SetAllColliderTrue();
  if (auto* click = goodButton ? goodButton->GetComponent<ClickHandler>() : nullptr)
    click->SetAction(Bind(&GameHandler::CheckIfGoodBehaviourClicked));
  if (auto* click = badButton ? badButton->GetComponent<ClickHandler>() : nullptr)
    click->SetAction(Bind(&GameHandler::CheckIfBadBehaviourClicked));
}

void GameHandler::CheckIfGoodBehaviourClicked(engine::Object& button) { Answer(button, "Good"); }
void GameHandler::CheckIfBadBehaviourClicked(engine::Object& button) { Answer(button, "Bad"); }

void GameHandler::Answer(engine::Object& button, const char* kind) {
  if (left()) return;
  const auto& scene = _selectedScenes[_levelCount].scene;
  if (scene && Kind(scene->name()) == kind) {
    if (auto* audio = AudioHandler::Instance()) audio->PlayRandomCorrectSound();
    // The bad button is listed first and drops first, as it also rises first.
    RightAnswer(button.handle(), {badButton, goodButton});
    return;
  }
  WrongAnswer(button.handle());
}

void GameHandler::OnChoicesDropped() {
  ++_levelCount;
  if (_levelCount < static_cast<int>(_selectedScenes.size())) {
    // The old scene is hidden only when another follows, so the last one stays visible during the
    // victory.
    const auto& previous = _selectedScenes[_levelCount - 1].scene;
    if (previous) previous->SetActive(false);
    StartRoutine(InititalizeGame());
    return;
  }
  Victory();
}

}  // namespace Zentaly::Games::GoodAndBadBehaviour
