#pragma once

#include <string>
#include <vector>

#include "core/catalogue/prefab.h"

namespace Zentaly::Games::Counting {

// The pictures, swatch trays and borders of the colouring games, one of each per palette of
// a mode ("Number", "Animals", "Vehicles", "Birds"), registered as templates.
void RegisterColouringPictureTemplates();
std::vector<Prefab> ColouringPictures(const std::string& mode);
std::vector<Prefab> ColouringTrays(const std::string& mode);
std::vector<Prefab> ColouringBorders(const std::string& mode);
// The mode's name in the picture table for a game type (0 to 3).
const char* ColouringMode(int gameType);

}  // namespace Zentaly::Games::Counting
