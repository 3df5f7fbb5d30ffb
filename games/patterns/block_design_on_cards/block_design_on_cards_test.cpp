/*
 * Plays the game through the real app, from the list entry to the return to the list, and checks a
 * second screen shape. The fixture reads the game's public accessors and polls until options are
 * at rest, instead of relying on the exact times of the tweens. PlaceOne carries out one right
 * drop with its checks, and the long test repeats it until each card is full, adding one drop on a
 * wrong piece and one on a filled piece.
 */
#include "games/patterns/block_design_on_cards/block_design_on_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"
#include "games/patterns/common/pattern_hand.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers
using Game = BlockDesignOnCards;

constexpr const char* kEntry = "BlockDesignOnCards";
constexpr const char* kInstruction = "complete the puzzle_Nubo";

class BlockDesignOnCardsTest : public Testing::AppTest {
 protected:
  // Dereferences the component without a check, so a test must first wait until FindComponent
  // returns one.
  Game& game() { return *app().FindComponent<Game>(); }
  static float Alpha(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->color.a; }
  static bool Done(const engine::Object& piece) { return piece.name() == Game::Completed; }
  // Shown options at rest, ready to be picked up.
  std::vector<engine::Object*> Ready() {
    std::vector<engine::Object*> out;
    for (auto& o : game().Options())
      if (o->activeInHierarchy() && Enabled(*o) && std::abs(o->transform().localScale().x - Game::OptionScale) < 1e-3f)
        out.push_back(o.Get());
    return out;
  }
  // Stricter than Ready: one shown option that is off or still growing is enough to fail. An empty
  // column fails as well, so waiting for this after a card's last piece would time out.
  bool Settled() {
    for (auto& o : game().Options())
      if (o->activeInHierarchy() && (!Enabled(*o) || std::abs(o->transform().localScale().x - Game::OptionScale) > 1e-3f))
        return false;
    return !Ready().empty();
  }
  engine::Object* FreePieceLike(const engine::Object& option) {
    for (auto& p : game().Pieces())
      if (!Done(*p) && SpriteOf(*p) == SpriteOf(option)) return p.Get();
    return nullptr;
  }
  // Does not look at whether the piece is filled; the caller uses it before anything has been
  // placed.
  engine::Object* PieceUnlike(const engine::Object& option) {
    for (auto& p : game().Pieces())
      if (SpriteOf(*p) != SpriteOf(option)) return p.Get();
    return nullptr;
  }
  int DonePieces() {
    int n = 0;
    for (auto& p : game().Pieces()) n += Done(*p);
    return n;
  }
  // The mark is the length of the play log taken before a drag, so earlier wrong clips do not
  // count.
  bool HeardWrongSince(size_t mark) {
    auto s = PlayedSince(mark);
    return std::any_of(s.begin(), s.end(), IsWrongClip);
  }
  // The instruction plays once per card, so card 2, the third, waits for three hearings. The
  // pieces fade together, which lets the first one stand for all.
  bool WaitForCard(int card) {
    return app().RunUntil([&] { return TimesHeard(kInstruction) == card + 1 && Settled(); }, 8) &&
           app().RunUntil([&] { return Alpha(*game().Pieces().front()) < 0.01f; }, 2);
  }
  // Drags the first ready option onto a free piece of its picture.
  void PlaceOne() {
    ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
    engine::Object* option = Ready().front();
    engine::Object* piece = FreePieceLike(*option);
    ASSERT_NE(piece, nullptr) << NameOf(*option);
    // Read before the drag, because a right drop takes the next sprite off the queue.
    const bool lastOfQueue = game().QueueSize() == 0;
    const int before = DonePieces();
    DragAndHold(app(), *option, piece->transform().position());
    ASSERT_TRUE(app().RunUntil([&] { return Done(*piece); }, 1));
    EXPECT_EQ(DonePieces(), before + 1);
    EXPECT_TRUE(app().RunUntil([&] { return Alpha(*piece) > 0.99f; }, 1.5f));
    // After the last piece no option is shown, and Settled could not become true.
    if (DonePieces() < static_cast<int>(game().Pieces().size())) {
      ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 2));
    }
    // A freed place takes the queue's next picture; once the queue is empty it stays empty.
    app().StepSeconds(0.6f);
    // The 0.6 s outlast the 0.5 s trip home, so by now the option has either been refilled or
    // stayed hidden.
    EXPECT_EQ(option->activeSelf(), !lastOfQueue) << "queue " << game().QueueSize();
  }
};

