/*
 * Plays the whole game through the running app and checks what a child would see and hear. The
 * fixture's helpers read the live scene on every call: an option is loose while it is enabled and
 * near the view, and a piece is free while it is enabled. Drops go by picture, so a loose option
 * is paired with a free piece of the same picture and dragged there. The main loop waits for the
 * options' tweens to end before it picks one, and clips are looked for from a mark taken before
 * the drop.
 */
#include "games/patterns/block_design_without_lines/block_design_without_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers
using Game = BlockDesignWithoutLines;
using MainApp::GamePlay::GameLoader;

constexpr const char* kEntry = "BlockDesign_Shapes";
constexpr const char* kPrefab = "BlockDesignWithoutLines";
constexpr const char* kInstruction = "complete the puzzle_Nubo";
constexpr const char* kClap = "completion_clap";

class BlockDesignWithoutLinesTest : public Testing::AppTest {
 protected:
  Game& game() { return *app().FindComponent<Game>(); }
  // Follows child 0 three times, from the root to Label, Board and Text, so the label has to stay
  // the first child of the template's root.
  std::string Label() { return game().object().GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<engine::TextMesh>()->text; }
  // Options that have come in and wait to be placed.
  std::vector<engine::Object*> Loose() {
    std::vector<engine::Object*> out;
    // Parked options wait at world x = 25 (25 / 0.6 in the container, scaled back by 0.6), so the
    // limit of 15 leaves them out.
    for (auto& o : game().Options())
      if (Enabled(*o) && o->transform().position().x < 15) out.push_back(o.Get());
    return out;
  }
  std::vector<engine::Object*> FreePieces() {
    std::vector<engine::Object*> out;
    engine::Object* design = game().CurrentDesign();
    for (int i = 0; i < design->childCount(); ++i)
      if (Enabled(*design->GetChild(i))) out.push_back(design->GetChild(i));
    return out;
  }
  engine::Object* FreePieceNamed(const std::string& name) {
    // NameOf goes by the picture, not the object's name, and pictures can repeat within a design,
    // so this returns the first free match in child order.
    for (auto* p : FreePieces())
      if (NameOf(*p) == name) return p;
    return nullptr;
  }
  // No option on its way in or back.
  bool Settled() {
    for (auto& o : game().Options())
      if (engine::tween::IsTweening(*o)) return false;
    return true;
  }
  void Place(engine::Object& option, engine::Object& piece) {
    // Taken before the drag, so that praise for an earlier piece can't satisfy the last check.
    const size_t mark = Played().size();
    DragAndHold(app(), option, piece.transform().position());
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(app().RunUntil([&] { return !Enabled(option); }, 1)) << NameOf(option);
    EXPECT_FALSE(Enabled(piece));
    EXPECT_LT(engine::Vec3::Distance(option.transform().position(), piece.transform().position()), 1e-3f);
    EXPECT_TRUE(app().RunUntil([&] {
      auto s = PlayedSince(mark);
      return std::any_of(s.begin(), s.end(), [](auto& c) { return c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo"; });
    }, 1));
  }
  void ExpectInView() {
    // WideView sets this half height to 8 while the game is open, so an option's centre has to lie
    // below y = 8.
    const float half = engine::Camera::main()->orthographicSize;
    for (auto* o : Loose()) {
      EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o)) << game().CurrentDesign()->name() << " " << o->name();
      EXPECT_LT(o->transform().position().y, half);
    }
  }
};

