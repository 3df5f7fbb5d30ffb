/*
 * Opens every counting game of the table at two screen shapes and checks that the pieces a child
 * needs lie in the view and clear of the back button. Each case supplies a ready function that is
 * polled while the app runs; it answers false until the game's question stands, then hands over
 * the objects to check. The test body is the same for all games, so adding a game means adding one
 * entry to kCases. The screen's size is shared state, which the body sets after opening the game
 * and puts back at its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animator/animator.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/b20_dino/b20_dino.h"
#include "games/counting/balls_position/balls_position.h"
#include "games/counting/common/counting_test_support.h"
#include "games/counting/count_the_bird/count_the_bird.h"
#include "games/counting/count_the_fish/count_the_fish.h"
#include "games/counting/counting_seriation/counting_seriation.h"
#include "games/counting/counting_seriation_script/counting_seriation_script.h"
#include "games/counting/feed_the_bird/load_objects.h"
#include "games/counting/feed_the_hippo/feed_the_hippo.h"
#include "games/counting/give_the_cat/c40.h"
#include "games/counting/train_same/c46_train_game_manager.h"
#include "games/counting/match_amount/match_amount.h"

namespace Zentaly::Games::Counting {
namespace {

// Every piece a child must see or touch, at the moment the question stands.
struct LayoutCase {
  // Opens the game from its list and also goes into the screenshot's and the test's name, so it
  // may hold only letters, digits and underscores.
  const char* gameName;
  // True once the question stands; fills the objects to check.
  std::function<bool(engine::testing::HeadlessApp&, std::vector<engine::Object*>&)> ready;
  // The list in which the game is found. Entries that leave it out are looked up in
  // "NumbersAndCounting"; the games of other lists name theirs after the lambda.
  const char* listFile = "NumbersAndCounting";
};

// Gives null until the game's component exists in the app, which is why each ready function tests
// the pointer before asking for the question.
template <class Game>
Game* Find(engine::testing::HeadlessApp& app) {
  return app.FindComponent<Game>();
}

// Each lambda leaves the list alone while it answers false and replaces its content when it
// answers true. The raw pointers are taken from the handles at that moment, so they hold only
// while the question's objects live. A piece that is gone arrives as null and is caught in the
// test body.
const LayoutCase kCases[] = {
    {"CountTheBird",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<CountTheBird>(app);
       if (!game || !game->asking()) return false;
       out = {game->numberBubbleGameObj.Get(), game->quesCanvas.Get()};
       for (auto& b : game->birds()) out.push_back(b.Get());
       return true;
     }},
    {"CountTheFish",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<CountTheFish>(app);
       if (!game || !game->asking()) return false;
       out = {game->bowl.Get(), game->item.Get(), game->countText.Get(), game->questiontText.Get()};
       return true;
     }},
    {"BallsPosition",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<BallsPosition>(app);
       if (!game || !game->asked()) return false;
       // A single object is the whole answer here, returned by reference, so there is no handle to
       // unwrap.
       out = {&game->object()};
       return true;
     }},
    {"MatchAmount",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<MatchAmount>(app);
       if (!game || !game->asking()) return false;
       out = {game->plates.Get(), game->numberBlock.Get()};
       return true;
     }},
    {"FeedTheHippo",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<FeedTheHippo>(app);
       if (!game || !game->asking()) return false;
       // The animators sit on child objects, so their parents are taken as the pieces to check.
       out = {game->plateGameObj.Get(), game->hippoAnim->object().parent(), game->cloud->object().parent()};
       for (auto& s : game->levelStacks()) out.push_back(s.Get());
       return true;
     }},
    {"B20_Dino",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<B20_Dino>(app);
       if (!game || !game->asking()) return false;
       out = {game->anim->object().parent(), game->timer.Get()};
       for (auto& b : game->boxes()) out.push_back(b.Get());
       for (auto& o : game->options()) out.push_back(o.Get());
       return true;
     },
     "Memory"},
    {"CountingSeriation",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<CountingSeriation>(app);
       if (!game || !game->asking()) return false;
       out = {game->allBowls.Get()};
       for (auto& g : game->levelGroups()) out.push_back(g.Get());
       return true;
     }},
    {"CountingSeriationScript",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<CountingSeriationScript>(app);
       // The pieces of the row move into place after the question stands, so the fourth one must
       // have come to rest as well. The empty test has to come before index 3 is read, and a
       // filled row needs at least four objects.
       if (!game || !game->asking() || game->row().empty() || engine::tween::IsTweening(*game->row()[3]))
         return false;
       out.clear();
       for (auto& s : game->row()) out.push_back(s.Get());
       for (auto& o : game->options()) out.push_back(o.Get());
       return true;
     }},
    {"FeedTheBird",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<LoadObjects>(app);
       if (!game || !game->asking()) return false;
       out = {game->birdchar.Get()};
       for (auto& f : game->foods()) out.push_back(f.Get());
       return true;
     },
     "Memory"},
    {"GiveTheCat",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<C40>(app);
       if (!game || !game->asking()) return false;
       // The colliders are followed to the objects that carry them, as the game exposes the
       // colliders and not the objects.
       out = {&game->catcol->object(), &game->basketcol->object(), game->headerpanel.Get(), game->ques.Get()};
       for (auto& p : game->pictures()) out.push_back(p.Get());
       return true;
     },
     "ReceptiveLanguage"},
    {"C46_Train",
     [](engine::testing::HeadlessApp& app, std::vector<engine::Object*>& out) {
       auto* game = Find<C46_Train_GameManager>(app);
       if (!game || !game->asking()) return false;
       out = {game->trainObj.Get(), game->ques.Get()};
       for (auto& p : game->pictures()) out.push_back(p.Get());
       return true;
     },
     "Matching"},
};

// A screen size in pixels and the short name that marks it in test and screenshot names.
struct ScreenCase {
  int width, height;
  const char* name;
};

// The app fixture joined with a pair of one game and one screen, so each pair runs as a test of
// its own in a fresh fixture.
class CountingLayoutTest : public Testing::AppTest,
                           public ::testing::WithParamInterface<std::tuple<LayoutCase, ScreenCase>> {};

TEST_P(CountingLayoutTest, EveryPieceIsInTheViewAndClearOfTheBackButton) {
  const auto& [c, screen] = GetParam();
  // The list is walked at the app's own screen; the game is played at the case's.
  ASSERT_TRUE(OpenGame(c.listFile, c.gameName));
  engine::Screen::SetSize(screen.width, screen.height);
  std::vector<engine::Object*> pieces;
  // The wait is limited to 15, and the assertion ends the test when the question never comes.
  // Without it the loop below would pass over an empty list and the test would succeed having
  // checked nothing.
  ASSERT_TRUE(app().RunUntil([&] { return c.ready(app(), pieces); }, 15));
  app().StepSeconds(1.0f);  // the last piece has grown to its size
  Screenshot(std::string("layout_") + c.gameName + "_" + screen.name);
  for (engine::Object* p : pieces) {
    // The assertion stops before a null piece is dereferenced. The check after it only records a
    // failure and goes on, so one run names every misplaced piece of the game.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *p)) << p->name();
  }
  // The size is static and outlives the fixture, so the next test would otherwise walk the list at
  // this case's shape.
  engine::Screen::SetSize(1920, 1080);
}

// Combine pairs each of the eleven games with both screens, which makes 22 tests.
INSTANTIATE_TEST_SUITE_P(Games, CountingLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(ScreenCase{1920, 1080, "16x9"},
                                                              ScreenCase{1440, 1080, "4x3"})),
                         [](const auto& info) {
                           // Gives names such as "CountTheBird_4x3". GoogleTest requires these to
                           // be unique and free of punctuation, hence the "x" in the screen names
                           // instead of a colon.
                           return std::string(std::get<0>(info.param).gameName) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace Zentaly::Games::Counting
