#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "core/game_host/game_counter.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "games/matching/line_matching/game_handler_lm.h"
#include "games/matching/line_matching/game_obj_handler_lm.h"
#include "games/matching/line_matching/object_touch_handler_lm.h"

namespace Zentaly::Games::Matching {
namespace {

using B5::LineMatching::GameHandlerLm;
using B5::LineMatching::GameObjHandlerLm;
using B5::LineMatching::ObjectTouchHandlerLm;

enum class Variant { Pictures, Shadow, Angle, Size };
// What a right pair says: a word read from the picture name (its field), a letter, a
// praise clip, or the size word.
enum class Says { Object, Color, Class, Letter, Praise, SizeWord };

struct LineCase {
  const char* gameName;
  Variant variant;
  Says says;
  const char* instruction;  // the clip's name
};

const LineCase kCases[] = {
    {"Match_Similar", Variant::Pictures, Says::Object, "match the same pictures_Nubo"},
    {"Match_By_Function", Variant::Pictures, Says::Praise, "match the related pictures_Nubo"},
    {"Match_By_Color", Variant::Pictures, Says::Color, "match the objects with the same color_Nubo"},
    {"Match_By_Class", Variant::Pictures, Says::Class,
     "match the pictures which belong to the same group_Nubo"},
    {"Match_Capital_Letters", Variant::Pictures, Says::Letter, "match the same letters_Nubo"},
    {"Match_Small_Letters", Variant::Pictures, Says::Letter, "match the same letters_Nubo"},
    {"Match_Mixed_Letters", Variant::Pictures, Says::Letter, "match the same letters_Nubo"},
    {"Match_Associated", Variant::Pictures, Says::Praise, "match the associated pictures_Nubo"},
    {"Match_By_Shadow_Food", Variant::Shadow, Says::Object, "match the objects to its shadow_Nubo"},
    {"Match_By_Shadow_Clothes", Variant::Shadow, Says::Object, "match the objects to its shadow_Nubo"},
    {"Match_By_Shadow_Vehicles", Variant::Shadow, Says::Object, "match the objects to its shadow_Nubo"},
    {"Match_By_Angle", Variant::Angle, Says::Praise, "match the objects_Nubo"},
    {"Match_By_Size", Variant::Size, Says::SizeWord, "match the objects by their size_Nubo"},
};

engine::SpriteRenderer* R(engine::Object* o) {
  return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}
std::string Name(engine::Object* o) {
  auto* r = R(o);
  return r && r->sprite ? r->sprite->name : std::string();
}
std::string Field(const std::string& picture, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) start = picture.find('_', start) + 1;
  std::string field = picture.substr(start, picture.find('_', start) - start);
  field = field.substr(0, field.find('$'));
  for (char& c : field)
    if (c == '-') c = ' ';
  return field == "jcb" ? "excavator" : field;
}

class LineMatchingBase : public Testing::AppTest {
 protected:
  static GameObjHandlerLm& Registry() { return *GameObjHandlerLm::Instance(); }
  static bool SingleLayout(const LineCase& c) {
    return c.variant == Variant::Angle || c.variant == Variant::Size;
  }

