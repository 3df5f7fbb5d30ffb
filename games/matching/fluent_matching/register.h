#pragma once

namespace Zentaly::Games::Matching {

// Registers the six fluent matching templates (one theme each) under "GamePrefab".
void RegisterFluentMatchingTemplates();

}  // namespace Zentaly::Games::Matching
