#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/sorting/common/feeding_game.h"

namespace Zentaly::Games::Sorting {

// Two children each wish for a fruit in a cloud above them; the child gives each the
// fruit of its cloud. Three levels of two fruits.
class FruitVegetableSortingWithCharacter : public FeedingGame {
 public:
  static constexpr const char* Instruction = "Instructions/feed the correct food_Nubo";

  bool IsRight(engine::Object& character, engine::Object& option) const override;
  // The picture a character wishes for ("" when it wishes for none this level).
  std::string WishOf(const engine::Object& character) const;

 protected:
  void RequestPictures() override;
  void ActivateLevel() override;
  void initializeGame() override;
  bool setQuestion() override;
  void ShowCloud() override;
  void PlayInstruction() override;
  void PlayObjectSound(engine::Object& option) override;
  void OnLevelDone() override;

 private:
  void setOptionSprites();
  void HideCloud();
  // Takes the next `count` pictures of the delivered set for a level, the set refilled
  // from the start when it runs short.
  void TakeLevelPictures(size_t count);

  std::array<std::string, 2> questions = {"fruits", "vegetables"};
  std::vector<engine::Handle<engine::Object>> CloudArray;
  std::vector<engine::Handle<engine::Object>> DisplayImageArray;
  std::vector<SpriteRef> delivered_;
};

}  // namespace Zentaly::Games::Sorting
