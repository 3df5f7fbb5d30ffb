#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Screens {

// The login scene: e-mail, sign-in and sign-up panels, back and close buttons, the
// loading indicator and the legal links.
void BuildLoginScene(engine::Scene& scene);

}  // namespace Zentaly::Screens
