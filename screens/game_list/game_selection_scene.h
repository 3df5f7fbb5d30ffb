#pragma once

#include "engine/assets/template.h"
#include "engine/core/engine.h"

namespace Zentaly::Screens {

// GameSelectionScene: the list's title, its scrolling row of games and the back button.
void BuildGameSelectionScene(engine::Scene& scene);
// One game button: picture with its caption, and the coming-soon overlay over it.
void BuildGameButton(engine::TemplateBuilder& t);

}  // namespace Zentaly::Screens
