// The app's paths that cross the shell and the games, played as a child would play them on
// the shipped lists: a game won from a scrolled list, and a whole daily path.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/game_host/game_counter.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/core/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/scroll_rect.h"
#include "games/matching/common/spot_matching_game.h"
#include "games/matching/drag_to_spot/game_handler.h"
#include "games/matching/memory_cards/mm_game_handler.h"
#include "screens/daily_path/daily_path_game_button_handler.h"
#include "screens/daily_path/daily_path_generated_data.h"
#include "screens/daily_path/daily_path_handler.h"
#include "screens/game_list/game_buttons.h"
#include "screens/main/main_screen_handler.h"

namespace Zentaly {
namespace {

using Games::B5::Matching::GameHandler;
using Games::Matching::MMGameHandler;
using Games::Matching::SpotMatchingGame;
using MainApp::DailyPath::JsonClass::DailyPathGeneratedData;
using MainApp::GameSelection::GameSelectionHandler;
using MainApp::PlayerPreferences::PlayerPrefsHandler;

// Null when the object has no renderer. WinOpenGame dereferences the result directly, so it only
// suits objects known to carry a picture; the meadow test checks it first.
engine::SpriteRenderer* R(engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>(); }
// An object with no collider, or one that is disabled or sits under an inactive parent, counts as
// not touchable. The play loops use this to tell when a row or a set of cards has begun to take
// input.
bool Touchable(engine::Object& o) {
  auto* c = o.GetComponent<engine::Collider2D>();
  return o.activeInHierarchy() && c && c->enabled();
}

// The id of the entry `gameName` in the shipped list `listFile`.
std::string GameIdOf(const std::string& listFile, const std::string& gameName) {
  std::string error;
  auto list = GameButtons::Parse(Testing::BuiltFile("Lists/GameButtons_" + listFile + ".json"), error);
  if (list)
    for (const auto& b : list->buttons)
      if (b.gameName == gameName) return b.gameId;
  // Reached both when the list does not parse and when no entry has the name. SetUp turns the
  // empty id into a failure that names the game and its list.
  return {};
}

class AppFlowTest : public Testing::AppTest {
 protected:
  // Wins the open game with the gestures a child would make: the games of the matching
  // family that these paths play.
  void WinOpenGame() {
    // A fatal assertion in a helper leaves only that helper: the calling test carries on, with the
    // failure already recorded.
    ASSERT_TRUE(app().RunUntil(
        [&] {
          return app().FindComponent<SpotMatchingGame>() || app().FindComponent<GameHandler>() ||
                 app().FindComponent<MMGameHandler>();
        },
        5))
        << "a game this test knows how to play";
    // The memory game has no prompt or placing spot, so it is won by its own loop.
    if (auto* memory = app().FindComponent<MMGameHandler>()) return WinMemory(*memory);
    // The cap of 20 drops ends a game that never reaches its victory; the expectation after the
    // loop then reports it.
    for (int drops = 0; drops < 20 && !VictoryShown(); ++drops) {
      engine::Object* right = nullptr;
      engine::Object* spot = nullptr;
      // The option showing the prompt's picture, once the row is in and takes a finger.
      auto find = [&] {
        // Looked up afresh on each poll, because the handler's prompt and options may change from
        // one level to the next. Only `right` and `spot` outlive the poll, for the drag below.
        std::shared_ptr<engine::Sprite> prompt;
        const std::vector<engine::Handle<engine::Object>>* options = nullptr;
        if (auto* g = app().FindComponent<SpotMatchingGame>()) {
          prompt = R(*g->promptObject())->sprite;
          options = &g->setObjs();
          spot = g->placingSpot.Get();
        } else if (auto* h = app().FindComponent<GameHandler>()) {
          prompt = R(*h->cloudObj)->sprite;
          options = &h->setObjs();
          spot = h->placingSpot.Get();
        }
        right = nullptr;
        // The right option is the one sharing the very same sprite object as the prompt, not
        // merely one with an equal name. Until such an option is touchable the wait goes on.
        if (options && prompt)
          for (auto& o : *options)
            if (o && Touchable(*o) && R(*o)->sprite == prompt) right = o.Get();
        // A victory also ends the wait, since no further option need appear after the last drop;
        // `right` is then null and the loop breaks.
        return right != nullptr || VictoryShown();
      };
      ASSERT_TRUE(app().RunUntil(find, 20)) << "drop " << drops;
      if (!right) break;
      // Read before the drag, so that a counter that changes while the drag runs is still noticed.
      // Waiting for the change keeps the next round from starting on the level just solved.
      int level = GameCounter::counter;
      app().Drag(*right, spot->transform().position(), 0.4f);
      ASSERT_TRUE(app().RunUntil([&] { return GameCounter::counter != level || VictoryShown(); }, 15));
    }
    EXPECT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 12));
  }

