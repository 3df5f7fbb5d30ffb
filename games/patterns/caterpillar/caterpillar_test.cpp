/*
 * Checks the colour words directly, then plays the whole game through the app for each of three
 * list entries. A run takes the spoken instruction as the sign that a level is ready, checks what
 * was dealt, drags each shown option to its blank and follows the pictures, sounds and animator
 * states that result. The first level also tries a wrong drop, and the end checks the victory and
 * the return to the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/caterpillar/cater_pillar_pattern.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and the picture helpers

// The cases 1.0f and 0.2f lie above and below the named ranges, and both must fall through to
// yellow.
TEST(CaterpillarColourWords, TheRedChannelNamesTheColour) {
  struct Case {
    float red;
    const char* word;
  };
  // 0.4f lies just above 0.4 in double precision: green, not blue.
  for (const Case& c : {Case{1.0f, "yellow"}, Case{0.35f, "blue"}, Case{0.45f, "green"}, Case{0.9f, "red"},
                        Case{0.2f, "yellow"}, Case{0.4f, "green"}})
    EXPECT_EQ(CaterPillarPattern::ColourWordOf(c.red), c.word) << c.red;
}

struct Entry {
  const char* gameName;
  int type;
};

class CaterpillarTest : public Testing::AppTest, public ::testing::WithParamInterface<Entry> {
 protected:
  // Dereferences the lookup, so it may be used only while the game is open; where the game may be
  // absent, the test calls FindComponent itself.
  CaterPillarPattern& Game() { return *app().FindComponent<CaterPillarPattern>(); }
  engine::Animator& Caterpillar() { return *Game().PlayerCharacter; }

  static std::string Text(const engine::TextMesh* label) { return label ? label->text : ""; }
  static bool Open(const engine::Object& segment) {
    auto* col = segment.GetComponent<engine::Collider2D>();
    return col && col->enabled();
  }
  std::vector<engine::Object*> ShownOptions() {
    std::vector<engine::Object*> out;
    for (auto& o : Game().Options())
      if (o->activeSelf()) out.push_back(o.Get());
    return out;
  }
  // The blank still waiting for the text `text`.
  engine::Object* BlankFor(const std::string& text) {
    // A filled blank keeps its enabled collider, so the picture tells it apart: a match replaces
    // the default sprite with the option's.
    for (auto& s : Game().Segments())
      if (Open(*s) && SpriteOf(*s) == Game().DefaultOptionSprite.get() &&
          Text(CaterPillarPattern::SegmentLabel(*s)) == text)
        return s.Get();
    return nullptr;
  }
  // What the child hears for a filled segment.
  std::string Spoken(const engine::Object& segment) {
    // Worked out from the segment alone: a label "B" is expected as "b_Nubo", a red channel of 0.9
    // in the colour game as "red_Nubo".
    if (GetParam().type == 1)
      return CaterPillarPattern::ColourWordOf(segment.GetComponent<engine::SpriteRenderer>()->color.r) +
             "_Nubo";
    std::string text = Text(CaterPillarPattern::SegmentLabel(segment));
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text + "_Nubo";
  }
};

TEST_P(CaterpillarTest, FillsSixCaterpillarsFromItsListEntry) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", entry.gameName, "CaterPillarPattern"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<CaterPillarPattern>() != nullptr; }, 5));
  EXPECT_EQ(Game().GameType(), entry.type);
  const int n = static_cast<int>(Game().Segments().size());

  for (int level = 0; level < CaterPillarPattern::Levels; ++level) {
    // From the last match of a level, 4.2 seconds to the switch and 4.5 to the next instruction
    // make 8.7, within the 12 allowed. By then the crawl and the reveal are over, so the checks
    // below need no wait of their own.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("complete the pattern_Nubo") == level + 1; }, 12))
        << level;
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hand shows on the first level only";
    EXPECT_NEAR(Caterpillar().object().transform().position().x, 0, 1e-4f) << "the caterpillar has arrived";

    // Two blanks and two options at -2 and 2 in the first four levels, then three at -4, 0, 4.
    const int k = level > 3 ? 3 : 2;
    std::vector<engine::Object*> options = ShownOptions();
    ASSERT_EQ(static_cast<int>(options.size()), k);
    // The places are shuffled among the options, so the x values are sorted before they are
    // compared.
    std::vector<float> xs;
    for (auto* o : options) xs.push_back(o->transform().position().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, k == 2 ? std::vector<float>({-2, 2}) : std::vector<float>({-4, 0, 4}));
    for (int b = 0; b < n; ++b) {
      auto& s = *Game().Segments()[b];
      EXPECT_EQ(Open(s), b >= n - k) << "segment " << b;
      // Holds for the blanks as well, whose text is set though invisible, and for the hidden
      // letters of the colour game.
      EXPECT_EQ(Text(CaterPillarPattern::SegmentLabel(s)),
                Text(CaterPillarPattern::OptionLabel(*Game().Options()[b % k])));
    }
    // A run never passes Z or 9.
    const std::string last = Text(CaterPillarPattern::OptionLabel(*Game().Options()[k - 1]));
    // The length is checked too, since "10" would pass on its first character alone.
    EXPECT_TRUE(entry.type == 2 ? last.size() == 1 && last[0] <= '9' : last.size() == 1 && last[0] <= 'Z')
        << last;
    if (entry.type == 1) {
      for (auto* o : options)
        EXPECT_EQ(CaterPillarPattern::OptionLabel(*o)->color.a, 0) << "the colour game shows no letters";
    }

    if (level == 0) {
      Screenshot(std::string("caterpillar_") + entry.gameName);
      // An option on a blank of another text: "Wrong", a wrong clip, and back at once.
      engine::Object* option = options.front();
      // The options come in the game's own order, not from left to right: front and back carry the
      // first and second text of the run, so this blank cannot fit the dragged option.
      engine::Object* other = BlankFor(Text(CaterPillarPattern::OptionLabel(*options.back())));
      ASSERT_NE(other, nullptr);
      const engine::Vec3 home = option->transform().position();
      // Sounds are searched from this mark on, so a clip played before the drop cannot satisfy the
      // check.
      const size_t mark = Played().size();
      DragAndHold(app(), *option, other->transform().position());
      app().Step();
      EXPECT_TRUE(Caterpillar().IsInState("Wrong"));
      EXPECT_LT(engine::Vec3::Distance(option->transform().position(), home), 1e-4f);
      EXPECT_TRUE(option->activeSelf());
      EXPECT_EQ(SpriteOf(*other), Game().DefaultOptionSprite.get());
      EXPECT_TRUE(app().RunUntil(
          [&] {
            auto since = PlayedSince(mark);
            return std::any_of(since.begin(), since.end(), IsWrongClip);
          },
          1));
    }

    for (auto* option : options) {
      // An earlier drop may have left the animator in "Wrong" or "Right"; waiting for "Idle" makes
      // the "Right" checked below come from this drop.
      ASSERT_TRUE(app().RunUntil([&] { return Caterpillar().IsInState("Idle"); }, 2));
      engine::Object* blank = BlankFor(Text(CaterPillarPattern::OptionLabel(*option)));
      ASSERT_NE(blank, nullptr);
      // Picture and count are read before the drag, because a match changes both the blank's
      // sprite and BlanksLeft.
      const engine::Sprite* sprite = SpriteOf(*option);
      const int left = Game().BlanksLeft();
      const size_t mark = Played().size();
      DragAndHold(app(), *option, blank->transform().position());
      app().Step();
      EXPECT_FALSE(option->activeSelf());
      EXPECT_EQ(SpriteOf(*blank), sprite);
      EXPECT_EQ(Game().BlanksLeft(), left - 1);
      EXPECT_TRUE(Caterpillar().IsInState("Right"));
      // A match reveals the label, except in the colour game, where it stays at alpha 0.
      EXPECT_EQ(CaterPillarPattern::SegmentLabel(*blank)->color.a, entry.type == 1 ? 0 : 1);
      const std::string word = Spoken(*blank);
      EXPECT_TRUE(app().RunUntil(
          [&] {
            auto since = PlayedSince(mark);
            return std::find(since.begin(), since.end(), word) != since.end();
          },
          1))
          << word;
      if (level == 0) {
        EXPECT_FALSE(Game().HandShown()) << "a drag ends the hand";
      }
    }
    // The count is still 0 here, as the next level sets it afresh only 4.2 seconds after the last
    // match.
    EXPECT_EQ(Game().BlanksLeft(), 0);
  }

  // The victory comes with the level switch, 4.2 seconds after the last match, so 6 is enough.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 6));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // The game closes 5 seconds after the victory starts. The wait for the completion sound may have
  // used 1 of them, and 3.8 more make about 4.8, so the game must still be open.
  app().StepSeconds(CaterPillarPattern::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<CaterPillarPattern>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// The number is the type that Start must derive from the name. The names also become the test
// suffixes, so they have to differ.
INSTANTIATE_TEST_SUITE_P(Entries, CaterpillarTest,
                         ::testing::Values(Entry{"Caterpillar_AlphabetPattern", 0},
                                           Entry{"Caterpillar_ColourPattern", 1},
                                           Entry{"Caterpillar_NumberPattern", 2}),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Patterns
