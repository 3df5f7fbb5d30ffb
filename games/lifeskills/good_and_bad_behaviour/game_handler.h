#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "games/lifeskills/common/story_quiz.h"

namespace Zentaly::Games::GoodAndBadBehaviour {

// Good or bad behaviour: each of three levels plays one short animated scene of children,
// then asks whether it was good or bad with two buttons that rise from below the view.
class GameHandler : public LifeSkills::StoryQuiz {
 public:
  // One behaviour scene; the third "_" field of its object's name is "Good" or "Bad".
  struct SceneDetails {
    engine::Handle<engine::Object> scene;
    float duration = 0;
  };

  // Template fields.
  std::vector<SceneDetails> sceneDetails;
  engine::Handle<engine::Object> goodButton, badButton;
  // The half-height of the view the scenes and the buttons are laid out for.
  float viewSize = 5.0f;

  static constexpr int GameLevels = 3;
  static constexpr float ButtonY = -5.77f;
  static constexpr float ButtonRise = 0.5f;
  static constexpr const char* Question =
      "Instructions/SocialGames/GoodAndBadBehaviour/is this good or bad behavior_Tivra";

  int level() const { return _levelCount; }
  const std::vector<SceneDetails>& selectedScenes() const { return _selectedScenes; }
  // Whether the scene of the running level is a good one.
  bool LevelIsGood() const;

 protected:
  void Start() override;
  std::vector<engine::Handle<engine::Object>> Choices() const override { return {goodButton, badButton}; }
  void OnChoicesDropped() override;

 private:
  engine::Routine InititalizeGame();
  void CheckIfGoodBehaviourClicked(engine::Object& button);
  void CheckIfBadBehaviourClicked(engine::Object& button);
  void Answer(engine::Object& button, const char* kind);

  std::vector<SceneDetails> _selectedScenes;
  int _levelCount = 0;
};

}  // namespace Zentaly::Games::GoodAndBadBehaviour
