/*
 * Plays the game through the running app: the tests open it, tap or press its options, and judge
 * it by the clips heard, the sprites shown and the component's public accessors. The fixture's
 * helpers tell when a level accepts input and pick a right or wrong option. Derived fixtures run
 * the same game on a catalogue with pictures taken out, to check the shorter game and the early
 * exit.
 */
#include "games/words/word_spelling/word_spelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Words {
namespace {

class WordSpellingTest : public Testing::AppTest {
 protected:
  // Asks that every option be tappable, so it holds only before the level's first wrong answer; a
  // dimmed option makes it false until the next level.
  static bool Ready(WordSpelling& game, int level) {
    return game.level() == level && !game.options().empty() &&
           std::all_of(game.options().begin(), game.options().end(),
                       [&](auto& o) { return game.Tappable(*o); });
  }
  // Returns the first tappable option that matches or does not match the answer, as asked. The
  // result is null while the colliders are off.
  static engine::Object* Option(WordSpelling& game, bool right) {
    for (auto& o : game.options())
      if (game.Tappable(*o) && (o->name() == game.answer()) == right) return o.Get();
    return nullptr;
  }
  // The first letter is enough, because FadeOutOption fades all letters of an option to the same
  // colour.
  static float LetterAlpha(engine::Object& option) {
    return option.GetChild(0)->GetComponent<engine::SpriteRenderer>()->color.a;
  }
  static std::string Shown(engine::Object& picture) {
    auto* r = picture.GetComponent<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : std::string();
  }
  int WrongHeard() {
    int n = 0;
    for (auto& c : Played()) n += IsWrongClip(c);
    return n;
  }
};

TEST_F(WordSpellingTest, SixPicturesSpelledByTapThenBackToTheList) {
  ASSERT_TRUE(OpenGame("Letters", "WordSpelling"));
  auto* game = app().FindComponent<WordSpelling>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> pictures;
  for (int level = 0; level < WordSpelling::Levels; ++level) {
    // Between a right answer and the next open level lie 0.5 seconds of growth, 1 before the
    // switch, 1 before the setup and 2 of growing, 4.5 in all. The limit of 15 also leaves the
    // first level time to load.
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << "level " << level;
    // The count runs over the whole game and each level plays the instruction once, hence level +
    // 1.
    EXPECT_EQ(TimesHeard("Choose the correct answer_Nubo"), level + 1);
    EXPECT_EQ(game->handShown(), level == 0) << "the hand blinks on the first level only";
    pictures.insert(Shown(*game->DisplayImage));
    std::set<std::string> spellings;
    for (auto& o : game->options()) spellings.insert(o->name());
    EXPECT_EQ(spellings.size(), 3u);
    EXPECT_TRUE(spellings.count(game->answer())) << "one option is the right spelling";
    if (level == 0) {
      Screenshot("word_spelling");
      // A wrong spelling: the wrong sound, its letters dim, it answers no more this level.
      engine::Object* wrong = Option(*game, false);
      ASSERT_NE(wrong, nullptr);
      // Wrong sounds add up over the test, so the tap is judged by the increase.
      int before = WrongHeard();
      app().Tap(*wrong);
      ASSERT_TRUE(app().RunUntil([&] { return WrongHeard() == before + 1; }, 3));
      EXPECT_FALSE(game->handShown());
      EXPECT_EQ(wrong->name(), "wrong");
      // The fade ends at an alpha of 0.5; the small margin absorbs floating-point error.
      ASSERT_TRUE(app().RunUntil([&] { return LetterAlpha(*wrong) < 0.5f + 1e-3f; }, 3));
      ASSERT_TRUE(app().RunUntil([&] { return game->handShown(); }, 3)) << "the hand comes back";
      // A tap on the dimmed spelling does nothing: no sound, the hand keeps blinking.
      size_t mark = Played().size();
      app().Tap(*wrong);
      // Longer than the 0.51 seconds after which a wrong answer reopens the options, so any
      // reaction to the tap would have shown by then.
      app().StepSeconds(1.0f);
      EXPECT_TRUE(PlayedSince(mark).empty());
      EXPECT_TRUE(game->handShown());
      EXPECT_EQ(game->level(), 0);
    }
    engine::Object* right = Option(*game, true);
    ASSERT_NE(right, nullptr);
    // Word and position are kept from before the answer, since the names change with the next
    // level and the position is compared afterwards.
    std::string word = game->answer();
    engine::Vec3 at = right->transform().position();
    if (level == 1) {
      // A press held past the tap window answers once, and the option stays put.
      app().Press(app().ScreenPointOf(*right));
      // Thirty small moves, up to (0.58, -0.87) from the start, imitate a finger that drags while
      // it holds. Several reports from one press must still give one answer.
      for (int i = 0; i < 30; ++i)
        app().MoveTo(app().WorldToScreen(at + engine::Vec3{0.02f * i, -0.03f * i, 0}));
      app().Release(app().WorldToScreen(at + engine::Vec3{0.6f, -0.9f, 0}));
    } else {
      app().Tap(*right);
    }
    ASSERT_TRUE(app().RunUntil([&] { return Heard(word + "_Nubo"); }, 3)) << word;
    // Gives a second, unwanted answer time to be heard before the clips are counted.
    app().StepSeconds(0.5f);
    EXPECT_EQ(TimesHeard(word + "_Nubo"), 1) << "answered once";
    EXPECT_LT((right->transform().position() - at).Length(), 1e-3f)
        << "the option does not follow the finger";
    EXPECT_FALSE(game->handShown());
  }
  // A set drops duplicates, so a repeated picture would leave fewer than six entries.
  EXPECT_EQ(pictures.size(), static_cast<size_t>(WordSpelling::Levels)) << "six different pictures";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  ASSERT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 3));
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// Pictures the catalogue lacks are not played: the game spells what arrived, and leaves at
// once when nothing did.
class WordSpellingShortTest : public WordSpellingTest {
 protected:
  virtual bool Keep(const std::string& picture) const = 0;
  // The predicate is true for a table picture that Keep rejects. Other ids give false, so it does
  // not single out letters or sounds.
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(std::map<std::string, std::string>{},
                                                     std::map<std::string, Testing::CatalogueCopy::Added>{},
                                                     [this](const std::string& id) {
                                                       for (const char* p : WordSpelling::ImageSets)
                                                         if (id == std::string("AllImages/") + p)
                                                           return !Keep(p);
                                                       return false;
                                                     });
    return copy_->dir();
  }
  // Owned by the fixture, so the copy lives on after CatalogueDir has returned its path.
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

