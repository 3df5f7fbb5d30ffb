#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// MainScene: the meadow with its parallax layers, the home page (logo and play button)
// and the menu page (the four menu buttons and the three small buttons).
void BuildMainScene(engine::Scene& scene);

}  // namespace Zentaly::Screens
