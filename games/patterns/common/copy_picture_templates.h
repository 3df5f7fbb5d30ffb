#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/catalogue/prefab.h"
#include "engine/assets/template.h"

namespace Zentaly::Games::Patterns {

// The templates of one set of copy pictures: each picture, its outline and its swatch tray,
// in matching order.
struct CopyPictureSet {
  std::vector<Prefab> pictures, borders, trays;
};

// Registers the templates of a set, named `set`, from its table: a list of pictures
// {"name", "regions": [[shape, x, y, width, height, rotation, number], ...]}, later regions
// on top. A region is one white shape ("circle", "rect", "triangle", "dome", "star",
// "heart", "diamond", "petal") with its number hidden under it; its outline is drawn just
// above it, so that a region on top hides the outlines beneath. The tray holds one swatch
// per number of the picture, in rising order, each in that number's palette colour.
CopyPictureSet RegisterCopyPictures(const std::string& set, const char* table);

// The boards behind the copy and the model, transparent until a picture fades in.
struct CopyFrames {
  engine::Handle<engine::Object> frame, frame_Colored;
};
CopyFrames AddCopyFrames(engine::TemplateNode& root);

// A backdrop picture stretched over the whole view, at 16:9 and squarer.
constexpr float CopyBackdropScaleX = 5.4f, CopyBackdropScaleY = 3.05f;

}  // namespace Zentaly::Games::Patterns
