#include "games/patterns/size_seriation/game_handler_size_seriation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/prefs/app_constants.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers
using Game = GameHandlerSizeSeriation;
using MainApp::PlayerPreferences::AppConstants;

constexpr const char* kEntry = "SizeSeriation_Toys";
constexpr const char* kPrefab = "SizeSeriation";
constexpr const char* kInstruction = "sort their picture by their size_Nubo";

class SizeSeriationTest : public Testing::AppTest {
 protected:
  static bool IsCorrectClip(const std::string& c) {
    return c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo";
  }
  Game& game() { return *app().FindComponent<Game>(); }
  static bool Shown(const engine::Object& o) { return o.transform().lossyScale().x > 0.01f; }
  static bool Coloured(const engine::Object& slot) {
    return slot.GetComponent<engine::SpriteRenderer>()->color.r > 0.5f;
  }
  std::vector<engine::Object*> ShownOptions() {
    std::vector<engine::Object*> out;
    for (auto& o : game().Options())
      if (Shown(*o)) out.push_back(o.Get());
    return out;
  }
  bool Touchable() {
    for (auto& o : game().Options())
      if (!Enabled(*o)) return false;
    return true;
  }
  // The slot of the option's size that shows `picture` (the option's own when empty).
  engine::Object* SlotFor(const engine::Object& option, const std::string& picture = "") {
    const std::string want = picture.empty() ? NameOf(option) : picture;
    for (auto& s : game().Slots())
      if (NameOf(*s) == want && Game::SameScale(s->transform().lossyScale(), option.transform().lossyScale()))
        return s.Get();
    return nullptr;
  }
  // A slot of the option's size that shows another picture.
  engine::Object* OtherOfItsSize(const engine::Object& option) {
    for (auto& s : game().Slots())
      if (NameOf(*s) != NameOf(option) && Game::SameScale(s->transform().lossyScale(), option.transform().lossyScale()))
        return s.Get();
    return nullptr;
  }
  // A slot of another size that shows the option's picture.
  engine::Object* OwnOfOtherSize(const engine::Object& option) {
    for (auto& s : game().Slots())
      if (NameOf(*s) == NameOf(option) && !Game::SameScale(s->transform().lossyScale(), option.transform().lossyScale()))
        return s.Get();
    return nullptr;
  }
  bool WaitForDeal(int deal) {
    return app().RunUntil([&] { return TimesHeard(kInstruction) == deal + 1 && Touchable(); }, 8);
  }
  bool BackHome(engine::Object& option, engine::Vec3 home) {
    return app().RunUntil(
        [&] { return Touchable() && engine::Vec3::Distance(option.transform().position(), home) < 0.01f; }, 2);
  }
  // Drags every option of the deal onto its own silhouette.
  void PlaceDeal() {
    for (engine::Object* option : ShownOptions()) {
      engine::Object* own = SlotFor(*option);
      ASSERT_NE(own, nullptr) << NameOf(*option);
      const size_t mark = Played().size();
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2));
      DragAndHold(app(), *option, own->transform().position());
      ASSERT_TRUE(app().RunUntil([&] { return Coloured(*own) && !Shown(*option); }, 2)) << NameOf(*option);
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsCorrectClip); }, 2));
    }
  }
};

