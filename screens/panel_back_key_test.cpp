#include <gtest/gtest.h>

#include "app/testing/app_test.h"
#include "engine/ui/rect_transform.h"
#include "screens/main/parallax_handler.h"
#include "screens/settings/settings_handler.h"

namespace Zentaly::Screens {
namespace {

using MainApp::MainScreen::ParallaxHandler;

// While the gate or the settings panel is up, the back key must not act on the screen
// behind it (slide the page, leave the list) and leave the panel hanging over the next one.
class PanelBackKeyTest : public Testing::AppTest {
 protected:
  bool GateShown() { return app().Find("ParentalGatePanel") != nullptr; }
  void PressBackTwice() {
    for (int i = 0; i < 2; ++i) {
      app().PressBack();
      app().StepSeconds(1.5f);
    }
  }
};

TEST_F(PanelBackKeyTest, TheMenuPageStaysBehindTheGateAndTheSettingsPanel) {
  ShowMenuPage();
  auto* parallax = app().FindComponent<ParallaxHandler>();
  ASSERT_EQ(parallax->currentScreen(), ParallaxHandler::Screens::MainScreen);
  app().Tap(*app().Find("SettingsButton"));
  app().StepSeconds(0.8f);
  ASSERT_TRUE(GateShown());
  PressBackTwice();
  EXPECT_EQ(parallax->currentScreen(), ParallaxHandler::Screens::MainScreen) << "the page did not slide";
  EXPECT_TRUE(GateShown());

  for (char digit : std::to_string(1990)) app().Tap(*app().Find(std::string("Digit") + digit));
  app().StepSeconds(2.0f);
  engine::Object* panel = MainApp::Settings::SettingsHandler::Instance()->settingsPanel.Get();
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  PressBackTwice();
  EXPECT_EQ(parallax->currentScreen(), ParallaxHandler::Screens::MainScreen);
  EXPECT_TRUE(panel->activeInHierarchy());
  EXPECT_NEAR(engine::RectTransform::Of(*panel).anchoredPosition().y, 0.0f, 1.0f)
      << "the panel stays in place";

  // Once the panel is gone, back works again.
  MainApp::Settings::SettingsHandler::Instance()->HideSettings();
  app().StepSeconds(1.0f);
  app().PressBack();
  app().StepSeconds(1.5f);
  EXPECT_EQ(parallax->currentScreen(), ParallaxHandler::Screens::HomeScreen);
}

TEST_F(PanelBackKeyTest, TheCategoryListStaysBehindTheGate) {
  ShowMenuPage();
  app().Tap(*app().Find("CategoriesButton"));
  ASSERT_TRUE(ReachScene("CategorySelectionScene"));
  app().Tap(*app().Find("FeedbackButton"));
  app().StepSeconds(0.8f);
  ASSERT_TRUE(GateShown());
  PressBackTwice();
  EXPECT_EQ(app().activeSceneName(), "CategorySelectionScene");
  EXPECT_TRUE(GateShown());
}

}  // namespace
}  // namespace Zentaly::Screens
