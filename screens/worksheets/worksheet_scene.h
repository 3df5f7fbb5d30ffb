#pragma once

#include "engine/assets/template.h"
#include "engine/core/engine.h"

namespace Zentaly::Screens {

// The worksheet scene: the category tabs, the worksheet list, the preview panel and the
// download service.
void BuildWorksheetScene(engine::Scene& scene);

inline constexpr const char* WorksheetButtonTemplate = "Screens/WorksheetButton";
inline constexpr const char* WorksheetTabTemplate = "Screens/WorksheetTab";
void BuildWorksheetButton(engine::TemplateBuilder& t);
void BuildWorksheetTab(engine::TemplateBuilder& t);

}  // namespace Zentaly::Screens
