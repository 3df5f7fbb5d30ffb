#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/words/complete_the_spelling/game_data_cts.h"

namespace Zentaly::Games::CompleteTheSpelling {

// Builds the levels of a category: distinct pictures, two letters of each word taken out
// and four letters offered.
class DataHandler_CTS {
 public:
  static constexpr int OPTIONS_COUNT = 4;

  static DataHandler_CTS& GetInstance();

  std::vector<GameData_CTS> GetGameData(const std::string& gameType, int repeatCount);
  // `repeatCount` distinct pictures of the category in random order (all of them when the
  // category holds fewer; none for a name that is no category).
  std::vector<std::string> GetImageNames(const std::string& gameType, int repeatCount);
  std::vector<char> RemoveLetters(const std::vector<char>& wordOrg);
  std::vector<char> GenerateOptions(const std::vector<char>& removedLetters);

  // The word of a picture name: field 1, upper-cased.
  static std::vector<char> WordOf(const std::string& imageName);

 private:
  DataHandler_CTS();
  std::map<std::string, std::vector<std::string>> ctsDict;
};

}  // namespace Zentaly::Games::CompleteTheSpelling
