#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Zentaly::Games::Patterns::MozaroScenes {

// What a scene looks like behind its pieces.
enum class Backdrop { Outdoor, Indoor, Water, Night };

struct Scene {
  std::string gameName;  // the list entry's game name; the template is named after it
  std::string category;  // field 0 of its piece names
  Backdrop backdrop;
  engine::Color sky, ground;
  // Each picture's pieces, by object word, optionally with a variant ("cake:2").
  std::vector<std::vector<std::string>> pictures;
};

// The fourteen scenes, then the jigsaw's pictures (last).
const std::vector<Scene>& All();

// "<category>_<word>_<variant>_#_#_#", the name of a piece's picture and of its place.
std::string PieceName(const std::string& category, const std::string& piece);

}  // namespace Zentaly::Games::Patterns::MozaroScenes