// Plays the entry from its list on a squarer screen, where the loose pieces are most
// crowded: five designs, each with its first batch of pieces and the second once the first
// is placed, a clap after each, and the list again 2 s after the victory.
TEST_F(BlockDesignWithoutLinesTest, BuildsFiveDesignsFromItsListEntry) {
  ASSERT_TRUE(OpenCategory("Puzzles"));
  // At 4:3 and a half height of 8 the view reaches 8 * 4 / 3 = 10.7 units to each side, against
  // 14.2 at 16:9.
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(kEntry, kPrefab));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
  std::vector<std::string> played;
  for (int level = 0; level < Game::gameLevels; ++level) {
    // The count runs over the whole test, so level 2 waits for the third instruction; that moment
    // marks a new design on the board.
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard(kInstruction) == level + 1; }, 8)) << level;
    EXPECT_EQ(Label(), Game::Label);
    engine::Object* design = game().CurrentDesign();
    const std::string name = design->name();
    played.push_back(name);
    ASSERT_TRUE(app().RunUntil([&] { return !Loose().empty() && Settled(); }, 2));
    ExpectInView();
    const int clapsBefore = TimesHeard(kClap);
    if (level == 0) Screenshot("block_design_without_lines");
    if (name == "Design1") {
      EXPECT_EQ(Loose().size(), 1u) << "a single piece first";
    }
    if (level == 0) {
      // A piece of another picture: the wrong clip, and back in 1 s, draggable all the way.
      engine::Object* option = Loose().front();
      const engine::Vec3 home = option->transform().position();
      // A piece far enough from every piece of the option's picture that it touches no other.
      engine::Object* other = nullptr;
      // Cells on the board are 3.84 * 0.9 * 0.6 = 2.07 units wide, so even a direct neighbour in a
      // row passes the 2.0 limit. The last piece that qualifies is kept.
      for (auto* p : FreePieces()) {
        bool alone = NameOf(*p) != NameOf(*option);
        for (auto* q : FreePieces())
          alone = alone && (NameOf(*q) != NameOf(*option) ||
                            engine::Vec3::Distance(p->transform().position(), q->transform().position()) > 2.0f);
        if (alone) other = p;
      }
      ASSERT_NE(other, nullptr);
      const size_t mark = Played().size();
      DragAndHold(app(), *option, other->transform().position());
      EXPECT_TRUE(app().RunUntil([&] { auto s = PlayedSince(mark); return std::any_of(s.begin(), s.end(), IsWrongClip); }, 1));
      // Short of the 1 s return, so the option has to be still away from home when it is checked.
      app().StepSeconds(0.3f);
      EXPECT_TRUE(Enabled(*option)) << "draggable while it flies back";
      EXPECT_GT(engine::Vec3::Distance(option->transform().position(), home), 0.01f);
      ASSERT_TRUE(app().RunUntil([&] { return engine::Vec3::Distance(option->transform().position(), home) < 1e-3f; }, 1));
      EXPECT_TRUE(Enabled(*other));
      // Picked up again on its way back, it goes where the finger takes it.
      DragAndHold(app(), *option, other->transform().position());
      app().StepSeconds(0.2f);
      // The drag below has to start while the return tween still runs; otherwise it would only
      // repeat an ordinary drop.
      ASSERT_TRUE(engine::tween::IsTweening(*option));
      engine::Object* own = FreePieceNamed(NameOf(*option));
      ASSERT_NE(own, nullptr);
      Place(*option, *own);
    }
    if (name == "Design3") {
      // Any free piece of its picture takes an option, not only the piece of its index.
      ASSERT_EQ(NameOf(*design->GetChild(0)), NameOf(*design->GetChild(1)));
      engine::Object* first = game().Options()[0].Get();
      ASSERT_TRUE(Enabled(*first));
      Place(*first, *design->GetChild(1));
    }
    bool secondBatchSeen = false;
    while (game().Placed() < static_cast<int>(game().Options().size())) {
      // Also covers the time when the second batch is flying in, since Settled is false while any
      // option tweens.
      ASSERT_TRUE(app().RunUntil([&] { return !Loose().empty() && Settled(); }, 2)) << name;
      if (!secondBatchSeen && Loose().size() > 1 && game().Placed() > 0) {
        ExpectInView();
        secondBatchSeen = true;
      }
      engine::Object* option = Loose().front();
      engine::Object* piece = FreePieceNamed(NameOf(*option));
      ASSERT_NE(piece, nullptr) << name << " " << NameOf(*option);
      Place(*option, *piece);
      if (name == "Design1" && game().Placed() == 1) {
        // Design1 has five pieces and one is placed, so 5 - 1 = 4 options have to be moving within
        // 0.1 s.
        EXPECT_TRUE(app().RunUntil([&] {
          int coming = 0;
          for (auto& o : game().Options()) coming += Enabled(*o) && engine::tween::IsTweening(*o);
          return coming == 4;
        }, 0.1f)) << "the others right after the first";
      }
    }
    EXPECT_TRUE(app().RunUntil([&] { return TimesHeard(kClap) > clapsBefore; }, 1)) << name;
  }
  // The order is random, so the names are sorted first; equality with the five names then also
  // rules out a repeated design.
  std::sort(played.begin(), played.end());
  EXPECT_EQ(played, (std::vector<std::string>{"Design1", "Design2", "Design3", "Design4", "Design5"}));
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 2.5f));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Steps 2.0 - 0.3 = 1.7 s, when the game must still be open; the 0.6 s wait after it reaches to
  // 2.3 s and so spans the end of the delay.
  app().StepSeconds(Game::EndDelay - 0.3f);
  ASSERT_NE(GameLoader::Instance(), nullptr);
  EXPECT_FALSE(GameLoader::Instance()->leaving()) << "the victory stays until its delay ends";
  EXPECT_TRUE(app().RunUntil([&] { return GameLoader::Instance()->leaving(); }, 0.6f)) << "and leaves 2 s after it";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
  // The screen size is static and outlives this test, so the wide size is set again for whatever
  // runs next.
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::Patterns
