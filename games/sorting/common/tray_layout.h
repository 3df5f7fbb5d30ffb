#pragma once

#include <string>

#include "engine/assets/template.h"

namespace Zentaly::Games::Sorting {

// The stage of the tray games, in world units of the game camera (10 high): a row of four
// options above two boxes that fit a 4:3 view (13.3 wide) side by side.
constexpr float PictureSize = 3.84f;  // one of our pictures at scale 1
constexpr float OptionScale = 0.35f;
constexpr float SampleScale = 0.4f;
constexpr float BoxY = -2.3f;
constexpr float BoxHeight = 4.4f;

// The option tray: four blank options with colliders of a picture's size.
engine::TemplateNode AddOptionTray(engine::TemplateNode& parent);

struct BoxLayout {
  float x;              // the box's centre
  float width;          // of its panel
  float dropX;          // the drop slots' distance from the centre; the first slot is the inner one
  bool slotsTakeDrops;  // the drop slots carry the colliders that take drops, else the box
};

// A box: a panel with the sample slot "DisplayImage" on top and two drop slots below.
engine::TemplateNode AddTrayBox(engine::TemplateNode& tray, const std::string& name, const BoxLayout& layout);

}  // namespace Zentaly::Games::Sorting