  std::vector<engine::Object*> Cards(int row) {
    std::vector<engine::Object*> cards;
    engine::Object* set = row == 0 ? Registry().set1.Get() : Registry().set2.Get();
    for (engine::Object* c : set->children())
      if (c->activeSelf()) cards.push_back(c);
    return cards;
  }
  engine::Object* Touchable(const LineCase& c, engine::Object* card) {
    return SingleLayout(c) ? card->GetChild(0) : card;
  }
  static engine::Object* MatchPoint(engine::Object* touchable) {
    return touchable->GetComponent<ObjectTouchHandlerLm>()->ObjMatchPoint.Get();
  }
  static bool LineShown(engine::Object* touchable) {
    auto* line = touchable->GetComponent<engine::LineRenderer>();
    return line && line->enabled() && (line->GetPosition(0) - line->GetPosition(1)).Length() > 0.5f;
  }
  bool Unmatched(engine::Object* touchable) {
    for (auto& h : Registry().CurrentActiveObjects)
      if (h.Get() == touchable) return true;
    return false;
  }
  // A level is in when its cards have grown and its instruction has been spoken.
  bool LevelShown(const LineCase& c, int level, int cardsPerRow) {
    auto* game = GameHandlerLm::Instance();
    if (!game || GameCounter::counter != level || TimesHeard(c.instruction) != level + 1) return false;
    if (Registry().CurrentActiveObjects.size() != static_cast<size_t>(2 * cardsPerRow)) return false;
    for (int row = 0; row < 2; ++row)
      for (engine::Object* card : Cards(row))
        if (card->transform().localScale().x < 0.4f) return false;
    return true;
  }
  // The partner of a row-1 card in row 2, as the rule of the variant reads it.
  engine::Object* PartnerOf(const LineCase& c, engine::Object* card) {
    auto* game = GameHandlerLm::Instance();
    engine::Object* from = Touchable(c, card);
    for (engine::Object* other : Cards(1)) {
      engine::Object* to = Touchable(c, other);
      if (c.variant == Variant::Angle &&
          std::fabs(from->transform().localEulerAngles().z - to->transform().localEulerAngles().z) < 0.5f)
        return other;
      if (c.variant == Variant::Size &&
          std::fabs(from->transform().localScale().x - to->transform().localScale().x) < 1e-4f)
        return other;
      if (!SingleLayout(c)) {
        const std::string* partner = game->currentImageSets().Find(Name(from));
        if (partner && *partner == Name(to)) return other;
      }
    }
    return nullptr;
  }
  std::vector<std::string> PlayedSince(size_t mark) {
    auto played = app().audio().PlayedClips();
    return {played.begin() + static_cast<long>(std::min(mark, played.size())), played.end()};
  }
  static bool Contains(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }
  std::string ExpectedWord(const LineCase& c, engine::Object* from) {
    std::string name = Name(from);
    switch (c.says) {
      case Says::Object:
        return Field(name, 1) + "_Nubo";
      case Says::Color:
        return Field(name, 3) + "_Nubo";
      case Says::Class:
        return Field(name == "domestic$birds_chicken_1_#_#_#" ? "birds_chicken_1_#_#_#" : name, 0) + "_Nubo";
      case Says::Letter: {
        int n = std::stoi(name.substr(name.rfind('_') + 1));
        return std::string(1, static_cast<char>('a' + n - 1)) + "_Nubo";
      }
      case Says::SizeWord: {
        float s = from->transform().localScale().x;
        return std::string(s > 0.99f ? "big" : s > 0.74f ? "medium" : "small") + "_Nubo";
      }
      case Says::Praise:
        return "";
    }
    return "";
  }

  // The scales of what a card shows: the card and its first child, where they draw a picture.
  static std::vector<std::pair<engine::Object*, float>> VisibleScales(engine::Object* card) {
    std::vector<std::pair<engine::Object*, float>> shown;
    for (engine::Object* o : {card, card->childCount() > 0 ? card->GetChild(0) : nullptr})
      if (auto* r = o ? R(o) : nullptr; r && r->sprite && r->color.a > 0.1f)
        shown.emplace_back(o, o->transform().localScale().x);
    return shown;
  }
  static bool Pulsing(const std::vector<std::pair<engine::Object*, float>>& rest) {
    for (const auto& [o, scale] : rest)
      if (std::fabs(o->transform().localScale().x - scale) > 0.01f) return true;
    return false;
  }

