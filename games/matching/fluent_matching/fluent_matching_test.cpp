#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/fluent_matching/game_handler_fm.h"

namespace Zentaly::Games::Matching {
namespace {

using B5::FluentMatching::GameHandlerFm;

enum class RightSound { Word, Number, Praise };

struct FluentCase {
  const char* gameName;
  const char* instruction;  // the clip heard as every level comes in
  int cardsPerRow;
  RightSound sound;
  bool selfPairs;  // both rows show the same pictures
};

const FluentCase kCases[] = {
    {"FluentMatching_Match2DShapes", "match the same shapes_Nubo", 4, RightSound::Word, true},
    {"FluentMatching_Match3DShapes", "match the same shapes_Nubo", 3, RightSound::Word, true},
    {"FluentMatching_MatchAnimals", "match the same animals_Nubo", 4, RightSound::Word, true},
    {"FluentMatching_MatchVehicles", "match the same vehicles_Nubo", 3, RightSound::Word, true},
    {"FluentMatching_MatchNumbers", "match the same numbers_Nubo", 3, RightSound::Number, true},
    {"FluentMatching_CommunityHelpers", "complete the puzzle_Nubo", 3, RightSound::Praise, false},
};

std::string Name(const engine::Object& card) {
  auto* r = card.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

// The word the game speaks for a picture: its object word, or the number of a number card.
std::string RightClip(const std::string& picture, RightSound sound) {
  std::string word = Testing::ObjectWord(picture);
  return (sound == RightSound::Number ? std::to_string(std::stoi(word)) : word) + "_Nubo";
}

class FluentMatchingTest : public Testing::AppTest {
 protected:
  GameHandlerFm* Game() { return app().FindComponent<GameHandlerFm>(); }

  static std::vector<engine::Object*> Row(GameHandlerFm& game, int row) {
    std::vector<engine::Object*> cards;
    for (engine::Object* c : (row == 1 ? game.set1 : game.set2)->children())
      if (c->activeSelf()) cards.push_back(c);
    return cards;
  }
  static bool InRow(GameHandlerFm& game, const engine::Object& card, int row) {
    return card.parent() == (row == 1 ? game.set1 : game.set2).Get();
  }
  // The card of the other row that completes `card`'s pair, as the level's pairs say.
  static engine::Object* PartnerOf(GameHandlerFm& game, engine::Object& card) {
    const std::string name = Name(card);
    const bool row1 = InRow(game, card, 1);
    for (engine::Object* other : Row(game, row1 ? 2 : 1)) {
      const std::string& key = row1 ? name : Name(*other);
      const std::string& partner = row1 ? Name(*other) : name;
      const std::string* p = game.currentImageSets().Find(key);
      if (p && *p == partner) return other;
    }
    return nullptr;
  }
  static bool HandShown() {
    auto* h = HandInstructionHandler::Instance();
    return h && h->hand() && h->hand()->activeInHierarchy();
  }
  // Level `level` (1-based) is in: dealt, heard, and its rows and cards at rest.
  bool LevelIn(GameHandlerFm& game, const FluentCase& c, int level) {
    return app().RunUntil(
        [&] {
          return static_cast<int>(game.CurrentActiveObjects.size()) == 2 * c.cardsPerRow &&
                 !game.entering() && TimesHeard(c.instruction) == level;
        },
        15);
  }
  // Every row at its place and every card of the level at its full size.
  static void ExpectAtRest(GameHandlerFm& game, const std::string& when) {
    const auto& anim = game.gameData.animDetail;
    EXPECT_LT((game.set1->transform().position() - anim.endPosSet1).Length(), 1e-4f) << when;
    EXPECT_LT((game.set2->transform().position() - anim.endPosSet2).Length(), 1e-4f) << when;
    for (int row = 1; row <= 2; ++row)
      for (engine::Object* card : Row(game, row))
        EXPECT_LT((card->transform().localScale() - anim.objsEndScale).Length(), 1e-4f)
            << when << " " << card->name();
  }
  int WrongCount() {
    return TimesHeard("good try!_Nubo") + TimesHeard("keep going!_Nubo") + TimesHeard("try again!_Nubo");
  }

  // Draws a line from each still open card of `fromRow` to its partner.
  void JoinEveryPair(GameHandlerFm& game, const FluentCase& c, int fromRow) {
    for (engine::Object* from : Row(game, fromRow)) {
      engine::Object* to = PartnerOf(game, *from);
      ASSERT_NE(to, nullptr) << Name(*from);
      const std::string spoken = Name(*from);
      const int heardBefore = c.sound == RightSound::Praise ? 0 : TimesHeard(RightClip(spoken, c.sound));
      app().Drag(*from, to->transform().position(), 0.4f);
      app().Step(2);
      if (c.sound != RightSound::Praise) {
        EXPECT_EQ(TimesHeard(RightClip(spoken, c.sound)), heardBefore + 1) << spoken;
      }
      EXPECT_FALSE(from->GetComponent<engine::Collider2D>()->enabled()) << "a joined card is done";
      EXPECT_FALSE(to->GetComponent<engine::Collider2D>()->enabled());
      auto* line = from->GetComponent<engine::LineRenderer>();
      EXPECT_GT((line->GetPosition(1) - line->GetPosition(0)).Length(), 1.0f)
          << "the line stays between the pair";
      EXPECT_EQ(std::count_if(game.CurrentActiveObjects.begin(), game.CurrentActiveObjects.end(),
                              [&](auto& h) { return h.Get() == from || h.Get() == to; }),
                0);
    }
  }
};

class FluentMatchingEntryTest : public FluentMatchingTest,
                                public ::testing::WithParamInterface<FluentCase> {};

TEST_P(FluentMatchingEntryTest, EveryPairJoinedForFiveLevelsThenBackToTheList) {
  const FluentCase& c = GetParam();
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  GameHandlerFm* game = Game();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->perLevelImageCount(), c.cardsPerRow);

  for (int level = 1; level <= 5; ++level) {
    ASSERT_TRUE(LevelIn(*game, c, level)) << "level " << level;
    ExpectAtRest(*game, "level " + std::to_string(level) + " came in");
    std::vector<engine::Object*> row1 = Row(*game, 1), row2 = Row(*game, 2);
    ASSERT_EQ(static_cast<int>(row1.size()), c.cardsPerRow);
    for (int i = 0; i < c.cardsPerRow; ++i) {
      EXPECT_NE(PartnerOf(*game, *row1[i]), row2[i]) << "no card stands right above its partner";
      EXPECT_EQ(Name(*row1[i]) == Name(*PartnerOf(*game, *row1[i])), c.selfPairs);
    }

    if (level == 1) {
      // The hand shows the way from row 1's first card to its partner, again and again.
      ASSERT_TRUE(app().RunUntil([&] { return HandShown(); }, 7)) << "the hand comes after the entry";
      engine::Vec3 target = PartnerOf(*game, *row1[0])->transform().position();
      float nearest = 1e9f;
      for (int f = 0; f < 75; ++f) {
        app().Step();
        engine::Vec3 at = HandInstructionHandler::Instance()->hand()->transform().position();
        nearest =
            std::min(nearest, (engine::Vec3{at.x, at.y, 0} - engine::Vec3{target.x, target.y, 0}).Length());
      }
      EXPECT_LT(nearest, 0.1f) << "the hand reaches the partner card";

      // A line to a card that is not the partner: a wrong clip, both shake and return,
      // the line vanishes and both can still be joined.
      engine::Object* from = row1[0];
      engine::Object* wrong = nullptr;
      for (engine::Object* o : row2)
        if (o != PartnerOf(*game, *from)) wrong = o;
      ASSERT_NE(wrong, nullptr);
      engine::Vec3 fromHome = from->transform().localPosition(),
                   wrongHome = wrong->transform().localPosition();
      const int wrongBefore = WrongCount();
      app().Drag(*from, wrong->transform().position(), 0.4f);
      app().Step(2);
      EXPECT_EQ(WrongCount(), wrongBefore + 1);
      // Again while both still shake: they must still settle where they stood.
      app().Drag(*from, wrong->transform().position(), 0.3f);
      app().Step(2);
      EXPECT_EQ(WrongCount(), wrongBefore + 2);
      EXPECT_FALSE(HandShown()) << "the first touch ends the hand";
      bool shook = false;
      for (int f = 0; f < 20; ++f) {
        app().Step();
        shook = shook || (from->transform().localPosition() - fromHome).Length() > 1e-3f;
      }
      EXPECT_TRUE(shook) << "the wrong pair shakes";
      app().StepSeconds(0.6f);
      EXPECT_LT((from->transform().localPosition() - fromHome).Length(), 1e-4f);
      EXPECT_LT((wrong->transform().localPosition() - wrongHome).Length(), 1e-4f);
      auto* line = from->GetComponent<engine::LineRenderer>();
      EXPECT_LT(line->GetPosition(0).Length() + line->GetPosition(1).Length(), 1e-4f) << "the line vanished";
      EXPECT_EQ(static_cast<int>(game->CurrentActiveObjects.size()), 2 * c.cardsPerRow);

      // Let go over empty space: no sound, nothing joined.
      app().Drag(*from, {0, 0, 0}, 0.3f);
      app().Step(2);
      EXPECT_EQ(WrongCount(), wrongBefore + 2);
      EXPECT_EQ(static_cast<int>(game->CurrentActiveObjects.size()), 2 * c.cardsPerRow);
    }
    // A line may start in either row.
    JoinEveryPair(*game, c, level % 2 == 0 ? 2 : 1);
    if (level == 1) {
      app().StepSeconds(1.0f);  // the stars have faded; the rows leave at 1.5 s
      Screenshot(std::string("fluent_matching_") + c.gameName);
    }
    EXPECT_TRUE(game->CurrentActiveObjects.empty());
    if (c.sound == RightSound::Praise) {
      EXPECT_TRUE(HeardAnyOf({"amazing!_Nubo", "good answer!_Nubo", "good job!_Nubo"}));
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3)) << "confetti at once";
  EXPECT_FALSE(HeardCompletion());
  app().StepSeconds(1.6f);
  EXPECT_TRUE(HeardCompletion()) << "the completion praise follows";
  EXPECT_FALSE(HandShown()) << "the hand never came back";
  ASSERT_TRUE(ReachScene("GameSelectionScene", 10)) << "back to the list";
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

INSTANTIATE_TEST_SUITE_P(Entries, FluentMatchingEntryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The hand's hide stops every tween of the app. Once the hand has been seen and put
// away, a touch while the next level slides in must still let every row and card arrive.
TEST_F(FluentMatchingTest, TouchDuringEntryLeavesEveryRowAndCardAtItsPlace) {
  const FluentCase& c = kCases[2];
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  GameHandlerFm* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(LevelIn(*game, c, 1));
  ASSERT_TRUE(app().RunUntil([&] { return HandShown(); }, 7));
  app().Tap(*Row(*game, 2)[0]);
  app().Step(2);
  EXPECT_FALSE(HandShown());
  JoinEveryPair(*game, c, 1);

  // Level 2 comes in; touch a card while the cards grow.
  ASSERT_TRUE(app().RunUntil([&] { return game->entering() && TimesHeard(c.instruction) == 2; }, 5));
  ASSERT_TRUE(app().RunUntil(
      [&] {
        return Row(*game, 1)[0]->transform().localScale().x > 0.3f * game->gameData.animDetail.objsEndScale.x;
      },
      2));
  app().Tap(*Row(*game, 1)[1]);
  ASSERT_TRUE(app().RunUntil([&] { return !game->entering(); }, 3));
  ExpectAtRest(*game, "after touches during the entry");
  EXPECT_FALSE(HandShown());
  JoinEveryPair(*game, c, 2);
  ASSERT_TRUE(LevelIn(*game, c, 3)) << "the game goes on";
}

// Touching a card before the first level has come in means the hand never comes.
TEST_F(FluentMatchingTest, ATouchBeforeTheFirstEntryEndsMeansNoHand) {
  const FluentCase& c = kCases[0];
  ASSERT_TRUE(OpenGame("Matching", c.gameName));
  GameHandlerFm* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil(
      [&] {
        return game->entering() && !Row(*game, 1).empty() &&
               Row(*game, 1)[0]->transform().localScale().x > 0.5f * game->gameData.animDetail.objsEndScale.x;
      },
      5));
  app().Tap(*Row(*game, 1)[0]);
  ASSERT_TRUE(app().RunUntil([&] { return !game->entering(); }, 3));
  ExpectAtRest(*game, "after a touch during the first entry");
  app().StepSeconds(7);
  EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace Zentaly::Games::Matching
