/*
 * Adds UI components to the object behind a template node and sets their starting values. Each
 * method returns the node itself, so the calls for one object can be chained.
 */
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

TemplateNode& TemplateNode::Canvas(int sortingOrder) {
  // The engine:: qualifier is needed because, inside TemplateNode, the plain name finds this
  // method and not the component type.
  auto& canvas = object_->AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  // The enclosing canvas is looked up from the parent, since this object already carries the one
  // just added.
  engine::Object* parent = object_->parent();
  if (parent && parent->GetComponentInParent<engine::Canvas>()) {
    // A canvas inside another keeps its own order (labels drawn above their pictures).
    canvas.overrideSorting = true;
  } else {
    object_->AddComponent<CanvasScaler>();  // 1920 x 1080 reference, as the screens are laid out
  }
  return *this;
}

TemplateNode& TemplateNode::Rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 size) {
  RectTransform& rect = RectTransform::Of(*object_);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchoredPosition);
  return *this;
}

TemplateNode& TemplateNode::Image(std::string_view address, Color color) {
  auto& image = object_->AddComponent<engine::Image>();
  // With an empty address the catalogue is not asked, and the image takes only its colour.
  if (!address.empty()) image.sprite = builder_->catalogue().TemplateSprite(address);
  image.color = color;
  return *this;
}

TemplateNode& TemplateNode::Text(std::string text, int fontSize, Color color) {
  auto& label = object_->AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.fontSize = fontSize;
  label.color = color;
  return *this;
}

TemplateNode& TemplateNode::Button() {
  object_->AddComponent<engine::Button>();
  return *this;
}

}  // namespace engine
