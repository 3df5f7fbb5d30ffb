/*
 * Exercises the dialog and the sliding panels in a headless app, checking what is visible and
 * whether touch is blocked. The fixture loads a scene whose builder creates the app services; the
 * tests then show things, step simulated time and tap buttons. Both animations last 0.5 seconds,
 * so a step of 0.7 lets one finish while 0.25 lands in the middle. The tests skip when there is no
 * built catalogue.
 */
#include "core/dialog/dialog_handler.h"

#include <gtest/gtest.h>

#include "core/app_services.h"
#include "core/dialog/common_canvas_handler.h"
#include "core/scenes/touch_block_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/testing/headless_app.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zentaly::MainApp::Dialog {
namespace {

class DialogTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  DialogHandler* dialog = nullptr;

  void SetUp() override {
    if (!engine::Catalogue::Get().isOpen()) GTEST_SKIP() << "no built catalogue";
    app.engine().RegisterScene(0, "MainScene", [](engine::Scene&) {
      engine::Engine::Current().DontDestroyOnLoad(BuildAppServices());
    });
    app.engine().LoadScene(0);
    // Instance() is set in the dialog's Awake, so the scene gets a few frames before it is read.
    app.Step(3);
    dialog = DialogHandler::Instance();
    ASSERT_NE(dialog, nullptr);
  }
  bool Blocked() { return !TouchBlockHandler::Instance()->IsTouchEnabled(); }
  // Being active isn't enough, since the panel is switched on at the very start of a show, when
  // its scale is still about 0.001.
  bool Visible() {
    return dialog->dialogPanel->activeInHierarchy() &&
           dialog->dialogPanel->transform().localScale().x > 0.99f;
  }
};

TEST_F(DialogTest, TitleAndMessageOnlyShowOkWhichClosesIt) {
  dialog->HideDialog();
  EXPECT_FALSE(Blocked()) << "hiding a hidden dialog blocks nothing";
  dialog->ShowDialog("Title", "Message");
  app.StepSeconds(0.25f);
  EXPECT_TRUE(Blocked()) << "touch is blocked while it animates";
  // Together with the earlier step this makes 0.65 seconds, just past the end of the animation.
  app.StepSeconds(0.4f);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(Visible());
  EXPECT_EQ(dialog->positiveButtonTxt->text(), "OK");
  EXPECT_TRUE(dialog->positiveButton->activeSelf());
  EXPECT_FALSE(dialog->negativeButton->activeSelf());
  app.Tap(*dialog->positiveButton);
  app.StepSeconds(0.7f);
  EXPECT_FALSE(dialog->dialogPanel->activeSelf());
}

TEST_F(DialogTest, WithoutAutoCloseTheCallbackDecides) {
  int calls = 0;
  // The final false turns auto-close off, so the tap runs the callback but starts no hide.
  dialog->ShowDialog(
      "T", "M", "Yes", true, [&] { ++calls; }, false);
  app.StepSeconds(0.7f);
  app.Tap(*dialog->positiveButton);
  app.StepSeconds(0.7f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Visible());
}

TEST_F(DialogTest, ADialogShownFromAClosingButtonStaysShown) {
  // The tap starts a hide and its callback asks for a show at once. The later wait of 1.2 seconds
  // is long enough for the hide's closing step to have switched the panel off, had it survived.
  dialog->ShowDialog("First", "", "Next", true,
                     [&] { dialog->ShowDialog("Second", "Shown from the callback"); });
  app.StepSeconds(0.7f);
  app.Tap(*dialog->positiveButton);
  app.StepSeconds(1.2f);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(dialog->titleTxt->text(), "Second");
  EXPECT_FALSE(Blocked());
}

TEST_F(DialogTest, PanelsSlideInAndOut) {
  auto* panels = CommonCanvas::CommonCanvasHandler::Instance();
  ASSERT_NE(panels, nullptr);
  // The test panel goes under the same parent as the background, so both use the same canvas
  // units.
  engine::Object& canvas = *panels->backgroundPanel->parent();
  engine::Object& panel = engine::NewObject("Panel", &canvas);
  engine::RectTransform::Of(panel).SetSizeDelta({800, 600});
  panel.AddComponent<engine::Image>();
  panels->InitPanel(panel);
  EXPECT_EQ(engine::RectTransform::Of(panel).anchoredPosition(), (engine::Vec2{0, -1500}));
  using V = CommonCanvas::CommonCanvasHandler::PanelVisibility;
  panels->SetVisibility(V::Show, panel);
  app.StepSeconds(0.7f);
  EXPECT_LT((engine::RectTransform::Of(panel).anchoredPosition() - engine::Vec2{0, 0}).Length(), 0.01f);
  EXPECT_NEAR(panels->backgroundPanel->GetComponent<engine::Image>()->color.a, 0.75f, 1e-3);
  panels->SetVisibility(V::Show, panel);  // already there: nothing moves, nothing blocks
  EXPECT_FALSE(Blocked());
  panels->SetVisibility(V::Hide, panel);
  app.StepSeconds(0.7f);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(panels->backgroundPanel->activeSelf());
}

}  // namespace
}  // namespace Zentaly::MainApp::Dialog
