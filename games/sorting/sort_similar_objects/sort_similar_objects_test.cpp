/*
 * Plays the game from its list entry to victory through the test app, with real drags and a check
 * of sounds, animation states and pictures. The fixture's helpers wait for a level, split the
 * options on show into right and wrong ones, and empty the right ones into the box. Three tests
 * build on them: a full run per list entry, a layout check in a 4:3 view, and runs on catalogues
 * with pictures removed. WaitForLevel has to succeed before CollectAll, because options cannot be
 * dragged while the visitor is still arriving.
 */
#include "games/sorting/sort_similar_objects/sort_similar_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "engine/animator/animator.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/sorting/common/sorting_skeleton.h"
#include "games/sorting/common/sorting_test_support.h"

namespace Zentaly::Games::Sorting {
namespace {

struct SimilarCase {
  // Opens the list entry and also becomes the suffix of the generated test name, so it may hold
  // only letters, digits and underscores.
  const char* gameName;
  const char* instruction;
  const char* word;  // said after the instruction, or ""
};

const SimilarCase kCases[] = {
    {"Random", "drag the answer correctly_Nubo", ""},
    {"Fruits", "select all the_Nubo", "fruits_Nubo"},
    {"Animals", "select all the_Nubo", "animals_Nubo"},
};

// An object without a renderer or without a sprite gives an empty string, so callers can compare
// names without checking for null.
std::string Name(engine::Object& o) {
  auto* r = o.GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : std::string();
}

class SortSimilarObjectsTest : public SortingGameTest {
 protected:
  SortSimilarObjects* Game() { return app().FindComponent<SortSimilarObjects>(); }
  bool Open(const std::string& name) { return OpenGame("Sorting", name, "SortSimilarObjects"); }
  // The level is in: the visitor has come, the options are grown and open.
  bool WaitForLevel(SortSimilarObjects& game, int level, const std::string& instruction) {
    // The instruction is spoken once per level and the count runs over the whole game, so level 2
    // is ready only when it has been heard 3 times. This keeps the instruction of an earlier level
    // from passing for the current one.
    return app().RunUntil(
        [&] {
          if (game.activity() != level || game.rightLeft() <= 0 || TimesHeard(instruction) != level + 1)
            return false;
          for (auto& o : game.options()) {
            auto* c = o->GetComponent<engine::Collider2D>();
            // One active option with an enabled collider is enough, because short catalogues may
            // leave other options hidden.
            if (o->activeSelf() && c && c->enabled()) return true;
          }
          return false;
        },
        20);
  }
  // Options already in the box are inactive and therefore left out, so the result shrinks as the
  // level is played.
  std::vector<engine::Object*> Shown(SortSimilarObjects& game, bool right) {
    std::vector<engine::Object*> out;
    for (auto& o : game.options())
      if (o->activeSelf() && game.IsRight(Name(*o)) == right) out.push_back(o.Get());
    return out;
  }
  std::string State(SortSimilarObjects& game) {
    // PlayerCharacter holds one animator per variant, and gameType() is the index of the one in
    // play.
    return game.PlayerCharacter[static_cast<size_t>(game.gameType())]->currentStateName();
  }
  // Every picture like the sample into the box, one after another.
  void CollectAll(SortSimilarObjects& game) {
    // The level number is kept because the game moves on by itself after the last right picture;
    // the loop then stops instead of collecting from the next level.
    int level = game.activity();
    while (game.activity() == level && game.rightLeft() > 0) {
      auto right = Shown(game, true);
      // A failed ASSERT leaves only this helper, not the test that called it.
      ASSERT_FALSE(right.empty()) << game.rightLeft() << " left but none shown";
      engine::Object* option = right[0];
      std::string name = Name(*option);
      // Marks the end of the sounds so far, so that the counts below cover this one drag and not
      // earlier words.
      size_t mark = Played().size();
      int before = game.rightLeft();
      app().Drag(*option, game.target()->transform().position(), 0.4f);
      app().Step(2);
      // The state is read two steps after the drop, before the animation can move on; the word and
      // the option's disappearance get another 1.5 seconds.
      EXPECT_EQ(State(game), "Right");
      app().StepSeconds(1.5f);
      auto heard = PlayedSince(mark);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), Testing::WordClip(name)), 1) << name;
      EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), IsWrongClip)) << name;
      EXPECT_FALSE(option->activeSelf()) << name << " went into the box";
      EXPECT_EQ(game.rightLeft(), before - 1);
    }
  }
};

