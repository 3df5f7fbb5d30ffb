/*
 * Assembles the game list scene and the template for its buttons. BuildGameSelectionScene takes
 * the shared list layout and hands its parts to a GameSelectionHandler, which fills the row at run
 * time with copies of the template that BuildGameButton describes. Both functions only create
 * objects and connect them; loading and navigation belong to the handlers.
 */
#include "screens/game_list/game_selection_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/categories/parallax_handler.h"
#include "screens/common/list_scene.h"
#include "screens/common/screen_helpers.h"
#include "screens/game_list/game_button_handler.h"
#include "screens/game_list/game_selection_handler.h"

namespace Zentaly::Screens {

using MainApp::GameSelection::GameButtonHandler;
using MainApp::GameSelection::GameSelectionHandler;

void BuildGameButton(engine::TemplateBuilder& t) {
  auto root = t.Root("GameButton").Rect({0, 0.5f}, {0, 0.5f}, {0, 0}, {420, 540});
  auto picture = root.Child("Button").Rect({0.5f, 1}, {0.5f, 1}, {0, -210}, {400, 400}).Image().Button();
  // The caption is the button's first child, under the picture.
  auto caption = picture.Child("Caption")
                     .Rect({0.5f, 0}, {0.5f, 0}, {0, -70}, {440, 100})
                     .Text("", 44, engine::Color::Hex(0x2B2B3A));
  auto* text = caption.Object().GetComponent<engine::Text>();
  text->alignment = engine::TextAnchor::MiddleCenter;
  // The caption takes no touches of its own, so it does not get in the way of the button.
  text->raycastTarget = false;
  // Best fit picks a size between 26 and 44, so long titles shrink to fit the caption's box.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 26;
  text->resizeTextMaxSize = 44;
  // Has the same rectangle as the picture and so covers it exactly. It starts inactive, and taps
  // pass through it to the button below.
  auto overlay =
      root.Child("Overlay").Rect({0.5f, 1}, {0.5f, 1}, {0, -210}, {400, 400}).Image().Active(false);
  overlay.Object().GetComponent<engine::Image>()->raycastTarget = false;
  auto& handler = root.Add<GameButtonHandler>();
  handler.button = picture.Object().GetComponent<engine::Button>();
  handler.overlayImage = overlay.Object().GetComponent<engine::Image>();
}

void BuildGameSelectionScene(engine::Scene&) {
  ListScene list = BuildListScene("");
  engine::Object& obj = engine::NewObject("GameSelection");
  auto& handler = obj.AddComponent<GameSelectionHandler>();
  // The handler's Start uses the scroll rect, back button and title, so these fields must be
  // filled before it runs.
  handler.canvasScaler = list.scaler;
  handler.scrollRect = list.scroll;
  handler.buttonPrefab = {GameButtonTemplate};
  handler.scrollContent = list.content->handle();
  handler.backBtn = list.back->object().handle();
  handler.titleText = list.title;
  handler.comingSoonOverlayImage = UiSprite("UI/Overlays/ComingSoon");
  list.back->onClick.Add(handler, &GameSelectionHandler::OnBackPressed);

  auto& parallax = obj.AddComponent<MainApp::CategorySelection::ParallaxHandler>();
  // Watches the same content object that the handler fills and scrolls, so the backgrounds follow
  // the row.
  parallax.contentRect = &engine::RectTransform::Of(*list.content);
  parallax.bgs = list.backgrounds;
  parallax.parallaxSpeed = list.parallaxSpeed;
}

}  // namespace Zentaly::Screens
