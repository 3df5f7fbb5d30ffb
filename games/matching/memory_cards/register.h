#pragma once

namespace Zentaly::Games::Matching {

// Registers the memory card and flash card game templates with the catalogue.
void RegisterMemoryAndFlashCardTemplates();

}  // namespace Zentaly::Games::Matching
