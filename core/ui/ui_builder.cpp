/*
 * Builds UI objects from a few nested helpers: a canvas at the root, stretched or anchored
 * rectangles below it, and images, texts and buttons on those. MakeButton combines the others,
 * while the Add functions put a component on an object the caller already has. The returned
 * references let callers adjust the result further.
 */
#include "core/ui/ui_builder.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Zentaly::Ui {

engine::Object& MakeCanvas(engine::Object* parent, std::string name, int sortingOrder) {
  engine::Object& obj = engine::NewObject(std::move(name), parent);
  engine::RectTransform::Of(obj);
  auto& canvas = obj.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  auto& scaler = obj.AddComponent<engine::CanvasScaler>();
  // A match of 0.5 weighs width and height equally when the screen's shape differs from the
  // reference.
  scaler.matchWidthOrHeight = 0.5f;
  // This is the component that CanvasHandler switches off and on to hold back touches.
  obj.AddComponent<engine::GraphicRaycaster>();
  return obj;
}

engine::Object& MakeStretched(engine::Object& parent, std::string name) {
  engine::Object& obj = engine::NewObject(std::move(name), &parent);
  engine::RectTransform::Of(obj).Stretch();
  return obj;
}

engine::Object& MakeRect(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size) {
  engine::Object& obj = engine::NewObject(std::move(name), &parent);
  auto& rect = engine::RectTransform::Of(obj);
  // Both anchors on one point keep the rectangle from stretching with its parent, so the size
  // delta is its full size.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return obj;
}

engine::Image& AddImage(engine::Object& obj, std::shared_ptr<engine::Sprite> sprite, engine::Color color) {
  auto& image = obj.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

engine::Text& AddText(engine::Object& obj, std::string text, int fontSize, engine::Color color) {
  auto& t = obj.AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = engine::TextAnchor::MiddleCenter;
  // Text lets touches through, so a caption does not take the tap meant for the button beneath it.
  t.raycastTarget = false;
  t.SetText(std::move(text));
  return t;
}

engine::Button& MakeButton(engine::Object& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, std::shared_ptr<engine::Sprite> sprite,
                           engine::Color color, const std::string& caption, int fontSize) {
  engine::Object& obj = MakeRect(parent, std::move(name), anchor, position, size);
  AddImage(obj, std::move(sprite), color);
  auto& button = obj.AddComponent<engine::Button>();
  // An empty caption creates no "Text" child, so code that looks the label up must allow for its
  // absence.
  if (!caption.empty()) {
    engine::Object& label = MakeStretched(obj, "Text");
    // Captions shrink to fit their button rather than being cut off.
    auto& text = AddText(label, caption, fontSize, engine::Color::Hex(0x2B2B3A));
    text.resizeTextForBestFit = true;
    // Half the requested size is the lower limit, but not below 12: size 48 may shrink to 24, and
    // size 20 to 12.
    text.resizeTextMinSize = std::max(12, fontSize / 2);
    text.resizeTextMaxSize = fontSize;
  }
  return button;
}

}  // namespace Zentaly::Ui
