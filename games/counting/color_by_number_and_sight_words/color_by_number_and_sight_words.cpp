/*
 * Places the side panel, the second child of the frame's parent, and does nothing if any of these
 * is absent.
 */
#include "games/counting/color_by_number_and_sight_words/color_by_number_and_sight_words.h"

namespace Zentaly::Games::Counting {

void ColorByNumberAndSightWords::PlaceSideObject(float left) {
  engine::Object* parent = frame ? frame->parent() : nullptr;
  if (parent && parent->childCount() > 1) parent->GetChild(1)->transform().SetPosition({left, 0, 0});
}

}  // namespace Zentaly::Games::Counting
