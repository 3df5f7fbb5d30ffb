#include "games/sorting/sorting_is_fun/sorting_is_fun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "app/testing/app_test.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/sorting_skeleton.h"
#include "games/sorting/common/sorting_test_support.h"

namespace Zentaly::Games::Sorting {
namespace {

struct FunCase {
  const char* gameName;
  const char* instruction;
  int levels;
  int spokenField;  // the field of a picture's name a right drop says
};

const FunCase kCases[] = {
    {"SortByFunction", "sort the pair by their functions_Nubo", 3, 1},
    {"SortByClass", "sort the pictures where they belong_Nubo", 2, 0},
    {"SortByFeature", "match the food with basket_Nubo", 1, 3},
    {"SortByShapes", "sort the pictures by their shapes_Nubo", 2, 4},
};

const std::vector<std::string> kFunctions = {"wear", "eat", "sit", "store", "ride"};

std::string Name(engine::Object& o) {
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

// The clip a right drop says: a field of the picture's name, its first "$" value.
std::string Spoken(const FunCase& c, const std::string& picture) {
  std::string word = FieldValues(PictureField(picture, c.spokenField))[0];
  if (c.spokenField != 1) std::replace(word.begin(), word.end(), '-', ' ');
  return word + "_Nubo";
}

class SortingIsFunTest : public SortingGameTest {
 protected:
  SortingIsFun* Game() { return app().FindComponent<SortingIsFun>(); }

  // Where a picture goes: a free drop slot of its tray, or its basket; `right` false gives
  // a free place of another tray or basket.
  static engine::Object* PlaceFor(SortingIsFun& game, const std::string& picture, bool right) {
    if (game.baskets()) {
      for (auto& basket : game.trays())
        if (game.Belongs(picture, basket->name()) == right) return basket.Get();
      return nullptr;
    }
    for (auto& slot : game.slots())
      if (slot->name() != "DisplayImage" && slot->name() != "Completed" && game.Belongs(picture, slot->name()) == right)
        return slot.Get();
    return nullptr;
  }
  // The next option the child can take: shown, grown to the size of the first batch, and
  // with its collider on.
  engine::Object* NextOption(SortingIsFun& game) {
    if (grown_ <= 0) grown_ = game.options()[0]->transform().localScale().x;
    engine::Object* next = nullptr;
    app().RunUntil(
        [&] {
          for (auto& o : game.options()) {
            auto* c = o->GetComponent<engine::Collider2D>();
            if (o->activeSelf() && c && c->enabled() && std::abs(o->transform().localScale().x - grown_) < 1e-4f) {
              next = o.Get();
              return true;
            }
          }
          return false;
        },
        5);
    return next;
  }
  float grown_ = 0;
  int Shown(SortingIsFun& game) {
    return static_cast<int>(
        std::count_if(game.options().begin(), game.options().end(), [](auto& o) { return o->activeSelf(); }));
  }
  // Sorts every picture of the level, batch after batch, each into its place.
  void PlaceEverything(SortingIsFun& game, const FunCase& c) {
    while (game.remaining() > 0) {
      engine::Object* option = NextOption(game);
      ASSERT_NE(option, nullptr) << game.remaining() << " pictures left but none to take";
      // Every option shown carries a picture still to sort: no blank, no repeat.
      EXPECT_LE(Shown(game), game.remaining());
      for (auto& o : game.options()) {
        if (o->activeSelf()) {
          EXPECT_NE(PlaceFor(game, Name(*o), true), nullptr) << "'" << Name(*o) << "'";
        }
      }
      std::string name = Name(*option);
      engine::Object* place = PlaceFor(game, name, true);
      ASSERT_NE(place, nullptr) << name;
      int before = game.remaining();
      size_t mark = Played().size();
      app().Drag(*option, place->transform().position(), 0.4f);
      app().StepSeconds(0.5f);
      auto heard = PlayedSince(mark);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), Spoken(c, name)), 1) << name;
      EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), IsWrongClip)) << name;
      EXPECT_FALSE(option->activeSelf()) << name << " is placed";
      EXPECT_EQ(game.remaining(), before - 1);
    }
  }
  void WrongDrops(SortingIsFun& game) {
    engine::Object* first = NextOption(game);
    ASSERT_NE(first, nullptr);
    engine::Object* wrong = PlaceFor(game, Name(*first), false);
    ASSERT_NE(wrong, nullptr);
    engine::Vec3 home = first->transform().position();
    int before = game.remaining();
    app().Drag(*first, wrong->transform().position(), 0.4f);
    app().Step(2);
    EXPECT_TRUE(HeardWrong()) << "into the other " << (game.baskets() ? "basket" : "tray");
    EXPECT_LT((first->transform().position() - home).Length(), 1e-3f);
    EXPECT_EQ(game.remaining(), before);
    if (game.baskets()) return;
    // Beside the sample, on the tray but on no drop slot: a miss too.
    engine::Object* tray = game.trays()[0].Get();
    size_t mark = Played().size();
    app().Drag(*first, tray->transform().position() + engine::Vec3{2.5f, 1.2f, 0}, 0.4f);
    app().Step(2);
    auto heard = PlayedSince(mark);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), IsWrongClip)) << "the tray's free area takes nothing";
    EXPECT_LT((first->transform().position() - home).Length(), 1e-3f);
    EXPECT_EQ(game.remaining(), before);
  }
};