// Plays the entry from its list: three cards, each zooming in with its design, the pieces
// fading to the card's base and dragged back from the column of options.
TEST_F(BlockDesignOnCardsTest, RebuildsThreeCardsFromItsListEntry) {
  ASSERT_TRUE(OpenGame("Puzzles", kEntry, kEntry));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
  bool triedCompleted = false;
  for (int card = 0; card < Game::CardsPerGame; ++card) {
    ASSERT_TRUE(WaitForCard(card)) << card;
    for (auto& o : game().Options())
      if (o->activeSelf()) {
        EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o)) << o->name();
      }
    EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game().CurrentCard()));
    if (card == 0) {
      Screenshot("block_design_on_cards");
      engine::Object* hand = game().TutorialHand.Get();
      ASSERT_TRUE(app().RunUntil([&] { return hand->activeSelf(); }, 1)) << "the hint on the first card";
      // A piece of another picture: the wrong clip, six tilts, and back to the column.
      engine::Object* option = Ready().front();
      const engine::Vec3 home = option->transform().position();
      engine::Object* other = PieceUnlike(*option);
      ASSERT_NE(other, nullptr);
      const size_t mark = Played().size();
      DragAndHold(app(), *option, other->transform().position());
      int swings = 0;
      float last = 0;
      ASSERT_TRUE(app().RunUntil([&] {
        const float z = option->transform().localEulerAngles().z;
        // Euler angles run from 0 to 360, so a tilt of -7 reads as 353 and is turned back into -7
        // here.
        const float signedZ = z > 180 ? z - 360 : z;
        // Counts a swing when the angle passes 3 degrees on the other side from the last one
        // counted. The tilts +7, -7, +7, -7, +7, -7 give six, and the final turn to zero adds
        // none.
        if (std::abs(signedZ) > 3 && (last == 0 || (signedZ > 0) != (last > 0))) ++swings, last = signedZ;
        return Settled() && engine::Vec3::Distance(option->transform().position(), home) < 0.01f;
      }, 3));
      EXPECT_TRUE(HeardWrongSince(mark));
      EXPECT_EQ(swings, 6);
      EXPECT_FALSE(Done(*other));
      EXPECT_TRUE(hand->activeSelf()) << "a wrong drop leaves the hint running";
      PlaceOne();
      EXPECT_FALSE(hand->activeSelf()) << "the first right drop ends the hint";
    }
    while (DonePieces() < static_cast<int>(game().Pieces().size())) {
      // A filled piece takes no second option of its picture.
      if (!triedCompleted) {
        ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
        for (engine::Object* option : Ready()) {
          engine::Object* filled = nullptr;
          for (auto& p : game().Pieces())
            if (Done(*p) && SpriteOf(*p) == SpriteOf(*option)) filled = p.Get();
          if (!filled) continue;
          const size_t mark = Played().size();
          const int before = DonePieces();
          DragAndHold(app(), *option, filled->transform().position());
          EXPECT_TRUE(app().RunUntil([&] { return HeardWrongSince(mark); }, 1));
          ASSERT_TRUE(app().RunUntil([&] { return Settled(); }, 3));
          // The filled piece carries the Completed name, so the drop is judged wrong and the count
          // stays as it was.
          EXPECT_EQ(DonePieces(), before);
          triedCompleted = true;
          break;
        }
      }
      PlaceOne();
    }
    EXPECT_TRUE(app().RunUntil([&] { return HeardAnyOf({"amazing!_Nubo", "good answer!_Nubo", "good job!_Nubo"}); }, 1));
  }
  // Of the five designs only two have four different tiles, so three different cards include at
  // least one 3 by 3 design, where a plain tile appears four times or more.
  EXPECT_TRUE(triedCompleted) << "every game deals a card with a picture twice";
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Steps 3.8 s of the 5 s that SwitchActivity waits before endGame, so the component must still
  // exist.
  app().StepSeconds(Game::EndDelay - 1.2f);
  EXPECT_NE(app().FindComponent<Game>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

// A squarer screen: the column still touches the right edge and the card stays in view.
TEST_F(BlockDesignOnCardsTest, EveryPieceStaysInsideASquarerView) {
  ASSERT_TRUE(OpenCategory("Puzzles"));
  // Set before the game opens, because ActivateLevel reads the screen width once, at the start.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(kEntry, kEntry));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
  ASSERT_TRUE(WaitForCard(0));
  EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *game().CurrentCard()));
  // Each design has at least four pieces, so all four options are shown here.
  for (auto& o : game().Options()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o)) << o->name();
  Screenshot("block_design_on_cards_1440x1080");
  // The size is set through a static call and not on the fixture, so it is put back by hand.
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
