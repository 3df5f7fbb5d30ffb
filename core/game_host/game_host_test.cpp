/*
 * Plays a demo game in a headless app from the start scene through to victory and back, and also
 * covers confetti, early back presses and games that cannot start. The fixture registers templates
 * and both scenes before loading the start scene, and its helpers open the game and finish its
 * levels in simulated time. Results are read from scene objects, from the audio device's record of
 * clips, and from the shared GameCounter and GameLoader::Instance(). The last test needs no app
 * and checks the counter alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app_services.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/game_host/game_victory_handler.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "core/testing/demo_game.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/template.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/headless_app.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace Zentaly {
namespace {

using MainApp::GamePlay::GameLoader;

class GameHostTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;

  void SetUp() override {
    if (!engine::Catalogue::Get().isOpen()) GTEST_SKIP() << "no built catalogue";
    // Registered before any scene loads, because the scenes and the host ask for templates by id.
    RegisterCoreTemplates();
    RegisterDemoGame();
    // The tests give SplashScreenScene as a game's source scene and expect to come back to this
    // one.
    app.engine().RegisterScene(0, "DemoStartScene", BuildDemoStartScene);
    app.engine().RegisterScene(4, "GameScene", BuildGameScene);
    app.engine().LoadScene(0);
    app.Step(2);
  }

  // Looks through the record of what was played, not what is sounding now, so a short clip that
  // has already ended still counts.
  bool Heard(const std::string& clip) {
    auto played = app.audio().PlayedClips();
    return std::find(played.begin(), played.end(), clip) != played.end();
  }
  bool HeardPrefix(const std::string& prefix) {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    for (auto& c : app.audio().PlayedClips())
      if (c.rfind(prefix, 0) == 0) return true;
    return false;
  }

  // Taps Play on the start scene and waits for the game to be in.
  DemoDragGame* OpenGame() {
    // Fatal assertions need a function returning void, so this helper uses EXPECT and may return
    // null; the tests check its result before using it.
    EXPECT_TRUE(app.RunUntil([&] { return app.Find("PlayButton") != nullptr; }, 3));
    app.StepSeconds(1.0f);  // the entry transition has lifted
    app.Tap(*app.Find("PlayButton"));
    EXPECT_TRUE(app.RunUntil([&] { return app.FindComponent<DemoDragGame>() != nullptr; }, 5));
    app.StepSeconds(1.0f);
    return app.FindComponent<DemoDragGame>();
  }

  void DropOnSlot(DemoDragGame& game) { app.Drag(*game.picture, game.slot->transform().position(), 0.4f); }

  // What the speaker says for the picture: "<class>_<object>_..." is heard as its object word.
  static std::string SpeakerWord(DemoDragGame& game) {
    std::string picture = game.picture->GetComponent<engine::SpriteRenderer>()->sprite->name;
    // For a picture named "animal_cat_1" the first underscore is at 6 and the second at 10, so
    // three characters from position 7 give "cat" and the word is "cat_Nubo".
    size_t a = picture.find('_');
    return picture.substr(a + 1, picture.find('_', a + 1) - a - 1) + "_Nubo";
  }

  void PlayToVictory(DemoDragGame& game) {
    for (int level = 0; level < DemoDragGame::Levels; ++level) {
      DropOnSlot(game);
      // Leaves time for the drop to be answered and the next level to be set up before the next
      // drag.
      app.StepSeconds(1.3f);
    }
  }

  // The confetti pieces whose centre is inside the view.
  std::vector<engine::Object*> PiecesInView() {
    std::vector<engine::Object*> pieces;
    engine::Camera* cam = engine::Camera::main();
    for (const char* name : {"ConfettiDown(Clone)", "ConfettiUp(Clone)"})
      for (engine::Object* o : app.FindAll(name)) {
        engine::Vec3 p = o->transform().position();
        // A piece counts only if its centre is at least half a unit inside each edge, in a view
        // centred on the origin. With an orthographic size of 5 and an aspect of 1.5, that means
        // less than 4.5 vertically and less than 7 horizontally.
        if (cam && std::abs(p.y) < cam->orthographicSize - 0.5f &&
            std::abs(p.x) < cam->aspect() * cam->orthographicSize - 0.5f)
          pieces.push_back(o);
      }
    return pieces;
  }
};

// Whether the daily path's record of won games holds `gameId`.
bool Recorded(const std::string& gameId) {
  // Asks the stored preferences and not the host, so the answer doesn't depend on which scene is
  // loaded.
  auto done = MainApp::PlayerPreferences::PlayerPrefsHandler::GetDailyPathCompletedGames();
  return std::find(done.begin(), done.end(), gameId) != done.end();
}

TEST_F(GameHostTest, PlaysToVictoryAndReturnsWithTheAppMusic) {
  DemoDragGame* game = OpenGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(app.activeSceneName(), "GameScene");
  EXPECT_TRUE(Heard("zentaly_game_bg_3"));
  ASSERT_NE(HandInstructionHandler::Instance(), nullptr);
  auto* hand = HandInstructionHandler::Instance()->hand();
  EXPECT_TRUE(hand && hand->activeInHierarchy()) << "the hand shows on the first level";

  // A wrong drop is answered and the picture goes back.
  engine::Vec3 start = game->picture->transform().position();
  app.DragWorld(start, {0, -3.5f, 0}, 0.3f);
  app.StepSeconds(0.5f);
  // The reply is one of several encouragements, so the check accepts any of their known
  // beginnings.
  EXPECT_TRUE(HeardPrefix("Wrong/") || HeardPrefix("good try") || HeardPrefix("keep going") ||
              HeardPrefix("try again"));
  EXPECT_LT((game->picture->transform().position() - start).Length(), 0.05f);
  // The counter is also the index of the level being played, so a wrong drop must leave it alone.
  EXPECT_EQ(GameCounter::counter, 0);

  for (int level = 0; level < DemoDragGame::Levels; ++level) {
    // Checked before each drop: the counter starts at 0 and must rise by exactly one for each
    // correct drop.
    ASSERT_EQ(GameCounter::counter, level);
    DropOnSlot(*game);
    app.StepSeconds(1.3f);
  }
  // Victory: dimmed overlay, the clap, twenty pieces of confetti.
  GameLoader* host = GameLoader::Instance();
  ASSERT_NE(host, nullptr);
  auto* panel = host->touchBlockPanel.Get();
  ASSERT_TRUE(panel && panel->activeSelf());
  EXPECT_NEAR(panel->GetComponent<engine::Image>()->color.a, 0.4f, 1e-4);
  EXPECT_TRUE(Heard("completion_clap"));
  // The confetti comes out over time, so its full count is read only after this wait.
  app.StepSeconds(2.2f);
  EXPECT_EQ(app.FindComponent<GameVictoryHandler>()->spawnedCount(), 20);

  // Nothing is tapped after the last drop, so this also shows that the host leaves by itself after
  // a victory.
  ASSERT_TRUE(app.RunUntil([&] { return app.activeSceneName() == "DemoStartScene"; }, 8));
  EXPECT_FALSE(Recorded("gid0")) << "a game outside the daily path leaves no daily-path record";
  EXPECT_EQ(app.audio().SoundingClips().front(), "zentaly_app_bg");
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(app.missingAssets().empty()) << app.missingAssets().front();
}

// A game opened from the daily path: its pieces answer taps, and its win is recorded under
// its id for the path, which a game opened from a list never is.
TEST_F(GameHostTest, ADailyPathGameAnswersTapsAndRecordsItsWin) {
  // The button isn't tapped in this test; its presence shows that the start scene is ready to be
  // left.
  ASSERT_TRUE(app.RunUntil([&] { return app.Find("PlayButton") != nullptr; }, 3));
  app.StepSeconds(1.0f);
  GameButtonInfo entry{"Demo", "", DemoDragGame::TemplateId, "DemoDragGame", "Free", "gid42", 1};
  // The host takes its game from Init, so this comes before the switch to the game scene. The last
  // argument makes it a daily path game, the one difference that should lead to a record.
  GameLoader::Init(MainApp::GameSelection::GameData(entry, nullptr, nullptr, "zentaly_game_bg_3",
                                                    SceneManagement::ZentalyScenes::SplashScreenScene,
                                                    MainApp::GameSelection::GameMode::DailyPathGame));
  SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::GameScene);
  ASSERT_TRUE(app.RunUntil([&] { return app.FindComponent<DemoDragGame>() != nullptr; }, 5));
  app.StepSeconds(1.0f);
  DemoDragGame& game = *app.FindComponent<DemoDragGame>();

  // The speaker names the picture.
  const std::string word = SpeakerWord(game);
  // If the word had already been heard, hearing it after the tap would prove nothing.
  ASSERT_FALSE(Heard(word));
  app.Tap(*game.speaker);
  app.StepSeconds(0.5f);
  EXPECT_TRUE(Heard(word));

  for (int level = 0; level < DemoDragGame::Levels; ++level) {
    // Checked ahead of every drop, including the last, so a record written before the final level
    // is finished is caught at the level where it appears.
    EXPECT_FALSE(Recorded("gid42")) << "level " << level;
    DropOnSlot(game);
    app.StepSeconds(1.3f);
  }
  // The win must be stored while the victory is still showing, before the return to the start
  // scene.
  EXPECT_TRUE(Recorded("gid42"));
  ASSERT_TRUE(app.RunUntil([&] { return app.activeSceneName() == "DemoStartScene"; }, 8));
}

TEST_F(GameHostTest, ConfettiPopsAboveTheDimmedGame) {
  DemoDragGame* game = OpenGame();
  ASSERT_NE(game, nullptr);
  PlayToVictory(*game);
  ASSERT_TRUE(GameLoader::Instance()->touchBlockPanel->activeSelf());
  std::vector<engine::Object*> pieces;
  // The predicate also stores what it found, so when the wait succeeds `pieces` holds the ones in
  // view at that moment.
  ASSERT_TRUE(app.RunUntil([&] { return !(pieces = PiecesInView()).empty(); }, 3));

  // Under the panel the game hears nothing: its speaker stays silent.
  app.audio().ClearRecord();
  app.Tap(*game->speaker);
  app.StepSeconds(0.5f);
  EXPECT_FALSE(Heard(SpeakerWord(*game))) << "a tap through the dimming panel reached the game";

  // A piece in front of it pops, with its sound and its effect.
  pieces = PiecesInView();
  ASSERT_FALSE(pieces.empty());
  // A handle turns null when its object is destroyed, which is how the tap's effect is checked
  // below; a raw pointer would not show it.
  engine::Handle<engine::Object> piece(pieces.front());
  // Stars from the finished levels may still be around, so the pop is measured as one more than
  // this count.
  const size_t starsBefore = app.FindAll("StarEffect(Clone)").size();
  app.audio().ClearRecord();
  app.TapWorld(piece->transform().position());
  app.Step();
  EXPECT_FALSE(piece) << "the tapped piece is gone";
  EXPECT_TRUE(Heard("Pop"));
  EXPECT_EQ(app.FindAll("StarEffect(Clone)").size(), starsBefore + 1);
}

// Games kill every tween when they hide the hand or reset a level; a star shown in that
// moment still finishes and goes.
TEST_F(GameHostTest, AStarGoesWhateverKillAllAGameRuns) {
  DemoDragGame* game = OpenGame();
  ASSERT_NE(game, nullptr);
  // Both kinds of kill-all are tried, with and without completing the tweens, since the star has
  // to disappear either way.
  for (bool complete : {false, true}) {
    GameLoader::Instance()->SpawnStar({1, 1, 0});
    // A few frames let the star's animation get under way, so that the kill-all meets it in the
    // middle.
    app.Step(3);
    // Exactly one also confirms that the star of the previous round is gone.
    ASSERT_EQ(app.FindAll("StarEffect(Clone)").size(), 1u);
    engine::tween::KillAll(complete);
    app.StepSeconds(1.5f);
    EXPECT_TRUE(app.FindAll("StarEffect(Clone)").empty()) << "kill-all with complete " << complete;
  }
}

// A game that cannot start takes the child back by itself: no empty game scene waiting for
// the back button, and no game music.
TEST_F(GameHostTest, AGameThatCannotStartReturnsByItselfWithoutGameMusic) {
  // This template can be found but its builder adds nothing, so the start fails at a later point
  // than with an id that was never registered.
  engine::TemplateRegistry::Global().Register("Games/Test/BuildsNothing", {"GamePrefab"},
                                              [](engine::TemplateBuilder&) {});
  struct Case {
    const char* what;
    const char* prefabName;
    const char* gameName;
  };
  for (const Case& c : {Case{"empty game name", DemoDragGame::TemplateId, ""},
                        Case{"no such template", "Games/Test/NoSuchGame", "NoSuchGame"},
                        Case{"template fails to build", "Games/Test/BuildsNothing", "BuildsNothing"}}) {
    // All cases run in the same app, so each one also shows that the failure before it left the
    // host able to open another game. The trace names the case in any failure message.
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(app.RunUntil([&] { return app.Find("PlayButton") != nullptr; }, 5));
    app.StepSeconds(1.0f);
    std::vector<std::string> errors;
    int sink = engine::log::AddSink([&](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    // Music from an earlier round must not count when the test checks that the game's music was
    // never played.
    app.audio().ClearRecord();
    GameButtonInfo info{"Test", "", c.prefabName, c.gameName, "Free", "gid1", 1};
    GameLoader::Init(MainApp::GameSelection::GameData(info, nullptr, nullptr, "zentaly_game_bg_3",
                                                      SceneManagement::ZentalyScenes::SplashScreenScene));
    SceneManagement::SceneHandler::Instance()->SwitchScene(SceneManagement::ZentalyScenes::GameScene);
    ASSERT_TRUE(app.RunUntil([&] { return app.activeSceneName() == "GameScene"; }, 5));
    // The transition's cover stays up over the empty scene until the source scene is in.
    auto* cover = app.FindAny("AppServices/SceneTransition/Cover")->GetComponent<engine::Image>();
    // Starts fully opaque and keeps the lowest alpha seen, so even a single frame with a thinner
    // cover fails the check.
    float leastCover = 1;
    EXPECT_TRUE(app.RunUntil(
        [&] {
          // Sampled only while the game scene is active, because the cover is meant to lift once
          // the start scene is back.
          if (app.activeSceneName() == "GameScene") leastCover = std::min(leastCover, cover->color.a);
          return app.activeSceneName() == "DemoStartScene";
        },
        5))
        << "the child is left in the game scene";
    EXPECT_GT(leastCover, 0.99f) << "the empty game scene showed through";
    // The sink writes to `errors` by reference, so it is removed before that vector goes out of
    // scope at the end of the round.
    engine::log::RemoveSink(sink);
    EXPECT_FALSE(Heard("zentaly_game_bg_3"));
    // A fatal check, because front() on the next line needs at least one sounding clip.
    ASSERT_FALSE(app.audio().SoundingClips().empty());
    EXPECT_EQ(app.audio().SoundingClips().front(), "zentaly_app_bg");
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
      return e.find("The game could not be started") != std::string::npos;
    }));
  }
}

TEST_F(GameHostTest, BackLeavesOnceAndNotWhileLoading) {
  EXPECT_TRUE(app.RunUntil([&] { return app.Find("PlayButton") != nullptr; }, 3));
  app.StepSeconds(1.0f);
  app.Tap(*app.Find("PlayButton"));
  // Waits for the host and not for the game, to stop in the short time when the scene is in but
  // its template is not.
  ASSERT_TRUE(app.RunUntil([&] { return GameLoader::Instance() != nullptr; }, 5));
  // The template is still loading: back is ignored.
  ASSERT_FALSE(GameLoader::Instance()->sceneOpened());
  GameLoader::Instance()->OnBackButtonClicked(false);
  EXPECT_FALSE(GameLoader::Instance()->leaving());

  ASSERT_TRUE(app.RunUntil([&] { return GameLoader::Instance()->sceneOpened(); }, 5));
  int leaves = 0;
  GameLoader::Instance()->OnBackButtonClickHandler.Add([&] { ++leaves; });
  // Two presses and a direct call ask to leave in quick succession; the handler must run for the
  // first one only.
  app.PressBack();
  app.PressBack();
  GameLoader::Instance()->OnBackButtonClicked(false);
  EXPECT_EQ(leaves, 1);
  ASSERT_TRUE(app.RunUntil([&] { return app.activeSceneName() == "DemoStartScene"; }, 5));
}

TEST(GameCounter, CountsLevelsToTheTotal) {
  GameCounter::Init(3);
  std::vector<std::pair<int, bool>> seen;
  for (int i = 0; i < 3; ++i) {
    // Saved first because the call below raises the counter. With a total of 3 the counter reads
    // 0, 1 and 2 before the calls, and only the third call brings it to 3 and returns true.
    int before = GameCounter::counter;
    seen.emplace_back(before, GameCounter::IsGameComplete(false));
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}}));
}

}  // namespace
}  // namespace Zentaly
