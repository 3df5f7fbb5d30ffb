/*
 * Plays the train game through the running app and checks it by the pictures shown, the clips
 * played and the state the game reports. One test goes through the six levels to victory and back
 * to the list, another leaves during the first level, and two more run on a reduced picture
 * catalogue. The checks for sound take the number of clips played as a mark before an action, then
 * look only at what was played after it. The fixtures build on each other, each changing which
 * pictures can be loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/catalogue_copy.h"
#include "core/touch/drag_drop_handler.h"
#include "core/words/singular_plural.h"
#include "engine/animator/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/counting/common/counting_test_support.h"
#include "games/counting/train_same/c46_train_game_manager.h"

namespace Zentaly::Games::Counting {
namespace {

using Game = C46_Train_GameManager;

class TrainSameTest : public Testing::AppTest {
 protected:
  Game* Open() {
    if (!OpenGame("Matching", "C46_Train")) return nullptr;
    return app().FindComponent<Game>();
  }
  // An object without a renderer or a sprite gives an empty name, so a comparison fails instead of
  // dereferencing null.
  static std::string Picture(engine::Object& obj) {
    auto* r = obj.GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  static std::string Word(engine::Object& obj) { return PictureField(Picture(obj), 1); }
  // Hyphens in the word become spaces in the clip name: "a-b" gives "a b_Nubo".
  static std::string Clip(std::string word) {
    std::replace(word.begin(), word.end(), '-', ' ');
    return word + "_Nubo";
  }
  // An option still to drag that shows (or does not show) the train's object.
  static engine::Object* Option(Game& game, bool same) {
    // Skips the rider, pictures already sunk (inactive) and wrong ones already tried (their drag
    // handler is gone). The underscores around the wanted word make it match as a whole field, so
    // "car" does not match a picture of a "cart".
    for (auto& p : game.pictures())
      if (p.Get() != game.rider() && p->activeSelf() && p->GetComponent<DragDropHandler>() &&
          (Picture(*p).find("_" + game.wanted() + "_") != std::string::npos) == same)
        return p.Get();
    return nullptr;
  }
  static engine::Vec3 Train(Game& game) { return game.traincol->object().transform().position(); }
  // Checks the level number along with the flag, so a question still standing from another level
  // cannot satisfy the wait.
  bool Asking(Game& game, int level) {
    return app().RunUntil([&] { return game.asking() && game.level() == level; }, 15);
  }
  bool HeardSince(size_t mark, const std::string& clip) {
    auto said = PlayedSince(mark);
    return std::find(said.begin(), said.end(), clip) != said.end();
  }
};

TEST_F(TrainSameTest, PutsThePicturesLikeTheRidersOnTheTrainThroughSixLevelsToVictoryAndBackToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  bool countedOnce = false;
  for (int level = 1; level <= Game::Levels; ++level) {
    // Taken before the wait, so that clips played while the question is being set are included in
    // the checks below.
    size_t mark = Played().size();
    ASSERT_TRUE(Asking(*game, level)) << level;
    ASSERT_EQ(game->levels(), Game::Levels);
    engine::Object* rider = game->rider();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(Word(*rider), game->wanted()) << "the rider shows the level's object";
    EXPECT_EQ(rider->parent(), game->movingtrain.Get());
    EXPECT_EQ(game->pictures().size(), 5u);
    const int toFind = game->toFind();
    ASSERT_TRUE(toFind == 1 || toFind == 2);
    int same = 0;
    // The rider shows the object too but is not to be found: with two to find, three of the five
    // pictures show the object and two are decoys.
    for (auto& p : game->pictures())
      if (p.Get() != rider && Word(*p) == game->wanted()) ++same;
    EXPECT_EQ(same, toFind);
    const std::string word = game->wanted();
    // Two to find: "find all the" and the plural on the label, the singular word spoken.
    EXPECT_EQ(game->Question(),
              toFind == 2 ? "Find all the " + SingularPlural::Instance().GetPlural(word) : "Find the " + word);
    // The label is already set when the question stands, but the spoken phrase may start a little
    // later, hence the short wait.
    ASSERT_TRUE(app().RunUntil([&] { return HeardSince(mark, toFind == 2 ? "find all the_Nubo" : "find the_Nubo"); }, 1));

    if (level == 1) {
      ASSERT_TRUE(app().RunUntil([&] { return HeardSince(mark, Clip(word)); }, 2));
      Screenshot("train_same");
      for (auto& p : game->pictures()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *p)) << p->name();
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game->trainObj));
      // The object's picture beside the train: back in silence, to try again.
      engine::Object* right = Option(*game, true);
      // Remembered before the drag, because a picture dropped beside the train must come back to
      // exactly this place.
      engine::Vec3 home = right->transform().position();
      size_t before = Played().size();
      app().Drag(*right, engine::Vec3{-4.5f, -1.0f, 0});
      app().Step(2);
      EXPECT_LT((right->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(PlayedSince(before).empty());
      // Another object on the train: half transparent, the train shakes, and it is out.
      engine::Object* wrong = Option(*game, false);
      ASSERT_NE(wrong, nullptr);
      home = wrong->transform().position();
      app().Drag(*wrong, Train(*game));
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_TRUE(game->anim->IsInState("Wrong"));
      EXPECT_NEAR(wrong->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-4f);
      // Without its handler the picture can't be dragged again, and Option() passes over it from
      // here on.
      EXPECT_EQ(wrong->GetComponent<DragDropHandler>(), nullptr);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
    } else if (level == 2) {
      // A drop before the word is said drops the word.
      app().Drag(*Option(*game, false), engine::Vec3{-4.5f, -1.0f, 0}, 0.2f);
      // As long as level 1 allows for the word to be heard, so its absence afterwards means it was
      // dropped and not merely late.
      app().StepSeconds(2.0f);
      EXPECT_FALSE(HeardSince(mark, Clip(word)));
    }
    for (int k = 0; k < toFind; ++k) {
      engine::Object* right = Option(*game, true);
      ASSERT_NE(right, nullptr);
      const std::string picture = Picture(*right);
      size_t before = Played().size();
      app().Drag(*right, Train(*game));
      app().Step(2);
      EXPECT_TRUE(HeardSince(before, Zentaly::Testing::WordClip(picture)));
      EXPECT_TRUE(game->anim->IsInState("Right"));
      // Tried once in the whole run, on the first of two pictures. Were the second drop counted,
      // found() would reach 2, equal to toFind(), with one picture still in the row.
      if (k == 0 && toFind == 2 && !countedOnce) {
        // Dropped on the train again while it sinks, it still counts once: one is left.
        countedOnce = true;
        app().Drag(*right, Train(*game), 0.2f);
        app().StepSeconds(1.5f);
        EXPECT_EQ(game->found(), 1);
        EXPECT_TRUE(game->asking()) << "one more to find";
      }
      // Option() skips only inactive pictures, so the next round must wait until this one has gone
      // or it could pick it again.
      ASSERT_TRUE(app().RunUntil([&] { return !right->activeSelf(); }, 2)) << "sunk into the train";
    }
    EXPECT_FALSE(game->asking());
  }
  // The double drop runs only in a level with two to find; this fails if no level had one, instead
  // of letting that check be skipped silently.
  EXPECT_TRUE(countedOnce) << "a level asked for two";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown() && HeardCompletion(); }, 10));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Leaves without waiting for the question, as soon as level 1 has been set up and one more second
// has passed.
TEST_F(TrainSameTest, BackWhileTheTrainDrivesInReturnsToTheList) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1; }, 10));
  app().StepSeconds(1.0f);
  ASSERT_TRUE(LeaveByBack());
  ExpectNoMissingAssets();
}

// A catalogue without the third picture of any object (and without the pictures it drops
// from the decoys): every set asks for one picture, "Find the".
class TrainSameFewPicturesTest : public TrainSameTest {
 protected:
  virtual bool Dropped(const std::string& id) { return id.find("_3_") != std::string::npos; }
  std::string CatalogueDir() override {
    // Only ids under "AllImages/" are put to Dropped(), so other assets stay even if their id
    // contains "_3_". The copy is kept in a member so that it outlives this call.
    copy_ = std::make_unique<Zentaly::Testing::CatalogueCopy>(
        std::map<std::string, std::string>{}, std::map<std::string, Zentaly::Testing::CatalogueCopy::Added>{},
        [this](const std::string& id) { return id.rfind("AllImages/", 0) == 0 && Dropped(id); });
    return copy_->dir();
  }
  std::unique_ptr<Zentaly::Testing::CatalogueCopy> copy_;
};

TEST_F(TrainSameFewPicturesTest, AsksForThePicturesThatArrived) {
  auto* game = Open();
  ASSERT_NE(game, nullptr);
  for (int level = 1; level <= Game::Levels; ++level) {
    // Waiting for the next level number also covers the last picture's sinking, so this loop needs
    // no wait of its own after the drag.
    ASSERT_TRUE(Asking(*game, level)) << level;
    EXPECT_EQ(game->toFind(), 1);
    EXPECT_EQ(game->Question(), "Find the " + game->wanted());
    engine::Object* right = Option(*game, true);
    ASSERT_NE(right, nullptr);
    app().Drag(*right, Train(*game));
    app().Step(2);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 10));
  ASSERT_TRUE(ReturnsToList());
}

class TrainSameNoPicturesTest : public TrainSameFewPicturesTest {
 protected:
  bool Dropped(const std::string& id) override {
    // Compares whole ids against the game's own sets, so the test follows any change to them.
    for (const auto& set : Game::Sets())
      for (const auto& name : set.names)
        if (id == "AllImages/" + name) return true;
    return false;
  }
};

// With nothing to play the game must go back to the list by itself, and without showing the
// victory.
TEST_F(TrainSameNoPicturesTest, LeavesForTheList) {
  ASSERT_TRUE(OpenGame("Matching", "C46_Train"));
  ASSERT_TRUE(ReturnsToList(10));
  EXPECT_FALSE(VictoryShown());
}

}  // namespace
}  // namespace Zentaly::Games::Counting
