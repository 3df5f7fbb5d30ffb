#pragma once

#include <string>
#include <vector>

#include "core/pictures/data_provider.h"
#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "games/lifeskills/common/story_quiz.h"

namespace Zentaly::Games::SamBiting {

// Safe to bite: a narrated story (Sam bites Tina for his toy car; later he bites his
// balloon, it bursts, and his mother tells him that biting can hurt), then three levels of
// "Select what is safe to bite?" between a fruit and a vehicle of the picture catalogue.
class GameHandler : public LifeSkills::StoryQuiz {
 public:
  // Template fields.
  engine::Handle<engine::Object> Scene1, Scene2, Scene3;
  engine::Handle<engine::Object> samSitting, girlSitting, girlStand, samBalloon, mom;
  engine::Handle<engine::Animator> samSittingAnim, girlSittingAnim, girlStandAnim, samBalloonAnim;
  engine::Handle<engine::Object> items;

  static constexpr const char* Lines = "Instructions/SocialGames/SamBiting/";
  static constexpr const char* QuizText = "Select what is safe to bite?";
  static constexpr float MomX = 3.0f;
  static constexpr float AnswerY = -3.0f;

  int level() const { return _levelCount; }
  int levels() const { return _gameLevels; }
  // The two answer objects in this level's order.
  const std::vector<engine::Handle<engine::Object>>& answers() const { return _allImages; }
  const std::string& quizLabel() const;

  // The picture service's delivery of one category's set; the quiz starts with the second.
  void OnComplete(CommonData::SpriteSets sets);

 protected:
  void Start() override;
  std::vector<engine::Handle<engine::Object>> Choices() const override { return _allImages; }
  void OnChoicesDropped() override;

 private:
  engine::Routine StartGame();
  engine::Routine SetScreen();
  void SetObjectsScene3();
  void CheckIfCorrectAnswerClicked(engine::Object& answer);
  void PlayLine(const char* line) const;
  void SetLabel(const std::string& text) const;
  void Leave(const std::string& why);

  const std::vector<std::string> categoryList{"fruits", "vehicles"};
  const int _gameLevels = 3;
  std::vector<engine::Handle<engine::Object>> _allImages;
  std::vector<std::vector<CommonData::SpriteRef>> _localGameImageSets;
  CommonData::SpriteSets _gameImageSets;
  int _spritesLoop = 0;
  int _levelCount = 0;
};

}  // namespace Zentaly::Games::SamBiting
