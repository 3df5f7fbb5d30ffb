#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Zentaly::Games::Patterns {

// The bead table in its fixed order, index = shape + 4 x colour: four shapes across, the
// colours red, blue, green and yellow down.
std::vector<std::string> BeadTableAddresses();

// The colour word of a bead's picture name, its field 3 ("Beads_roundbead_1_red_round_#" ->
// "red"); empty for a name with fewer fields.
std::string ColourWord(const std::string& pictureName);

// An outline of a filled picture: a band of its own colours along the edge of its opaque
// part, the inside left clear. The twin carries the filled picture's name, so that a game
// that compares names sees the two as one bead. Null in, null out.
std::shared_ptr<engine::Sprite> OutlineTwin(const std::shared_ptr<engine::Sprite>& filled, int band = 18);

}  // namespace Zentaly::Games::Patterns
