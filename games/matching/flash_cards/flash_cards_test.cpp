#include "games/matching/flash_cards/flash_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Matching {
namespace {

struct Category {
  const char* gameName;
  int photos;
};

class FlashCardsTest : public Testing::AppTest, public ::testing::WithParamInterface<Category> {
 protected:
  FlashCards& Game() { return *app().FindComponent<FlashCards>(); }

  static std::string PhotoName(const engine::Object& slot) {
    auto* r = slot.GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "";
  }
  // What the narrator says for a photo: its name, except for the names it reads otherwise.
  static std::string SpokenClip(const std::string& photo) {
    static const std::map<std::string, std::string> said = {{"dollhouse", "doll house"},
                                                            {"toy duck", "toyduck"},
                                                            {"firetruck", "fire truck"},
                                                            {"wartank", "war tank"},
                                                            {"paint brush", "paintbrush"}};
    auto it = said.find(photo);
    return (it == said.end() ? photo : it->second) + "_Nubo";
  }

  bool SettleNext() {
    return app().RunUntil([&] { return Game().settled(); }, 8);
  }

  // The letter row as the child reads it: left to right, blanks for the see-through gaps;
  // the letters touch, and the word is centred on its middle letter (odd) or on the gap
  // between its two middle letters (even).
  void ExpectSpelled(const std::string& photo) {
    std::vector<engine::Object*> row = app().FindAny("LetterRow")->children();
    ASSERT_EQ(row.size(), photo.size()) << photo;
    std::sort(row.begin(), row.end(),
              [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    std::string read;
    std::vector<engine::Bounds> boxes;
    for (auto* letter : row) {
      auto* r = letter->GetComponent<engine::SpriteRenderer>();
      const std::string& name = r->sprite->name;
      read +=
          r->color.a == 0 ? ' ' : static_cast<char>('a' + std::stoi(name.substr(name.rfind('_') + 1)) - 1);
      boxes.push_back(r->bounds());
    }
    std::string expected = photo;
    for (char& c : expected)
      if (c < 'a' || c > 'z') c = ' ';
    EXPECT_EQ(read, expected);
    for (size_t i = 1; i < boxes.size(); ++i)
      EXPECT_NEAR(boxes[i - 1].max().x, boxes[i].min().x, 1e-3f)
          << photo << ": letters " << i - 1 << ", " << i;
    size_t n = boxes.size();
    if (n % 2 == 1)
      EXPECT_NEAR(boxes[n / 2].center.x, 0, 1e-3f) << photo;
    else
      EXPECT_NEAR(boxes[n / 2].min().x, 0, 1e-3f) << photo;
    EXPECT_LT(boxes.back().max().x, 17.7f / 2) << photo << " fits the view";
    EXPECT_GT(boxes.front().min().y, -5.0f) << "the letters have risen into view";
  }

  // The card in the centre after a change: the photo of the current index, spelled and said.
  void ExpectCard() {
    FlashCards& game = Game();
    std::string photo = game.deck()[game.current()]->name;
    EXPECT_EQ(PhotoName(*game.centreSlot()), photo);
    EXPECT_NEAR(game.centreSlot()->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(game.centreSlot()->transform().localScale().x, FlashCards::SlotScale, 1e-4f);
    ExpectSpelled(photo);
    // The clip loads before it sounds.
    EXPECT_TRUE(app().RunUntil([&] { return Heard(SpokenClip(photo)); }, 1)) << photo;
  }

  void TapButton(const char* name) {
    engine::Object* button = app().Find(name);
    ASSERT_NE(button, nullptr) << name << " is shown";
    app().Tap(*button);
    ASSERT_TRUE(app().RunUntil([&] { return !Game().settled(); }, 1)) << name << " starts a change";
    ASSERT_TRUE(SettleNext());
  }
};

TEST_P(FlashCardsTest, BrowsesEveryPhotoForwardAndBackAndLeavesByTheBackButton) {
  const Category c = GetParam();
  ASSERT_TRUE(OpenGame("LearnNewWords", c.gameName));
  ASSERT_NE(app().FindComponent<FlashCards>(), nullptr);
  ASSERT_TRUE(SettleNext());

  // The first card: the first photo of the shuffled deck, no way back yet.
  ASSERT_EQ(static_cast<int>(Game().deck().size()), c.photos + 1);
  EXPECT_EQ(Game().deck()[0], Game().deck()[1]);
  EXPECT_EQ(Game().current(), 1);
  EXPECT_EQ(app().Find("PrevBtn"), nullptr);
  ExpectCard();
  Screenshot(std::string("flash_cards_") + c.gameName);

  // A button tapped during a change does nothing.
  engine::Object* next = app().Find("NextBtn");
  app().Tap(*next);
  app().Tap(*next);
  ASSERT_TRUE(SettleNext());
  EXPECT_EQ(Game().current(), 2);
  ExpectCard();

  while (Game().current() < c.photos) {
    int before = Game().current();
    TapButton("NextBtn");
    ASSERT_EQ(Game().current(), before + 1);
    ExpectCard();
  }
  EXPECT_EQ(app().Find("NextBtn"), nullptr) << "no next button on the last photo";
  for (int back = 0; back < 3; ++back) {
    int before = Game().current();
    TapButton("PrevBtn");
    ASSERT_EQ(Game().current(), before - 1);
    ExpectCard();
  }
  TapButton("NextBtn");
  ExpectCard();

  // A tap on the photo bounces it and says the word again; a drag leaves it in place.
  engine::Object* photo = Game().centreSlot();
  ASSERT_TRUE(app().RunUntil([&] { return photo->GetComponent<engine::Collider2D>()->enabled(); }, 2));
  std::string clip = SpokenClip(PhotoName(*photo));
  int said = TimesHeard(clip);
  app().Tap(*photo);
  EXPECT_GT(photo->transform().localScale().x, FlashCards::SlotScale * 1.05f);
  EXPECT_TRUE(app().RunUntil([&] { return TimesHeard(clip) == said + 1; }, 1));
  ASSERT_TRUE(app().RunUntil([&] { return photo->GetComponent<engine::Collider2D>()->enabled(); }, 2));
  EXPECT_NEAR(photo->transform().localScale().x, FlashCards::SlotScale, 1e-3f);
  app().Drag(*photo, {3, 1, 0}, 0.5f);
  app().StepSeconds(0.5f);
  EXPECT_NEAR(photo->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(photo->transform().position().y, 0, 1e-4f);

  // No victory: the back button leaves, to the list.
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(ReachScene("GameSelectionScene"));
  EXPECT_FALSE(Heard("completion_clap"));
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

INSTANTIATE_TEST_SUITE_P(ListEntries, FlashCardsTest,
                         ::testing::Values(Category{"Vegetables", 11}, Category{"Fruits", 16},
                                           Category{"Vehicles", 12}, Category{"Food", 11},
                                           Category{"Toys", 8}, Category{"Animals", 15},
                                           Category{"School", 15}, Category{"Furniture", 9}),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Matching