  // Works round by round: waits until the cards on the table are touchable, groups them by
  // picture, taps each pair, then waits for new cards or the victory.
  void WinMemory(MMGameHandler& game) {
    auto pictureOf = [](engine::Object& card) {
      auto* r = card.Find("CardBack/Image")->GetComponent<engine::SpriteRenderer>();
      return r && r->sprite ? r->sprite->name : std::string();
    };
    // The check for empty matters because all_of is true for an empty range, which would make a
    // cleared table look playable.
    auto playable = [&] {
      auto& cards = game.cardsInPlay();
      return !cards.empty() && std::all_of(cards.begin(), cards.end(), [](auto& c) { return Touchable(*c); });
    };
    while (!VictoryShown()) {
      ASSERT_TRUE(app().RunUntil([&] { return playable() || VictoryShown(); }, 15));
      if (VictoryShown()) break;
      // Built once per round, while the cards are all in play. Each pair's pointers are used only
      // before that pair has left the table.
      std::map<std::string, std::vector<engine::Object*>> pairs;
      for (auto& card : game.cardsInPlay()) pairs[pictureOf(*card)].push_back(card.Get());
      for (auto& [picture, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u) << picture;
        // Taken before the taps, so the wait can require exactly two cards fewer. With four cards
        // `left` is 4 and the wait ends at 2; for the second pair it is 2 and the wait ends at 0.
        size_t left = game.cardsInPlay().size();
        app().Tap(*cards[0]);
        app().Tap(*cards[1]);
        ASSERT_TRUE(app().RunUntil([&] { return game.cardsInPlay().size() == left - 2; }, 3)) << picture;
        // After the last pair `playable` would stay false for the empty table and the next wait
        // would fail, so the round ends here.
        if (game.cardsInPlay().empty()) break;
        ASSERT_TRUE(app().RunUntil(playable, 3));
      }
      // The result is ignored on purpose: if nothing came in time, the asserted wait at the top of
      // the loop decides.
      app().RunUntil([&] { return !game.cardsInPlay().empty() || VictoryShown(); }, 5);
    }
  }
};

TEST_F(AppFlowTest, AGameWonFromAScrolledListComesBackToWhereTheListWas) {
  ASSERT_TRUE(OpenCategory("Matching"));
  auto* scroll = app().FindComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Far enough along the row that the list has to be swiped.
  ASSERT_NE(ScrollToEntry("B5_MatchTheVehicle"), nullptr);
  EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.1f) << "the entry sits beyond the first screen";
  Screenshot("app_flow_list_scrolled");
  ASSERT_TRUE(OpenFromList("B5_MatchTheVehicle"));
  // The row may still have been gliding at the tap: it comes back to where it was then.
  float left = GameSelectionHandler::_scrollNormalizedPos;
  // Were this near 0, a list that merely reopened at its start would pass the comparison at the
  // end as well.
  EXPECT_GT(left, 0.1f);
  WinOpenGame();
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 3)) << "the praise of a finished game";
  ASSERT_TRUE(ReturnsToList()) << "the victory leads back to the list";
  app().StepSeconds(1.5f);
  // Fetched again, as the earlier pointer belongs to the list that was on screen before the game
  // opened.
  scroll = app().FindComponent<engine::ScrollRect>();
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), left, 1e-3f);
  Screenshot("app_flow_list_after_win");
  ExpectNoMissingAssets();
}

TEST_F(AppFlowTest, TheMeadowFillsTheViewAtBothEndsOfTheLongestList) {
  ASSERT_TRUE(OpenCategory("Matching"));
  auto* scroll = app().FindComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  auto* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  for (float end : {0.0f, 1.0f}) {
    scroll->SetHorizontalNormalizedPosition(end);
    app().StepSeconds(0.5f);
    float left = camera->transform().position().x - camera->viewWidth() / 2;
    float right = camera->transform().position().x + camera->viewWidth() / 2;
    // The meadow pieces side by side, merged into one span.
    std::vector<std::pair<float, float>> spans;
    for (const char* name : {"Background", "BackgroundLeft", "BackgroundRight"})
      if (engine::Object* o = app().Find(name))
        if (auto* r = R(*o)) spans.push_back({r->bounds().min().x, r->bounds().max().x});
    // Sorted by left edge, so one pass can merge the pieces from left to right.
    std::sort(spans.begin(), spans.end());
    ASSERT_FALSE(spans.empty());
    float from = spans.front().first, to = spans.front().second;
    // Gaps up to 0.01 count as touching. Spans of -10 to 0 and 0.005 to 10 merge into -10 to 10;
    // were the second to start at 0.5, `to` would stay 0 and a view reaching further right would
    // fail.
    for (auto [a, b] : spans)
      if (a <= to + 0.01f) to = std::max(to, b);
    EXPECT_LE(from, left) << "scrolled to " << end;
    EXPECT_GE(to, right) << "scrolled to " << end;
  }
  Screenshot("game_list_scrolled_to_end");
}

