#pragma once

#include <string>

#include "engine/assets/template.h"

namespace engine {
class Animator;
}

namespace Zentaly::Games::Matching {

// Template pieces the drag-to-spot stages share.
// A character: the animator on "Character", its picture on the child "Body", which the
// animator's states move.
engine::Animator& AddCharacter(engine::TemplateNode& parent, const std::string& character, engine::Vec3 at,
                               float scale);
// A soft plate that shows the child where the placing spot is.
engine::TemplateNode AddPlate(engine::TemplateNode& parent, float scale);
// A sprite renderer that shows nothing until the game gives it a picture.
engine::TemplateNode& Blank(engine::TemplateNode& node, int order);

// A 384-pixel picture at scale 1, in world units.
constexpr float PictureSize = 3.84f;
// The row of options the child drags, "Set" with children "Option_<i>": blank pictures
// with colliders of a picture's size.
engine::TemplateNode AddOptionRow(engine::TemplateNode& parent, engine::Vec3 at, float scale, int count);

}  // namespace Zentaly::Games::Matching
