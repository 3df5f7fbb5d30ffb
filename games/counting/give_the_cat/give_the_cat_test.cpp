/*
 * Plays the cat game in a headless app by dragging pictures as a finger would, and checks what is
 * shown, heard and left draggable. The fixture's helpers read words from sprite names and search
 * the list of played clips from a mark onwards. One test goes through three levels to the victory,
 * trying a different mistake in each of the first two. The others leave in the middle of the
 * narration and start with too few pictures.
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
#include "games/counting/give_the_cat/c40.h"

namespace Zentaly::Games::Counting {
namespace {

class GiveTheCatTest : public Testing::AppTest {
 protected:
  C40* Open() {
    if (!OpenGame("ReceptiveLanguage", "GiveTheCat")) return nullptr;
    return app().FindComponent<C40>();
  }
  static std::string Picture(engine::Object& obj) {
    auto* r = obj.GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  // Takes the text between the first two underscores: in "fruits_apple_1" they stand at 6 and 12,
  // so five characters from 7 give "apple". Without a second underscore the rest of the name is
  // taken.
  static std::string Word(engine::Object& obj) {
    std::string name = Picture(obj);
    size_t a = name.find('_');
    return a == std::string::npos ? std::string() : name.substr(a + 1, name.find('_', a + 1) - a - 1);
  }
  // Builds the clip name the narrator is expected to play: "bell-pepper" becomes "bell
  // pepper_Nubo".
  static std::string Clip(std::string word) {
    std::replace(word.begin(), word.end(), '-', ' ');
    return word + "_Nubo";
  }
  // A picture that can still be dragged, named by the question (`named`) or not.
  static engine::Object* Find(C40& game, bool named, const std::string& word = "") {
    // A picture already dropped on a target has lost its handler and is passed over, so a repeated
    // search finds what is still in play, or null.
    for (auto& p : game.pictures()) {
      const auto& wanted = game.wanted();
      bool isNamed = std::find(wanted.begin(), wanted.end(), Word(*p)) != wanted.end();
      if (isNamed == named && p->GetComponent<DragDropHandler>() && (word.empty() || Word(*p) == word))
        return p.Get();
    }
    return nullptr;
  }
  static engine::Vec3 At(engine::Collider2D& c) { return c.object().transform().position(); }
  static float Alpha(engine::Object& obj) { return obj.GetComponent<engine::SpriteRenderer>()->color.a; }
  // Empty while the basket place is free.
  static std::string Place(C40& game, int i) { return Picture(*game.basketobjs[static_cast<size_t>(i)]); }
  bool Asking(C40& game, int level) {
    // The first question needs the loading plus 4.1 s of waiting and 1.0 s of sliding; a later one
    // comes about 3.6 s after the last right drop. The limit leaves room for both.
    return app().RunUntil([&] { return game.asking() && game.level() == level; }, 15);
  }
  // Whether `clips` were heard in this order since `mark`.
  bool HeardInOrder(size_t mark, const std::vector<std::string>& clips) {
    // Other clips may lie between the wanted ones. Stepping past each match means that a clip
    // listed twice has to be heard twice.
    auto said = PlayedSince(mark);
    auto at = said.begin();
    for (const auto& c : clips) {
      at = std::find(at, said.end(), c);
      if (at == said.end()) return false;
      ++at;
    }
    return true;
  }
};

TEST_F(GiveTheCatTest, GivesTheNamedPicturesThroughThreeLevelsToVictoryAndBackToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  for (int level = 1; level <= C40::Levels; ++level) {
    // Marked before the question stands, so that the whole narration of this level lies after it.
    size_t mark = Played().size();
    ASSERT_TRUE(Asking(*game, level)) << level;
    ASSERT_EQ(game->pictures().size(), 4u);
    ASSERT_EQ(game->wanted().size(), 2u);
    const std::string first = game->wanted()[0], second = game->wanted()[1];
    // The label keeps a hyphen; the narrator reads it as a space.
    EXPECT_EQ(game->Question(), "Give him the " + first + " and " + second);
    std::vector<std::string> words;
    for (auto& p : game->pictures()) words.push_back(Word(*p));
    std::sort(words.begin(), words.end());
    // After sorting, equal words would be neighbours, and std::unique returns the end only if it
    // found none.
    EXPECT_EQ(std::unique(words.begin(), words.end()), words.end()) << "four different objects";
    // Each named word fits exactly one picture, so the child has a single right choice for it.
    for (const auto& w : {first, second}) EXPECT_EQ(std::count(words.begin(), words.end(), w), 1) << w;

    if (level == 1) {
      const std::vector<std::string> chain = {"give the cat_Nubo", Clip(first), "and_Nubo", Clip(second)};
      // The narration starts 0.5 s after the question and needs 2.9 s to reach its last word,
      // which fits in the 5 s.
      ASSERT_TRUE(app().RunUntil([&] { return HeardInOrder(mark, chain); }, 5));
      Screenshot("give_the_cat");
      for (auto& p : game->pictures()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *p)) << p->name();
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), game->catcol->object()));
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), game->basketcol->object()));
      // Beside the cat and the basket: back in silence, still to drag.
      engine::Object* wrong = Find(*game, false);
      ASSERT_NE(wrong, nullptr);
      // The resting place is kept because the picture must come back to it twice, after the drop
      // beside the targets and after the wrong one.
      engine::Vec3 home = wrong->transform().position();
      size_t before = Played().size();
      app().Drag(*wrong, engine::Vec3{0, -0.6f, 0});
      app().Step(2);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(PlayedSince(before).empty());
      EXPECT_NE(wrong->GetComponent<DragDropHandler>(), nullptr);
      // A picture the question did not name, on the basket: half transparent and out.
      app().Drag(*wrong, At(*game->basketcol));
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_TRUE(game->cat->IsInState("Wrong1"));
      EXPECT_NEAR(Alpha(*wrong), 0.5f, 1e-4f);
      EXPECT_EQ(wrong->GetComponent<DragDropHandler>(), nullptr);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      // A wrong picture takes no place, so the first right one still lands in place 0 below.
      EXPECT_EQ(Place(*game, 0), "");
    } else if (level == 2) {
      // A drop while the narrator is still naming cuts the words not yet said.
      ASSERT_TRUE(app().RunUntil([&] { return HeardInOrder(mark, {"give the cat_Nubo"}); }, 5));
      // The drag lasts 0.2 s and so ends before the first word, which is due 1.0 s after the
      // instruction clip.
      app().Drag(*Find(*game, false), engine::Vec3{0, -0.6f, 0}, 0.2f);
      // The last word would have come 2.9 s after the instruction clip, so its absence after this
      // wait shows that the chain was cut and not merely late.
      app().StepSeconds(3.0f);
      EXPECT_FALSE(HeardInOrder(mark, {"and_Nubo"}));
      EXPECT_FALSE(HeardInOrder(mark, {Clip(second)}));
    }
    // The first named picture to the cat, the second to the basket: both land in the basket.
    engine::Object* one = Find(*game, true, first);
    engine::Object* two = Find(*game, true, second);
    ASSERT_TRUE(one && two);
    // Read before the drags, for comparison with what the basket shows and the narrator says
    // afterwards.
    const std::string onePicture = Picture(*one), twoPicture = Picture(*two);
    size_t before = Played().size();
    app().Drag(*one, At(*game->catcol));
    app().Step(2);
    EXPECT_EQ(Place(*game, 0), onePicture);
    EXPECT_TRUE(HeardInOrder(before, {Zentaly::Testing::WordClip(onePicture)}));
    EXPECT_TRUE(game->cat->IsInState("Right3"));
    EXPECT_NEAR(Alpha(*one), 0, 1e-4f);
    EXPECT_EQ(one->GetComponent<DragDropHandler>(), nullptr);
    app().Drag(*two, At(*game->basketcol));
    app().Step(2);
    EXPECT_EQ(Place(*game, 1), twoPicture);
    EXPECT_TRUE(HeardInOrder(before, {Zentaly::Testing::WordClip(twoPicture)}));
    // This includes pictures that were never dropped: the second right one takes the handlers from
    // the rest.
    for (auto& p : game->pictures()) EXPECT_EQ(p->GetComponent<DragDropHandler>(), nullptr) << "the level is over";
    EXPECT_FALSE(game->asking());
  }
  // The victory comes only after the exit: 1.5 s for the cat, 0.5 s for the row and 0.6 s for the
  // basket.
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown() && HeardCompletion(); }, 10));
  EXPECT_TRUE(game->cat->IsInState("Right2"));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(GiveTheCatTest, BackWhileTheNarratorNamesThePicturesReturnsToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(Asking(*game, 1));
  // At this moment the next word is still waiting in an Invoke, so the game is left with a step
  // pending.
  ASSERT_TRUE(app().RunUntil([&] { return Heard("give the cat_Nubo"); }, 3));
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

// A catalogue with two fruits and no vegetables or toys: no level can be filled, so the
// game goes back to its list.
class GiveTheCatFewPicturesTest : public GiveTheCatTest {
 protected:
  std::string CatalogueDir() override {
    // The copy is held by the fixture, so the directory returned here lasts as long as the test
    // does.
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Zentaly::Testing::CatalogueCopy::Added>{},
        [fruits = 0](const std::string& id) mutable {
          // The function picks the entries to leave out. The counter lives in the lambda and goes
          // up with each fruit, so the first two stay and the third and later ones go.
          if (id.rfind("AllImages/fruits_", 0) == 0) return ++fruits > 2;
          return id.rfind("AllImages/vegetables_", 0) == 0 || id.rfind("AllImages/toys_", 0) == 0;
        });
    return copy_->dir();
  }
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

// Two fruits are fewer than the 15 names FetchImagesNames must deliver, so all three categories
// give none and the game ends in LoadGameSprites, before a level is tried.
TEST_F(GiveTheCatFewPicturesTest, LeavesForTheListWhenNoLevelCanBeFilled) {
  ASSERT_TRUE(OpenGame("ReceptiveLanguage", "GiveTheCat"));
  ASSERT_TRUE(ReturnsToList(10));
  EXPECT_FALSE(VictoryShown());
}

}  // namespace
}  // namespace Zentaly::Games::Counting
