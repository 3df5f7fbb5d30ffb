#pragma once

#include <array>
#include <string>

namespace Zentaly::Games::Words {

// The twelve pictured three-letter words of the spelling games, one per row; the word is
// field 1 of the picture name.
inline constexpr std::array<const char*, 12> PicturedWords = {
    "domestic_cat_2_#_#_#",    "birds_owl_3_brown_#_fly",        "bathroom_tap_1_#_#_#",
    "clothes_cap_2_#_#_wear",  "domestic_cow_2_#_#_#",           "domestic_dog_2_#_#_#",
    "sports_bat_1_#_#_play",   "vehicles$land_car_2_red_#_ride", "vehicles$land_bus_1_red_#_ride",
    "wildanimals_fox_1_#_#_#", "domestic_pig_2_pink_#_#",        "furniture_bed_7_pink_#_sleep"};

// Field 1 of a picture name ("domestic_cat_2_#_#_#" -> "cat").
inline std::string WordOf(const std::string& picture) {
  size_t a = picture.find('_');
  if (a == std::string::npos) return {};
  size_t b = picture.find('_', a + 1);
  return picture.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

// The capital-letter sprite of a lower-case letter ('c' -> "Capital_Letters_3").
inline std::string LetterSpriteName(char letter) {
  return "Capital_Letters_" + std::to_string(letter - 'a' + 1);
}

}  // namespace Zentaly::Games::Words