// Plays the entry from its list: every row shows the level's three toys as silhouettes in its
// own order, each deal is one toy at the three sizes in name order, and each toy settles on
// its own silhouette. The wrong moves are tried on the first deal.
TEST_F(SizeSeriationTest, SortsThreeLevelsOfToysBySize) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", kEntry, kPrefab));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
  int deal = 0;
  for (int level = 0; level < Game::RepeatTimes; ++level) {
    std::string previous;
    for (int d = 0; d < 3; ++d, ++deal) {
      ASSERT_TRUE(WaitForDeal(deal)) << "deal " << deal;
      const auto shown = ShownOptions();
      ASSERT_EQ(shown.size(), 3u);
      std::set<float> sizes;
      for (auto* o : shown) {
        EXPECT_EQ(NameOf(*o), NameOf(*shown[0])) << "a deal is one toy";
        sizes.insert(o->transform().lossyScale().x);
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o)) << o->name();
      }
      EXPECT_EQ(sizes.size(), 3u) << "at its three sizes";
      EXPECT_LT(previous, NameOf(*shown[0])) << "deals in name order";
      previous = NameOf(*shown[0]);
      if (d == 0) {
        std::set<std::string> toys;
        for (auto& s : game().Slots()) {
          EXPECT_FALSE(Coloured(*s)) << "silhouettes at the start of a level";
          EXPECT_NE(NameOf(*s), Game::Excluded);
          EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *s)) << s->name();
          toys.insert(NameOf(*s));
        }
        EXPECT_EQ(toys.size(), 3u);
      }
      if (deal == 0) {
        Screenshot("size_seriation");
        engine::Object& option = *shown[0];
        const engine::Vec3 home = option.transform().position();
        // Onto its own picture in a row of another size: the wrong clip, and back.
        size_t mark = Played().size();
        engine::Object* other = OwnOfOtherSize(option);
        ASSERT_NE(other, nullptr);
        DragAndHold(app(), option, other->transform().position());
        EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1));
        ASSERT_TRUE(BackHome(option, home));
        EXPECT_FALSE(Coloured(*other));
        // Onto the open background: back in silence.
        mark = Played().size();
        DragAndHold(app(), option, {0.5f, 4.2f, 0});
        ASSERT_TRUE(BackHome(option, home));
        EXPECT_TRUE(PlayedSince(mark).empty()) << ::testing::PrintToString(PlayedSince(mark));
        // Onto another toy of its size: taken, and it flies to its own silhouette in that row.
        engine::Object* neighbour = OtherOfItsSize(option);
        engine::Object* own = SlotFor(option);
        ASSERT_NE(neighbour, nullptr);
        DragAndHold(app(), option, neighbour->transform().position());
        ASSERT_TRUE(app().RunUntil([&] { return Coloured(*own); }, 2));
        EXPECT_FALSE(Coloured(*neighbour));
        EXPECT_FALSE(Shown(option));
      }
      if (deal == 1) {
        // A silhouette already coloured by the first deal takes a toy of its size the same way.
        engine::Object& option = *shown[0];
        engine::Object* own = SlotFor(option);
        engine::Object* coloured = nullptr;
        for (auto& s : game().Slots())
          if (Coloured(*s) && Game::SameScale(s->transform().lossyScale(), option.transform().lossyScale()))
            coloured = s.Get();
        ASSERT_NE(coloured, nullptr);
        DragAndHold(app(), option, coloured->transform().position());
        ASSERT_TRUE(app().RunUntil([&] { return Coloured(*own) && !Shown(option); }, 2));
      }
      PlaceDeal();
    }
    for (auto& s : game().Slots()) EXPECT_TRUE(Coloured(*s)) << "level " << level << " " << s->name();
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_EQ(TimesHeard(kInstruction), 9);
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  app().StepSeconds(Game::EndGameDelay - 1.2f);
  EXPECT_NE(app().FindComponent<Game>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// A squarer screen: the rows and the deal stay inside the view and clear of the back button.
TEST_F(SizeSeriationTest, EveryPieceStaysInsideASquarerView) {
  ASSERT_TRUE(OpenCategory("SequencingAndPatterns"));
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(kEntry, kPrefab));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
  ASSERT_TRUE(WaitForDeal(0));
  for (auto& s : game().Slots()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *s)) << s->name();
  for (auto& o : game().Options()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o)) << o->name();
  Screenshot("size_seriation_1440x1080");
  engine::Screen::SetSize(1920, 1080);
}

// A catalogue that holds only `kept` of the toys.
class ShortToysTest : public SizeSeriationTest {
 protected:
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [this](const std::string& id) {
          return id.rfind("AllImages/toys_", 0) == 0 && !kept.contains(id.substr(sizeof("AllImages/") - 1));
        });
    return copy_->dir();
  }
  std::set<std::string> kept = {"toys_cards_1_#_#_play", "toys_doll_1_#_#_play"};
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

// At most two toys arrive where each level asks for three (which of the toy names a game
// asks for is random, so one or both of the two): every level plays those in its rows, the
// other places of each row stay hidden and empty, and the game is still won.
TEST_F(ShortToysTest, PlaysTheToysThatArrived) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", kEntry, kPrefab));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
  if (!WaitForDeal(0)) {
    // Neither kept toy was among the names asked for: nothing to sort, back to the list.
    ASSERT_TRUE(ReturnsToList());
    return;
  }
  std::set<std::string> arrived;
  for (auto& s : game().Slots())
    if (Shown(*s)) arrived.insert(NameOf(*s));
  ASSERT_FALSE(arrived.empty());
  for (const auto& toy : arrived) EXPECT_TRUE(kept.contains(toy)) << toy;
  const int perLevel = static_cast<int>(arrived.size());
  int deal = 0;
  for (int level = 0; level < Game::RepeatTimes; ++level) {
    for (int d = 0; d < perLevel; ++d, ++deal) {
      ASSERT_TRUE(WaitForDeal(deal)) << "level " << level << " deal " << deal;
      ASSERT_EQ(ShownOptions().size(), 3u) << "one toy at its three sizes";
      if (d == 0) {
        int shown = 0;
        for (auto& s : game().Slots()) shown += Shown(*s) ? 1 : 0;
        EXPECT_EQ(shown, 3 * perLevel) << "the toys that arrived, in each of the three rows";
      }
      PlaceDeal();
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  EXPECT_EQ(TimesHeard(kInstruction), 3 * perLevel);
  ASSERT_TRUE(ReturnsToList());
}

class NoToysTest : public ShortToysTest {
 protected:
  NoToysTest() { kept.clear(); }
};

// With no toys at all there is nothing to sort: the child is back at the list.
TEST_F(NoToysTest, LeavesWithoutToys) {
  ASSERT_TRUE(OpenGame("SequencingAndPatterns", kEntry, kPrefab));
  ASSERT_TRUE(ReturnsToList());
  EXPECT_EQ(TimesHeard(kInstruction), 0);
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