  // Draws the line of one right pair, from either end, and checks what follows.
  void JoinPair(const LineCase& c, engine::Object* fromCard, engine::Object* toCard) {
    engine::Object* from = Touchable(c, fromCard);
    engine::Object* to = Touchable(c, toCard);
    std::string expected = ExpectedWord(c, from);
    size_t mark = app().audio().PlayedClips().size();
    // A picture card is taken by its match point, an angle or size card by its picture.
    engine::Vec3 start =
        SingleLayout(c) ? from->transform().position() : MatchPoint(from)->transform().position();
    const auto restFrom = VisibleScales(fromCard), restTo = VisibleScales(toCard);
    app().DragWorld(start, to->transform().position(), 0.4f);
    app().StepSeconds(0.1f);
    EXPECT_TRUE(Pulsing(restFrom) && Pulsing(restTo)) << "a right pair pulses what it shows";
    app().StepSeconds(0.5f);
    auto heard = PlayedSince(mark);
    if (c.says == Says::Praise) {
      EXPECT_TRUE(Contains(heard, "amazing!_Nubo") || Contains(heard, "good answer!_Nubo") ||
                  Contains(heard, "good job!_Nubo"))
          << Name(from);
    } else {
      EXPECT_TRUE(Contains(heard, expected)) << Name(from) << " should say " << expected;
    }
    EXPECT_FALSE(Unmatched(from));
    EXPECT_FALSE(Unmatched(to));
    EXPECT_TRUE(LineShown(from)) << "a right pair stays joined by its line";
    EXPECT_FALSE(from->GetComponent<engine::Collider2D>()->enabled());
    if (c.variant == Variant::Shadow) {
      EXPECT_NEAR(R(fromCard)->color.a, 1.0f, 1e-3f) << "the shadow shows its picture";
      EXPECT_NEAR(R(toCard)->color.a, 1.0f, 1e-3f) << "the shadow shows its picture";
    }
  }

  // A line between two cards of the same row: wrong, both shake, the line vanishes. A
  // line let go over empty space vanishes silently.
  void TryWrongLines(const LineCase& c) {
    auto row1 = Cards(0);
    engine::Object* a = Touchable(c, row1[0]);
    engine::Object* b = Touchable(c, row1[1]);
    engine::Object* point = MatchPoint(a);
    auto themePoint = R(point)->sprite;
    size_t mark = app().audio().PlayedClips().size();
    engine::Vec3 homeA = row1[0]->transform().localPosition(), homeB = row1[1]->transform().localPosition();
    engine::Vec3 pictureA = a->transform().localPosition();

    engine::Vec3 from = a->transform().position();
    app().Press(app().WorldToScreen(from));
    app().MoveTo(app().WorldToScreen(from + engine::Vec3{1.5f, -1.0f, 0}));
    app().Step(2);
    EXPECT_TRUE(LineShown(a)) << "the line follows the finger";
    EXPECT_NE(R(point)->sprite, themePoint) << "the match point lights up while drawing";
    app().MoveTo(app().WorldToScreen(b->transform().position()));
    app().Release(app().WorldToScreen(b->transform().position()));
    app().StepSeconds(0.2f);
    auto heard = PlayedSince(mark);
    EXPECT_TRUE(Contains(heard, "good try!_Nubo") || Contains(heard, "keep going!_Nubo") ||
                Contains(heard, "try again!_Nubo"));
    EXPECT_TRUE(engine::tween::IsTweening(*a) && engine::tween::IsTweening(*b)) << "both cards shake";
    EXPECT_FALSE(LineShown(a));
    EXPECT_EQ(R(point)->sprite, themePoint);
    EXPECT_TRUE(Unmatched(a) && Unmatched(b));
    // A second wrong line while both still shake: they settle where they stood.
    app().DragWorld(from, b->transform().position(), 0.2f);
    app().StepSeconds(1.0f);
    EXPECT_LT((row1[0]->transform().localPosition() - homeA).Length(), 1e-4f);
    EXPECT_LT((row1[1]->transform().localPosition() - homeB).Length(), 1e-4f);
    EXPECT_LT((a->transform().localPosition() - pictureA).Length(), 1e-4f);

    mark = app().audio().PlayedClips().size();
    app().DragWorld(from, {0, 0, 0}, 0.3f);  // the middle of the gap between the rows
    app().StepSeconds(0.3f);
    EXPECT_TRUE(PlayedSince(mark).empty()) << "nothing is said for a line let go over nothing";
    EXPECT_FALSE(LineShown(a));
    EXPECT_EQ(R(point)->sprite, themePoint);
    EXPECT_TRUE(Unmatched(a));
  }

  // Joins every pair of the level, every other one drawn from the bottom row up (a line
  // may start in either row).
  void JoinEveryPair(const LineCase& c, bool screenshot) {
    auto row1 = Cards(0);
    for (size_t i = 0; i < row1.size(); ++i) {
      engine::Object* partner = PartnerOf(c, row1[i]);
      ASSERT_NE(partner, nullptr) << Name(Touchable(c, row1[i]));
      if (i % 2 == 1) {
        JoinPair(c, partner, row1[i]);
      } else {
        JoinPair(c, row1[i], partner);
      }
      if (screenshot && i == 1) Screenshot(std::string("line_matching_") + c.gameName + "_joined");
    }
  }