class DailyPathFlowTest : public AppFlowTest {
 protected:
  // SetUp below calls StartApp itself, once path_ is filled, because the callback it passes stores
  // that path.
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    if (!std::filesystem::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    // Today's path of five shipped games from two lists, in an order that is not the lists'
    // own, so a later visit shows whether the path keeps it.
    const std::pair<const char*, const char*> games[] = {{"Matching", "B5_MatchToys"},
                                                         {"Memory", "2X2"},
                                                         {"Matching", "B5_MatchTheVehicle"},
                                                         {"Matching", "B5_MatchFish"},
                                                         {"Matching", "B5_MatchTheFood"}};
    // Both the ids and their order matter: path_ is what gets stored, and the test later compares
    // the shown games with it. A fatal failure here keeps the test body from running.
    for (auto [list, name] : games) {
      path_.push_back(GameIdOf(list, name));
      ASSERT_FALSE(path_.back().empty()) << name << " is not in the shipped list " << list;
    }
    // Stored under today's date, in the same form the app's preferences use for a generated path.
    StartApp({}, [&] {
      PlayerPrefsHandler::SaveDailyPathGeneratedData(
          DailyPathGeneratedData{DailyPathGeneratedData::Today(), path_}.ToJson());
    });
    ASSERT_TRUE(ReachScene("MainScene", 20));
  }

  // Uses EXPECT because gtest's fatal assertions need a function returning void. The result can be
  // null, so the caller has to check it.
  DailyPathHandler* OpenPath() {
    ShowMenuPage();
    app().Tap(*app().Find("DailyPathButton"));
    EXPECT_TRUE(ReachScene("DailyPathScene"));
    auto* path = app().FindComponent<DailyPathHandler>();
    EXPECT_TRUE(path && path->opened());
    return path;
  }

  std::vector<std::string> path_;
};

TEST_F(DailyPathFlowTest, FiveGamesWonInTurnFromTheMainScreenFinishTheDay) {
  DailyPathHandler* path = OpenPath();
  ASSERT_NE(path, nullptr);
  Screenshot("app_flow_daily_path");
  for (size_t won = 0; won < path_.size(); ++won) {
    SCOPED_TRACE("game " + std::to_string(won));
    std::vector<std::string> shown;
    for (auto& g : path->games()) shown.push_back(g.GameId);
    EXPECT_EQ(shown, path_) << "the path keeps the order it was chosen in";
    ASSERT_EQ(path->currentPlayableGameIndex(), static_cast<int>(won));
    // Exactly the games before the current one are complete: with `won` at 2, games 0 and 1 are
    // done and 2 to 4 are not.
    for (size_t i = 0; i < path->games().size(); ++i) EXPECT_EQ(path->games()[i].IsGameCompleted, i < won);

    app().Tap(path->buttonsList[won]->button->object());
    ASSERT_TRUE(ReachScene("GameScene"));
    // The count keeps growing over the games, so it is read before each one and must rise by
    // exactly one.
    int claps = TimesHeard("completion_clap");
    WinOpenGame();
    EXPECT_EQ(TimesHeard("completion_clap"), claps + 1) << "the victory's clap";
    auto done = PlayerPrefsHandler::GetDailyPathCompletedGames();
    EXPECT_NE(std::find(done.begin(), done.end(), path_[won]), done.end()) << "the win is recorded";
    // After the fifth win (`won` is 4) the path scene is not waited for, as the day ends on the
    // main screen instead.
    if (won + 1 == path_.size()) break;
    ASSERT_TRUE(ReachScene("DailyPathScene", 15)) << "the game hands back to the path";
    // The path scene was left for the game, so its handler is looked up again before the next
    // round reads it.
    path = app().FindComponent<DailyPathHandler>();
    ASSERT_NE(path, nullptr);
  }
  // The last win finishes the day: the path hands straight over to the main screen, whose
  // button shows the day done.
  ASSERT_TRUE(ReachScene("MainScene", 20));
  ShowMenuPage();
  auto* main = MainApp::MainScreen::MainScreenHandler::Instance();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->dailyActivitiesStatusIcon->sprite, main->completedIcon);
  Screenshot("app_flow_daily_path_done");
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly
