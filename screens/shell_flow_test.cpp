#include <gtest/gtest.h>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/touch_block_handler.h"
#include "core/testing/demo_game.h"
#include "engine/assets/catalogue.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/categories/category_button_handler.h"
#include "screens/categories/category_selection_handler.h"
#include "screens/game_list/game_button_handler.h"
#include "screens/game_list/game_buttons.h"
#include "screens/game_list/game_selection_handler.h"
#include "screens/main/parallax_handler.h"
#include "screens/splash/splash_screen_handler.h"

namespace Zentaly::Screens {
namespace {

using MainApp::CategorySelection::CategoryButtonHandler;
using MainApp::CategorySelection::CategorySelectionHandler;
using MainApp::GamePlay::GameLoader;
using MainApp::GameSelection::GameButtonHandler;
using MainApp::GameSelection::GameSelectionHandler;
using MainApp::MainScreen::ParallaxHandler;
using MainApp::SplashScreen::SplashScreenHandler;
using Testing::CatalogueCopy;

// The matching list with enough games to scroll, of every type, in a mixed order; they all
// open the demo game until the matching family's own games are in the lists.
std::string TestGameList() {
  nlohmann::json list = {
      {"categorySettings", {{"bgSound", "zentaly_game_bg_1"}, {"categorySound", "Matching"}}}};
  auto entry = [](const std::string& title, const std::string& type, int id) {
    return nlohmann::json{{"title", title},
                          {"imageName", "demo_game"},
                          {"prefabName", DemoDragGame::TemplateId},
                          {"gameName", "DemoDragGame"},
                          {"gameType", type},
                          {"gameId", "gid" + std::to_string(id)},
                          {"difficultyRating", id - 900}};
  };
  list["buttons"] = {entry("Soon", "Coming_Soon", 900), entry("Shadows", "Free", 901),
                     entry("Pairs", "Paid", 902),       entry("Halves", "Free", 903),
                     entry("Special", "Other", 904),    entry("Cards", "Free", 905),
                     entry("Rows", "Paid", 906),        entry("Foods", "Free", 907)};
  return list.dump();
}

class ShellFlowTest : public Testing::AppTest {
 protected:
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    catalogue_ = std::make_unique<CatalogueCopy>(
        std::map<std::string, std::string>{{"Lists/GameButtons_Matching", TestGameList()}},
        std::map<std::string, CatalogueCopy::Added>{
            {"GameButtons/demo_game", {"CategoryButtons/category_matching.png", {"ButtonImage"}, "sprite"}}});
    if (!catalogue_->ok()) GTEST_SKIP() << "no built catalogue";
    RegisterDemoGame();
    StartApp(catalogue_->dir());
  }

