/*
 * Builds the worksheet screen in code: two templates, for a list entry and a category tab, and the
 * scene that uses them. The scene starts from the shared list layout, adds a tab strip, then the
 * list, category and download handlers on one object. The preview gets a canvas of its own.
 * Handlers receive their objects through public fields filled here, so a renamed or moved child
 * has to be matched in the wiring below it.
 */
#include "screens/worksheets/worksheet_scene.h"

#include "core/ui/ui_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/common/list_scene.h"
#include "screens/common/screen_helpers.h"
#include "screens/worksheets/worksheet_download_handler.h"
#include "screens/worksheets/worksheet_preview_handler.h"
#include "screens/worksheets/worksheets_handler.h"

namespace Zentaly::Screens {
namespace {

using namespace MainApp::Worksheets;

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
// Below the back button, also on a 4:3 screen where the tabs reach further out.
constexpr float kTabsY = -275;
constexpr float kListY = -150;
constexpr float kListHeight = 520;

}  // namespace

void BuildWorksheetButton(engine::TemplateBuilder& t) {
  auto root = t.Root("WorksheetButton").Rect({0, 0.5f}, {0, 0.5f}, {0, 0}, {380, 480});
  auto panel = root.Child("MainPanel").Rect({0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto button = panel.Child("Button").Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, 480}).Image().Button();
  button.Child("Text").Rect({0, 0}, {1, 0}, {0, 40}, {0, 80}).Text("", 40, kInk);
  auto overlay = panel.Child("Overlay").Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}).Image();
  // The overlay spans the whole panel and so covers the button. As a raycast target it would take
  // the taps meant for the button beneath.
  overlay.Object().GetComponent<engine::Image>()->raycastTarget = false;
  auto& handler = root.Add<WorksheetButtonHandler>();
  handler.mainPanel = panel.Handle();
  handler.button = button.Object().GetComponent<engine::Button>();
  handler.overlayImage = overlay.Object().GetComponent<engine::Image>();
}

void BuildWorksheetTab(engine::TemplateBuilder& t) {
  auto root = t.Root("WorksheetTab").Rect({0, 0.5f}, {0, 0.5f}, {0, 0}, {340, 150});
  auto background =
      root.Child("Background").Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}).Image("UI/Buttons/Rounded_Blue");
  // The button sits on the 110 by 110 picture, not on the tab's background.
  auto picture = root.Child("Button").Rect({0, 0.5f}, {0, 0.5f}, {75, 0}, {110, 110}).Image().Button();
  // Stretched over the 340 wide tab less 130, so 210 remain for the text, shifted 60 to the right
  // to leave room for the picture.
  auto title =
      root.Child("Title").Rect({0, 0}, {1, 1}, {60, 0}, {-130, 0}).Text("", 44, engine::Color::White());
  auto* text = title.Object().GetComponent<engine::Text>();
  text->alignment = engine::TextAnchor::MiddleCenter;
  // Keeps the title from taking touches where its area meets the picture's.
  text->raycastTarget = false;
  auto& handler = root.Add<WorksheetCategoryButtonHandler>();
  handler.buttonBackground = background.Object().GetComponent<engine::Image>();
  handler.ctaButton = picture.Object().GetComponent<engine::Button>();
  handler.title = text;
  handler.normalColor = engine::Color::White();
  handler.selectedColor = engine::Color::Hex(0xFFD54F);
}

