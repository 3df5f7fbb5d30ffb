#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/game_host/game_counter.h"
#include "core/game_host/game_loader.h"
#include "core/pictures/data_provider.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/assets/catalogue.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/memory_cards/memory_matching.h"
#include "games/matching/memory_cards/mm_game_handler.h"

namespace Zentaly::Games::Matching {
namespace {

using Testing::WordClip;

using MainApp::GamePlay::GameLoader;

struct Variant {
  const char* gameName;
  int levels;
  int pairs;
};

class MemoryCardsTest : public Testing::AppTest, public ::testing::WithParamInterface<Variant> {
 protected:
  static std::string PictureOf(engine::Object& card) {
    auto* r = card.Find("CardBack/Image")->GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "";
  }
  static bool Tappable(engine::Object& card) {
    auto* col = card.GetComponent<engine::Collider2D>();
    return col && col->enabled();
  }
  static bool FaceUp(engine::Object& card) { return card.GetComponent<MemoryMatching>()->cardImgIsActive; }
  static bool Turning(engine::Object& card) { return card.GetComponent<MemoryMatching>()->turning(); }

  MMGameHandler& Game() { return *app().FindComponent<MMGameHandler>(); }
  // The cards still in play, grouped by the picture they hide.
  std::map<std::string, std::vector<engine::Object*>> PairsInPlay() {
    std::map<std::string, std::vector<engine::Object*>> pairs;
    for (auto& card : Game().cardsInPlay()) pairs[PictureOf(*card)].push_back(card.Get());
    return pairs;
  }
  // Turns up every pair of `pairs`, one after the other, and hears each one's word.
  void PlayPairs(const std::map<std::string, std::vector<engine::Object*>>& pairs) {
    for (auto& [picture, cards] : pairs) {
      size_t left = Game().cardsInPlay().size();
      app().Tap(*cards[0]);
      app().Tap(*cards[1]);
      ASSERT_TRUE(app().RunUntil([&] { return Game().cardsInPlay().size() == left - 2; }, 3)) << picture;
      EXPECT_TRUE(Heard(WordClip(picture))) << picture;
      EXPECT_TRUE(FaceUp(*cards[0]) && FaceUp(*cards[1])) << "a found pair stays up";
      ASSERT_TRUE(app().RunUntil(
          [&] {
            auto& in = Game().cardsInPlay();
            return std::all_of(in.begin(), in.end(), [](auto& c) { return Tappable(*c); });
          },
          2));
    }
  }
  // Waits until the turn-down of the level's start has ended and every card can be tapped.
  bool WaitUntilPlayable() {
    return app().RunUntil(
        [&] {
          auto& cards = Game().cardsInPlay();
          return !cards.empty() &&
                 std::all_of(cards.begin(), cards.end(), [](auto& c) { return Tappable(*c); });
        },
        15);
  }
};

TEST_P(MemoryCardsTest, PlaysEveryLevelToVictoryAndReturnsToTheList) {
  const Variant v = GetParam();
  ASSERT_TRUE(OpenGame("Memory", v.gameName));
  ASSERT_NE(app().FindComponent<MMGameHandler>(), nullptr);
  EXPECT_EQ(Game().levels(), v.levels);
  EXPECT_EQ(Game().cards().size(), static_cast<size_t>(2 * v.pairs));

  for (int level = 0; level < v.levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    app().audio().ClearRecord();
    ASSERT_TRUE(app().RunUntil(
        [&] {
          return GameCounter::counter == level &&
                 Game().cardsInPlay().size() == static_cast<size_t>(2 * v.pairs);
        },
        10));
    // While the child memorises, every card shows its picture and none can be tapped.
    ASSERT_TRUE(app().RunUntil(
        [&] {
          auto& cards = Game().cardsInPlay();
          return std::all_of(cards.begin(), cards.end(), [](auto& c) { return FaceUp(*c) && !Turning(*c); });
        },
        5));
    for (auto& card : Game().cardsInPlay()) EXPECT_FALSE(Tappable(*card));
    EXPECT_TRUE(Heard("find the same pictures_Nubo"));
    auto pairs = PairsInPlay();
    ASSERT_EQ(pairs.size(), static_cast<size_t>(v.pairs)) << "one picture per pair";
    for (auto& [picture, cards] : pairs) EXPECT_EQ(cards.size(), 2u) << picture << " lies on two cards";
    if (level == 0) {
      Screenshot(std::string("memory_cards_") + v.gameName);
    }

    ASSERT_TRUE(WaitUntilPlayable());
    for (auto& card : Game().cardsInPlay()) EXPECT_FALSE(FaceUp(*card)) << "all cards turned down";
    if (level == 0) {
      Screenshot(std::string("memory_cards_") + v.gameName + "_face_down");
      // The hint: the two cards of the first picture pulse, and only they.
      int pulsing = 0;
      for (auto& card : Game().cards()) pulsing += card->transform().localScale().x > 0.901f ? 1 : 0;
      EXPECT_EQ(pulsing, 2);

      // A wrong pair shakes and turns back, answered by a wrong-answer clip.
      auto it = pairs.begin();
      engine::Object* a = it->second[0];
      engine::Object* b = std::next(it)->second[0];
      app().Tap(*a);
      app().Tap(*b);
      app().StepSeconds(0.6f);
      EXPECT_TRUE(FaceUp(*a) && FaceUp(*b));
      EXPECT_FALSE(Tappable(*pairs.rbegin()->second[1])) << "no third card while two are compared";
      ASSERT_TRUE(
          app().RunUntil([&] { return !FaceUp(*a) && !FaceUp(*b) && Tappable(*a) && Tappable(*b); }, 3));
      EXPECT_TRUE(HeardPrefix("good try") || HeardPrefix("keep going") || HeardPrefix("try again"));
      EXPECT_EQ(Game().cardsInPlay().size(), static_cast<size_t>(2 * v.pairs));
      // The first tap ended the hint once its pulse had run out.
      for (auto& card : Game().cards()) EXPECT_NEAR(card->transform().localScale().x, 0.9f, 1e-4f);

      // A card tapped twice is one card: it never makes a pair with itself.
      app().Tap(*a);
      app().StepSeconds(0.4f);
      app().Tap(*a);
      app().StepSeconds(1.5f);
      EXPECT_EQ(Game().cardsInPlay().size(), static_cast<size_t>(2 * v.pairs));
      EXPECT_TRUE(FaceUp(*a));
      app().Tap(*it->second[1]);
      ASSERT_TRUE(app().RunUntil(
          [&] { return Game().cardsInPlay().size() == static_cast<size_t>(2 * v.pairs - 2); }, 3));
      EXPECT_TRUE(Heard(WordClip(it->first)));
      pairs.erase(it);
    }
    PlayPairs(pairs);
    app().StepSeconds(1.1f);
    EXPECT_TRUE(HeardPrefix("amazing!") || HeardPrefix("good answer!") || HeardPrefix("good job!"));
  }

  // Victory: the dimmed overlay and the clap, then back to the list after five seconds.
  EXPECT_TRUE(Heard("completion_clap"));
  ASSERT_NE(GameLoader::Instance(), nullptr);
  EXPECT_TRUE(GameLoader::Instance()->touchBlockPanel->activeSelf());
  ASSERT_TRUE(ReachScene("GameSelectionScene", 8));
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

class MemoryCardsShortDealTest : public MemoryCardsTest {};

// Fewer pictures than the grid asks for: one set of two for a game of three levels of
// three pairs. Every level is dealt from that set, the two cards left over sit out, and
// the dealing ends. The back button leaves in the middle of a level.
TEST_F(MemoryCardsShortDealTest, DealsWhatArrivedAndLeavesByTheBackButton) {
  ASSERT_TRUE(OpenGame("Memory", "2X3"));
  ASSERT_TRUE(app().RunUntil([&] { return MMGameHandler::Instance() != nullptr; }, 2));
  MMGameHandler& game = *MMGameHandler::Instance();
  ASSERT_TRUE(game.cardsInPlay().empty()) << "the pictures have not arrived yet";
  CommonData::DataProvider::GetInstance().ReleaseAddressablesAssets();  // they never will
  const auto& names = CommonData::DataProvider::allImages();
  CommonData::SpriteSets sets = {{}};
  for (int i : {0, 1})
    sets[0].push_back(
        engine::Catalogue::Get().LoadSprite(std::string("AllImages/") + names[i].name()).result());
  ASSERT_TRUE(sets[0][0] && sets[0][1]);
  game.OnComplete(sets);

  for (int level = 0; level < 2; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(
        app().RunUntil([&] { return GameCounter::counter == level && game.cardsInPlay().size() == 4u; }, 10));
    ASSERT_TRUE(WaitUntilPlayable());
    int shown = 0;
    for (auto& card : game.cards()) shown += card->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4) << "the cards without a picture sit out";
    auto pairs = PairsInPlay();
    EXPECT_EQ(pairs.size(), 2u);
    PlayPairs(pairs);
  }
  ASSERT_TRUE(
      app().RunUntil([&] { return GameCounter::counter == 2 && game.cardsInPlay().size() == 4u; }, 10));
  ASSERT_TRUE(WaitUntilPlayable());
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReachScene("GameSelectionScene"));
  EXPECT_FALSE(Heard("completion_clap"));
}

class MemoryCardsRepeatTapTest : public MemoryCardsTest {};

// The touch component can report a tap on a card that is already being turned or is up (a
// press that began before its collider went off ends after it): it is still one card, which
// neither makes a pair with itself nor takes the place of the second card.
TEST_F(MemoryCardsRepeatTapTest, ACardReportedAgainCountsOnce) {
  ASSERT_TRUE(OpenGame("Memory", "2X2"));
  ASSERT_TRUE(app().RunUntil([&] { return MMGameHandler::Instance() != nullptr; }, 2));
  ASSERT_TRUE(WaitUntilPlayable());
  auto pairs = PairsInPlay();
  ASSERT_EQ(pairs.size(), 2u);
  engine::Object* a = pairs.begin()->second[0];
  auto* touch = a->GetComponent<DragDropHandler>();
  ASSERT_NE(touch, nullptr);
  size_t mark = Played().size();
  touch->OnClick.Invoke(*a);
  touch->OnClick.Invoke(*a);  // again in the same frame, before its turn has begun
  app().StepSeconds(1.0f);
  ASSERT_TRUE(FaceUp(*a) && !Turning(*a));
  touch->OnClick.Invoke(*a);  // and again once it is up
  app().StepSeconds(1.5f);
  EXPECT_TRUE(FaceUp(*a));
  EXPECT_EQ(Game().cardsInPlay().size(), 4u) << "no pair with itself";
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(IsWrongClip(clip)) << "no comparison with itself";
  // The next card the child turns is the one compared with it.
  app().Tap(*pairs.begin()->second[1]);
  ASSERT_TRUE(app().RunUntil([&] { return Game().cardsInPlay().size() == 2u; }, 3));
  EXPECT_TRUE(Heard(WordClip(pairs.begin()->first)));
}

INSTANTIATE_TEST_SUITE_P(ListEntries, MemoryCardsTest,
                         ::testing::Values(Variant{"2X2", 4, 2}, Variant{"2X3", 3, 3}),
                         [](const auto& info) { return std::string("Grid") + info.param.gameName; });

}  // namespace
}  // namespace Zentaly::Games::Matching