class WordSpellingTwoPicturesTest : public WordSpellingShortTest {
  // Rows 3 and 11 are the pictures for "cap" and "bed", the words the test expects.
  bool Keep(const std::string& p) const override {
    return p == WordSpelling::ImageSets[3] || p == WordSpelling::ImageSets[11];
  }
};
class WordSpellingNoPicturesTest : public WordSpellingShortTest {
  bool Keep(const std::string&) const override { return false; }
};

TEST_F(WordSpellingTwoPicturesTest, PlaysTheTwoPicturesThatArrived) {
  ASSERT_TRUE(OpenGame("Letters", "WordSpelling"));
  auto* game = app().FindComponent<WordSpelling>();
  ASSERT_NE(game, nullptr);
  std::set<std::string> words;
  for (int level = 0; level < 2; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << level;
    words.insert(game->answer());
    app().Tap(*Option(*game, true));
  }
  // Compared as a set, because the shuffle leaves the order of the two levels open.
  EXPECT_EQ(words, (std::set<std::string>{"cap", "bed"}));
  EXPECT_EQ(game->levels(), 2);
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  ASSERT_TRUE(ReturnsToList());
}

// With no level to play the game goes straight to Leave, bypassing switchActivity and its
// confetti.
TEST_F(WordSpellingNoPicturesTest, LeavesForTheListWhenNoPictureArrived) {
  ASSERT_TRUE(OpenGame("Letters", "WordSpelling"));
  ASSERT_TRUE(ReturnsToList(5));
  EXPECT_FALSE(VictoryShown());
}

TEST_F(WordSpellingTest, BackMidLevelLeavesNothingOfTheGameRunning) {
  ASSERT_TRUE(OpenGame("Letters", "WordSpelling"));
  auto* game = app().FindComponent<WordSpelling>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, 0); }, 15));
  ASSERT_TRUE(LeaveByBack());
  size_t mark = Played().size();
  // Six seconds outlast the longest single delay of the game, the 5 seconds of EndDelay, so a
  // delayed call that survived would have fired.
  app().StepSeconds(6);
  EXPECT_EQ(app().FindComponent<WordSpelling>(), nullptr);
  // Only clips with the ending shared by the instruction and the spoken words count against the
  // game; other sounds may play.
  for (const auto& clip : PlayedSince(mark)) EXPECT_FALSE(clip.ends_with("_Nubo")) << clip;
}

}  // namespace
}  // namespace Zentaly::Games::Words