class SortSimilarObjectsEntryTest : public SortSimilarObjectsTest,
                                    public ::testing::WithParamInterface<SimilarCase> {};

TEST_P(SortSimilarObjectsEntryTest, CollectsThreeLevelsFromItsListEntryThenBackToTheList) {
  const SimilarCase& c = GetParam();
  ASSERT_TRUE(Open(c.gameName));
  SortSimilarObjects* game = Game();
  ASSERT_NE(game, nullptr);
  // While the visitor drives in, the hidden options cannot be dragged into the box.
  ASSERT_TRUE(app().RunUntil([&] { return !game->options().empty(); }, 5));
  // The options exist before the level opens, so this drag lands while they are still hidden.
  // Silence shows that it was judged neither right nor wrong.
  app().StepSeconds(1.0f);
  size_t mark = Played().size();
  app().Drag(*game->options()[0], game->target()->transform().position(), 0.4f);
  app().StepSeconds(1.0f);
  EXPECT_TRUE(PlayedSince(mark).empty()) << "a hidden option was taken";
  EXPECT_TRUE(game->options()[0]->activeSelf());
  for (int level = 0; level < SortSimilarObjects::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    std::string sample = Name(*game->DisplaySprite);
    auto right = Shown(*game, true);
    std::string name = c.gameName;
    if (name == "Random") {
      // The sample's own picture is the one right option among four different ones.
      ASSERT_EQ(right.size(), 1u);
      EXPECT_EQ(Name(*right[0]), sample);
      std::set<std::string> names;
      for (auto& o : game->options()) names.insert(Name(*o));
      EXPECT_EQ(names.size(), 4u);
    } else {
      // Outside "Random" the right options share the sample's kind and not its picture, so they
      // are judged by the category in field 0 of their names.
      EXPECT_EQ(right.size(), 2u);
      for (auto& o : game->options()) EXPECT_NE(Name(*o), sample) << "the sample is no option";
      if (name == "Fruits") {
        EXPECT_EQ(PictureField(sample, 0), "fruits");
      }
      for (auto* o : right) {
        std::string category = PictureField(Name(*o), 0);
        EXPECT_TRUE(name == "Fruits" ? category == "fruits" : category == "wildanimals" || category == "domestic")
            << Name(*o);
      }
    }
    if (level == 0) {
      // "Random" has an empty word and skips this check, since nothing is said after its
      // instruction.
      if (*c.word) {
        app().StepSeconds(1.6f);
        EXPECT_TRUE(Heard(c.word)) << "the kind follows the instruction";
      }
      EXPECT_TRUE(game->TutorialHand->activeInHierarchy()) << "the hand shows the way in the first level";
      Screenshot(std::string("sort_similar_objects_") + c.gameName);
      // A wrong picture into the box: encouragement, the sad turn, and back it comes.
      auto wrong = Shown(*game, false);
      ASSERT_FALSE(wrong.empty());
      // The place is read before the drag, so the check below can tell that the option came back
      // to within 0.001 units.
      engine::Vec3 home = wrong[0]->transform().position();
      app().Drag(*wrong[0], game->target()->transform().position(), 0.4f);
      app().StepSeconds(0.5f);
      EXPECT_TRUE(HeardWrong());
      EXPECT_EQ(State(*game), "Wrong");
      EXPECT_LT((wrong[0]->transform().position() - home).Length(), 1e-3f);
      EXPECT_TRUE(wrong[0]->activeSelf());
      EXPECT_FALSE(game->TutorialHand->activeInHierarchy()) << "the first drag ends the hint";
    }
    CollectAll(*game);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList(10));
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, SortSimilarObjectsEntryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.gameName); });