void BuildWorksheetScene(engine::Scene&) {
  ListScene list = BuildListScene("Worksheets");
  auto& listRect = engine::RectTransform::Of(list.scroll->object());
  listRect.SetAnchoredPosition({0, kListY});
  listRect.SetSizeDelta({0, kListHeight});

  // The tab strip under the title.
  engine::Object& strip = Ui::MakeRect(*list.canvas, "Tabs", {0.5f, 1}, {0, kTabsY}, {1920, 160});
  engine::Object& tabs = engine::NewObject("Content", &strip);
  auto& tabsRect = engine::RectTransform::Of(tabs);
  // Centred across the strip and stretched over its height, so the zero height in the size delta
  // means the strip's full 160.
  tabsRect.SetAnchors({0.5f, 0}, {0.5f, 1});
  tabsRect.SetPivot({0.5f, 0.5f});
  tabsRect.SetSizeDelta({1500, 0});
  auto& row = tabs.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 30;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  // The layout only places the tabs and leaves them their template size. Four tabs of 340 with
  // three gaps of 30 take 1450 of the 1500 available.
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;

  engine::Object& obj = engine::NewObject("Worksheets");
  auto& worksheets = obj.AddComponent<WorksheetsHandler>();
  worksheets.buttonPrefab = {WorksheetButtonTemplate};
  worksheets.scrollContent = list.content->handle();
  worksheets.scrollRect = list.scroll;
  worksheets.comingSoonOverlayImage = UiSprite("UI/Overlays/ComingSoon");
  auto& categories = obj.AddComponent<CategoriesHandler>();
  categories.tabPrefab = {WorksheetTabTemplate};
  categories.scrollContent = tabs.handle();
  categories.backBtn = list.back->object().handle();
  list.back->onClick.Add(categories, &CategoriesHandler::OnBackPressed);
  // The preview reaches this through Instance(), with no field to wire. Without the component
  // StartDownload returns without doing anything.
  obj.AddComponent<WorksheetDownloadHandler>();

  // The preview: a dimmed full-screen panel with the card that pops up on it.
  engine::Object& canvas = Ui::MakeCanvas(nullptr, "PreviewCanvas", 50);
  engine::Object& panel = Ui::MakeStretched(canvas, "PreviewPanel");
  // Starts fully transparent; the show pose fades it to black at 0.6.
  Ui::AddImage(panel, nullptr, {0, 0, 0, 0});
  engine::Object& card = Ui::MakeRect(panel, "PreviewCard", {0.5f, 0.5f}, {0, 0}, {1500, 860});
  Ui::AddImage(card, UiSprite("UI/Panels/Panel"), engine::Color::White());
  // With centred pivots the thumbnail covers 80 to 600 of the card's 1500 width, and the text
  // column on the right covers 660 to 1460.
  engine::Object& thumb = Ui::MakeRect(card, "Thumbnail", {0, 0.5f}, {340, 0}, {520, 620});
  auto& thumbImage = Ui::AddImage(thumb, nullptr, engine::Color::White());
  thumbImage.raycastTarget = false;
  engine::Object& title = Ui::MakeRect(card, "Title", {1, 1}, {-440, -130}, {800, 110});
  Ui::AddText(title, "", 64, kInk);
  engine::Object& description = Ui::MakeRect(card, "Description", {1, 0.5f}, {-440, 60}, {800, 300});
  Ui::AddText(description, "", 44, kInk);
  // Measured from the card's bottom edge, the message covers 255 to 345 and the button below it
  // 100 to 240, so a failure text does not run into the button.
  engine::Object& message = Ui::MakeRect(card, "Message", {1, 0}, {-440, 300}, {800, 90});
  auto& messageText = Ui::AddText(message, "", 40, kInk);
  auto& cta = Ui::MakeButton(card, "ActionButton", {1, 0}, {-440, 170}, {460, 140},
                             UiSprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "Download", 52);
  auto& close = Ui::MakeButton(card, "PreviewCloseButton", {1, 1}, {-50, -50}, {130, 130},
                               UiSprite("UI/Buttons/Close"), engine::Color::White());

  // Sits on the canvas rather than on the panel, because the panel is the object it switches off.
  // The fields below must be filled before its Start runs, which reads the panel, the card, the
  // button and the hide pose.
  auto& preview = canvas.AddComponent<WorksheetPreviewHandler>();
  preview.previewPanel = panel.handle();
  preview.subPanel = card.handle();
  preview.thumbnailImage = &thumbImage;
  preview.title = title.GetComponent<engine::Text>();
  preview.description = description.GetComponent<engine::Text>();
  preview.message = &messageText;
  preview.ctaButton = &cta;
  // The values are scale, position, backdrop colour, easing and whether to switch the panel off at
  // the end. Shown means full size, centred, over a 60 percent black backdrop.
  preview.show = {{1, 1, 1}, {0, 0, 0}, {0, 0, 0, 0.6f}, engine::tween::Ease::OutBack, false};
  // Hidden means a thousandth of the size, 300 units lower, with a clear backdrop. The final true
  // makes OnPanelMoved deactivate the panel, so it no longer covers the list.
  preview.hide = {{0.001f, 0.001f, 0.001f}, {0, -300, 0}, {0, 0, 0, 0}, engine::tween::Ease::InBack, true};
  close.onClick.Add(preview, &WorksheetPreviewHandler::HideWorksheetPreviewPanel);
}

}  // namespace Zentaly::Screens
