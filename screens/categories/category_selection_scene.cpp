/*
 * Puts together the category screen and the template of its buttons. The shared list scene
 * supplies the canvas, scroll view, back button and backgrounds; this code adds the feedback
 * button, the parental gate and one object carrying both the list logic and the parallax. The
 * handler later instantiates the button template by its catalogue id, once per entry.
 */
#include "screens/categories/category_selection_scene.h"

#include "core/ui/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/categories/category_button_handler.h"
#include "screens/categories/category_selection_handler.h"
#include "screens/categories/parallax_handler.h"
#include "screens/common/list_scene.h"
#include "screens/common/screen_helpers.h"
#include "screens/gate/parental_gate.h"

namespace Zentaly::Screens {

using MainApp::CategorySelection::CategoryButtonHandler;
using MainApp::CategorySelection::CategorySelectionHandler;

void BuildCategoryButton(engine::TemplateBuilder& t) {
  auto root = t.Root("CategoryButton").Rect({0, 0.5f}, {0, 0.5f}, {0, 0}, {440, 540});
  // The 420 high picture and the 100 high title share the root's 540, one hung from the top edge
  // and the other from the bottom.
  auto picture = root.Child("Button").Rect({0.5f, 1}, {0.5f, 1}, {0, -220}, {420, 420}).Image().Button();
  auto title = root.Child("Title")
                   .Rect({0.5f, 0}, {0.5f, 0}, {0, 50}, {440, 100})
                   .Text("", 46, engine::Color::Hex(0x2B2B3A));
  auto* text = title.Object().GetComponent<engine::Text>();
  text->alignment = engine::TextAnchor::MiddleCenter;
  // The title takes no hits, so only the picture answers a tap.
  text->raycastTarget = false;
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 28;
  text->resizeTextMaxSize = 46;
  // titleAnimator stays empty here, so ShowTitle and HideTitle only change their flag for these
  // buttons.
  auto& handler = root.Add<CategoryButtonHandler>();
  handler.title = text;
  handler.button = picture.Object().GetComponent<engine::Button>();
}

void BuildCategorySelectionScene(engine::Scene&) {
  ListScene list = BuildListScene("Categories");
  // The feedback screen stands behind the parental gate.
  BuildParentalGate(nullptr);
  auto& feedback = Ui::MakeButton(*list.canvas, "FeedbackButton", {1, 1}, {-110, -110}, {150, 150},
                                  UiSprite("UI/Buttons/Feedback"), engine::Color::White());

  engine::Object& obj = engine::NewObject("CategorySelection");
  auto& handler = obj.AddComponent<CategorySelectionHandler>();
  // These fields have to be in place before Start, which reads the scroll rect and both buttons.
  handler.canvasScaler = list.scaler;
  handler.scrollRect = list.scroll;
  handler.buttonPrefab = {CategoryButtonTemplate};
  handler.scrollContent = list.content->handle();
  handler.backBtn = list.back->object().handle();
  handler.feedbackBtn = feedback.object().handle();
  list.back->onClick.Add(handler, &CategorySelectionHandler::OnBackPressed);
  feedback.onClick.Add(handler, &CategorySelectionHandler::OnFeedbackButtonClicked);

  auto& parallax = obj.AddComponent<MainApp::CategorySelection::ParallaxHandler>();
  // This is the same content the scroll view moves. Backgrounds and speeds pair up by index: 0.04
  // for the meadow, 0.3 for the clouds.
  parallax.contentRect = &engine::RectTransform::Of(*list.content);
  parallax.bgs = list.backgrounds;
  parallax.parallaxSpeed = list.parallaxSpeed;
}

}  // namespace Zentaly::Screens
