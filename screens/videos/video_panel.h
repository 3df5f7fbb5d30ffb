#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// The game host's scene with its video panel filled in: the player of social videos and
// the download of their clips.
void BuildGameSceneWithVideoPanel(engine::Scene& scene);

}  // namespace Zentaly::Screens
