/*
 * Plays the spelling game on the headless app by dragging letter tiles onto open slots, and checks
 * the level data on its own. The base fixture finds open slots, draggable tiles and spoken clips;
 * the tests wait on these states instead of on fixed times. Sounds are judged from a mark, the
 * number of clips played so far, so that only later ones are compared. Two further fixtures
 * override the catalogue directory to run the game with an unknown category and with missing
 * pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_counter.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "games/words/complete_the_spelling/consts_cts.h"
#include "games/words/complete_the_spelling/data_handler_cts.h"
#include "games/words/complete_the_spelling/game_handler_cts.h"

namespace Zentaly::Games::CompleteTheSpelling {
namespace {

using Testing::ObjectWord;

// Takes a capital only: 'C' gives "c_Nubo".
std::string LetterClip(char upper) { return std::string(1, static_cast<char>(upper - 'A' + 'a')) + "_Nubo"; }

class CompleteTheSpellingTest : public Testing::AppTest {
 protected:
  // A snapshot of the direct children in child order, so the index of a tile in the result is its
  // index in the set.
  static std::vector<engine::Object*> Children(const engine::Handle<engine::Object>& parent) {
    std::vector<engine::Object*> out;
    for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
  }
  // Wants answers with the letter a slot waits for; zero means the slot is not open and leaves it
  // out.
  static std::vector<engine::Object*> OpenSlots(GameHandler_CTS& game) {
    std::vector<engine::Object*> out;
    for (auto* s : Children(game.quesSet))
      if (game.Wants(*s)) out.push_back(s);
    return out;
  }
  // The counter must match as well, or the end of one level could be taken for the start of the
  // next. Two open slots and every tile draggable mean that nothing of the level has been played
  // yet.
  static bool Ready(GameHandler_CTS& game, int counter) {
    if (!game.level() || GameCounter::counter != counter || OpenSlots(game).size() != 2) return false;
    auto tiles = Children(game.optionSet);
    return std::all_of(tiles.begin(), tiles.end(), [&](auto* t) { return game.Draggable(*t); });
  }
  // Finds the first draggable tile that shows `letter` or, with `wanted` false, the first that
  // shows anything else. Passing 0 and false therefore finds any draggable tile with a letter on
  // it. Null when there is none.
  static engine::Object* TileWith(GameHandler_CTS& game, char letter, bool wanted = true) {
    for (auto* t : Children(game.optionSet)) {
      if (!game.Draggable(*t)) continue;
      char shown = GameHandler_CTS::LetterShown(*t);
      if (wanted ? shown == letter : shown != letter) return t;
    }
    return nullptr;
  }
  // The voice clips since `mark`, in playing order. Completion clips are left out because they
  // would upset the count and order the tests compare.
  std::vector<std::string> Spoken(size_t mark) {
    std::vector<std::string> out;
    for (auto& c : PlayedSince(mark))
      if (c.ends_with("_Nubo") && !IsCompletionClip(c)) out.push_back(c);
    return out;
  }
};

struct Entry {
  const char* gameName;
  const char* screenshot;
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }

class CompleteTheSpellingEntryTest : public CompleteTheSpellingTest,
                                     public ::testing::WithParamInterface<Entry> {};

TEST_P(CompleteTheSpellingEntryTest, FiveWordsCompletedByDragThenBackToTheList) {
  const Entry& entry = GetParam();
  ASSERT_TRUE(OpenGame("Letters", entry.gameName));
  auto* game = app().FindComponent<GameHandler_CTS>();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->levels(), GameHandler_CTS::REPEAT_TIMES);
  std::set<std::string> pictures;
  for (int level = 0; level < GameHandler_CTS::REPEAT_TIMES; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << "level " << level;
    // The count runs over the whole game, so at level index 2 the instruction must have been heard
    // three times.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("fill the missing letter_Nubo") == level + 1; }, 2));
    // Copied, not referenced: it is still compared after the last letter is in, when the game may
    // already be moving to another level.
    const GameData_CTS data = *game->level();
    pictures.insert(data.imageName);
    // The two taken-out letters ride on tiles 0 and 1, in the order drawn.
    auto tiles = Children(game->optionSet);
    EXPECT_EQ(GameHandler_CTS::LetterShown(*tiles[0]), data.removedLetters[0]);
    EXPECT_EQ(GameHandler_CTS::LetterShown(*tiles[1]), data.removedLetters[1]);
    if (level == 0) {
      Screenshot(entry.screenshot);
      engine::Object* slot = OpenSlots(*game)[0];
      // A letter no open slot wants, dropped on one: the wrong sound, and back home.
      engine::Object* stray = nullptr;
      // Two of the four tiles show letters that were not taken out of the word; the last such tile
      // is kept.
      for (auto* t : tiles)
        if (std::none_of(data.removedLetters.begin(), data.removedLetters.end(),
                         [&](char c) { return c == GameHandler_CTS::LetterShown(*t); }))
          stray = t;
      ASSERT_NE(stray, nullptr);
      // Read before the drag, since the drag moves the tile and this is the place it must return
      // to.
      engine::Vec3 home = stray->transform().position();
      size_t mark = Played().size();
      app().Drag(*stray, slot->transform().position(), 0.4f);
      // The tile being draggable again is the sign that its way home is over, so the position is
      // compared only then.
      ASSERT_TRUE(app().RunUntil([&] { return game->Draggable(*stray); }, 2));
      EXPECT_LT((stray->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(OpenSlots(*game).size(), 2u) << "the slot stays open";
      // Dropped on nothing: back home without a sound.
      mark = Played().size();
      app().Drag(*stray, home + engine::Vec3{0, 1.2f, 0}, 0.4f);
      ASSERT_TRUE(app().RunUntil([&] { return game->Draggable(*stray); }, 2));
      EXPECT_LT((stray->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(Spoken(mark).empty());
    }
    size_t mark = Played().size();
    for (int fill = 0; fill < 2; ++fill) {
      // Read again for each fill, because a filled slot wants nothing more and drops out of the
      // list.
      auto open = OpenSlots(*game);
      ASSERT_FALSE(open.empty());
      engine::Object* slot = open[0];
      char letter = game->Wants(*slot);
      engine::Object* tile = TileWith(*game, letter);
      ASSERT_NE(tile, nullptr) << letter;
      // Moved forward to just before the second drop, so the clip of the first letter is not among
      // those compared below.
      if (fill == 1) mark = Played().size();
      app().Drag(*tile, slot->transform().position(), 0.4f);
      // A tile that was accepted is switched off, and its letter then shows on the slot itself.
      ASSERT_TRUE(app().RunUntil([&] { return !tile->activeSelf(); }, 2)) << "the tile went into its slot";
      EXPECT_EQ(GameHandler_CTS::LetterShown(*slot), letter);
      if (fill == 0) {
        // The second drag has to wait until some tile can be dragged again. After the second fill
        // there is nothing left to drag, so no wait follows it.
        ASSERT_TRUE(app().RunUntil([&] { return TileWith(*game, 0, false) != nullptr; }, 2));
      }
    }
    // The last letter at once, then the word's letters left to right, then the word.
    std::vector<std::string> want;
    // The two extra clips are the dropped letter in front and the whole word at the end. A word of
    // three letters needs five clips: index 0 the dropped letter, 1 to 3 the word's letters, 4 the
    // word. The wait also guarantees that the ranges taken below exist.
    ASSERT_TRUE(app().RunUntil([&] { return Spoken(mark).size() >= data.wordLetters.size() + 2; }, 10));
    auto spoken = Spoken(mark);
    std::vector<std::string> letters(spoken.begin() + 1, spoken.begin() + 1 + data.wordLetters.size());
    for (char c : data.wordLetters) want.push_back(LetterClip(c));
    EXPECT_EQ(letters, want) << data.imageName;
    EXPECT_EQ(spoken[data.wordLetters.size() + 1], Testing::WordClip(data.imageName));
  }
  // A set drops repeats, so five entries after five levels mean that no picture came twice.
  EXPECT_EQ(pictures.size(), 5u) << "five different pictures";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 3));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The test's name is the game name without its first 20 characters, the length of
// "CompleteTheSpelling_". A shorter name would make substr throw.
INSTANTIATE_TEST_SUITE_P(Categories, CompleteTheSpellingEntryTest,
                         ::testing::Values(Entry{Consts_CTS::animals, "complete_the_spelling_animals"},
                                           Entry{Consts_CTS::birds, "complete_the_spelling_birds"},
                                           Entry{Consts_CTS::fruits, "complete_the_spelling_fruits"},
                                           Entry{Consts_CTS::furniture, "complete_the_spelling_furniture"},
                                           Entry{Consts_CTS::vegetables, "complete_the_spelling_vegetables"}),
                         [](const auto& info) { return std::string(info.param.gameName).substr(20); });

// Needs no app, as it asks the data handler directly. Three categories with 40 rounds of five
// levels give 600 levels to check.
TEST(CompleteTheSpellingData, LevelsTakeTwoLettersOutAndOfferFour) {
  auto& data = DataHandler_CTS::GetInstance();
  // A fixed seed makes the random picks the same on each run, so a failure can be repeated.
  engine::Random::Seed(7);
  for (const char* category : {Consts_CTS::animals, Consts_CTS::fruits, Consts_CTS::vegetables}) {
    for (int round = 0; round < 40; ++round) {
      auto levels = data.GetGameData(category, 5);
      ASSERT_EQ(levels.size(), 5u);
      std::set<std::string> names;
      for (const auto& level : levels) {
        names.insert(level.imageName);
        ASSERT_EQ(level.removedLetters.size(), 2u);
        ASSERT_EQ(level.optionsLetters.size(), 4u);
        // The removed letters lead the options in the same order, which is what lets the played
        // test expect them on tiles 0 and 1.
        EXPECT_TRUE(std::equal(level.removedLetters.begin(), level.removedLetters.end(),
                               level.optionsLetters.begin()));
        // Both removed letters come out of the word, a doubled one possibly twice.
        std::multiset<char> word(level.wordLetters.begin(), level.wordLetters.end());
        // Each letter found is erased from the copy, so a letter may be taken out only as often as
        // the word holds it. With one P in the word, a second removed P fails here.
        for (char c : level.removedLetters) {
          auto it = word.find(c);
          ASSERT_NE(it, word.end()) << level.imageName;
          word.erase(it);
        }
        // The two remaining options go into a set, so a size of two proves that they differ from
        // each other.
        std::set<char> extra(level.optionsLetters.begin() + 2, level.optionsLetters.end());
        EXPECT_EQ(extra.size(), 2u);
        // An extra letter equal to a removed one would be a second right tile, so none may match.
        for (char c : extra)
          EXPECT_TRUE(std::find(level.removedLetters.begin(), level.removedLetters.end(), c) ==
                      level.removedLetters.end());
      }
      EXPECT_EQ(names.size(), 5u);
    }
  }
  // An unknown category and a count of zero both give an empty list.
  EXPECT_TRUE(data.GetGameData("CompleteTheSpelling_Toys", 5).empty());
  EXPECT_TRUE(data.GetGameData(Consts_CTS::birds, 0).empty());
}

// A list entry of the game under a name that is no category: the game leaves at once.
class CompleteTheSpellingUnknownTest : public CompleteTheSpellingTest {
 protected:
  // Adds one entry to the built list and serves it from a copied catalogue. The entry names the
  // game's normal prefab, so it opens like the others and only its gameName fits no category.
  std::string CatalogueDir() override {
    std::string list = Testing::BuiltFile("Lists/GameButtons_Letters.json");
    auto json = nlohmann::json::parse(list);
    json["buttons"].push_back({{"title", "Spell the Toys"},
                               {"imageName", "CompleteTheSpelling_Toys"},
                               {"prefabName", "CompleteTheSpelling"},
                               {"gameName", "CompleteTheSpelling_Toys"},
                               {"gameType", "Free"},
                               {"gameId", "gid9499"},
                               {"difficultyRating", 3}});
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{{"Lists/GameButtons_Letters", json.dump()}});
    return copy_->dir();
  }
  // A member, so that the copy outlives CatalogueDir, which returns only its directory.
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_F(CompleteTheSpellingUnknownTest, AGameNameOutsideTheCategoriesLeavesForTheList) {
  ASSERT_TRUE(OpenGame("Letters", "CompleteTheSpelling_Toys"));
  ASSERT_TRUE(ReturnsToList(5));
  EXPECT_FALSE(VictoryShown());
}

// Pictures the catalogue lacks: the levels that have theirs are played, and no more.
class CompleteTheSpellingShortTest : public CompleteTheSpellingTest {
 protected:
  std::string CatalogueDir() override {
    // The two empty maps replace and add nothing. The function returns true for the pictures to
    // leave out: here every vegetable except corn and peas, which leaves two levels to play.
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [](const std::string& id) {
          return id.rfind("AllImages/vegetables_", 0) == 0 && id != "AllImages/vegetables_corn_1_#_#_eat" &&
                 id != "AllImages/vegetables_peas_1_green_#_eat";
        });
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_F(CompleteTheSpellingShortTest, PlaysTheLevelsWhosePicturesArrived) {
  ASSERT_TRUE(OpenGame("Letters", Consts_CTS::vegetables));
  auto* game = app().FindComponent<GameHandler_CTS>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> played;
  for (int level = 0; level < 2; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << level;
    played.insert(game->level()->imageName);
    for (int fill = 0; fill < 2; ++fill) {
      auto open = OpenSlots(*game);
      ASSERT_FALSE(open.empty());
      engine::Object* tile = TileWith(*game, game->Wants(*open[0]));
      ASSERT_NE(tile, nullptr);
      app().Drag(*tile, open[0]->transform().position(), 0.4f);
      ASSERT_TRUE(app().RunUntil([&] { return !tile->activeSelf(); }, 2));
      // Waits until the next drag is possible or, after the second letter, until no slot is open.
      // The result is not asserted, since the checks at the top of the loops catch a game that is
      // stuck.
      app().RunUntil(
          [&] {
            auto t = Children(game->optionSet);
            return std::any_of(t.begin(), t.end(), [&](auto* x) { return game->Draggable(*x); }) ||
                   OpenSlots(*game).empty();
          },
          2);
    }
  }
  // Compared as a set, because the order in which the two pictures come does not matter.
  EXPECT_EQ(played, (std::set<std::string>{"vegetables_corn_1_#_#_eat", "vegetables_peas_1_green_#_eat"}));
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  ASSERT_TRUE(ReturnsToList());
}

TEST_F(CompleteTheSpellingTest, BackMidLevelLeavesNothingOfTheGameRunning) {
  ASSERT_TRUE(OpenGame("Letters", Consts_CTS::birds));
  auto* game = app().FindComponent<GameHandler_CTS>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, 0); }, 15));
  ASSERT_TRUE(LeaveByBack());
  // Taken after leaving, so clips from the level itself do not count. The six seconds that follow
  // give anything still waiting in the game time to be heard.
  size_t mark = Played().size();
  app().StepSeconds(6);
  EXPECT_EQ(app().FindComponent<GameHandler_CTS>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(clip.ends_with("_Nubo")) << clip;
}

}  // namespace
}  // namespace Zentaly::Games::CompleteTheSpelling