class SortingIsFunEntryTest : public SortingIsFunTest, public ::testing::WithParamInterface<FunCase> {};

TEST_P(SortingIsFunEntryTest, SortsEveryLevelFromItsListEntryThenBackToTheList) {
  const FunCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Sorting", c.gameName));
  SortingIsFun* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->levels(), c.levels);
  std::vector<std::string> firstSamples;
  for (int level = 0; level < c.levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    if (game->baskets()) {
      // Each basket keeps its colour box when the pairs change places.
      for (size_t k = 0; k < game->trays().size(); ++k) {
        EXPECT_EQ(game->trays()[k]->name(), game->colourBoxes()[k]->name());
        EXPECT_NEAR(game->trays()[k]->transform().position().x, game->colourBoxes()[k]->transform().position().x,
                    1e-3f);
      }
    } else {
      for (size_t b = 0; b < 2; ++b) {
        std::string sample = Name(*game->trays()[b]->GetChild(0));
        EXPECT_TRUE(game->Belongs(sample, game->question()[b])) << sample << " in " << game->question()[b];
        if (level == 0) firstSamples.push_back(sample);
      }
      std::string name = c.gameName;
      if (name == "SortByFunction") {
        auto at = std::find(kFunctions.begin(), kFunctions.end(), game->question()[0]);
        ASSERT_NE(at + 1, kFunctions.end());
        EXPECT_EQ(game->question()[1], *(at + 1)) << "neighbouring uses only";
      }
      if (name == "SortByShapes") {
        EXPECT_EQ(game->question()[0], "circle");
        EXPECT_EQ(game->question()[1], "rectangle");
        if (level == 1) {
          EXPECT_EQ(Name(*game->trays()[0]->GetChild(0)), firstSamples[0]) << "the same pictures again";
          EXPECT_EQ(Name(*game->trays()[1]->GetChild(0)), firstSamples[1]);
        }
      }
    }
    // Four options take the first batch; the level waits for every slot.
    EXPECT_EQ(Shown(*game), 4);
    // The shapes have one rectangle fewer than their tray has places, the fruit one yellow.
    EXPECT_EQ(game->remaining(), game->baskets() ? 11 : std::string(c.gameName) == "SortByShapes" ? 7 : 8);
    for (auto& option : game->options())
      EXPECT_NE(PlaceFor(*game, Name(*option), true), nullptr) << Name(*option);
    if (level == 0) {
      app().StepSeconds(0.5f);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "the hand shows the way in the first level";
      Screenshot(std::string("sorting_is_fun_") + c.gameName);
      WrongDrops(*game);
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "a wrong drop leaves the hint running";
    }
    PlaceEverything(*game, c);
    if (level == 0) Screenshot(std::string("sorting_is_fun_sorted_") + c.gameName);
    EXPECT_FALSE(game->TutorialHand->activeInHierarchy()) << "the first right drop ends the hint";
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList(7));
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, SortingIsFunEntryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

// Trays, baskets and every picture inside a squarer view and clear of the back button.
class SortingIsFunScreenTest : public SortingIsFunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SortingIsFunScreenTest, EveryPieceStaysInsideTheView) {
  engine::Screen::SetSize(1440, 1080);
  const FunCase& c = *std::find_if(std::begin(kCases), std::end(kCases),
                                   [&](const FunCase& k) { return std::string(k.gameName) == GetParam(); });
  ASSERT_TRUE(OpenGame("Sorting", c.gameName));
  SortingIsFun* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForLevel(*game, 0, c.instruction));
  ExpectInsideView(*game);
  for (auto& tray : game->trays()) {
    EXPECT_TRUE(InsideView(*tray)) << tray->name();
    EXPECT_TRUE(ClearOfBack(app(), *tray)) << tray->name();
  }
  for (auto& box : game->colourBoxes()) EXPECT_TRUE(InsideView(*box)) << box->name();
  for (auto& option : game->options()) EXPECT_TRUE(ClearOfBack(app(), *option)) << option->name();
  Screenshot(std::string("sorting_is_fun_1440x1080_") + c.gameName);
  engine::Screen::SetSize(1920, 1080);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SortingIsFunScreenTest, ::testing::Values("SortByClass", "SortByFeature"),
                         [](const auto& info) { return std::string(info.param); });

// A catalogue that lacks pictures: the game plays what came, or leaves when no level can
// be dealt.
struct ShortCase {
  const char* gameName;
  const char* instruction;
  // Whether the catalogue loses a picture, by name.
  std::function<bool(const std::string& picture)> dropped;
  bool plays;
  int perLevel;  // pictures to sort in each level when it plays; 0 when it varies
};

bool HasValue(const std::string& picture, int field, const std::string& value) {
  auto values = FieldValues(PictureField(picture, field));
  return std::find(values.begin(), values.end(), value) != values.end();
}

