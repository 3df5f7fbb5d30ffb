#include <gtest/gtest.h>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/ui/text.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly::MainApp::SplashScreen {
namespace {

using Zentaly::Testing::CatalogueCopy;

class SplashTest : public Zentaly::Testing::AppTest {
 protected:
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    catalogue_ = std::make_unique<CatalogueCopy>(std::map<std::string, std::string>{});
    if (!catalogue_->ok()) GTEST_SKIP() << "no built catalogue";
    StartApp(catalogue_->dir());
    app().engine().sceneLoaded.Add([this](engine::Scene& s) {
      if (s.name() == "MainScene") ++mainLoads_;
    });
  }
  std::string LoadingText() {
    engine::Object* label = app().FindAny("LoadingText");
    return label ? label->GetComponent<engine::Text>()->text() : "";
  }
  bool LoadingShown() { return app().Find("LoadingPanel") != nullptr; }

  std::unique_ptr<CatalogueCopy> catalogue_;
  int mainLoads_ = 0;
};

TEST_F(SplashTest, ALoadThatEndsFirstWaitsForTheLogoThenShowsPleaseWaitAndOpensTheMainScreenOnce) {
  SplashScreenHandler* splash = SplashScreenHandler::Instance();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return splash->loadProgress() >= 1.0f; }, 2.0f));
  app().Step(2);
  EXPECT_FALSE(splash->appOpened()) << "the logo is still playing";
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(LoadingText().rfind("Please wait... ", 0), 0u);
  ASSERT_TRUE(app().RunUntil([&] { return splash->appOpened(); }, 3.0f));
  EXPECT_TRUE(LoadingShown()) << "the panel stays during the exit animation";
  EXPECT_EQ(LoadingText(), "Please wait...");
  app().StepSeconds(5.0f);
  EXPECT_EQ(app().activeSceneName(), "MainScene");
  EXPECT_EQ(mainLoads_, 1);
}

TEST_F(SplashTest, ALogoThatEndsFirstLeavesTheProgressShowingAndTheLoadOpensTheMainScreen) {
  SplashScreenHandler* splash = SplashScreenHandler::Instance();
  ASSERT_NE(splash, nullptr);
  ASSERT_LT(splash->loadProgress(), 1.0f);
  // The logo's end event comes before the clips are in.
  splash->OnAnimationEvent("OnAnimComplete");
  EXPECT_TRUE(LoadingShown());
  EXPECT_FALSE(splash->appOpened());
  app().Step();
  EXPECT_EQ(LoadingText().rfind("Please wait... ", 0), 0u);
  EXPECT_NE(LoadingText().back(), '.') << "a percentage, not the final text";
  ASSERT_TRUE(app().RunUntil([&] { return splash->appOpened(); }, 2.0f));
  // A second end event (the logo's own) changes nothing.
  splash->OnAnimationEvent("OnAnimComplete");
  app().StepSeconds(5.0f);
  EXPECT_EQ(app().activeSceneName(), "MainScene");
  EXPECT_EQ(mainLoads_, 1);
}

}  // namespace
}  // namespace Zentaly::MainApp::SplashScreen
