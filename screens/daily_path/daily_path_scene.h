#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// DailyPathScene (build index 9): the generator, the row of five game buttons and the
// back button.
void BuildDailyPathScene(engine::Scene& scene);
void RegisterDailyPathScene(engine::Engine& engine);

}  // namespace Zentaly::Screens
