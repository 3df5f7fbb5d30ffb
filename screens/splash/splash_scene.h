#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// SplashScreenScene: the app services (built once per run), the logo with its animation,
// the loading, retry and expansion-file panels.
void BuildSplashScreenScene(engine::Scene& scene);
// The pictures that scene's first frame builds with (its own and the app services'), for
// decoding ahead while the window opens.
const std::vector<std::string>& SplashScreenPictures();

}  // namespace Zentaly::Screens
