#pragma once

#include <map>
#include <string>
#include <vector>

namespace Zentaly {

// Picture names for the colour, size and adjective games, one inner list per object in
// its colours (per colour for the fish). The lists are handed out as they are: games
// shuffle them in place and the next reader finds that order.
class LoadAdjectivesImages {
 public:
  static LoadAdjectivesImages& GetInstance();

  std::vector<std::vector<std::string>> playGroundImgs;
  std::vector<std::vector<std::string>> schoolObjImgs;
  std::vector<std::vector<std::string>> home;
  std::vector<std::vector<std::string>> C47home;
  std::vector<std::vector<std::string>> C48Fish;

  // The catalogue sub-folder below "AllImages/" where a table's pictures are generated.
  std::string Folder(const std::string& table) const;

 private:
  LoadAdjectivesImages();
  std::map<std::string, std::string> folders_;
};

}  // namespace Zentaly
