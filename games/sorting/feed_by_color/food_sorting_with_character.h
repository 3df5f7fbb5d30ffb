#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "games/sorting/common/feeding_game.h"

namespace Zentaly::Games::Sorting {

// The dressable parts of one character.
struct Character {
  engine::Handle<engine::Object> Cap, Body, LeftHand, RightHand;
};

// The costume pictures of one character: body, cap, second cap and sleeves in four colours.
struct CharacterSprites {
  SpriteRef Body_Blue, Body_Green, Body_Red, Body_Yellow;
  SpriteRef Cap_Blue, Cap_Green, Cap_Red, Cap_Yellow;
  SpriteRef Cap2_Blue, Cap2_Green, Cap2_Red, Cap2_Yellow;
  SpriteRef LeftHand_Blue, LeftHand_Green, LeftHand_Red, LeftHand_Yellow;
  SpriteRef RightHand_Blue, RightHand_Green, RightHand_Red, RightHand_Yellow;
};

// Three children dressed in red, green and yellow; the child gives each the fruit of its
// colour. The children change places every level and keep their colours.
class foodSortingWithCharacter : public FeedingGame {
 public:
  static constexpr const char* Instruction = "Instructions/feed the food by their favourite color_Nubo";

  // Template fields.
  CharacterSprites Girl1, Boy, Girl2;
  Character Girl1Character, BoyCharacter, Girl2Character;

  bool IsRight(engine::Object& character, engine::Object& option) const override;
  const std::array<std::string, 3>& colorWords() const { return colors; }

 protected:
  void Start() override;
  void RequestPictures() override;
  void OnComplete(SpriteSets sets) override;
  bool setQuestion() override;
  void PlayInstruction() override;
  void PlayObjectSound(engine::Object& option) override;

 private:
  void setCharacterColor();
  void assignColor(size_t index);
  void setOptionSprites();
  void ShuffleCharacterPlaces();

  std::array<std::string, 3> colors = {"red", "green", "yellow"};
  std::vector<std::string> AllQuestion;
  SpriteSets localGameImageSets;
  std::map<std::string, const CharacterSprites*> characterSprites;
};

}  // namespace Zentaly::Games::Sorting
