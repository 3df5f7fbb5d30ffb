/*
 * Measures a row of buttons and slides it into view. SizeListContent gives the width that
 * SlideLength turns into a distance in scroll units, and SlideList plays the move, so they belong
 * in that order.
 */
#include "screens/common/list_layout.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Zentaly::Screens {

float SizeListContent(engine::Object& content, int leftPadding, float widthFactor, float extra) {
  auto& rect = engine::RectTransform::Of(content);
  float width = static_cast<float>(leftPadding);
  if (auto* group = content.GetComponent<engine::LayoutGroup>()) {
    group->padding.left = static_cast<float>(leftPadding);
    // The buttons were placed by the last layout pass; lay out again so the new padding counts.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  engine::Object* last = nullptr;
  // Children are walked in order, so the last active one counts as the right end; inactive ones
  // are passed over.
  for (engine::Object* child : content.children())
    if (child->activeSelf()) last = child;
  if (last) {
    auto& lastRect = engine::RectTransform::Of(*last);
    width = lastRect.anchoredPosition().x + widthFactor * lastRect.size().x + extra;
  }
  rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  return width;
}

float SlideLength(float referenceWidth, float contentWidth) {
  // A reference of 1920 over a content of 5760 gives 2880 / 5760 = 0.5; the test avoids dividing
  // by zero.
  return contentWidth > 0 ? referenceWidth * 1.5f / contentWidth : 0.0f;
}

void SlideList(engine::Component& owner, engine::Handle<engine::ScrollRect> scroll, float target, float slide,
               float duration) {
  engine::ScrollRect* s = scroll.Get();
  if (!s) return;
  // May lie outside 0 to 1: target 0 with slide 0.5 starts at -0.5.
  s->SetHorizontalNormalizedPosition(target - slide);
  // Getter and setter go through the handle each time, so a scroll view destroyed in mid-slide is
  // not touched.
  engine::tween::To(
      owner, *s, [scroll] { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; },
      [scroll](float v) {
        if (engine::ScrollRect* r = scroll.Get()) r->SetHorizontalNormalizedPosition(v);
      },
      target, duration)
      .SetEase(engine::tween::Ease::OutBack, 0.75f);
}

}  // namespace Zentaly::Screens
