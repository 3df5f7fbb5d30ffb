/*
 * Plays the sequence game end to end from four list entries, and checks the picture lookup by
 * itself. The parameterised test opens an entry, waits for the row to fill, then at each level
 * waits for the instruction clip and for touchable options before it drags anything. The expected
 * picture for a place is read from the row, two places back, so the test need not know which pair
 * was dealt. Misplaced drags are tried on the first level only, and after the last level the test
 * follows the victory back to the list.
 */
#include "games/patterns/complete_sequence/complete_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers

// One list entry to play; an excluded name is compared whole with the names on the row.
struct Entry {
  const char* gameName;
  const char* prefab;
  std::vector<std::string> excluded;  // pictures the entry never shows
};

class CompleteSequenceTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Looked up afresh at each call and dereferenced at once, so a test must first wait until the
  // component exists.
  CompleteSequence& Game() { return *app().FindComponent<CompleteSequence>(); }
  std::string State() { return Game().PlayerCharacter->currentStateName(); }
  static bool In(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  }
  // Inactive options are skipped, since a used option is switched off. With no active option the
  // answer is true, so ask only once a level has dealt its options.
  bool Touchable() {
    for (auto& o : Game().Options())
      if (o->activeSelf() && !Enabled(*o)) return false;
    return true;
  }
  float Alpha(int place) { return Game().Places()[place]->GetComponent<engine::SpriteRenderer>()->color.a; }
  // The same picture sits on several options; the first active one will do, and null means none is
  // left.
  engine::Object* OptionShowing(const std::string& name) {
    for (auto& o : Game().Options())
      if (o->activeSelf() && NameOf(*o) == name) return o.Get();
    return nullptr;
  }
};

TEST_P(CompleteSequenceTest, ContinuesThreePatternsFromItsListEntry) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", entry.gameName, entry.prefab));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<CompleteSequence>() != nullptr; }, 5));
  // The component can be found before its row is filled, so the places need a wait of their own.
  ASSERT_TRUE(app().RunUntil([&] { return Game().Places().size() > 0; }, 5));
  const int n = static_cast<int>(Game().Places().size());
  EXPECT_EQ(Game().LevelCount(), CompleteSequence::Levels);

  for (int level = 0; level < CompleteSequence::Levels; ++level) {
    // The count runs over the whole test and does not restart: level 0 waits for the first
    // hearing, level 2 for the third.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("complete the pattern_Nubo") == level + 1; }, 9)) << level;
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 1));
    app().Step(2);
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hint shows on the first level only";

    const std::string a = NameOf(*Game().Places()[0]), b = NameOf(*Game().Places()[1]);
    EXPECT_NE(a, b);
    for (const auto& name : {a, b}) EXPECT_FALSE(In(entry.excluded, name)) << name;
    // Here the order of the pair matters too: the first picture is a domestic animal, the second a
    // wild one.
    if (std::string(entry.gameName) == "Sequence_Animals") {
      EXPECT_NE(a.find("domestic"), std::string::npos) << a;
      EXPECT_NE(b.find("wildanimals"), std::string::npos) << b;
    }
    EXPECT_EQ(Alpha(2), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(3), 0.2f) << "the places after the next are faint";

    if (level == 0) {
      Screenshot(std::string("complete_sequence_") + entry.gameName);
      // The right picture on a later place: not a word, not a look, and home at once.
      engine::Object* right = OptionShowing(a);
      ASSERT_NE(right, nullptr);
      const engine::Vec3 home = right->transform().position();
      const std::string before = State();
      // Marked before the drag, so that only sounds caused by it are looked at.
      size_t mark = Played().size();
      DragAndHold(app(), *right, Game().Places()[3]->transform().position());
      app().StepSeconds(0.3f);
      EXPECT_TRUE(PlayedSince(mark).empty()) << ::testing::PrintToString(PlayedSince(mark));
      EXPECT_EQ(State(), before);
      EXPECT_LT(engine::Vec3::Distance(right->transform().position(), home), 0.01f);
      EXPECT_FALSE(Game().HandShown()) << "a drag ends the hint";
      // The other picture on the next place: a sad look and a wrong clip.
      engine::Object* wrong = OptionShowing(b);
      ASSERT_NE(wrong, nullptr);
      mark = Played().size();
      DragAndHold(app(), *wrong, Game().Places()[2]->transform().position());
      app().Step(2);
      EXPECT_TRUE(In(Game().WrongAnims(), State())) << State();
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1));
      // The two given pictures count as correct from the start, so a wrong answer leaves the count
      // at 2.
      EXPECT_EQ(Game().CorrectObjects(), 2);
    }

    for (int c = 2; c < n; ++c) {
      // The pattern repeats every two places: place 2 wants the picture of place 0, place 3 that
      // of place 1, and place 4 that of place 2, which the child has just filled.
      const std::string want = NameOf(*Game().Places()[c - 2]);
      engine::Object* option = OptionShowing(want);
      ASSERT_NE(option, nullptr) << "place " << c << " needs " << want;
      const size_t mark = Played().size();
      DragAndHold(app(), *option, Game().Places()[c]->transform().position());
      app().Step(2);
      ASSERT_EQ(Game().CorrectObjects(), c + 1) << want;
      EXPECT_EQ(NameOf(*Game().Places()[c]), want);
      EXPECT_TRUE(In(Game().RightAnims(), State())) << State();
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return In(s, Testing::WordClip(want)); }, 1)) << want;
      // After the last place there is no next one, and reading its alpha would run past the end of
      // the row.
      if (c + 1 < n) {
        EXPECT_EQ(Alpha(c + 1), 1.0f);
      }
    }
    for (auto& o : Game().Options()) EXPECT_FALSE(o->activeSelf()) << "the options fill the row exactly";
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Waiting for the completion clip may have used up to 1 s; 3.8 s more makes 4.8 s, still inside
  // the 5 s delay.
  app().StepSeconds(CompleteSequence::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<CompleteSequence>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The game name becomes the suffix of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, CompleteSequenceTest,
    ::testing::Values(
        Entry{"Sequence_Fruit", "CompleteSequence_Hippo", {"fruits_lemon_1_yellow_#_eat", "fruits_mango_1_yellow_#_eat"}},
        Entry{"Sequence_School", "CompleteSequence_Hippo", {"schoolobjects_scale_1_orange_rectangle_#"}},
        Entry{"Sequence_Animals", "CompleteSequence_Cat", {"domestic$birds_chicken_1_#_#_#"}},
        Entry{"Sequence_Sports", "CompleteSequence_Crocodile", {}}),
    [](const auto& info) { return std::string(info.param.gameName); });

// A short category gives what it has, once: nothing is asked again and again.
class CompleteSequencePictures : public Testing::AppTest {};

// Asking for 100 outruns the category, an unknown category gives an empty list, and a category
// with enough pictures gives exactly the number asked for.
TEST_F(CompleteSequencePictures, AShortCategoryGivesWhatItHas) {
  auto domestic = CompleteSequence::FetchImagesNames(100, "domestic", {"domestic$birds_chicken_1_#_#_#"});
  EXPECT_FALSE(domestic.empty());
  EXPECT_LT(domestic.size(), 100u);
  for (const auto& name : domestic) EXPECT_EQ(name.find("chicken"), std::string::npos) << name;
  EXPECT_TRUE(CompleteSequence::FetchImagesNames(3, "no-such-category", {}).empty());
  EXPECT_EQ(CompleteSequence::FetchImagesNames(3, "wildanimals", {}).size(), 3u);
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
