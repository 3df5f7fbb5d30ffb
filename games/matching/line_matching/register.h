#pragma once

namespace Zentaly::Games::Matching {

// Registers the line-matching templates (picture rows, and the angle and size rows).
void RegisterLineMatchingTemplates();

}  // namespace Zentaly::Games::Matching
