/*
 * Plays the missing-letter game end to end through the app. One test drags a letter into the gap
 * on each level and checks sounds, positions, dimming and the return to the list; the other leaves
 * by the back button during level 0. The fixture's helpers read the live option tiles, so the
 * tests ask which tile is right or wrong and do not assume a layout. Sound checks keep the length
 * of Played() as a mark and look only at the clips after it.
 */
#include "games/words/missing_letter/missing_letter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/testing/app_test.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Words {
namespace {

using Testing::LetterClip;
using Testing::WordClip;

class MissingLetterTest : public Testing::AppTest {
 protected:
  // A tile is open when a drag could act on it: active in the hierarchy, with an enabled box
  // collider and a DragDropHandler. A missing component gives false.
  static bool Open(const engine::Handle<engine::Object>& tile) {
    auto* box = tile->GetComponent<engine::BoxCollider2D>();
    return tile->activeInHierarchy() && box && box->enabled() && tile->GetComponent<DragDropHandler>();
  }
  // The level number alone is not enough, as its tiles may still be closed. Waiting for an open
  // tile with the hidden letter makes sure the drag that follows has something to move.
  static bool Ready(MissingLetter& game, int level) {
    return game.level() == level &&
           std::any_of(game.optionPositions.begin(), game.optionPositions.end(), [&](auto& t) {
             return Open(t) && MissingLetter::LetterOf(*t) == game.hiddenLetter();
           });
  }
  // Gives the first open tile whose correctness equals `right`, or null if there is none. `skip`
  // leaves out one index; the default -1 matches no tile.
  static engine::Object* Option(MissingLetter& game, bool right, int skip = -1) {
    for (size_t i = 0; i < game.optionPositions.size(); ++i) {
      auto& t = game.optionPositions[i];
      if (static_cast<int>(i) == skip || !Open(t)) continue;
      if ((MissingLetter::LetterOf(*t) == game.hiddenLetter()) == right) return t.Get();
    }
    return nullptr;
  }
  // The tests use the result directly as an index, so they pass only tiles that came from Option;
  // a tile from elsewhere gives -1.
  static int IndexOf(MissingLetter& game, engine::Object* tile) {
    for (size_t i = 0; i < game.optionPositions.size(); ++i)
      if (game.optionPositions[i].Get() == tile) return static_cast<int>(i);
    return -1;
  }
  // Reads the tile's own renderer, not the one on its Letter child.
  static float Alpha(engine::Object& tile) { return tile.GetComponent<engine::SpriteRenderer>()->color.a; }
};

TEST_F(MissingLetterTest, FiveWordsFilledByDragThenBackToTheList) {
  ASSERT_TRUE(OpenGame("Letters", "MissingLetter"));
  auto* game = app().FindComponent<MissingLetter>();
  ASSERT_NE(game, nullptr);
  for (int level = 0; level < MissingLetter::Levels; ++level) {
    ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, level); }, 15)) << "level " << level;
    app().Step(2);
    // The count covers the whole run, so level 0 expects 1 and level 1 expects 2: one instruction
    // for each level.
    EXPECT_EQ(TimesHeard("fill the missing letter_Nubo"), level + 1);
    EXPECT_EQ(game->tutorialHand->activeInHierarchy(), level == 0) << "the hand shows the first level only";
    if (level == 0) {
      Screenshot("missing_letter");
      // A wrong letter on the gap: the wrong sound, a shake, back home, dimmed and out of play.
      engine::Object* wrong = Option(*game, false);
      ASSERT_NE(wrong, nullptr);
      int wrongIndex = IndexOf(*game, wrong);
      // Taken before the drag, since the drag moves the tile.
      engine::Vec3 home = wrong->transform().position();
      app().Drag(*wrong, game->gap()->transform().position(), 0.4f);
      app().Step(2);
      EXPECT_TRUE(HeardWrong());
      EXPECT_GT(wrong->transform().localEulerAngles().Length(), 0.01f) << "the letter shakes where it fell";
      app().StepSeconds(1.2f);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      EXPECT_NEAR(Alpha(*wrong), 0.5f, 1e-4f);
      EXPECT_TRUE(game->Dimmed(wrongIndex));
      EXPECT_FALSE(Open(game->optionPositions[wrongIndex]));
      EXPECT_TRUE(game->tutorialHand->activeInHierarchy()) << "the hand goes on through a wrong answer";

      // A missed drop sends another letter home without a sound, and the dimmed letter
      // stays out of play when the colliders come back on.
      engine::Object* other = Option(*game, false, wrongIndex);
      // If no second wrong letter is open, the right one serves as well: a drop away from the gap
      // is no answer, so the level goes on either way.
      if (!other) other = Option(*game, true);
      engine::Vec3 otherHome = other->transform().position();
      size_t mark = Played().size();
      // The drop point is below the option row, away from the word row that the template puts
      // above it.
      app().Drag(*other, otherHome + engine::Vec3{0, -1.8f, 0}, 0.4f);
      app().StepSeconds(0.8f);
      EXPECT_TRUE(PlayedSince(mark).empty());
      EXPECT_LT((other->transform().position() - otherHome).Length(), 1e-3f);
      EXPECT_NEAR(Alpha(*other), 1.0f, 1e-4f);
      EXPECT_TRUE(Open(game->optionPositions[IndexOf(*game, other)])) << "a missed tile may be tried again";
      EXPECT_FALSE(Open(game->optionPositions[wrongIndex])) << "the dimmed letter stays out of play";
      // Dragging the dimmed letter moves nothing.
      app().Drag(*wrong, game->gap()->transform().position(), 0.4f);
      app().StepSeconds(0.8f);
      EXPECT_LT((wrong->transform().position() - home).Length(), 1e-3f);
      // A quick tap moves nothing.
      app().Tap(*other);
      app().Step(3);
      EXPECT_LT((other->transform().position() - otherHome).Length(), 1e-3f);
    }
    engine::Object* right = Option(*game, true);
    ASSERT_NE(right, nullptr);
    // Copied before the drop, so the later checks compare with the level just answered even if the
    // game moves on.
    std::string letter = game->hiddenLetter(), picture = game->selectedImage();
    size_t mark = Played().size();
    app().Drag(*right, game->gap()->transform().position(), 0.4f);
    app().Step(2);
    EXPECT_EQ(MissingLetter::LetterOf(*game->gap()), letter) << "the gap shows the letter";
    EXPECT_FALSE(game->tutorialHand->activeInHierarchy());
    // Keeps only clips ending in "_Nubo", so other sounds since the mark do not disturb the order.
    auto spoken = [&] {
      std::vector<std::string> words;
      for (auto& clip : PlayedSince(mark))
        if (clip.ends_with("_Nubo")) words.push_back(clip);
      return words;
    };
    // Five clips are due: the dropped letter, the three letters of the word and the word itself.
    ASSERT_TRUE(app().RunUntil([&] { return spoken().size() >= 5; }, 8));
    // The letter at once, then the word's letters left to right, then the word.
    std::vector<std::string> want = {LetterClip(letter)};
    // The gap shows the dropped letter by now, so the tiles spell the whole word.
    for (auto& tile : game->wordPositions) want.push_back(LetterClip(MissingLetter::LetterOf(*tile)));
    want.push_back(WordClip(picture));
    EXPECT_EQ(spoken(), want) << picture;
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 8));
  app().Step(2);
  EXPECT_TRUE(HeardCompletion());
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST_F(MissingLetterTest, BackMidLevelLeavesNothingOfTheGameRunning) {
  ASSERT_TRUE(OpenGame("Letters", "MissingLetter"));
  auto* game = app().FindComponent<MissingLetter>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return Ready(*game, 0); }, 15));
  ASSERT_TRUE(LeaveByBack());
  // The mark is set after leaving, because the instruction heard in level 0 must not count.
  size_t mark = Played().size();
  // Six seconds give a timer left behind the time to fire and be noticed.
  app().StepSeconds(6);
  EXPECT_EQ(app().FindComponent<MissingLetter>(), nullptr);
  for (const auto& clip : PlayedSince(mark)) EXPECT_NE(clip, "fill the missing letter_Nubo");
  ExpectNoMissingAssets();
}

}  // namespace
}  // namespace Zentaly::Games::Words
