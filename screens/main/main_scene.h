#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// MainScene: the meadow with its parallax layers, the home page (logo and play button)
// and the menu page (the four menu buttons and the three small buttons).
void BuildMainScene(engine::Scene& scene);
// Its own pictures (not the panels'), which the splash has decoded while it plays.
const std::vector<std::string>& MainScreenPictures();

}  // namespace Zentaly::Screens
