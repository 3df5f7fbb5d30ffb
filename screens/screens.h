#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// The app shell's scene table: splash (0), main screen (1), category list (2), game list
// (3), the game host's scene (4) and the feedback screen (7), with the list button
// templates they instantiate.
void RegisterScreens(engine::Engine& engine);

// The button templates of the lists (also registered by RegisterScreens).
void RegisterScreenTemplates();

}  // namespace Zentaly::Screens
