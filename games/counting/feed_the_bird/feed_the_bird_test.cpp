/*
 * Plays the bird-feeding game in the running app, by dragging foods and by tapping pictures, and
 * checks the bird's reactions, the hint hand, the sounds and the levels. Tests act only once
 * asking() is true, since the level numbers change seconds before the foods can be dragged. The
 * wanted food is read from the thought cloud and matched by picture name, so the random choice
 * needs no fixed seed. A smaller catalogue shows how the number of levels follows the number of
 * foods.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/catalogue_copy.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_test_support.h"
#include "games/counting/feed_the_bird/load_objects.h"

namespace Zentaly::Games::Counting {
namespace {

class FeedTheBirdTest : public Testing::AppTest {
 protected:
  // Gives null when the game does not open, so callers check the result before using it.
  LoadObjects* Open() {
    if (!OpenGame("Memory", "FeedTheBird")) return nullptr;
    return app().FindComponent<LoadObjects>();
  }
  static std::string Picture(engine::Object& obj) {
    auto* r = obj.GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  // Finds the first food that is, or is not, the wanted one and can still be dragged. Foods
  // already refused have lost their handler and are skipped; null means that none is left.
  static engine::Object* Food(LoadObjects& game, bool wanted) {
    for (auto& f : game.foods())
      if ((Picture(*f) == game.Wanted()) == wanted && f->GetComponent<DragDropHandler>()) return f.Get();
    return nullptr;
  }
  std::vector<std::string> Shown(LoadObjects& game) {
    std::vector<std::string> names;
    for (auto& f : game.foods()) names.push_back(Picture(*f));
    return names;
  }
  engine::Vec3 Bird(LoadObjects& game) { return game.birdchar->transform().position(); }
  // From a right drop to the next question takes about 9 s: 2 for the stars, 0.2 to shrink, 1.5 of
  // pause, 0.5 for the cloud, 3 of thinking, 1 to clear the cloud, and 0.2 for each food. The
  // limit of 20 s leaves room for that.
  bool Asking(LoadObjects& game, int main, int level) {
    return app().RunUntil(
        [&] { return game.asking() && game.mainLevel() == main && game.level() == level; }, 20);
  }
};

TEST_F(FeedTheBirdTest, FeedsTheRememberedFoodThroughTwoMainLevelsToVictoryAndBackToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  // The wanted food shows in the bird's thought cloud before the foods come.
  ASSERT_TRUE(app().RunUntil([&] { return game->thinkObj->transform().localScale().x > 0.85f; }, 10));
  EXPECT_FALSE(game->Wanted().empty());
  // The foods are created together with the thought but stay at scale 0.001 until the cloud has
  // gone.
  EXPECT_TRUE(game->foods().size() == 5u && game->foods()[0]->transform().localScale().x < 0.01f);
  Screenshot("feed_the_bird_cloud");
  std::vector<std::string> left;
  for (int main = 1; main <= LoadObjects::MainLevels; ++main) {
    for (int level = 1; level <= LoadObjects::LevelsPerMain; ++level) {
      size_t mark = Played().size();
      ASSERT_TRUE(Asking(*game, main, level)) << main << "." << level;
      // Level 1 shows five foods and level 4 shows two.
      EXPECT_EQ(game->foodCount(), 6 - level);
      ASSERT_EQ(game->foods().size(), static_cast<size_t>(6 - level));
      if (level > 1) {
        // Holds only within a main level, since the next one starts with a new set of pictures.
        EXPECT_EQ(Shown(*game), left) << "the foods not eaten, in their order";
      }
      ASSERT_TRUE(app().RunUntil(
          [&] {
            auto said = PlayedSince(mark);
            return !said.empty() && said.back() == "feed the bird with the correct food_Nubo";
          },
          2));
      for (auto& f : game->foods()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *f)) << f->name();
      const std::string wanted = game->Wanted();
      if (main == 1 && level == 1) {
        Screenshot("feed_the_bird");
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game->birdchar));
        // Beside the bird: back in silence.
        engine::Object* wrong = Food(*game, false);
        ASSERT_NE(wrong, nullptr);
        engine::Vec3 home = wrong->transform().position();
        size_t before = Played().size();
        app().Drag(*wrong, engine::Vec3{0.5f, 3.8f, 0});
        app().Step(2);
        EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
        EXPECT_TRUE(PlayedSince(before).empty());
        // Without a drag for 2 s the hand moves from the wanted food to the bird, again and
        // again.
        EXPECT_FALSE(game->HandShown());
        // The drop beside the bird started a new 2 s wait for the hand, so 2.5 s is enough.
        ASSERT_TRUE(app().RunUntil([&] { return game->HandShown(); }, 2.5f));
        auto handAt = [&](engine::Vec3 p) {
          return (game->TutorialHand->transform().position() - p).Length() < 0.15f;
        };
        engine::Vec3 food = Food(*game, true)->transform().position();
        // One pass of the hand takes 1.5 s. At its end the hand jumps back to the food and sets
        // off again, which the next check sees.
        ASSERT_TRUE(app().RunUntil([&] { return handAt(Bird(*game)); }, 1.6f));
        ASSERT_TRUE(app().RunUntil([&] { return handAt(food); }, 0.6f)) << "and from the food again";
        // A wrong food on the bird: encouragement, a shake of the head, and it is out.
        app().Drag(*wrong, Bird(*game));
        app().Step(2);
        EXPECT_TRUE(HeardWrong());
        EXPECT_TRUE(game->anim->IsInState("Wrong1"));
        EXPECT_NEAR(wrong->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-4f);
        EXPECT_EQ(wrong->GetComponent<DragDropHandler>(), nullptr);
        EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      }
      // The refused food stays on the screen at half strength, and the level still ends with the
      // wanted one.
      engine::Object* right = Food(*game, true);
      ASSERT_NE(right, nullptr);
      size_t before = Played().size();
      app().Drag(*right, Bird(*game));
      app().Step(2);
      auto now = PlayedSince(before);
      // Searches everything played since the drop, so other sounds around the food's word do not
      // matter.
      EXPECT_NE(std::find(now.begin(), now.end(), Zentaly::Testing::WordClip(wanted)), now.end()) << wanted;
      EXPECT_TRUE(game->anim->IsInState("Eating"));
      EXPECT_FALSE(game->HandShown());
      // Without handlers no second food can be dropped on the bird while it eats.
      for (auto& f : game->foods()) EXPECT_EQ(f->GetComponent<DragDropHandler>(), nullptr);
      // Only the eaten food leaves the game's list. A food refused in this level is therefore
      // expected again in the next.
      left.clear();
      for (auto& f : game->foods())
        if (Picture(*f) != wanted) left.push_back(Picture(*f));
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown() && HeardCompletion(); }, 10));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(FeedTheBirdTest, ARightDropBeforeTheHandShowsLeavesNoHand) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(Asking(*game, 1, 1));
  // The answer comes while the first 2 s wait for the hand is still running. When that wait ends,
  // the question is closed and the hand must stay away.
  app().Drag(*Food(*game, true), Bird(*game));
  app().StepSeconds(3.0f);
  EXPECT_FALSE(game->HandShown());
  ASSERT_TRUE(Asking(*game, 1, 2));
  app().StepSeconds(3.0f);
  EXPECT_FALSE(game->HandShown()) << "no hand after the first level";
}

TEST_F(FeedTheBirdTest, ATappablePictureAnswersTheCloudsQuestion) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(Asking(*game, 1, 1));
  // Builds a separate picture with the same sprite as a food on show. The step at the end lets its
  // Start run, because a tap does nothing before the component has found its renderer.
  auto tappable = [&](engine::Object& like, engine::Vec3 at) -> engine::Object& {
    engine::Object& obj = engine::NewObject("Tappable");
    obj.transform().SetPosition(at);
    obj.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    obj.AddComponent<engine::SpriteRenderer>().sprite = like.GetComponent<engine::SpriteRenderer>()->sprite;
    obj.AddComponent<engine::BoxCollider2D>().FitToShape();
    obj.AddComponent<ClickableObject>();
    app().Step();
    return obj;
  };
  engine::Object& wrong = tappable(*Food(*game, false), {4.5f, 3.0f, 0});
  std::string wrongName = Picture(wrong);
  app().Tap(wrong);
  app().Step();
  EXPECT_NEAR(wrong.GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-4f);
  // The reaction is picked at random from two, so either state will do.
  EXPECT_TRUE(game->anim->IsInState("Wrong1") || game->anim->IsInState("Wrong2"));
  for (auto& f : game->foods())
    if (Picture(*f) == wrongName) {
      // The tapped object is not the food itself: the game finds the food with the same picture
      // name and stops it from being dragged.
      EXPECT_EQ(f->GetComponent<DragDropHandler>(), nullptr);
    }
  EXPECT_NE(Food(*game, true), nullptr) << "the wanted food is still to drag";

  engine::Object& right = tappable(*Food(*game, true), {6.0f, 3.0f, 0});
  app().Tap(right);
  app().Step();
  EXPECT_TRUE(game->anim->IsInState("Right1") || game->anim->IsInState("Right2"));
  // A right tap closes the level just as a right drop does.
  for (auto& f : game->foods()) EXPECT_EQ(f->GetComponent<DragDropHandler>(), nullptr);
  EXPECT_TRUE(Asking(*game, 1, 2)) << "the next level follows";
}

// A catalogue with three fruits and three vegetables: each main level plays three foods,
// then two, and the game still ends in its victory.
class FeedTheBirdFewFoodsTest : public FeedTheBirdTest {
 protected:
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Zentaly::Testing::CatalogueCopy::Added>{},
        [fruits = 0, vegetables = 0](const std::string& id) mutable {
          if (id.rfind("AllImages/fruits_", 0) == 0) return ++fruits > 3;
          if (id.rfind("AllImages/vegetables_", 0) == 0) return ++vegetables > 3;
          return false;
        });
    return copy_->dir();
  }
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

TEST_F(FeedTheBirdFewFoodsTest, PlaysTheFoodsThatCameToVictory) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  // (main level, foods) of every level played.
  std::vector<std::pair<int, size_t>> played;
  // The number of levels depends on the foods that arrive, so the loop runs until victory. With
  // three of each kind it records (1,3), (1,2), (2,3), (2,2).
  while (!VictoryShown()) {
    ASSERT_TRUE(app().RunUntil([&] { return game->asking() || VictoryShown(); }, 20));
    if (VictoryShown()) break;
    // Stops a game that never reaches its victory; two main levels of four allow eight at most.
    ASSERT_LT(played.size(), 8u);
    played.emplace_back(game->mainLevel(), game->foods().size());
    app().Drag(*Food(*game, true), Bird(*game));
    app().Step(2);
    // Lets the finished level clear its foods before the next pass. The result is not checked
    // here, because the next pass asserts that a question or the victory comes.
    app().RunUntil([&] { return !game->asking() && (VictoryShown() || game->foods().empty() ||
                                                    game->foods()[0]->transform().localScale().x < 0.01f); },
                   5);
  }
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.front().first, 1);
  EXPECT_EQ(played.back().first, 2) << "both main levels are played";
  for (size_t i = 0; i < played.size(); ++i) {
    EXPECT_GE(played[i].second, 2u);
    EXPECT_LE(played[i].second, 3u) << "three foods of each kind came";
    // The last level of a main level is the final entry, or one followed by another main level
    // number.
    bool lastOfMain = i + 1 == played.size() || played[i + 1].first != played[i].first;
    if (lastOfMain) {
      EXPECT_EQ(played[i].second, 2u) << "a main level ends with two foods";
    } else {
      EXPECT_EQ(played[i + 1].second, played[i].second - 1);
    }
  }
  ASSERT_TRUE(ReturnsToList());
}

TEST_F(FeedTheBirdTest, BackWhileTheCloudThinksReturnsToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  // The foods exist as soon as the thought starts to grow. After 0.4 s that growth of 0.5 s is
  // still running, and so is the 3 s wait behind it, so leaving has to cope with both.
  ASSERT_TRUE(app().RunUntil([&] { return !game->foods().empty(); }, 10));
  app().StepSeconds(0.4f);
  ASSERT_TRUE(LeaveByBack());
  EXPECT_EQ(LoadObjects::Instance, nullptr);
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Counting
