/*
 * Plays the hot-or-cold game through the app, from its list entry to the return to the list. The
 * fixtures differ in how many pictures the catalogue keeps: the full set, a part that breaks some
 * pairs, or none. The tests tap real objects and then look at the shown sprites, the animator
 * state, the sounds played and the host's touch panel. WaitForLevel has to come before each tap on
 * an answer, because touch is blocked while a level moves in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_counter.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/sorting/common/sorting_test_support.h"
#include "games/sorting/data_choice/sorting_game_handler.h"

namespace Zentaly::Games::SortingGames {
namespace {

class DataChoiceTest : public Zentaly::Testing::AppTest {
 protected:
  // False as well when the host or its panel does not exist yet, so a wait on it simply goes on.
  static bool TouchFree() {
    auto* host = MainApp::GamePlay::GameLoader::Instance();
    return host && host->touchBlockPanel && !host->touchBlockPanel->activeSelf();
  }
  // The level's pictures are in and may be tapped.
  bool WaitForLevel(SortingGameHandler& game, int level) {
    // The counter alone is not enough: touch stays blocked from the right tap until the next
    // level's options have come in.
    return app().RunUntil([&] { return game.started() && GameCounter::counter == level && TouchFree(); }, 20);
  }
  static std::string Picture(const engine::Handle<engine::Object>& o) {
    auto* r = o->GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  // Reads the digits after the first underscore, so HotCold_9 gives 9. A name that has no number
  // there makes stoi throw.
  static int Number(const std::string& picture) { return std::stoi(picture.substr(picture.find('_') + 1)); }
  // The sides are shuffled in each level, so the option is found by the picture it shows. Null
  // when neither fits.
  static engine::Object* OptionOf(SortingGameHandler& game, bool right) {
    for (const auto& o : {game.option1, game.option2})
      if ((Picture(o) == game.answer()) == right) return o.Get();
    return nullptr;
  }
  static std::string State(SortingGameHandler& game) { return game.characterAnimator->currentStateName(); }
  void TapTheAnswer(SortingGameHandler& game) {
    // Marked before the tap so that sounds of earlier levels do not count.
    size_t mark = Played().size();
    app().Tap(*OptionOf(game, true));
    app().StepSeconds(0.2f);
    auto heard = PlayedSince(mark);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& c) {
      return c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo";
    }));
    // The game picks one of its right-answer states at random, so either will do.
    EXPECT_TRUE(State(game) == "Happy" || State(game) == "Jump") << State(game);
  }
};

TEST_F(DataChoiceTest, AsksForTheHotOrTheColdOneFiveTimesFromItsListEntryThenBackToTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "HotOrCold"));
  auto* game = app().FindComponent<SortingGameHandler>();
  ASSERT_NE(game, nullptr);
  std::set<int> pairs;
  for (int level = 0; level < SortingGameHandler::RepeatTimes; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level)) << "level " << level;
    // Two pictures of one pair, n and n + 1 with n odd; the hot one is asked for by the
    // first question and is the odd one, wherever it is shown.
    int a = Number(Picture(game->option1)), b = Number(Picture(game->option2));
    int first = std::min(a, b);
    EXPECT_EQ(first % 2, 1);
    EXPECT_EQ(std::max(a, b), first + 1);
    EXPECT_TRUE(pairs.insert(first).second) << "a pair comes once a game";
    bool hot = game->panelText->text == "Which one is hot?";
    EXPECT_TRUE(hot || game->panelText->text == "Which one is cold?") << game->panelText->text;
    // For the pair 3 and 4, the hot question expects 3 and the cold one 4.
    EXPECT_EQ(Number(game->answer()), hot ? first : first + 1);
    EXPECT_EQ(State(*game), "Point");
    if (level == 0) {
      EXPECT_TRUE(Sorting::InsideView(*game->option1));
      EXPECT_TRUE(Sorting::InsideView(*game->option2));
      EXPECT_TRUE(Sorting::InsideView(*game->panel));
      Screenshot("data_choice_hot_or_cold");
      // Two wrong taps: each shakes the picture, encourages and saddens the panda; the
      // level stays.
      for (int i = 0; i < 2; ++i) {
        size_t mark = Played().size();
        engine::Object* wrong = OptionOf(*game, false);
        // Taken before the tap, as the shake moves the picture and must bring it back here.
        engine::Vec3 home = wrong->transform().position();
        app().Tap(*wrong);
        app().StepSeconds(0.2f);
        auto heard = PlayedSince(mark);
        EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), IsWrongClip)) << "tap " << i;
        EXPECT_EQ(State(*game), "Sad");
        EXPECT_FALSE(TouchFree()) << "no tap while the picture shakes";
        // The shake lasts 0.75 s. The check above falls 0.2 s into it, and this step brings the
        // time to 0.9 s, when touch must be open again.
        app().StepSeconds(0.7f);
        EXPECT_TRUE(TouchFree());
        EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
        EXPECT_EQ(GameCounter::counter, 0);
      }
    }
    TapTheAnswer(*game);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  // The completion sound is due 1.5 s after the victory starts, so 1.6 s is just enough.
  app().StepSeconds(1.6f);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Only some pictures in the catalogue: the pairs that came whole are played.
class ShortHotColdTest : public DataChoiceTest {
 protected:
  std::string CatalogueDir() override {
    // A local copy, so the lambda holds the number itself and not a pointer to the fixture.
    int from = keepFrom;
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Zentaly::Testing::CatalogueCopy::Added>{},
        [from](const std::string& id) {
          const std::string prefix = "AllImages/HotAndCold/HotCold_";
          return id.rfind(prefix, 0) == 0 && std::stoi(id.substr(prefix.size())) < from;
        });
    // The copy is kept in a member so that it outlives this call, as the app goes on reading from
    // the folder.
    return copy_->dir();
  }
  int keepFrom = 8;  // pictures 8 to 12: the pairs 9-10 and 11-12 whole
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

TEST_F(ShortHotColdTest, PlaysThePairsThatArrivedWhole) {
  ASSERT_TRUE(OpenGame("Sorting", "HotOrCold"));
  auto* game = app().FindComponent<SortingGameHandler>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForLevel(*game, 0));
  int levels = game->levels();
  // Twelve pictures make six pairs and the game draws five of them before loading, so one of the
  // two whole pairs may be the one left out.
  EXPECT_TRUE(levels == 1 || levels == 2) << levels;
  for (int level = 0; level < levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level)) << "level " << level;
    // Picture 8 is in the catalogue, but its partner 7 is not, so that pair must not be asked.
    EXPECT_GE(Number(game->answer()), 9);
    TapTheAnswer(*game);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(ReturnsToList());
}

class NoHotColdTest : public ShortHotColdTest {
 protected:
  // One past the last picture, so none is kept.
  NoHotColdTest() { keepFrom = 13; }
};

TEST_F(NoHotColdTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("Sorting", "HotOrCold"));
  // Nothing is tapped here: the game must leave by itself once it finds that no pair arrived.
  ASSERT_TRUE(ReturnsToList(10));
}

}  // namespace
}  // namespace Zentaly::Games::SortingGames
