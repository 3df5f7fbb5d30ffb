#pragma once

#include <string>
#include <vector>

namespace Zentaly::Games::CompleteTheSpelling {

// The game names of the five categories (also the keys of their word lists and looks) and
// each category's pictures; the word is field 1 of a picture name, upper-cased.
struct Consts_CTS {
  static constexpr const char* animals = "CompleteTheSpelling_Animals";
  static constexpr const char* birds = "CompleteTheSpelling_Birds";
  static constexpr const char* fruits = "CompleteTheSpelling_Fruits";
  static constexpr const char* furniture = "CompleteTheSpelling_Furnitures";
  static constexpr const char* vegetables = "CompleteTheSpelling_Vegetables";
  static constexpr const char* ALPHABET_SPRITE_PREFIX = "Capital_Letters_";

  static const std::vector<std::string>& GetAnimalsDB();
  static const std::vector<std::string>& GetBirdssDB();
  static const std::vector<std::string>& GetFruitsDB();
  static const std::vector<std::string>& GetFurnituresDB();
  static const std::vector<std::string>& GetVegetablesDB();
};

}  // namespace Zentaly::Games::CompleteTheSpelling
