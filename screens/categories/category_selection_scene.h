#pragma once

#include "engine/assets/template.h"
#include "engine/core/engine.h"

namespace Zentaly::Screens {

// CategorySelectionScene: the scrolling row of categories with back and feedback buttons.
void BuildCategorySelectionScene(engine::Scene& scene);
// One category button: its picture and its title under it.
void BuildCategoryButton(engine::TemplateBuilder& t);

}  // namespace Zentaly::Screens
