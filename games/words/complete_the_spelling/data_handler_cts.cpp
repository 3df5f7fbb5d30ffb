/*
 * Stores the picture names of five word categories and turns a category into playable levels. The
 * lists are copied into ctsDict, keyed by the names in Consts_CTS, when the single DataHandler_CTS
 * is first asked for. GetGameData then draws names and takes each through a fixed chain: the word
 * is cut from the name, two letters are drawn from the word, and the options are filled up from
 * those letters. Each step needs the result of the one before.
 */
#include "games/words/complete_the_spelling/data_handler_cts.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "games/words/complete_the_spelling/consts_cts.h"

namespace Zentaly::Games::CompleteTheSpelling {

// The part between the first two underscores becomes the word to spell, so an entry needs plain
// letters A to Z there: "domestic_donkey_1_#_#_#" gives DONKEY.
const std::vector<std::string>& Consts_CTS::GetAnimalsDB() {
  static const std::vector<std::string> names = {
      "domestic_cat_1_#_#_#",         "domestic_cow_1_#_#_#",        "domestic_dog_1_#_#_#",
      "domestic_donkey_1_#_#_#",      "domestic_goat_1_#_#_#",       "domestic_horse_1_#_#_#",
      "domestic_pig_1_pink_#_#",      "domestic_rabbit_1_brown_#_#", "domestic_sheep_1_white_#_#",
      "wildanimals_bear_1_brown_#_#", "wildanimals_deer_1_#_#_#",    "wildanimals_fox_1_#_#_#",
      "wildanimals_lion_1_#_#_#",     "wildanimals_monkey_1_#_#_#",  "wildanimals_panda_1_#_#_#",
      "wildanimals_tiger_1_#_#_#",    "wildanimals_wolf_1_#_#_#",    "wildanimals_zebra_1_#_#_#"};
  return names;
}
const std::vector<std::string>& Consts_CTS::GetBirdssDB() {
  static const std::vector<std::string> names = {
      "birds_crow_1_#_#_fly",    "birds_dove_1_white_#_fly", "birds_duck_1_#_#_#",    "birds_eagle_1_#_#_fly",
      "birds_owl_1_brown_#_fly", "birds_parrot_1_#_#_fly",   "birds_pigeon_1_#_#_fly"};
  return names;
}
const std::vector<std::string>& Consts_CTS::GetFruitsDB() {
  static const std::vector<std::string> names = {
      "fruits_apple_1_green_#_eat",        "fruits_banana_1_yellow_#_eat", "fruits_cherry_1_red_#_eat",
      "fruits_grapes_2_green_#_eat",       "fruits_lemon_1_yellow_#_eat",  "fruits_mango_1_yellow_#_eat",
      "fruits_orange_1_orange_circle_eat", "fruits_pear_1_green_#_eat"};
  return names;
}
const std::vector<std::string>& Consts_CTS::GetFurnituresDB() {
  static const std::vector<std::string> names = {
      "furniture_bed_3_#_#_sleep",   "furniture_bench_5_brown_#_sit", "furniture_chair_1_brown_#_sit",
      "furniture_shelf_3_#_#_store", "furniture_sofa_5_#_#_sit",      "furniture_table_1_#_#_#"};
  return names;
}
const std::vector<std::string>& Consts_CTS::GetVegetablesDB() {
  static const std::vector<std::string> names = {
      "vegetables_carrot_1_orange_#_eat", "vegetables_corn_1_#_#_eat", "vegetables_onion_1_#_#_eat",
      "vegetables_peas_1_green_#_eat", "vegetables_potato_1_brown_#_eat"};
  return names;
}

DataHandler_CTS& DataHandler_CTS::GetInstance() {
  static DataHandler_CTS instance;
  return instance;
}

DataHandler_CTS::DataHandler_CTS() {
  ctsDict[Consts_CTS::animals] = Consts_CTS::GetAnimalsDB();
  ctsDict[Consts_CTS::birds] = Consts_CTS::GetBirdssDB();
  ctsDict[Consts_CTS::fruits] = Consts_CTS::GetFruitsDB();
  ctsDict[Consts_CTS::furniture] = Consts_CTS::GetFurnituresDB();
  ctsDict[Consts_CTS::vegetables] = Consts_CTS::GetVegetablesDB();
}

// For "birds_owl_1_brown_#_fly", a is 5 and b is 9, so substr(6, 3) gives "owl" and the result is
// O, W, L. A name without an underscore gives an empty result; with just one, b is npos and the
// rest of the name is taken.
std::vector<char> DataHandler_CTS::WordOf(const std::string& imageName) {
  size_t a = imageName.find('_');
  size_t b = a == std::string::npos ? a : imageName.find('_', a + 1);
  std::string word = a == std::string::npos ? std::string() : imageName.substr(a + 1, b - a - 1);
  std::vector<char> letters;
  // std::toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char c : word) letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return letters;
}

// Gives an empty list for a count below 1 or an unknown category, and fewer levels than asked for
// a small category, so callers have to go by the size of the result.
std::vector<GameData_CTS> DataHandler_CTS::GetGameData(const std::string& gameType, int repeatCount) {
  std::vector<GameData_CTS> levels;
  if (repeatCount <= 0) {
    engine::log::Error("Repeat count should be greater than 0");
    return levels;
  }
  for (const std::string& name : GetImageNames(gameType, repeatCount)) {
    GameData_CTS level;
    level.imageName = name;
    level.wordLetters = WordOf(name);
    level.removedLetters = RemoveLetters(level.wordLetters);
    level.optionsLetters = GenerateOptions(level.removedLetters);
    levels.push_back(std::move(level));
  }
  return levels;
}

std::vector<std::string> DataHandler_CTS::GetImageNames(const std::string& gameType, int repeatCount) {
  auto it = ctsDict.find(gameType);
  if (it == ctsDict.end()) {
    engine::log::Error("No data found for category = " + gameType);
    return {};
  }
  const std::vector<std::string>& all = it->second;
  // Drawn until each is new; a category shorter than asked gives all it has.
  int wanted = std::min(repeatCount, static_cast<int>(all.size()));
  std::vector<std::string> drawn;
  // The loop ends because the names within a list differ and wanted is no larger than the list. A
  // repeated entry could keep it running forever.
  while (static_cast<int>(drawn.size()) < wanted) {
    const std::string& name = all[engine::Random::Range(0, static_cast<int>(all.size()))];
    if (std::find(drawn.begin(), drawn.end(), name) == drawn.end()) drawn.push_back(name);
  }
  return drawn;
}

// Draws positions from a shrinking copy, so no position is taken twice, though a letter can be:
// RABBIT may give B and B. A one-letter word gives one letter, an empty word none.
std::vector<char> DataHandler_CTS::RemoveLetters(const std::vector<char>& wordOrg) {
  std::vector<char> copy = wordOrg, removed;
  for (int i = 0; i < 2 && !copy.empty(); ++i) {
    int at = engine::Random::Range(0, static_cast<int>(copy.size()));
    removed.push_back(copy[at]);
    copy.erase(copy.begin() + at);
  }
  return removed;
}

// Removed letters stay as they are, repeats included; just the added ones are checked for being
// new. B and B are filled up with two different letters other than B, so each open slot still has
// its tile.
std::vector<char> DataHandler_CTS::GenerateOptions(const std::vector<char>& removedLetters) {
  std::vector<char> options = removedLetters;
  while (static_cast<int>(options.size()) < OPTIONS_COUNT) {
    char c = static_cast<char>('A' + engine::Random::Range(0, 26));
    if (std::find(options.begin(), options.end(), c) == options.end()) options.push_back(c);
  }
  return options;
}

}  // namespace Zentaly::Games::CompleteTheSpelling
