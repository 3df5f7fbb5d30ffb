#pragma once

namespace Zentaly::Games::Matching {

// Registers the row matching and half-picture game templates with the catalogue.
void RegisterRowAndHalfPictureTemplates();

// The parts of it, one per game folder.
void RegisterRowMatchingTemplates();
void RegisterHalfPictureTemplates();

}  // namespace Zentaly::Games::Matching
