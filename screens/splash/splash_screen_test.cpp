#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "screens/screens_test_support.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly::MainApp::SplashScreen {
namespace {

using Screens::Testing::CatalogueCopy;

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue_ = std::make_unique<CatalogueCopy>(std::map<std::string, std::string>{});
    if (!catalogue_->ok()) GTEST_SKIP() << "no built catalogue";
    app_ = Screens::Testing::StartApp(catalogue_->dir());
    app_->engine().sceneLoaded.Add([this](engine::Scene& s) {
      if (s.name() == "MainScene") ++mainLoads_;
    });
  }
  std::string LoadingText() {
    engine::Object* label = app_->FindAny("LoadingText");
    return label ? label->GetComponent<engine::Text>()->text() : "";
  }
  bool LoadingShown() { return app_->Find("LoadingPanel") != nullptr; }

  std::unique_ptr<CatalogueCopy> catalogue_;
  std::unique_ptr<engine::testing::HeadlessApp> app_;
  int mainLoads_ = 0;
};

TEST_F(SplashTest, ALoadThatEndsFirstWaitsForTheLogoThenShowsPleaseWaitAndOpensTheMainScreenOnce) {
  SplashScreenHandler* splash = SplashScreenHandler::Instance();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(app_->RunUntil([&] { return splash->loadProgress() >= 1.0f; }, 2.0f));
  app_->Step(2);
  EXPECT_FALSE(splash->appOpened()) << "the logo is still playing";
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(LoadingText().rfind("Please wait... ", 0), 0u);
  ASSERT_TRUE(app_->RunUntil([&] { return splash->appOpened(); }, 3.0f));
  EXPECT_TRUE(LoadingShown()) << "the panel stays during the exit animation";
  EXPECT_EQ(LoadingText(), "Please wait...");
  app_->StepSeconds(5.0f);
  EXPECT_EQ(app_->activeSceneName(), "MainScene");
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
  app_->Step();
  EXPECT_EQ(LoadingText().rfind("Please wait... ", 0), 0u);
  EXPECT_NE(LoadingText().back(), '.') << "a percentage, not the final text";
  ASSERT_TRUE(app_->RunUntil([&] { return splash->appOpened(); }, 2.0f));
  // A second end event (the logo's own) changes nothing.
  splash->OnAnimationEvent("OnAnimComplete");
  app_->StepSeconds(5.0f);
  EXPECT_EQ(app_->activeSceneName(), "MainScene");
  EXPECT_EQ(mainLoads_, 1);
}

}  // namespace
}  // namespace Zentaly::MainApp::SplashScreen
