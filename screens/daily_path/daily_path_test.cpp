/*
 * Tests the daily path at two levels. GeneratorRule gives lists straight to the generator and
 * checks which games it chooses, restores or replaces. DailyPathScreen starts the app on a
 * catalogue made for the test, opens the screen and plays a demo game through to its win. Both set
 * up saved paths and wins through PlayerPrefsHandler, the same store the generator reads, so the
 * order of saving and loading matters in each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/dialog/dialog_handler.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "core/testing/demo_game.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/daily_path/daily_path_generated_data.h"
#include "screens/daily_path/daily_path_generator.h"
#include "screens/daily_path/daily_path_handler.h"

namespace Zentaly::MainApp::DailyPath {
namespace {

using PlayerPreferences::PlayerPrefsHandler;
using Testing::CatalogueCopy;

// The rating is what the choice sorts by; the title and image name are made from the id, so each
// entry can be told apart.
GameButtonInfo Entry(const std::string& id, uint8_t rating, const std::string& type = "Free") {
  return {"Game " + id, "demo_" + id, DemoDragGame::TemplateId, "DemoDragGame", type, id, rating};
}

GameButtons List(std::vector<GameButtonInfo> entries) {
  GameButtons l;
  l.categorySettings.bgSound = "zentaly_game_bg_2";
  l.buttons = std::move(entries);
  return l;
}

// The choice rule on lists given directly.
class GeneratorRule : public ::testing::Test {
 protected:
  // No catalogue is opened, since SetLists supplies the lists and the generator then has nothing
  // to load.
  engine::testing::HeadlessApp app{{.openCatalogue = false}};
  DailyPathGenerator* generator = nullptr;
  // The component's Awake has to run here, because one test calls generator->today() directly and
  // Awake is what fills it in.
  void SetUp() override { generator = &engine::NewObject("g").AddComponent<DailyPathGenerator>(); }
  std::vector<std::string> Ids(const std::vector<GameButtonInfo>& games) {
    std::vector<std::string> ids;
    for (auto& g : games) ids.push_back(g.gameId);
    return ids;
  }
};

TEST_F(GeneratorRule, FirstRunTakesTheEasiestGameOfTheEasiestFiveCategories) {
  std::vector<GameButtons> lists;
  // Category c starts at rating 9 - c, so c = 6 is the easiest with 3 and c = 0 the hardest with
  // 9. The five easiest are c = 6 down to 2, whose first ids are gid61 to gid21. The entries rated
  // 20 never reach the front of their category.
  for (int c = 0; c < 7; ++c)
    lists.push_back(List({Entry("gid" + std::to_string(c * 10 + 1), static_cast<uint8_t>(9 - c)),
                          Entry("gid" + std::to_string(c * 10 + 2), static_cast<uint8_t>(20))}));
  generator->SetLists(lists);
  EXPECT_EQ(Ids(generator->GenerateNewDailyPathData()),
            (std::vector<std::string>{"gid61", "gid51", "gid41", "gid31", "gid21"}));
}

TEST_F(GeneratorRule, FewCategoriesGiveSeveralGamesEach) {
  generator->SetLists({List({Entry("a1", 1), Entry("a2", 2), Entry("a3", 3)}),
                       List({Entry("b1", 1), Entry("b2", 2), Entry("b3", 3)}),
                       List({Entry("c1", 1), Entry("c2", 2)})});
  // Three categories with eight games go through the random draw, so the order differs from run to
  // run. The test checks the number of games and that none comes twice.
  auto ids = Ids(generator->GenerateNewDailyPathData());
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 5u);
}

TEST_F(GeneratorRule, AUsedUpCatalogueStartsOverAtRandom) {
  generator->SetLists({List({Entry("a1", 1), Entry("a2", 2), Entry("a3", 3)}),
                       List({Entry("b1", 1), Entry("b2", 2)}), List({Entry("c1", 1)})});
  // Six games less two leaves four, one too few for a path. The first pass therefore clears the
  // wins and sets the flag, and the second draws five from all six.
  for (const char* done : {"a1", "a2"}) PlayerPrefsHandler::AddDailyPathCompletedGame(done);
  auto ids = Ids(generator->GenerateNewDailyPathData());
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_TRUE(PlayerPrefsHandler::GetDailyPathCompletedFlag());
  EXPECT_TRUE(PlayerPrefsHandler::GetDailyPathCompletedGames().empty());
}

TEST_F(GeneratorRule, FewerThanFiveGamesInAllEndsWithWhatThereIs) {
  // Three games are too few in both passes, and the last pass gives what there is. The empty list
  // in the middle must not count as a category.
  generator->SetLists({List({Entry("a1", 1), Entry("a2", 2)}), List({}), List({Entry("c1", 1)})});
  EXPECT_EQ(generator->GenerateNewDailyPathData().size(), 3u);
  // With no lists at all both passes find nothing and the result is empty.
  generator->SetLists({});
  EXPECT_TRUE(generator->GenerateNewDailyPathData().empty());
}

TEST_F(GeneratorRule, TodaysPathComesBackInTheOrderItWasChosenWithItsWinsMarked) {
  generator->SetLists({List({Entry("a1", 1), Entry("a2", 2)}), List({Entry("b1", 1)}),
                       List({Entry("c1", 3), Entry("c2", 4)})});
  // Chosen in an order that is neither the lists' nor the entries' own.
  const std::vector<std::string> chosen = {"c2", "a2", "b1", "c1", "a1"};
  // Saved before LoadJson, which reads the record at once.
  PlayerPrefsHandler::SaveDailyPathGeneratedData(
      JsonClass::DailyPathGeneratedData{JsonClass::DailyPathGeneratedData::Today(), chosen}.ToJson());
  PlayerPrefsHandler::AddDailyPathCompletedGame("c2");
  std::vector<GameSelection::GameData> path;
  // SetLists has put the index at the end, so the callback runs inside this call. That is why it
  // may capture the local by reference and why the path can be checked right after.
  generator->LoadJson([&](std::vector<GameSelection::GameData> p) { path = std::move(p); });
  std::vector<std::string> ids;
  for (auto& g : path) {
    ids.push_back(g.GameId);
    EXPECT_EQ(g.IsGameCompleted, g.GameId == "c2") << g.GameId;
  }
  EXPECT_EQ(ids, chosen);
}

TEST_F(GeneratorRule, AStoredPathOfTodayWithUnknownGamesIsReplacedByANewOne) {
  std::vector<GameButtons> lists;
  // Five categories of one game each: any new path must hold exactly these five.
  for (int c = 0; c < 5; ++c) lists.push_back(List({Entry("gid" + std::to_string(c), 1)}));
  generator->SetLists(lists);
  const std::vector<std::vector<std::string>> stored = {
      {"gone1", "gone2", "gone3", "gone4", "gone5"},  // every game gone: an empty path
      {"gid0", "gid1", "gid2", "gid3", "gone"},       // one gone: a short path
  };
  // The second round also starts from a stored path with a missing game, so the path saved by the
  // first round is overwritten here.
  for (const auto& ids : stored) {
    PlayerPrefsHandler::SaveDailyPathGeneratedData(
        JsonClass::DailyPathGeneratedData{generator->today(), ids}.ToJson());
    std::vector<std::string> path;
    generator->LoadJson([&](std::vector<GameSelection::GameData> games) {
      for (auto& g : games) path.push_back(g.GameId);
    });
    // The last id names the failing case in the message, as it differs between the two.
    EXPECT_EQ(path.size(), 5u) << ids.back();
    std::string error;
    auto record =
        JsonClass::DailyPathGeneratedData::Parse(*PlayerPrefsHandler::GetDailyPathGeneratedData(), error);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->gameIds, path) << "the new path is the one kept for the day";
  }
}

// The screen in the app, with five playable games in the Matching and Sorting lists.
class DailyPathScreen : public Testing::AppTest {
 protected:
  // Kept for the whole test, because the app is started on its directory.
  std::unique_ptr<CatalogueCopy> catalogue;

  // The app must not start in the base SetUp: the catalogue it is to read is made only after that.
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    nlohmann::json matching = {
        {"categorySettings", {{"bgSound", "zentaly_game_bg_1"}, {"categorySound", "Matching"}}},
        {"buttons", nlohmann::json::array()}};
    // Copied while the button list is still empty, so both lists share the settings but not the
    // entries.
    nlohmann::json sorting = matching;
    std::map<std::string, CatalogueCopy::Added> images;
    // Entries 1 to 3 go to Matching and 4 to 7 to Sorting. Number 7 is a coming soon entry, which
    // the generator drops, so six games can be chosen. Two categories are too few for one game
    // each, and the path of five is drawn at random from both.
    for (int i = 1; i <= 7; ++i) {
      std::string id = "gid90" + std::to_string(i);
      nlohmann::json e = {{"title", "Game " + std::to_string(i)},
                          {"imageName", "demo_" + id},
                          {"prefabName", DemoDragGame::TemplateId},
                          {"gameName", "DemoDragGame"},
                          {"gameType", i == 7 ? "Coming_Soon" : "Free"},
                          {"gameId", id},
                          {"difficultyRating", i}};
      (i <= 3 ? matching : sorting)["buttons"].push_back(e);
      images["GameButtons/demo_" + id] = {"UI/Icons/Star.png", {"ButtonImage"}, "sprite"};
    }
    // Only these two lists hold games, so the path is made of the demo game alone.
    std::map<std::string, std::string> lists;
    // Matching has its entries by now, so its copy has to be emptied again.
    nlohmann::json empty = matching;
    empty["buttons"] = nlohmann::json::array();
    for (const char* name : {"Matching", "Sorting", "WHQuestions", "LearnNewWords", "Letters",
                             "ReceptiveLanguage", "Puzzles", "JigsawPuzzles", "SequencingAndPatterns",
                             "Coloring", "Memory", "NumbersAndCounting", "SocialGames"})
      lists[std::string("Lists/GameButtons_") + name] = empty.dump();
    // Replaces the empty versions written by the loop above, so these lines must come after it.
    lists["Lists/GameButtons_Matching"] = matching.dump();
    lists["Lists/GameButtons_Sorting"] = sorting.dump();
    catalogue = std::make_unique<CatalogueCopy>(lists, images);
    // Skipping in SetUp also keeps the test body from running, so the tests below can count on a
    // started app.
    if (!catalogue->ok()) GTEST_SKIP() << "no built catalogue";
    // Registered before the app starts, so that the demo game is known when a path button opens
    // it.
    RegisterDemoGame();
    StartApp(catalogue->dir());
    ASSERT_TRUE(ReachScene("MainScene", 20));
  }

  DailyPathHandler* Open() {
    SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::DailyPathScene,
                                                           false);
    EXPECT_TRUE(ReachScene("DailyPathScene", 10));
    // The handler belongs to the scene, so the pointer is good until the next scene change and
    // each visit has to fetch it again.
    auto* handler = app().FindComponent<DailyPathHandler>();
    EXPECT_TRUE(handler && handler->opened());
    return handler;
  }
  engine::Object& ButtonOf(DailyPathHandler& h, int i) { return h.buttonsList[i]->button->object(); }

  void PlayDemoToVictory() {
    // A failed ASSERT leaves this helper but not the test that called it; the caller notices when
    // its next scene is not reached.
    ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<DemoDragGame>() != nullptr; }, 10));
    app().StepSeconds(1.0f);
    auto* game = app().FindComponent<DemoDragGame>();
    for (int level = 0; level < DemoDragGame::Levels; ++level) {
      // Each level is solved by dragging the picture onto its slot. The pause after it gives the
      // game time to move on before the next drag.
      app().Drag(*game->picture, game->slot->transform().position(), 0.4f);
      app().StepSeconds(1.3f);
    }
  }
};

TEST_F(DailyPathScreen, FivePathGamesPlayedInOrderThenBackToTheMainScreen) {
  DailyPathHandler* h = Open();
  ASSERT_EQ(h->games().size(), 5u);
  Screenshot("daily_path");
  for (auto& g : h->games()) EXPECT_NE(g.GameId, "gid907");  // a Coming_Soon entry never joins
  EXPECT_EQ(h->currentPlayableGameIndex(), 0);

  // A locked game answers with the dialog and starts nothing.
  app().Tap(ButtonOf(*h, 2));
  // Gives the dialog time to appear before it is checked, and below to close again.
  app().StepSeconds(0.7f);
  auto* dialog = Dialog::DialogHandler::Instance();
  ASSERT_TRUE(dialog && dialog->shown());
  EXPECT_EQ(dialog->titleTxt->text(), "Complete Previous Games");
  app().Tap(*dialog->positiveButton);
  app().StepSeconds(0.7f);
  EXPECT_FALSE(dialog->shown());

  // The playable game opens in daily-path mode and its win is recorded.
  std::vector<std::string> order;
  // The ids are copied now, because the handler and its games go away with the scene when the game
  // opens.
  for (auto& g : h->games()) order.push_back(g.GameId);
  std::string first = order[0];
  app().Tap(ButtonOf(*h, 0));
  ASSERT_TRUE(ReachScene("GameScene", 10));
  PlayDemoToVictory();
  // The old pointer is dropped, since coming back builds a new screen with a new handler.
  h = nullptr;
  ASSERT_TRUE(ReachScene("DailyPathScene", 15));
  h = app().FindComponent<DailyPathHandler>();
  // The stored list is expected to begin with an empty entry, followed by the ids in the order
  // they were won.
  EXPECT_EQ(PlayerPrefsHandler::GetDailyPathCompletedGames(), (std::vector<std::string>{"", first}));
  // The same five come back where they were, the won one completed and the next one playable.
  std::vector<std::string> back;
  for (auto& g : h->games()) {
    back.push_back(g.GameId);
    EXPECT_EQ(g.IsGameCompleted, g.GameId == first);
  }
  EXPECT_EQ(back, order);
  EXPECT_EQ(h->currentPlayableGameIndex(), 1);

  // Three more won meanwhile; the last one finishes the day.
  std::vector<int> open;
  for (size_t i = 0; i < h->games().size(); ++i)
    if (!h->games()[i].IsGameCompleted) open.push_back(static_cast<int>(i));
  // Five games less the one just won.
  ASSERT_EQ(open.size(), 4u);
  // These wins are written straight to the preferences instead of being played. The open screen
  // does not notice them, so the test leaves it and opens it again.
  for (int i : {open[0], open[1], open[2]})
    PlayerPrefsHandler::AddDailyPathCompletedGame(h->games()[i].GameId);
  SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::MainScene, true);
  ASSERT_TRUE(ReachScene("MainScene", 10));
  h = Open();
  // With four wins recorded, the last open game is the first one not completed and so the playable
  // one.
  ASSERT_EQ(h->currentPlayableGameIndex(), open[3]);
  app().Tap(ButtonOf(*h, open[3]));
  ASSERT_TRUE(ReachScene("GameScene", 10));
  PlayDemoToVictory();
  // Every game done: the path screen hands straight over to the main screen.
  ASSERT_TRUE(ReachScene("MainScene", 20));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

TEST_F(DailyPathScreen, ANewDayBringsANewPathWithoutTheGamesWon) {
  DailyPathHandler* h = Open();
  std::string won = h->games()[0].GameId;
  // Six games can be chosen, so five remain after this win. That is just enough for a new path;
  // with one fewer the wins would be cleared and this game could come back.
  PlayerPrefsHandler::AddDailyPathCompletedGame(won);
  // Yesterday's record.
  std::string error;
  auto record =
      JsonClass::DailyPathGeneratedData::Parse(*PlayerPrefsHandler::GetDailyPathGeneratedData(), error);
  ASSERT_TRUE(record.has_value());
  // Any date other than today's will do: the generator then treats the record as expired and makes
  // a new path.
  record->date = "01/01/2000 00:00:00";
  PlayerPrefsHandler::SaveDailyPathGeneratedData(record->ToJson());
  SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::MainScene, true);
  ASSERT_TRUE(ReachScene("MainScene", 10));
  h = Open();
  // The new path must consist of the other five games.
  for (auto& g : h->games()) EXPECT_NE(g.GameId, won);
  auto today =
      JsonClass::DailyPathGeneratedData::Parse(*PlayerPrefsHandler::GetDailyPathGeneratedData(), error);
  // The new choice has replaced the old record and carries the current day.
  EXPECT_EQ(today->date, JsonClass::DailyPathGeneratedData::Today());
}

}  // namespace
}  // namespace Zentaly::MainApp::DailyPath
