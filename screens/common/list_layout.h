#pragma once

#include "engine/core/engine.h"

namespace engine {
class ScrollRect;
}

namespace Zentaly::Screens {

// The scrolling rows of buttons (categories, games): the content's width follows its last
// button, and the row slides in to its remembered position when the screen opens.

// Sets the left padding of the content's layout group and the content's width to the
// anchored x of its last child + `widthFactor` x that child's width + `extra`. Returns the
// width; an empty row keeps only its padding (there is no last child to measure).
float SizeListContent(engine::Object& content, int leftPadding, float widthFactor, float extra);

// The length of the entry slide in normalized units: 1.5 reference widths over the
// content's width (0 for a row without width).
float SlideLength(float referenceWidth, float contentWidth);

// Places the row at `target` - `slide` and eases it to `target` in `duration` (out-back,
// overshoot 0.75), bound to `owner`.
void SlideList(engine::Component& owner, engine::Handle<engine::ScrollRect> scroll, float target, float slide,
               float duration);

}  // namespace Zentaly::Screens