  void CheckDeal(const LineCase& c) {
    auto row1 = Cards(0), row2 = Cards(1);
    ASSERT_EQ(row1.size(), row2.size());
    for (size_t i = 0; i < row1.size(); ++i)
      EXPECT_NE(PartnerOf(c, row1[i]), row2[i])
          << "no card stands right below its partner (column " << i << ")";
    if (SingleLayout(c)) {
      std::set<std::string> pictures;
      for (int row = 0; row < 2; ++row)
        for (engine::Object* card : Cards(row)) pictures.insert(Name(Touchable(c, card)));
      EXPECT_EQ(pictures.size(), 1u) << "every card shows the level's picture";
    }
    for (engine::Object* card : row2)
      if (c.variant == Variant::Shadow) {
        EXPECT_NEAR(R(card)->color.a, 0.5f, 1e-3f) << "row 2 shows shadows";
      }
    for (engine::Object* card : row1)
      if (!SingleLayout(c)) {
        EXPECT_NEAR(R(card)->color.a, 1.0f, 1e-3f);
      }
  }
};

class LineMatchingTest : public LineMatchingBase, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineMatchingTest, EveryPairJoinedForFiveLevelsThenBackToTheList) {
  const LineCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  const int cardsPerRow = SingleLayout(c) ? 3 : 4;

  for (int level = 0; level < GameHandlerLm::RepeatTimes; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return LevelShown(c, level, cardsPerRow); }, 15)) << "level " << level;
    CheckDeal(c);
    if (level == 0) {
      Screenshot(std::string("line_matching_") + c.gameName);
      TryWrongLines(c);
    }
    JoinEveryPair(c, level == 0);
    EXPECT_TRUE(Registry().CurrentActiveObjects.empty());
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  app().StepSeconds(1.6f);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "back to the list";
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}
// Back pressed right after a level's last pair: the pending next level and every tween
// are dropped before the host leaves.
using LineMatchingBackTest = LineMatchingBase;

TEST_F(LineMatchingBackTest, AfterTheLastPairOfALevelLeavesCleanly) {
  const LineCase& c = kCases[0];
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return LevelShown(c, 0, 4); }, 15));
  JoinEveryPair(c, false);
  auto* game = GameHandlerLm::Instance();
  ASSERT_TRUE(game->IsInvoking("RemoveObjects"));
  app().PressBack();
  app().Step();
  if (GameHandlerLm::Instance()) {
    EXPECT_FALSE(GameHandlerLm::Instance()->IsInvoking()) << "the next level is no longer on its way";
  }
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10));
  EXPECT_EQ(GameHandlerLm::Instance(), nullptr);
}

// A catalogue that holds only `kept` of the food pictures the game asks for: the levels
// are filled from the pictures that did arrive, and the deal ends even with a single
// card per row; with none the game leaves for the list.
class LineMatchingFewPicturesTest : public LineMatchingBase, public ::testing::WithParamInterface<int> {
 protected:
  std::string CatalogueDir() override {
    int food = 0;
    copy_ = std::make_unique<Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Testing::CatalogueCopy::Added>{},
        [&](const std::string& id) { return id.rfind("AllImages/food_", 0) == 0 && food++ >= GetParam(); });
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_P(LineMatchingFewPicturesTest, PlaysWithThePicturesThatArrived) {
  const LineCase& c = kCases[8];  // the food shadows
  ASSERT_STREQ(c.gameName, "Match_By_Shadow_Food");
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  if (GetParam() == 0) {
    ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "no pictures at all: back to the list";
    EXPECT_FALSE(Heard(c.instruction));
    return;
  }
  for (int level = 0; level < GameHandlerLm::RepeatTimes; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return LevelShown(c, level, GetParam()); }, 15)) << "level " << level;
    if (GetParam() > 1) CheckDeal(c);
    JoinEveryPair(c, false);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 4));
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10));
}

INSTANTIATE_TEST_SUITE_P(Kept, LineMatchingFewPicturesTest, ::testing::Values(3, 1, 0));

INSTANTIATE_TEST_SUITE_P(Entries, LineMatchingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Matching
