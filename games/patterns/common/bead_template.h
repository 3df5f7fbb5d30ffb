#pragma once

#include "engine/assets/template.h"
#include "games/patterns/common/bead_game.h"

namespace Zentaly::Games::Patterns {

// What every bead template holds besides its strings: a shelf row of six option beads (one
// spare the model need not show) under the strings, the hand, and the bead table; the
// game's tray and hand fields are filled in. Returns the shelf.
engine::Handle<engine::Object> AddBeadOptionsAndHand(engine::TemplateBuilder& t, engine::TemplateNode& root,
                                                     BeadGame& game, engine::TemplateNode& display,
                                                     engine::TemplateNode& target);

}  // namespace Zentaly::Games::Patterns
