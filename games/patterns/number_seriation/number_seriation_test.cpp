#include "games/patterns/number_seriation/number_seriation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"
#include "games/patterns/number_seriation/book_number.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers

class NumberSeriationTest : public Testing::AppTest {
 protected:
  NumberSeriation& Game() { return *app().FindComponent<NumberSeriation>(); }
  static std::string Text(engine::Object& book) { return book.GetComponent<BookNumber>()->GetText(); }
  bool IsGap(engine::Object& slot) {
    return slot.GetComponent<engine::SpriteRenderer>()->sprite == Game().missingSprite;
  }
  bool Touchable() {
    for (auto& o : Game().Options())
      if (o->activeSelf() && !Enabled(*o)) return false;
    return true;
  }
  engine::Object* OptionNumbered(const std::string& text) {
    for (auto& o : Game().Options())
      if (o->activeSelf() && Text(*o) == text) return o.Get();
    return nullptr;
  }
  // The numbers spoken since `mark`, in order.
  std::vector<std::string> NumbersSince(size_t mark) {
    std::vector<std::string> out;
    for (auto& clip : PlayedSince(mark))
      if (!clip.empty() && std::isdigit(static_cast<unsigned char>(clip[0]))) out.push_back(clip);
    return out;
  }
};

// Opens the books entry from its list, fills every gap of four rows with real drags, hears
// each finished row counted left to right, and returns to the list after the victory.
TEST_F(NumberSeriationTest, OrdersFourRowsOfBooksFromItsListEntry) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", "NumberSeriation_Books", "NumberSeriation"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<NumberSeriation>() != nullptr; }, 5));
  const int n = Game().Slots();
  bool reachedTen = false;

  for (int level = 0; level < NumberSeriation::GAME_REPETITION; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("place the numbers in the correct order_Nubo") == level + 1; }, 8))
        << level;
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 1));
    app().Step(2);
    EXPECT_EQ(Game().HandShown(), level == 0) << "the hint shows on the first level only";

    // The row counts up by one; the options hold every gap's number and others outside it.
    std::vector<std::string> row, gaps;
    for (auto& slot : Game().SlotObjects()) {
      row.push_back(Text(*slot));
      if (IsGap(*slot)) gaps.push_back(Text(*slot));
    }
    for (int i = 1; i < n; ++i) EXPECT_EQ(std::stoi(row[i]), std::stoi(row[0]) + i);
    ASSERT_GE(gaps.size(), 1u);
    ASSERT_LT(gaps.size(), static_cast<size_t>(n));
    for (auto& option : Game().Options()) {
      const std::string number = Text(*option);
      const bool inRow = std::find(row.begin(), row.end(), number) != row.end();
      EXPECT_EQ(inRow, std::find(gaps.begin(), gaps.end(), number) != gaps.end()) << number;
      EXPECT_LE(std::stoi(number), inRow ? 10 : 9);
    }

    if (level == 0) {
      Screenshot("number_seriation_books");
      // A book of another number on a gap: a wrong clip, a shake, and home again.
      engine::Object* gapSlot = nullptr;
      for (auto& slot : Game().SlotObjects())
        if (IsGap(*slot)) gapSlot = slot.Get();
      engine::Object* wrong = nullptr;
      for (auto& o : Game().Options())
        if (Text(*o) != Text(*gapSlot)) wrong = o.Get();
      ASSERT_NE(wrong, nullptr);
      const engine::Vec3 home = wrong->transform().position();
      size_t mark = Played().size();
      DragAndHold(app(), *wrong, gapSlot->transform().position());
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1));
      ASSERT_TRUE(app().RunUntil([&] { return Touchable() && engine::Vec3::Distance(wrong->transform().position(), home) < 0.01f; }, 3));
      EXPECT_TRUE(IsGap(*gapSlot));
      // One dropped away from the row goes back without a word.
      mark = Played().size();
      DragAndHold(app(), *wrong, {0, -1.2f, 0});
      ASSERT_TRUE(app().RunUntil([&] { return Touchable() && engine::Vec3::Distance(wrong->transform().position(), home) < 0.01f; }, 3));
      EXPECT_TRUE(PlayedSince(mark).empty()) << ::testing::PrintToString(PlayedSince(mark));
    }

    for (auto& slot : Game().SlotObjects()) {
      if (!IsGap(*slot)) continue;
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 3));
      engine::Object* book = OptionNumbered(Text(*slot));
      ASSERT_NE(book, nullptr) << Text(*slot);
      const size_t mark = Played().size();
      DragAndHold(app(), *book, slot->transform().position());
      EXPECT_TRUE(app().RunUntil([&] { return !IsGap(*slot); }, 1)) << Text(*slot);
      EXPECT_FALSE(book->activeSelf());
      EXPECT_TRUE(app().RunUntil([&] { return TimesHeard(Text(*slot) + "_Nubo") > 0 && !NumbersSince(mark).empty(); }, 1));
      EXPECT_FALSE(Game().HandShown()) << "a right book ends the hint";
    }
    // A second before the row is counted; then each book says its number, left to right.
    app().StepSeconds(0.9f);
    const size_t mark = Played().size();
    std::vector<std::string> expected;
    for (auto& number : row) expected.push_back(number + "_Nubo");
    ASSERT_TRUE(app().RunUntil([&] { return NumbersSince(mark).size() >= expected.size(); }, 6));
    EXPECT_EQ(NumbersSince(mark), expected);
    reachedTen = reachedTen || row.back() == "10";

    if (level == NumberSeriation::GAME_REPETITION - 2) {
      // The last row starts at six: it reaches ten. Once the row has left, nothing else draws
      // before the next row does.
      ASSERT_TRUE(app().RunUntil([&] { return Game().optionPanel->transform().position().y < -6; }, 4));
      uint32_t seed = 1;
      for (;; ++seed) {
        engine::Random::Seed(seed);
        if (engine::Random::Range(0, 7) == 6) break;
      }
      engine::Random::Seed(seed);
    }
  }
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(reachedTen);

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  app().StepSeconds(NumberSeriation::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<NumberSeriation>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
