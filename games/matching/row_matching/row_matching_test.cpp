#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/physics/collider2d.h"
#include "games/matching/row_matching/mia_game_handler.h"
#include "games/matching/row_matching/muc_game_handler.h"
#include "games/matching/row_matching/row_matching_game.h"
#include "screens/game_list/game_selection_handler.h"

namespace Zentaly::Games::Matching {
namespace {

using B5::RowMatchingGame;
using B5::RowSlot;
using MainApp::GamePlay::GameLoader;

struct Variant {
  const char* gameName;
  const char* screenshot;
  int columns;
  const char* instruction;  // clip name
  bool hand;
  bool letters;
};

// The clip a right drop speaks for a picture: the letter of "Capital_Letters_<n>", else the
// object word of the picture name.
std::string WordClip(const std::string& picture, bool letters) {
  return letters ? Testing::LetterClip(picture) : Testing::WordClip(picture);
}

class RowMatchingTest : public Testing::AppTest, public ::testing::WithParamInterface<Variant> {
 protected:
  RowMatchingGame& Game() { return *app().FindComponent<RowMatchingGame>(); }

  static bool Draggable(const RowSlot& option) {
    auto* col = option.GameObj->GetComponent<engine::Collider2D>();
    return col && col->enabled() && option.GameObj->GetComponent<DragDropHandler>();
  }
  static bool SlotFree(const RowSlot& slot) {
    auto* col = slot.GameObj->GetComponent<engine::Collider2D>();
    return col && col->enabled();
  }
  // The entry has ended and every option of `level` can be picked up.
  bool WaitForLevel(int level) {
    return app().RunUntil(
        [&] {
          if (GameCounter::counter != level || Game().matchCounter() != 0 || Game().columns() == 0)
            return false;
          for (int i = 0; i < Game().columns(); ++i)
            if (!Draggable(Game().options()[i]) || !SlotFree(Game().answers()[i])) return false;
          return true;
        },
        10);
  }
  // The free slot under the question that shows the option's picture.
  int RightColumn(const RowSlot& option) {
    for (int c = 0; c < Game().columns(); ++c)
      if (Game().questions()[c].SpriteName == option.SpriteName && SlotFree(Game().answers()[c])) return c;
    return -1;
  }
  int WrongColumn(const RowSlot& option) {
    for (int c = 0; c < Game().columns(); ++c)
      if (Game().questions()[c].SpriteName != option.SpriteName && SlotFree(Game().answers()[c])) return c;
    return -1;
  }
  engine::Vec3 SlotPos(int column) { return Game().answers()[column].GameObj->transform().position(); }
  // Waits until the options can be touched again after a drop's animation.
  void WaitForTouch(const RowSlot& other) {
    app().RunUntil([&] { return other.GameObj->GetComponent<engine::Collider2D>()->enabled(); }, 5);
  }
  bool HandShowing() {
    auto* h = HandInstructionHandler::Instance();
    return h && h->hand() && h->hand()->activeInHierarchy();
  }
};

TEST_P(RowMatchingTest, PlaysEveryLevelToVictoryAndReturnsToTheList) {
  const Variant v = GetParam();
  // A fresh app shows a game list from its start; the saved scroll place outlives the
  // app objects of earlier tests in this process.
  MainApp::GameSelection::GameSelectionHandler::_scrollNormalizedPos = 0;
  ASSERT_TRUE(OpenGame("Matching", v.gameName));
  ASSERT_NE(app().FindComponent<RowMatchingGame>(), nullptr);

  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(WaitForLevel(level));
    app().StepSeconds(0.3f);  // the instruction clip loads
    ASSERT_EQ(Game().columns(), v.columns);
    EXPECT_EQ(TimesHeard(v.instruction), 1) << "the instruction opens every level";
    EXPECT_EQ(HandShowing(), v.hand);

    // The deal: the options are the question pictures in another order.
    std::multiset<std::string> asked, offered;
    int sameColumns = 0;
    for (int i = 0; i < v.columns; ++i) {
      asked.insert(Game().questions()[i].SpriteName);
      offered.insert(Game().options()[i].SpriteName);
      sameColumns += Game().questions()[i].SpriteName == Game().options()[i].SpriteName;
      EXPECT_EQ(Game().answers()[i].SpriteName, RowSlot::NoSprite);
    }
    EXPECT_EQ(asked, offered);
    if (v.letters)
      EXPECT_LT(sameColumns, v.columns);
    else
      EXPECT_EQ(sameColumns, 0) << "no option stands under its own picture";

    if (level == 0) {
      Screenshot(std::string(v.screenshot));
      // A drop on a wrong free slot: the wrong sound, a shake there, and back home.
      const RowSlot& option = Game().options()[0];
      const engine::Vec3 home = option.GameObj->transform().position();
      const int wrong = WrongColumn(option);
      ASSERT_GE(wrong, 0);
      app().audio().ClearRecord();
      app().Drag(*option.GameObj, SlotPos(wrong), 0.4f);
      app().StepSeconds(1.4f);
      auto played = app().audio().PlayedClips();
      EXPECT_EQ(std::count_if(played.begin(), played.end(), IsWrongClip), 1);
      EXPECT_LT((option.GameObj->transform().position() - home).Length(), 0.01f);
      EXPECT_TRUE(SlotFree(Game().answers()[wrong]));
      EXPECT_TRUE(Draggable(option));
      // A drop beside every slot: back home without a sound.
      app().audio().ClearRecord();
      app().Drag(*option.GameObj, {0, -4.6f, 0}, 0.4f);
      app().StepSeconds(0.5f);
      EXPECT_TRUE(app().audio().PlayedClips().empty());
      EXPECT_LT((option.GameObj->transform().position() - home).Length(), 0.01f);
      EXPECT_EQ(Game().matchCounter(), 0);
    }

    for (int placed = 0; placed < v.columns; ++placed) {
      SCOPED_TRACE("drop " + std::to_string(placed));
      int index = -1;
      for (int i = 0; i < v.columns && index < 0; ++i)
        if (Draggable(Game().options()[i])) index = i;
      ASSERT_GE(index, 0);
      const RowSlot& option = Game().options()[index];
      const int right = RightColumn(option);
      ASSERT_GE(right, 0);
      engine::Vec3 target = SlotPos(right);
      // On the second level the first drop also touches a wrong free neighbour: right wins.
      const int neighbour = right + 1 < v.columns ? right + 1 : right - 1;
      if (level == 1 && placed == 0 && SlotFree(Game().answers()[neighbour]))
        target = (target + SlotPos(neighbour)) * 0.5f;
      const std::string picture = option.SpriteName;
      app().audio().ClearRecord();
      app().Drag(*option.GameObj, target, 0.4f);
      app().StepSeconds(0.3f);
      EXPECT_FALSE(v.hand && HandShowing()) << "the hand leaves at the right drop";
      EXPECT_LT((option.GameObj->transform().position() - SlotPos(right)).Length(), 0.01f);
      app().StepSeconds(0.9f);
      EXPECT_TRUE(Heard(WordClip(picture, v.letters)));
      auto played = app().audio().PlayedClips();
      EXPECT_EQ(std::count_if(played.begin(), played.end(), IsWrongClip), 0);
      EXPECT_FALSE(SlotFree(Game().answers()[right])) << "a filled slot takes no second option";
      EXPECT_EQ(option.GameObj->GetComponent<DragDropHandler>(), nullptr);
    }
  }

  // Victory: a completion clip, the confetti, and 5 s later the game list again.
  ASSERT_TRUE(app().RunUntil([&] { return GameLoader::Instance()->touchBlockPanel->activeSelf(); }, 3));
  auto played = app().audio().PlayedClips();
  EXPECT_EQ(std::count_if(played.begin(), played.end(), IsCompletionClip), 1);
  EXPECT_TRUE(ReachScene("GameSelectionScene", 9));
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

INSTANTIATE_TEST_SUITE_P(RowGames, RowMatchingTest,
                         ::testing::Values(Variant{"MatchIdentialAnimals", "row_matching_animals", 4,
                                                   "match the same pictures_Nubo", true, false},
                                           Variant{"MatchUpperCase", "row_matching_upper_case", 3,
                                                   "match the same letters_Nubo", false, true}),
                         [](const auto& info) { return std::string(info.param.screenshot); });

}  // namespace
}  // namespace Zentaly::Games::Matching
