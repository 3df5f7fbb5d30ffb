#include "screens/common/list_scene.h"

#include "core/ui/ui_builder.h"
#include "engine/core/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/common/screen_helpers.h"

namespace Zentaly::Screens {
namespace {

constexpr float kButtonSpacing = 70;
const engine::Color kInk = engine::Color::Hex(0x2B2B3A);

// The meadow picture's width in world units (1920 pixels at 100 pixels a unit).
constexpr float kMeadowWidth = 19.2f;

engine::Object& WorldSprite(engine::Object* parent, std::string name, const std::string& address, int order,
                            engine::Vec3 position, float scale) {
  engine::Object& obj = engine::NewObject(std::move(name), parent);
  obj.transform().SetLocalPosition(position);
  obj.transform().SetLocalScale({scale, scale, 1});
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = UiSprite(address);
  r.SetSortingOrder(order);
  return obj;
}

}  // namespace

ListScene BuildListScene(const std::string& title) {
  ListScene s;
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE0F7);

  // The parallax slides the meadow by a share of the row's length, which on a long list is
  // more than its own margin; a mirrored copy on each side joins it without a seam, so the
  // sky colour never shows at the edge however far the row goes.
  engine::Object& meadow =
      WorldSprite(nullptr, "Background", "Common/Backgrounds/Meadow", 0, {0, 0, 0}, 1.5f);
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& copy = WorldSprite(&meadow, side < 0 ? "BackgroundLeft" : "BackgroundRight",
                                       "Common/Backgrounds/Meadow", 0, {side * kMeadowWidth, 0, 0}, 1.0f);
    copy.GetComponent<engine::SpriteRenderer>()->flipX = true;
  }
  engine::Object& clouds = engine::NewObject("Clouds");
  for (int i = 0; i < 8; ++i)
    WorldSprite(&clouds, "Cloud" + std::to_string(i + 1), "Common/Clouds/Cloud_" + std::to_string(i % 3 + 1),
                1, {-6.0f + 8.5f * static_cast<float>(i), 3.4f + 0.4f * static_cast<float>(i % 2), 0},
                0.4f + 0.08f * static_cast<float>(i % 3));
  s.backgrounds = {meadow.handle(), clouds.handle()};
  s.parallaxSpeed = {0.04f, 0.3f};

  engine::Object& canvas = Ui::MakeCanvas(nullptr, "ListCanvas", 0);
  s.canvas = &canvas;
  s.scaler = canvas.GetComponent<engine::CanvasScaler>();
  engine::Object& titleObj = Ui::MakeRect(canvas, "Title", {0.5f, 1}, {0, -110}, {1200, 130});
  s.title = &Ui::AddText(titleObj, title, 80, kInk);

  engine::Object& view = Ui::MakeRect(canvas, "ScrollView", {0, 0.5f}, {0, -40}, {0, 620});
  auto& viewRect = engine::RectTransform::Of(view);
  viewRect.SetAnchors({0, 0.5f}, {1, 0.5f});
  viewRect.SetSizeDelta({0, 620});
  viewRect.SetAnchoredPosition({0, -40});
  // An invisible surface so that drags between the buttons reach the scroll view.
  Ui::AddImage(view, nullptr, {1, 1, 1, 0});
  view.AddComponent<engine::RectMask2D>();
  engine::Object& content = engine::NewObject("Content", &view);
  auto& contentRect = engine::RectTransform::Of(content);
  contentRect.SetAnchors({0, 0}, {0, 1});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetSizeDelta({1920, 0});
  contentRect.SetAnchoredPosition({0, 0});
  auto& row = content.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = kButtonSpacing;
  row.childAlignment = engine::TextAnchor::MiddleLeft;
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = &contentRect;
  scroll.horizontal = true;
  scroll.vertical = false;
  s.scroll = &scroll;
  s.content = &content;

  s.back = &Ui::MakeButton(canvas, "BackButton", {0, 1}, {110, -110}, {150, 150}, UiSprite("UI/Buttons/Back"),
                           engine::Color::White());
  return s;
}

}  // namespace Zentaly::Screens