TEST_F(SortSimilarObjectsTest, EveryPieceStaysInsideASquarerView) {
  // 1440 by 1080 is a 4:3 view. The size is set before the game opens, so the level is laid out
  // for it, and the last line puts back 1920 by 1080 for the tests that follow.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(Open("Random"));
  SortSimilarObjects* game = Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(WaitForLevel(*game, 0, kCases[0].instruction));
  for (auto& o : game->options()) {
    EXPECT_TRUE(InsideView(*o)) << o->name();
    EXPECT_TRUE(ClearOfBack(app(), *o)) << o->name();
  }
  // The chain of GetChild(0) calls goes from the visitor through "Seat" and "Body" to "Picture",
  // the object that carries the character's sprite. It depends on the order in which the template
  // adds the children.
  for (engine::Object* o : {game->DisplaySprite.Get(), game->Cloud.Get(), game->target(),
                            game->player[0]->GetChild(0)->GetChild(0)->GetChild(0)}) {
    EXPECT_TRUE(InsideView(*o)) << o->name();
    EXPECT_TRUE(ClearOfBack(app(), *o)) << o->name();
  }
  Screenshot("sort_similar_objects_1440x1080");
  engine::Screen::SetSize(1920, 1080);
}

// Catalogues that lack pictures: the game plays what came, or leaves with nothing to collect.
struct ShortCase {
  const char* gameName;
  // Returns true for a picture that is to be left out of the catalogue.
  std::function<bool(const std::string& picture)> dropped;
  bool plays;
};

// The names are compared as strings: a fruit called "lemon" sorts before "m" and after "l", so the
// first filter and the second both drop it.
const ShortCase kShort[] = {
    // About half the pictures: some sets come short and deal what they have, once each.
    {"Random", [](const std::string& p) { return PictureField(p, 1) < "m"; }, true},
    // Eight fruits of sixteen: at least two of the ten asked for arrive.
    {"Fruits",
     [](const std::string& p) { return PictureField(p, 0) == "fruits" && PictureField(p, 1) > "l"; }, true},
    {"Random", [](const std::string&) { return true; }, false},
    {"Fruits", [](const std::string& p) { return PictureField(p, 0) == "fruits"; }, false},
    {"Animals",
     [](const std::string& p) {
       std::string c = PictureField(p, 0);
       // Matches by prefix, so longer category names that begin with "domestic" are dropped as
       // well.
       return c == "wildanimals" || c.rfind("domestic", 0) == 0;
     },
     false},
};

class SortSimilarObjectsShortTest : public SortSimilarObjectsTest, public ::testing::WithParamInterface<size_t> {
 protected:
  const ShortCase& Case() const { return kShort[GetParam()]; }
  std::string CatalogueDir() override {
    // The copy is held by the fixture because a local one would be destroyed on return, while its
    // directory is still needed by the running game.
    copy_ = CatalogueWithout(Case().dropped);
    return copy_->dir();
  }
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

TEST_P(SortSimilarObjectsShortTest, PlaysWhatCameOrLeaves) {
  const ShortCase& s = Case();
  // The result is dereferenced unchecked, so every gameName in kShort must also appear in kCases.
  const SimilarCase& c = *std::find_if(std::begin(kCases), std::end(kCases),
                                       [&](const SimilarCase& k) { return std::string(k.gameName) == s.gameName; });
  ASSERT_TRUE(Open(s.gameName));
  if (!s.plays) {
    ASSERT_TRUE(ReturnsToList(10)) << "nothing to collect: back to the list";
    return;
  }
  SortSimilarObjects* game = Game();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < SortSimilarObjects::Levels; ++level) {
    ASSERT_TRUE(WaitForLevel(*game, level, c.instruction)) << "level " << level;
    std::set<std::string> names;
    int shown = 0;
    for (auto& o : game->options())
      if (o->activeSelf()) {
        names.insert(Name(*o));
        ++shown;
      }
    // The set merges equal names: four options with one picture repeated would give 3 names
    // against 4 shown.
    EXPECT_EQ(static_cast<int>(names.size()), shown) << "no picture twice";
    EXPECT_FALSE(Shown(*game, true).empty());
    CollectAll(*game);
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
  ASSERT_TRUE(ReturnsToList(10));
}

INSTANTIATE_TEST_SUITE_P(Catalogues, SortSimilarObjectsShortTest, ::testing::Range(size_t{0}, std::size(kShort)),
                         [](const auto& info) {
                           // The index at the end keeps the names unique even when two cases share
                           // a game and an outcome, as in "Random_Leaves2".
                           const ShortCase& s = kShort[info.param];
                           return std::string(s.gameName) + (s.plays ? "_PlaysWhatCame" : "_Leaves") +
                                  std::to_string(info.param);
                         });

}  // namespace
}  // namespace Zentaly::Games::Sorting
