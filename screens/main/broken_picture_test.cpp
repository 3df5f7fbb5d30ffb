/*
 * Starts the app on a copy of the catalogue whose Play picture is replaced by text that is no
 * image, then checks that the button is still drawn and still answers a tap.
 */
#include <gtest/gtest.h>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/assets/catalogue.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "screens/main/parallax_handler.h"

namespace Zentaly::Screens {
namespace {

using MainApp::MainScreen::ParallaxHandler;

// A Play picture that cannot be decoded must not leave the child without a Play button.
class BrokenPicture : public Testing::AppTest {
 protected:
  // The app must start from the altered copy, so the test starts it itself once that copy exists.
  bool StartsInSetUp() override { return false; }
};

TEST_F(BrokenPicture, AnUndecodablePlayPictureLeavesAVisiblePlayButtonThatWorks) {
  Testing::CatalogueCopy catalogue(
      std::map<std::string, std::string>{{"UI/Buttons/Play", "garbage, not a PNG"}});
  if (!catalogue.ok()) GTEST_SKIP() << "no built catalogue";
  StartApp(catalogue.dir());
  // Set before the main scene is reached, because building that scene asks for the broken picture.
  engine::Catalogue::Get().SetStrict(false);
  ASSERT_TRUE(ReachScene("MainScene"));
  engine::Object* play = app().Find("PlayButton");
  ASSERT_NE(play, nullptr);
  auto* renderer = play->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer->sprite) << "a renderer without a sprite draws nothing";
  EXPECT_GT(renderer->sprite->bounds().size.x, 1.0f);
  Screenshot("main_broken_play_picture");

  app().Tap(*play);
  // Two seconds outlast the one-second slide of the layers.
  app().StepSeconds(2.0f);
  EXPECT_EQ(app().FindComponent<ParallaxHandler>()->currentScreen(), ParallaxHandler::Screens::MainScreen);
}

}  // namespace
}  // namespace Zentaly::Screens
