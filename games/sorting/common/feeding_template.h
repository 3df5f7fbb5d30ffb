#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"

namespace Zentaly::Games::Sorting {

// The stage of the feeding games, in world units of the game camera (10 high, 13.3 wide
// at 4:3).
constexpr float FeedingPictureSize = 3.84f;  // one of our pictures at scale 1

// The dressable parts of one child of the feeding games, as the template made them.
struct FeedingChildParts {
  engine::TemplateNode root;  // the character: its box collider takes the drops
  engine::TemplateNode cap, body, leftHand, rightHand;
};

// A child of the feeding games ("girl1", "girl2" or "boy") standing at `x`, dressed in
// `colour`: the character, whose first child is the animated figure (triggers "Idle",
// "Right", "Wrong", "Eating") holding the figure's picture and its four parts.
FeedingChildParts AddFeedingChild(engine::TemplateNode& tray, const std::string& who, float x,
                                  const std::string& colour);

// The picture of one part of a child's costume ("body", "cap", "cap2", "left-hand",
// "right-hand") in a colour ("blue", "green", "red", "yellow").
std::string CostumeAddress(const std::string& who, const std::string& part, const std::string& colour);

// The option tray: blank draggable pictures at `places`, each `scale` of a picture.
engine::TemplateNode AddFeedingOptions(engine::TemplateNode& root, const std::vector<engine::Vec2>& places,
                                       float scale);

// The hint hand, hidden until the game shows it.
engine::TemplateNode AddFeedingHand(engine::TemplateNode& root);

}  // namespace Zentaly::Games::Sorting
