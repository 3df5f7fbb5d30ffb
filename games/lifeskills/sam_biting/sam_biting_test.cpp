/*
 * Plays the Safe to bite game from the list of games through its story and three quiz levels and
 * back, reading its state from the game object and the record of played clips. The main test
 * follows one full run in order, so each wait starts where the last one ended. Others leave in the
 * middle of the story, measure every piece at two screen shapes, and run against a catalogue that
 * has no fruit. Small helpers turn an answer object into its picture name or opacity, which is how
 * the tests tell a fruit from a vehicle without assuming an order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/testing/catalogue_copy.h"
#include "core/touch/click_handler.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/lifeskills/common/routine_test_support.h"
#include "games/lifeskills/sam_biting/game_handler.h"

namespace Zentaly::Games::LifeSkills {
namespace {

using MainApp::GamePlay::GameLoader;
using SamBiting::GameHandler;
using Testing::InViewAndClearOfBack;
using Testing::Open;
using Zentaly::Testing::WordClip;

// Story() matches these against clip names letter for letter and the main test compares the whole
// list, so spelling and order must both follow the clips.
const std::vector<std::string> kStory = {
    "sam is playing with his favorite car",
    "tina come into the room",
    "tina wants to play with sam",
    "tina asks sam lets play together",
    "tina asks sam hey sam can i play with the car",
    "tina takes the car from sam",
    "sam bites tina",
    "tina is is pain tina leaves the room",
    "one day sam is playing with his balloon",
    "he bites it",
    "the balloon bursts",
    "sam starts crying",
    "mom comes into the room",
    "biting things can hurt you too says mom",
    "sam remembers biting tina, he understands that tina was hurt too",
};
const char* kQuiz = "select what is safe to bite";

// An object without a renderer or a picture gives an empty name, which IsFruit() then counts as no
// fruit.
std::string PictureOf(const engine::Handle<engine::Object>& obj) {
  auto* r = obj->GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}
// Needs an object that has a SpriteRenderer; unlike PictureOf() there is no fallback.
float Alpha(const engine::Handle<engine::Object>& obj) {
  return obj->GetComponent<engine::SpriteRenderer>()->color.a;
}
// Searching backwards from position 0 can match only at the very start, so this is a prefix test:
// "fruits_apple" gives 0, while "vehicles$land_bus" gives npos.
bool IsFruit(const std::string& picture) { return picture.rfind("fruits_", 0) == 0; }

class SamBitingTest : public Testing::AppTest {
 protected:
  GameHandler* Game() { return app().FindComponent<GameHandler>(); }
  // Keeps the order of playing and any repeats while dropping clips that are not story lines, so a
  // line said twice makes the comparison with kStory fail.
  std::vector<std::string> Story() {
    std::vector<std::string> out;
    for (const auto& clip : Played())
      for (const auto& line : kStory)
        if (clip == line) out.push_back(clip);
    return out;
  }
};

TEST_F(SamBitingTest, TheStoryThenThreeFruitsPickedFromVehiclesToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", "SamBiting"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(
      app().RunUntil([&] { return game->Scene1->activeSelf() && game->samSitting->activeSelf(); }, 2));
  // Taken as soon as the first scene is seen active, because the length of the whole story is
  // measured from here.
  const double start = engine::Time::time();
  EXPECT_FALSE(game->Scene2->activeSelf() || game->Scene3->activeSelf());
  ASSERT_TRUE(app().RunUntil([&] { return game->girlSitting->activeSelf(); }, 10));
  EXPECT_FALSE(game->girlStand->activeSelf());
  ASSERT_TRUE(app().RunUntil([&] { return game->samSittingAnim->IsInState("Act_04_Sam"); }, 20));
  EXPECT_TRUE(game->girlSittingAnim->IsInState("Act_04Girl_Siting_04"));
  // These seconds pass without any condition, so Tina's walk back has to be seen between 7 and 12
  // seconds after Act_04_Sam was.
  app().StepSeconds(7.0f);
  Screenshot("sam_biting_story");
  ASSERT_TRUE(app().RunUntil([&] { return game->girlStandAnim->IsInState("Girl_walk_back"); }, 5));
  EXPECT_FALSE(game->girlSitting->activeSelf());
  ASSERT_TRUE(app().RunUntil([&] { return game->Scene2->activeSelf(); }, 10));
  EXPECT_FALSE(game->Scene1->activeSelf());
  ASSERT_TRUE(app().RunUntil([&] { return game->mom->activeSelf(); }, 15));
  ASSERT_TRUE(app().RunUntil([&] { return game->samBalloonAnim->IsInState("Act_07"); }, 3));
  // The template parks her at x 10.5, so standing at 3 shows that her walk in has ended by the
  // time Sam's state changes.
  EXPECT_NEAR(game->mom->transform().position().x, GameHandler::MomX, 1e-3f) << "Mom is in when Sam calms";
  Screenshot("sam_biting_mom");

  // The quiz comes 70.9 s of game time after the story began, the pictures then fetched.
  ASSERT_TRUE(app().RunUntil([&] { return game->Scene3->activeSelf(); }, 20));
  EXPECT_NEAR(engine::Time::time() - start, 70.9, 0.05);
  EXPECT_FALSE(game->Scene2->activeSelf());
  EXPECT_EQ(Story(), kStory);

  // Names gathered over all the levels; a set drops duplicates, so three entries at the end mean
  // that no picture came twice.
  std::set<std::string> fruits, vehicles;
  for (int level = 0; level < game->levels(); ++level) {
    // The level number alone does not show that the answers can be tapped, so the wait also asks
    // for both to be open.
    ASSERT_TRUE(app().RunUntil(
        [&] { return game->level() == level && Open(game->answers()[0]) && Open(game->answers()[1]); }, 15))
        << "level " << level;
    EXPECT_EQ(game->quizLabel(), GameHandler::QuizText);
    // The question is spoken once per level: one hearing at level 0, three at level 2.
    EXPECT_EQ(TimesHeard(kQuiz), level + 1);
    engine::Handle<engine::Object> fruit, vehicle;
    // The answers come in either order, so each is sorted by its picture name. Two fruits would
    // leave the vehicle handle empty and stop the test at the assertion after the loop.
    for (const auto& answer : game->answers()) {
      EXPECT_NEAR(answer->transform().position().y, GameHandler::AnswerY, 1e-3f);
      // At level 1 this also proves a reset, because the wrong tap of level 0 left one answer at
      // half opacity.
      EXPECT_EQ(Alpha(answer), 1.0f) << "opaque at each level";
      (IsFruit(PictureOf(answer)) ? fruit : vehicle) = answer;
    }
    ASSERT_TRUE(fruit && vehicle) << "one fruit and one vehicle";
    fruits.insert(PictureOf(fruit));
    vehicles.insert(PictureOf(vehicle));
    EXPECT_EQ(PictureOf(vehicle).rfind("vehicles", 0), 0u);
    // The wrong answer is tried at the first level only; the other two go straight to the fruit.
    if (level == 0) {
      Screenshot("sam_biting_quiz");
      size_t mark = Played().size();
      app().Tap(*vehicle);
      ASSERT_TRUE(app().RunUntil([&] { return HeardWrong(); }, 3));
      // Gives the fade time to finish before the opacity is read.
      app().StepSeconds(0.8f);
      EXPECT_NEAR(Alpha(vehicle), 0.5f, 1e-3f) << "the vehicle fades to half";
      EXPECT_FALSE(Open(vehicle)) << "and cannot be tapped again";
      EXPECT_TRUE(Open(fruit));
      // Counted after the wrong answer's own sounds, so that the second tap is judged only by what
      // it adds: nothing.
      size_t said = PlayedSince(mark).size();
      app().Tap(*vehicle);
      app().StepSeconds(0.5f);
      EXPECT_EQ(PlayedSince(mark).size(), said);
    }
    // The word and its count are read before the tap, so the wait below looks for a new playing of
    // the word and not an earlier one.
    const std::string word = WordClip(PictureOf(fruit));
    const int heard = TimesHeard(word);
    app().Tap(*fruit);
    EXPECT_EQ(game->quizLabel(), " ") << "the label is blank after a right answer";
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard(word) > heard; }, 3)) << "the fruit's word: " << word;
    // The two drop in this level's order, the first one first.
    ASSERT_TRUE(app().RunUntil(
        [&] { return game->answers()[0]->transform().position().y < GameHandler::AnswerY - 0.01f; }, 2));
    // The wait ends once the first answer is below -3.01; the second still being at -3 shows that
    // they do not drop together.
    EXPECT_NEAR(game->answers()[1]->transform().position().y, GameHandler::AnswerY, 1e-3f);
    if (level == 0) {
      EXPECT_NEAR(Alpha(vehicle), 0.5f, 1e-3f) << "still half while it drops";
    }
    EXPECT_EQ(game->quizLabel(), " ");
  }
  EXPECT_EQ(fruits.size(), 3u) << "three different fruits";
  EXPECT_EQ(vehicles.size(), 3u) << "and three different vehicles";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 2));
  // The clock starts once the completion is heard, and leaving is due three seconds later.
  const double won = engine::Time::time();
  ASSERT_TRUE(app().RunUntil([&] { return GameLoader::Instance()->leaving(); }, 5));
  EXPECT_NEAR(engine::Time::time() - won, 3.0, 0.1);
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(SamBitingTest, BackMidStoryReturnsToTheListWithNothingMoreSaid) {
  ASSERT_TRUE(OpenGame("SocialGames", "SamBiting"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return game->girlSitting && game->girlSitting->activeSelf(); }, 15));
  // Marks how much was said before leaving, so only later clips are searched for story lines.
  size_t mark = Played().size();
  ASSERT_TRUE(LeaveByBack());
  // Long enough for a story that was still running to reach further lines and be caught.
  app().StepSeconds(20.0f);
  for (const auto& clip : PlayedSince(mark))
    for (const auto& line : kStory) EXPECT_NE(clip, line) << "said after back";
}

TEST_F(SamBitingTest, EveryPieceIsInTheViewAndClearOfTheBackButton) {
  ASSERT_TRUE(OpenGame("SocialGames", "SamBiting"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  app().Step(2);
  // The same height at 16:9 and at 4:3: the narrower shape brings the sides of the view closer to
  // the pieces.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    app().Step();
    for (const auto* scene : {&game->Scene1, &game->Scene2, &game->Scene3}) {
      // Each scene is switched on only to be measured and then put back as it was, so the second
      // screen size starts from the same state.
      bool was = (*scene)->activeSelf();
      (*scene)->SetActive(true);
      // The pieces of both story scenes are in one list; the parent check picks those of the scene
      // that is switched on now.
      for (const auto* piece : {&game->samSitting, &game->girlSitting, &game->girlStand, &game->samBalloon})
        if ((*piece)->parent() == scene->Get()) {
          (*piece)->SetActive(true);
          // Where the template puts them, before any animation moves them.
          (*piece)->GetChild(0)->transform().SetLocalPosition({0, 0, 0});
          EXPECT_TRUE(InViewAndClearOfBack(app(), **piece)) << (*piece)->name() << " at " << w << "x" << h;
        }
      if (scene->Get() == game->Scene3.Get()) {
        EXPECT_TRUE(InViewAndClearOfBack(app(), *game->Scene3->GetChild(0)))
            << "the label at " << w << "x" << h;
        // The answers rest at y -10, below the view, so they are moved to the quiz's row with
        // their x and z kept.
        for (const auto& answer : game->answers()) {
          engine::Vec3 p = answer->transform().position();
          answer->transform().SetPosition({p.x, GameHandler::AnswerY, p.z});
          // The template gives the answers no picture, so the sitting girl's is borrowed to give
          // the check something to measure.
          answer->GetComponent<engine::SpriteRenderer>()->sprite =
              game->girlSitting->GetChild(0)
                  ->GetChild(0)
                  ->GetChild(0)
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sprite;
          EXPECT_TRUE(InViewAndClearOfBack(app(), *answer)) << answer->name() << " at " << w << "x" << h;
        }
      }
      (*scene)->SetActive(was);
    }
    // Mom is left out of the list above because her place in the template is outside the view; she
    // is measured where her walk ends, at her own height.
    game->mom->transform().SetPosition({GameHandler::MomX, game->mom->transform().position().y, 0});
    game->Scene2->SetActive(true);
    game->mom->SetActive(true);
    EXPECT_TRUE(InViewAndClearOfBack(app(), *game->mom)) << "Mom at " << w << "x" << h;
  }
  // Only non-fatal checks follow the first resize, so this line is reached and the usual size
  // restored even when a piece fails.
  engine::Screen::SetSize(1920, 1080);
}

// Without a single fruit picture in the catalogue the quiz cannot be asked: the story
// ends, the error is logged and the child is back at the list.
class SamBitingWithoutFruitTest : public SamBitingTest {
 protected:
  // The predicate selects the catalogue ids of the fruit pictures, the ones to be missing. The
  // copy is kept in the fixture because its directory is needed long after this call returns.
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Zentaly::Testing::CatalogueCopy::Added>{},
        [](const std::string& id) { return id.rfind("AllImages/fruits_", 0) == 0; });
    return copy_->ok() ? copy_->dir() : std::string();
  }
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

TEST_F(SamBitingWithoutFruitTest, NoFruitArrivingLogsAndLeavesTheGame) {
  std::vector<std::string> errors;
  // Collects error messages only. The sink writes into the local list, so it must be removed
  // before that list goes out of scope.
  int sink = engine::log::AddSink([&](engine::log::Level level, std::string_view message) {
    if (level == engine::log::Level::Error) errors.emplace_back(message);
  });
  ASSERT_TRUE(OpenGame("SocialGames", "SamBiting"));
  GameHandler* game = Game();
  ASSERT_NE(game, nullptr);
  // The limit has to be longer than the story, which takes about 70.9 seconds before the quiz is
  // due.
  ASSERT_TRUE(
      app().RunUntil([&] { return GameLoader::Instance() && GameLoader::Instance()->leaving(); }, 90));
  engine::log::RemoveSink(sink);
  bool logged = false;
  // Other errors may be logged as well; one message with the game's prefix is enough.
  for (const auto& e : errors) logged |= e.rfind("Safe to bite: ", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_FALSE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
}

}  // namespace
}  // namespace Zentaly::Games::LifeSkills
