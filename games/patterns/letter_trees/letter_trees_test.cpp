#include "games/patterns/letter_trees/game_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Seriation::AlphabetSeriation {
namespace {

using namespace Patterns::BeadTesting;  // NOLINT: the drag and picture helpers

class LetterTreesTest : public Testing::AppTest {
 protected:
  GameHandler& Game() { return *app().FindComponent<GameHandler>(); }
  static std::string LetterOf(engine::Object& obj) { return NameOf(*obj.GetChild(0)); }
  static int Number(const std::string& letter) { return std::stoi(letter.substr(letter.rfind('_') + 1)); }
  bool Touchable() {
    for (auto& o : Game().Options())
      if (o->activeSelf() && !Enabled(*o)) return false;
    return true;
  }
  engine::Object* OptionWith(const std::string& letter) {
    for (auto& o : Game().Options())
      if (o->activeSelf() && LetterOf(*o) == letter) return o.Get();
    return nullptr;
  }
  engine::Vec3 HolderOf(int tree) { return Game().Trees()[tree]->GetChild(0)->transform().position(); }
  // The letters spoken since `mark`, in order.
  std::vector<std::string> LettersSince(size_t mark) {
    std::vector<std::string> out;
    for (auto& clip : PlayedSince(mark))
      if (clip.size() == 6 && clip.substr(1) == "_Nubo") out.push_back(clip);
    return out;
  }
};

// Opens the trees entry from its list and completes three runs of letters with real drags:
// each placed letter is spoken as it lands, and each finished run is spoken in order.
TEST_F(LetterTreesTest, CompletesThreeRunsOfLettersFromItsListEntry) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "LetterSeriation_Trees", "AlphabetSeriation"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<GameHandler>() != nullptr; }, 5));
  const int firstStart[3][2] = {{1, 7}, {8, 15}, {16, 21}};

  for (int level = 0; level < GameHandler::RepeatTimes; ++level) {
    ASSERT_TRUE(app().RunUntil([&] {
      return TimesHeard("place the alphabets in the correct order_Nubo") == level + 1;
    }, 10)) << level;
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 1));
    const auto& run = Game().Run(level);
    ASSERT_EQ(run.size(), 4u);
    EXPECT_GE(Number(run[0]), firstStart[level][0]);
    EXPECT_LE(Number(run[0]), firstStart[level][1]);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Number(run[i]), Number(run[0]) + i);
    // The given trees show the ends of the run; the distractors lie outside it.
    EXPECT_EQ(LetterOf(*Game().Trees()[0]->GetChild(0)), run[0]);
    EXPECT_EQ(LetterOf(*Game().Trees()[3]->GetChild(0)), run[3]);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(std::find(run.begin(), run.end(), LetterOf(*Game().Options()[i])), run.end());
    EXPECT_EQ(LetterOf(*Game().Options()[2]), run[1]);
    EXPECT_EQ(LetterOf(*Game().Options()[3]), run[2]);

    if (level == 0) {
      Screenshot("letter_trees");
      // A letter dropped on the sky goes back at once, in silence.
      engine::Object* option = Game().Options()[0].Get();
      const engine::Vec3 home = option->transform().position();
      size_t mark = Played().size();
      DragAndHold(app(), *option, {0, 3.2f, 0});
      app().Step(2);
      EXPECT_LT(engine::Vec3::Distance(option->transform().position(), home), 0.01f);
      app().StepSeconds(0.5f);
      EXPECT_TRUE(PlayedSince(mark).empty()) << ::testing::PrintToString(PlayedSince(mark));
      // The third letter on the second tree is wrong, and so is a given tree.
      for (int tree : {1, 0}) {
        engine::Object* third = OptionWith(run[2]);
        mark = Played().size();
        DragAndHold(app(), *third, HolderOf(tree));
        EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1))
            << "tree " << tree;
        EXPECT_TRUE(third->activeSelf());
      }
    }

    // The two missing letters, the later first: either order completes the run.
    for (int tree : {2, 1}) {
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2));
      engine::Object* option = OptionWith(run[tree]);
      ASSERT_NE(option, nullptr) << run[tree];
      const size_t mark = Played().size();
      DragAndHold(app(), *option, HolderOf(tree));
      ASSERT_TRUE(app().RunUntil([&] { return !option->activeSelf(); }, 1)) << run[tree];
      EXPECT_EQ(LetterOf(*Game().Trees()[tree]->GetChild(0)), run[tree]);
      ASSERT_TRUE(app().RunUntil([&] { return !LettersSince(mark).empty(); }, 1));
      EXPECT_EQ(LettersSince(mark), std::vector<std::string>{Testing::LetterClip(run[tree])});
    }
    // Two seconds later the run is punched and spoken, first letter to last.
    const size_t mark = Played().size();
    std::vector<std::string> expected;
    for (const auto& letter : run) expected.push_back(Testing::LetterClip(letter));
    ASSERT_TRUE(app().RunUntil([&] { return LettersSince(mark).size() >= 4; }, 7));
    EXPECT_EQ(LettersSince(mark), expected);
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  app().StepSeconds(GameHandler::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<GameHandler>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Seriation::AlphabetSeriation
