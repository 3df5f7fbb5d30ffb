#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// SplashScreenScene: the app services (built once per run), the logo with its animation,
// the loading, retry and expansion-file panels.
void BuildSplashScreenScene(engine::Scene& scene);

}  // namespace Zentaly::Screens