  std::unique_ptr<CatalogueCopy> catalogue_;
};

TEST_F(ShellFlowTest, FromTheSplashThroughTheListsIntoAGameAndBackToTheSameScrollPosition) {
  // Splash: the logo and its sound, then the main screen with the app music.
  ASSERT_NE(SplashScreenHandler::Instance(), nullptr);
  app().StepSeconds(1.0f);
  EXPECT_TRUE(Heard("splash_logo"));
  Screenshot("splash");
  ASSERT_TRUE(ReachScene("MainScene"));
  EXPECT_TRUE(Heard("zentaly_app_bg"));
  // The first visit of a run opens on the home page, its small buttons hidden.
  EXPECT_EQ(app().FindComponent<ParallaxHandler>()->currentScreen(), ParallaxHandler::Screens::HomeScreen);
  EXPECT_LT(app().Find("BackButton")->transform().localScale().x, 0.01f);
  Screenshot("main_home");

  // The play button of the home page slides to the menu page.
  app().Tap(*app().Find("PlayButton"));
  app().StepSeconds(2.0f);
  EXPECT_EQ(ParallaxHandler::_saveCurrentScreenIndex, 1);
  Screenshot("main_menu");

  // The category list leaves out its first entry.
  app().Tap(*app().Find("CategoriesButton"));
  ASSERT_TRUE(ReachScene("CategorySelectionScene"));
  app().StepSeconds(1.0f);
  auto categories = app().engine().FindComponents<CategoryButtonHandler>();
  EXPECT_EQ(categories.size(), 12u);
  EXPECT_EQ(app().Find("Categories"), nullptr);
  ASSERT_NE(app().Find("Matching"), nullptr);
  Screenshot("category_list");

  // A category opens its games, ordered by type, and says its name.
  app().Tap(*app().Find("Matching")->Find("Button"));
  ASSERT_TRUE(ReachScene("GameSelectionScene"));
  app().StepSeconds(1.0f);
  EXPECT_EQ(TimesHeard("Matching"), 1);
  std::vector<std::string> titles;
  for (auto* b : app().engine().FindComponents<GameButtonHandler>()) titles.push_back(b->gameData().Title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Special", "Shadows", "Halves", "Cards", "Foods", "Pairs",
                                              "Rows", "Soon"}));
  Screenshot("game_list");

  // Scroll to the middle of the row, then open the game under the finger.
  auto* scroll = app().FindComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  app().Drag({{1500, 500}, {700, 500}}, 0.6f);
  app().StepSeconds(2.0f);
  float saved = scroll->horizontalNormalizedPosition();
  EXPECT_GT(saved, 0.1f);
  EXPECT_LT(saved, 0.9f);
  EXPECT_NEAR(GameSelectionHandler::_scrollNormalizedPos, saved, 1e-4f);
  Screenshot("game_list_scrolled");
  engine::Object* pick = nullptr;
  for (auto* b : app().engine().FindComponents<GameButtonHandler>()) {
    engine::Vec2 at = app().ScreenPointOf(b->button->object());
    if (at.x > 300 && at.x < 1600 && b->gameData().GameType == "Free") pick = &b->button->object();
  }
  ASSERT_NE(pick, nullptr) << "a free game in view";
  app().Tap(*pick);
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<DemoDragGame>() != nullptr; }, 6));
  EXPECT_EQ(app().activeSceneName(), "GameScene");
  // The row may still have been gliding when the game was tapped: it returns to where it was then.
  saved = GameSelectionHandler::_scrollNormalizedPos;
  EXPECT_TRUE(Heard("zentaly_game_bg_1"));
  EXPECT_EQ(GameLoader::gameData().SourceScene, SceneManagement::ZentalyScenes::GameSelectionScene);

  // Back from the game: the same list at the same place, without the category's name again.
  ASSERT_TRUE(
      app().RunUntil([&] { return GameLoader::Instance() && GameLoader::Instance()->sceneOpened(); }, 5));
  app().StepSeconds(1.0f);
  app().PressBack();
  // The row comes in from the left of where it was left and slides there.
  ASSERT_TRUE(app().RunUntil(
      [&] {
        auto* list = app().FindComponent<GameSelectionHandler>();
        return app().activeSceneName() == "GameSelectionScene" && list && list->sceneLoaded();
      },
      6));
  app().Step();
  scroll = app().FindComponent<engine::ScrollRect>();
  EXPECT_LT(scroll->horizontalNormalizedPosition(), saved - 0.2f);
  ASSERT_TRUE(ReachScene("GameSelectionScene"));
  app().StepSeconds(1.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), saved, 1e-3f);
  EXPECT_EQ(TimesHeard("Matching"), 1);

  // Back twice: the category list, then the main screen on the menu page it was left on.
  app().PressBack();
  ASSERT_TRUE(ReachScene("CategorySelectionScene"));
  app().StepSeconds(1.0f);
  app().PressBack();
  ASSERT_TRUE(ReachScene("MainScene"));
  EXPECT_EQ(app().FindComponent<ParallaxHandler>()->currentScreen(), ParallaxHandler::Screens::MainScreen);
  app().StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(app().Find("BackButton")->transform().localScale().x, 1.0f) << "the small buttons are back";
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

// The built catalogue's own matching list, as the app ships it: every entry has its picture
// and the first one opens its game.
class ShippedListTest : public Testing::AppTest {};

TEST_F(ShippedListTest, TheMatchingListShowsEveryEntryWithItsPictureAndOpensItsFirstGame) {
  std::string error;
  auto shipped = GameButtons::Parse(Testing::BuiltFile("Lists/GameButtons_Matching.json"), error);
  ASSERT_TRUE(shipped) << error;
  if (shipped->buttons.empty()) GTEST_SKIP() << "the matching list has no games yet";
  ASSERT_TRUE(OpenCategory("Matching"));
  Screenshot("game_list_matching");

  auto buttons = app().engine().FindComponents<GameButtonHandler>();
  ASSERT_EQ(buttons.size(), shipped->buttons.size());
  for (auto* b : buttons) EXPECT_NE(b->gameData().ButtonSprite, nullptr) << b->gameData().Title;
  ExpectNoMissingAssets();

  GameButtonHandler* first = buttons.front();
  std::string bgSound = shipped->categorySettings.bgSound;
  std::string prefab = first->gameData().PrefabName;
  app().Tap(first->button->object());
  ASSERT_TRUE(
      app().RunUntil([&] { return GameLoader::Instance() && GameLoader::Instance()->sceneOpened(); }, 8));
  EXPECT_NE(GameLoader::Instance()->game(), nullptr) << prefab;
  EXPECT_TRUE(Heard(bgSound));
}

}  // namespace
}  // namespace Zentaly::Screens