const ShortCase kShort[] = {
    // No clothes, no vehicles and two things to store: a level pairs eat with sit, or sit
    // with a store tray of one or two pictures.
    {"SortByFunction", "sort the pair by their functions_Nubo",
     [](const std::string& p) {
       return HasValue(p, 5, "wear") || HasValue(p, 5, "ride") ||
              (HasValue(p, 5, "store") && p != "furniture_shelf_1_brown_#_store" &&
               p != "schoolobjects_bag_1_#_#_store");
     },
     true, 0},
    // Two rectangles: the rectangle tray has its sample and one to sort.
    {"SortByShapes", "sort the pictures by their shapes_Nubo",
     [](const std::string& p) {
       return HasValue(p, 4, "rectangle") && p != "2DShapes_rectangle_1_red_rectangle_#" &&
              p != "schoolobjects_ruler_1_orange_rectangle_#";
     },
     true, 5},
    // No yellow fruit and one green: five fruits, a batch of four and then one.
    {"SortByFeature", "match the food with basket_Nubo",
     [](const std::string& p) {
       return PictureField(p, 0) == "fruits" &&
              (HasValue(p, 3, "yellow") || (HasValue(p, 3, "green") && p != "fruits_pear_1_green_#_eat"));
     },
     true, 5},
    {"SortByClass", "sort the pictures where they belong_Nubo",
     [](const std::string& p) { return PictureField(p, 0) == "toys"; }, false, 0},
    {"SortByFunction", "", [](const std::string& p) { return HasValue(p, 5, "eat") || HasValue(p, 5, "store"); },
     false, 0},
    {"SortByShapes", "", [](const std::string& p) { return HasValue(p, 4, "circle"); }, false, 0},
    {"SortByFeature", "", [](const std::string& p) { return PictureField(p, 0) == "fruits"; }, false, 0},
};

class SortingIsFunShortTest : public SortingIsFunTest, public ::testing::WithParamInterface<size_t> {
 protected:
  const ShortCase& Case() const { return kShort[GetParam()]; }
  std::string CatalogueDir() override {
    copy_ = CatalogueWithout(Case().dropped);
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_P(SortingIsFunShortTest, PlaysWhatCameOrLeaves) {
  const ShortCase& s = Case();
  const FunCase& c = *std::find_if(std::begin(kCases), std::end(kCases),
                                   [&](const FunCase& k) { return std::string(k.gameName) == s.gameName; });
  ASSERT_TRUE(OpenGame("Sorting", s.gameName));
  if (!s.plays) {
    ASSERT_TRUE(ReturnsToList(10)) << "nothing to deal: back to the list";
    return;
  }
  SortingIsFun* game = Game();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < c.levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, s.instruction)) << "level " << level;
    if (s.perLevel > 0) {
      EXPECT_EQ(game->remaining(), s.perLevel);
    }
    EXPECT_EQ(Shown(*game), std::min(game->remaining(), 4));
    if (std::string(s.gameName) == "SortByFunction") {
      EXPECT_TRUE(game->question()[0] == "eat" || game->question()[0] == "sit") << game->question()[0];
      EXPECT_GE(game->remaining(), 4);
    }
    PlaceEverything(*game, c);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(ReturnsToList(7));
}

INSTANTIATE_TEST_SUITE_P(Catalogues, SortingIsFunShortTest, ::testing::Range(size_t{0}, std::size(kShort)),
                         [](const auto& info) {
                           const ShortCase& s = kShort[info.param];
                           return std::string(s.gameName) + (s.plays ? "_PlaysWhatCame" : "_Leaves") +
                                  std::to_string(info.param);
                         });

// The pictures are split by the words of a variant found anywhere in their names: no
// picture a variant can fetch may hold a second word of that variant, or it would be dealt
// to two trays.
TEST(SortingIsFunWords, NoPictureHoldsTwoWordsOfItsGame) {
  engine::Engine engine;
  auto& provider = CommonData::DataProvider::GetInstance();
  using Query = std::function<std::vector<std::string>(const std::string&)>;
  const std::vector<std::pair<std::vector<std::string>, Query>> games = {
      {kFunctions, [&](const std::string& w) { return provider.GetImageNamesByFunction(1000, w, false, false); }},
      {{"clothes", "toys", "schoolobjects"},
       [&](const std::string& w) { return provider.GetImageNamesByCategory(1000, w, false, false); }},
      {{"red", "yellow", "green"},
       [&](const std::string& w) { return provider.GetImageNames(1000, "fruits", "", w, "", "", false); }},
      {{"circle", "rectangle"},
       [&](const std::string& w) { return provider.GetImageNamesByShape(1000, w, false, false); }},
  };
  for (const auto& [words, query] : games)
    for (const auto& word : words) {
      auto names = query(word);
      EXPECT_FALSE(names.empty()) << word;
      for (const auto& name : names)
        for (const auto& other : words)
          EXPECT_TRUE(other == word || name.find(other) == std::string::npos) << name << " holds " << other;
    }
}

}  // namespace
}  // namespace Zentaly::Games::Sorting
