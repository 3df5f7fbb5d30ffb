/*
 * Opens two card games with a game name they do not know and checks that nothing playable appears
 * and that the back button returns to the main scene. One test body serves both games; each
 * Template row supplies the template id and a predicate that looks in the running app for that
 * game's own signs of being empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/testing/app_test.h"
#include "core/game_host/game_loader.h"
#include "core/scenes/scene_handler.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/flash_cards/flash_cards.h"
#include "games/matching/memory_cards/mm_game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

using MainApp::GamePlay::GameLoader;

struct Template {
  const char* name;
  const char* templateId;
  // True when the game shows nothing to play.
  std::function<bool(engine::testing::HeadlessApp&)> showsNothing;
};

class UnknownGameNameTest : public Testing::AppTest, public ::testing::WithParamInterface<Template> {};

// An entry whose game name the game does not know opens an empty game, and the back
// button leads back where the child came from.
TEST_P(UnknownGameNameTest, ShowsNothingAndTheBackButtonLeaves) {
  GameButtonInfo entry{"Broken", "", GetParam().templateId, "NoSuchGame", "Free", "gid1", 1};
  GameLoader::Init(MainApp::GameSelection::GameData(entry, nullptr, nullptr, "zentaly_game_bg_1",
                                                    SceneManagement::ZentalyScenes::MainScene));
  SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::GameScene);
  ASSERT_TRUE(ReachScene("GameScene"));
  // Ten seconds go past the memory game's 7-second reveal and tutorial delays, so a game that did
  // start would have shown itself.
  app().StepSeconds(10);
  EXPECT_TRUE(GetParam().showsNothing(app()));
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReachScene("MainScene"));
}

INSTANTIATE_TEST_SUITE_P(
    Templates, UnknownGameNameTest,
    ::testing::Values(Template{"MemoryCards", MMGameHandler::TemplateId,
                               [](engine::testing::HeadlessApp& app) {
                                 // The template builds a Card1 in both grids, but the grids are
                                 // inactive and Start returns before switching one on, so Find
                                 // must not see it.
                                 auto* game = app.FindComponent<MMGameHandler>();
                                 return game && game->cardsInPlay().empty() && !app.Find("Card1");
                               }},
                      Template{"FlashCards", FlashCards::TemplateId,
                               [](engine::testing::HeadlessApp& app) {
                                 auto* game = app.FindComponent<FlashCards>();
                                 auto* photo =
                                     game ? game->centreSlot()->GetComponent<engine::SpriteRenderer>()
                                          : nullptr;
                                 // The photo's renderer must exist without a sprite, so a missing
                                 // game fails the check instead of passing as empty.
                                 return photo && !photo->sprite && game->deck().empty() &&
                                        app.FindAny("LetterRow")->childCount() == 0;
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zentaly::Games::Matching
