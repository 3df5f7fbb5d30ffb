#pragma once

#include <optional>

#include "games/words/size_adjectives/c47_adjective_game.h"

namespace Zentaly::Games::Adjectives {

// Balloons: five balloon pictures on one bobbing holder serve three levels; the child taps
// the asked-for balloon; a bird flies in and reacts, and a hand blinks in the first level.
class C47SelectAdjectives : public C47AdjectiveGame {
 public:
  static constexpr const char* GAME_IMAGES[] = {"toys_balloon_1_pink_#_play", "toys_balloon_2_yellow_#_play",
                                                "toys_balloon_3_red_#_play", "toys_balloon_4_green_#_play",
                                                "toys_balloon_5_purple_#_play"};
  engine::Handle<engine::Object> bird;  // its first animator among its children is the mascot's

  C47SelectAdjectives();

  bool bobbing() const { return floating_.has_value(); }

 protected:
  engine::Animator* Mascot() const override;
  void PrepareChild(engine::Object&) override {}
  void BindTouch(engine::Object& child) override;
  void LoadPictures() override;
  void EnterObjects() override;
  void ExitObjects() override;
  std::string QuestionLine(const std::string& type, const std::string& colour,
                           const std::string& object) const override;
  std::vector<SpriteRef>& LevelSprites() override;
  void OnRightAnswer(engine::Object& child) override;
  void OnResetLevel() override;

 private:
  void OnBalloons(CommonData::SpriteSets sets);
  void OnBirdArrived();
  void OnBirdIdle();
  engine::Routine FloatBalloons();
  void StopFloating();

  engine::Vec3 OBJECT_ORIGINAL_POS, OBJECT_EXIT_POS, BIRD_ORG_POS, BIRD_EXIT_POS;
  std::vector<SpriteRef> allSprites;
  std::optional<engine::RoutineId> floating_;
};

}  // namespace Zentaly::Games::Adjectives
