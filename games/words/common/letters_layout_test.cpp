/*
 * Opens each listed game on a 4:3 screen and checks that its pieces are in view and clear of the
 * back button. Each table row pairs a game name with a ready function, which tells whether the
 * question stands and, if so, fills the list of pieces to check. The test polls that function,
 * lets the scene settle, fills the list again and then checks every piece in it. A ready function
 * that returns false leaves the list untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/testing/app_test.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "games/words/complete_the_spelling/game_handler_cts.h"
#include "games/words/connect_the_dots/game_handler_ctd.h"
#include "games/words/connect_the_dots/game_handler_ctda.h"
#include "games/words/line_tracing/game_handler_tracing.h"
#include "games/words/line_tracing/game_switch_handler_tracing.h"
#include "games/words/missing_letter/missing_letter.h"
#include "games/words/size_adjectives/c47_adjective_game.h"
#include "games/words/tracing_board/alphabet_path_handler.h"
#include "games/words/tracing_board/alphabet_setup.h"
#include "games/words/word_spelling/word_spelling.h"

namespace Zentaly::Games::Words {
namespace {

using Pieces = std::vector<engine::Object*>;
using Ready = std::function<bool(engine::testing::HeadlessApp&, Pieces&)>;

bool Open(const engine::Object& obj) {
  auto* c = obj.GetComponent<engine::Collider2D>();
  return obj.activeInHierarchy() && c && c->enabled();
}

// The pieces a child must see or touch, once the question stands.
bool MissingLetterReady(engine::testing::HeadlessApp& app, Pieces& out) {
  // One open option is enough here, unlike the spelling games below, which wait for all of theirs.
  auto* game = app.FindComponent<MissingLetter>();
  if (!game || !std::any_of(game->optionPositions.begin(), game->optionPositions.end(), [](auto& t) { return Open(*t); }))
    return false;
  // The same list is passed in on every call, so old entries must go before push_back; the other
  // ready functions assign a whole new list.
  out.clear();
  for (auto& h : game->wordPositions) out.push_back(h.Get());
  for (auto& h : game->optionPositions) out.push_back(h.Get());
  return true;
}

bool WordSpellingReady(engine::testing::HeadlessApp& app, Pieces& out) {
  auto* game = app.FindComponent<WordSpelling>();
  // The empty check comes first because all_of is true for an empty range, which would report
  // ready before any option exists.
  if (!game || game->options().empty() ||
      !std::all_of(game->options().begin(), game->options().end(), [&](auto& o) { return game->Tappable(*o); }))
    return false;
  out = {game->DisplayImage.Get()};
  for (auto& o : game->options()) out.push_back(o.Get());
  return true;
}

bool CompleteTheSpellingReady(engine::testing::HeadlessApp& app, Pieces& out) {
  auto* game = app.FindComponent<CompleteTheSpelling::GameHandler_CTS>();
  if (!game || !game->level()) return false;
  for (int i = 0; i < game->optionSet->childCount(); ++i)
    if (!game->Draggable(*game->optionSet->GetChild(i))) return false;
  // The slots and tiles are checked through their two parent objects, not one by one.
  out = {game->displayPicture.Get(), game->quesSet.Get(), game->optionSet.Get()};
  return true;
}

bool CopyThePatternReady(engine::testing::HeadlessApp& app, Pieces& out) {
  auto* game = app.FindComponent<ConnectTheDots::GameHandler_CTD>();
  if (!game || !game->inputOn()) return false;
  out = {game->questionCard().Get(), game->answerCard().Get(), game->pencil.Get()};
  return true;
}

bool AlphabetDotsReady(engine::testing::HeadlessApp& app, Pieces& out) {
  auto* game = app.FindComponent<ConnectTheDotsAlphabets::GameHandler_CTDA>();
  // Fewer than two dots cannot make a line, so the pattern does not count as laid out yet.
  if (!game || !game->inputOn() || game->dots().size() < 2) return false;
  out = {game->card.Get(), game->patternObj.Get()};
  return true;
}

bool LineTracingReady(engine::testing::HeadlessApp&, Pieces& out) {
  auto* switcher = Tracing::GameSwitchHandler_Tracing::Instance();
  // The index is checked against the size before it is used below; an index equal to the size
  // means there is no current game.
  if (!switcher || switcher->gameIndex >= static_cast<int>(switcher->games.size())) return false;
  auto* stroke = switcher->games[static_cast<size_t>(switcher->gameIndex)]->GetComponent<Tracing::GameHandler_Tracing>();
  if (!stroke || !stroke->open()) return false;
  out = {&stroke->object()};
  return true;
}

bool TracingBoardReady(engine::testing::HeadlessApp&, Pieces& out) {
  auto* board = AlphabetSetup::Instance();
  AlphabetPathHandler* letter = board ? board->currentLetter() : nullptr;
  // The letter and its first path must both be active. The empty test guards the paths[0] that
  // follows it.
  if (!letter || !letter->object().activeInHierarchy() || letter->paths.empty() ||
      !letter->paths[0]->activeInHierarchy())
    return false;
  out = {&letter->object()};
  return true;
}

bool AdjectivesReady(engine::testing::HeadlessApp& app, Pieces& out) {
  auto* game = app.FindComponent<Adjectives::C47AdjectiveGame>();
  // The right answer becoming touchable stands for the whole question being ready.
  if (!game || !game->correctAnswer() || !Adjectives::C47AdjectiveGame::Touchable(*game->correctAnswer()))
    return false;
  out = game->Children();
  out.push_back(&game->questiontText->object());
  return true;
}

// One row of the table. `listFile` is the category list to open, and only the adjective games name
// another than the default.
struct LayoutCase {
  const char* gameName;
  Ready ready;
  const char* listFile = "Letters";
};
// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.gameName; }

const LayoutCase kCases[] = {
    {"MissingLetter", MissingLetterReady},
    {"WordSpelling", WordSpellingReady},
    {"CompleteTheSpelling_Animals", CompleteTheSpellingReady},
    {"CompleteTheSpelling_Birds", CompleteTheSpellingReady},
    {"CompleteTheSpelling_Fruits", CompleteTheSpellingReady},
    {"CompleteTheSpelling_Furnitures", CompleteTheSpellingReady},
    {"CompleteTheSpelling_Vegetables", CompleteTheSpellingReady},
    {"4_CopyThePattern", CopyThePatternReady},
    {"6_CopyThePattern", CopyThePatternReady},
    {"9_CopyThePattern", CopyThePatternReady},
    {"ConnectTheDots_Lowercase", AlphabetDotsReady},
    {"ConnectTheDots_Uppercase", AlphabetDotsReady},
    {"LineTracing", LineTracingReady},
    {"CurveTracing", LineTracingReady},
    {"ZigZagTracing", LineTracingReady},
    {"Capital Letters", TracingBoardReady},
    {"Small Letters", TracingBoardReady},
    {"Numbers", TracingBoardReady},
    {"C47AdjectivesHome", AdjectivesReady, "ReceptiveLanguage"},
    {"C47Playground", AdjectivesReady, "ReceptiveLanguage"},
    {"C47School", AdjectivesReady, "ReceptiveLanguage"},
    {"C47SelectAdjectives", AdjectivesReady, "ReceptiveLanguage"},
};

class LettersLayoutTest : public Testing::AppTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  void TearDown() override {
    // The screen size is static state that outlives the test, so it is set back to 16:9 for the
    // next one, which walks its list at that size.
    engine::Screen::SetSize(1920, 1080);
    Testing::AppTest::TearDown();
  }
};

// The list is walked at 16:9; the game opens and is played at 4:3, the narrowest screen.
TEST_P(LettersLayoutTest, EveryPieceIsInTheViewAndClearOfTheBackButtonAtFourToThree) {
  const LayoutCase& c = GetParam();
  ASSERT_TRUE(OpenCategory(c.listFile));
  // The height stays at 1080 and only the width shrinks, from 1920 to 1440.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(c.gameName));
  Pieces pieces;
  ASSERT_TRUE(app().RunUntil([&] { return c.ready(app(), pieces); }, 15));
  app().StepSeconds(1.0f);  // whatever grows in has reached its size
  // Filled again because pieces may have changed during that second.
  c.ready(app(), pieces);
  std::string shot = std::string("layout_4x3_") + c.gameName;
  std::replace(shot.begin(), shot.end(), ' ', '_');
  Screenshot(shot);
  for (engine::Object* p : pieces) {
    // A null piece ends the test before it is dereferenced, while a piece out of view only records
    // a failure, so one run names all the misplaced ones.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *p)) << p->name();
  }
}

// GoogleTest allows no spaces in a parameter's name, so "Capital Letters" runs as
// "Capital_Letters".
INSTANTIATE_TEST_SUITE_P(Entries, LettersLayoutTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.gameName;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

}  // namespace
}  // namespace Zentaly::Games::Words
