#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "app/testing/catalogue_copy.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"
#include "games/patterns/jigsaw_puzzle/jigsaw_puzzle_common.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers

struct Entry {
  const char* gameName;
  int type;
  int pieces;
};

const Entry kEntries[] = {
    {"Jigsaw_Animals", 0, 4}, {"Jigsaw_Birds", 1, 4},  {"Jigsaw_Fruits", 2, 4},     {"Jigsaw_Vehicles", 3, 4},
    {"Jigsaw_Flower", 4, 6},  {"Jigsaw_Houses", 5, 6}, {"Jigsaw_UnderWater", 6, 6}, {"Jigsaw_Farm", 7, 6},
};

TEST(JigsawRules, EachGameNameSetsItsLayoutAndPieces) {
  for (const Entry& e : kEntries) {
    const auto v = JigsawPuzzle_Common::VariantOf(e.gameName);
    EXPECT_EQ(v.type, e.type) << e.gameName;
    EXPECT_EQ(v.pieces, e.pieces) << e.gameName;
  }
  // Any other name plays the first layout with four pieces, so that piece i of picture p is
  // still entry 4 p + i of the pieces.
  for (const char* other : {"", "Jigsaw_Moon", "jigsaw_animals"}) {
    EXPECT_EQ(JigsawPuzzle_Common::VariantOf(other).type, 0) << other;
    EXPECT_EQ(JigsawPuzzle_Common::VariantOf(other).pieces, 4) << other;
  }
}

class JigsawTest : public Testing::AppTest {
 protected:
  JigsawPuzzle_Common* Find() { return app().FindComponent<JigsawPuzzle_Common>(); }
  JigsawPuzzle_Common& Game() { return *Find(); }
  bool Started() { return Find() && !Game().Slots().empty(); }
  // Every piece still to place is out on its tray place and can be taken.
  bool Touchable() {
    bool any = false;
    for (auto& p : Game().Pieces()) {
      if (!p->activeSelf()) continue;
      if (!Enabled(*p)) return false;
      any = true;
    }
    return any;
  }
  engine::Object* SlotOf(const engine::Object& piece) {
    for (auto& s : Game().Slots())
      if (s->name() == piece.name()) return s.Get();
    return nullptr;
  }
  engine::Object* FirstShown() {
    for (auto& p : Game().Pieces())
      if (p->activeSelf()) return p.Get();
    return nullptr;
  }
  int Shown() {
    int n = 0;
    for (auto& p : Game().Pieces()) n += p->activeSelf();
    return n;
  }
  static engine::Color ColourOf(const engine::Object& o) {
    return o.GetComponent<engine::SpriteRenderer>()->color;
  }
  engine::Object* Hand() { return Game().TutorialHand.Get(); }

  // Drops every piece still out on its own slot, as a child who knows the way would.
  void PlaceEveryPiece() {
    const int pieces = Shown();
    for (int placed = 0; placed < pieces; ++placed) {
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2)) << "piece " << placed;
      engine::Object* piece = FirstShown();
      engine::Object* slot = SlotOf(*piece);
      ASSERT_NE(slot, nullptr) << piece->name();
      const size_t mark = Played().size();
      DragAndHold(app(), *piece, slot->transform().position());
      app().Step(2);
      EXPECT_FALSE(piece->activeSelf()) << piece->name() << " should be placed";
      // The click, then praise; the last piece of a picture brings a second praise, for the
      // whole picture.
      const int expected = placed == pieces - 1 ? 2 : 1;
      auto praises = [&] {
        auto since = PlayedSince(mark);
        return static_cast<int>(std::count_if(since.begin(), since.end(), [](const std::string& c) {
          return c == "amazing!_Nubo" || c == "good answer!_Nubo" || c == "good job!_Nubo";
        }));
      };
      app().RunUntil([&] { return praises() >= expected; }, 1.5f);
      app().StepSeconds(0.2f);
      auto since = PlayedSince(mark);
      EXPECT_NE(std::find(since.begin(), since.end(), "ColorByNumber"), since.end())
          << ::testing::PrintToString(since);
      EXPECT_EQ(praises(), expected) << ::testing::PrintToString(since);
    }
  }

  // A drop that counts for nothing: the piece shakes when it lay on another outline, goes
  // back to its place, and the child hears one encouragement.
  void ExpectSentBack(engine::Object& piece, engine::Vec3 to, bool shakes) {
    const engine::Vec3 home = piece.transform().position();
    const int shown = Shown();
    const size_t mark = Played().size();
    DragAndHold(app(), piece, to);
    app().Step(2);
    EXPECT_FALSE(Enabled(piece)) << "no piece is taken while one goes back";
    float tilt = 0;
    ASSERT_TRUE(app().RunUntil(
        [&] {
          const float z = std::fmod(std::abs(piece.transform().localEulerAngles().z), 360.0f);
          tilt = std::max(tilt, std::min(z, 360.0f - z));
          return Touchable();
        },
        2));
    EXPECT_EQ(tilt > 3.0f, shakes) << "largest tilt " << tilt;
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_EQ(Shown(), shown);
    EXPECT_LT(engine::Vec3::Distance(piece.transform().position(), home), 1e-3f);
    auto since = PlayedSince(mark);
    EXPECT_EQ(std::count_if(since.begin(), since.end(), IsWrongClip), 1) << ::testing::PrintToString(since);
  }
};

// How much of two pieces' canvases differs, in shape or in colour (0 to 1).
float Difference(const engine::Sprite& a, const engine::Sprite& b) {
  const int w = static_cast<int>(a.rect.width), h = static_cast<int>(a.rect.height);
  int differ = 0, seen = 0;
  for (int y = 0; y < h; y += 4)
    for (int x = 0; x < w; x += 4) {
      const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      ++seen;
      differ += std::abs(p.a - q.a) + std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.3f;
    }
  return seen ? static_cast<float>(differ) / static_cast<float>(seen) : 0.0f;
}
// The closest two pieces of the shipped pictures, the castle's roof beside a cloud in the
// sky, differ in about 8 %.
constexpr float LooksDifferent = 0.05f;

class JigsawEntryTest : public JigsawTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(JigsawEntryTest, CompletesThreePicturesFromItsListEntry) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame("JigsawPuzzles", entry.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Started(); }, 5));
  EXPECT_EQ(Game().gameType(), entry.type);
  ASSERT_EQ(static_cast<int>(Game().Slots().size()), entry.pieces);
  std::vector<int> pictures;

  for (int picture = 0; picture < JigsawPuzzle_Common::PicturesPerGame; ++picture) {
    ASSERT_TRUE(app().RunUntil([&] { return Game().activityCounter() == picture && Touchable(); }, 6))
        << picture;
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("complete the picture_Nubo") == picture + 1; }, 1));
    pictures.push_back(Game().pictureShown());
    ASSERT_EQ(Shown(), entry.pieces);
    // The pieces lie out of the picture, each on its own outline's grey.
    std::vector<const engine::Sprite*> sprites;
    for (auto& s : Game().Slots()) {
      EXPECT_NEAR(ColourOf(*s).r, 0x5A / 255.0f, 1e-3f) << s->name();
      ASSERT_NE(s->GetComponent<engine::PolygonCollider2D>(), nullptr) << s->name();
      sprites.push_back(SpriteOf(*s));
    }
    for (size_t i = 0; i < sprites.size(); ++i)
      for (size_t j = i + 1; j < sprites.size(); ++j) {
        EXPECT_GT(Difference(*sprites[i], *sprites[j]), LooksDifferent)
            << sprites[i]->name << " and " << sprites[j]->name;
      }

    if (picture == 0) {
      Screenshot(std::string("jigsaw_") + entry.gameName);
      ASSERT_NE(Hand(), nullptr);
      EXPECT_TRUE(Hand()->activeSelf()) << "the hint shows the first piece its way";
      // A piece on another piece's outline shakes and goes back; the grab hides the hint.
      engine::Object* piece = Game().Pieces()[0].Get();
      ExpectSentBack(*piece, Game().Slots()[1]->transform().position(), true);
      EXPECT_FALSE(Hand()->activeSelf());
      // Dropped beside the picture it goes back without the shake.
      ExpectSentBack(*piece, {0, -4.2f, 0}, false);
    }

    PlaceEveryPiece();
    app().StepSeconds(1.0f);
    for (auto& s : Game().Slots()) EXPECT_EQ(ColourOf(*s), engine::Color::White()) << s->name();
    EXPECT_EQ(ColourOf(*Game().Picture()), engine::Color::White()) << "the whole picture shows";
    EXPECT_NEAR(ColourOf(*Game().BackgroundObject()).a, 1.0f, 1e-3f);
  }

  // Three different pictures.
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end());
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 2));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // The game leaves 5 s after the victory.
  app().StepSeconds(4.5f);
  EXPECT_NE(Find(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList(2));
  ExpectNoMissingAssets();
}

// A catalogue without some of the animals' pictures: `dropped` says which ids are left out.
class ShortJigsawTest : public JigsawTest {
 protected:
  std::string CatalogueDir() override {
    copy_ = std::make_unique<Testing::CatalogueCopy>(std::map<std::string, std::string>{},
                                                     std::map<std::string, Testing::CatalogueCopy::Added>{},
                                                     dropped);
    return copy_->dir();
  }
  // One whole picture and one piece of another: the cow alone arrives whole.
  std::function<bool(const std::string&)> dropped = [](const std::string& id) {
    return id == "AllImages/Jigsaw/Jigsaw_Animals_Lion" ||
           id == "AllImages/Jigsaw/Jigsaw_Animals_Elephant_Piece_2";
  };
  std::unique_ptr<Testing::CatalogueCopy> copy_;
};

// With no picture whole the game goes back to its list at once.
class EmptyJigsawTest : public ShortJigsawTest {
 protected:
  std::string CatalogueDir() override {
    dropped = [](const std::string& id) {
      return id.rfind("AllImages/Jigsaw/Jigsaw_Animals_", 0) == 0 && id.find("_Piece_") == std::string::npos;
    };
    return ShortJigsawTest::CatalogueDir();
  }
};

TEST_F(EmptyJigsawTest, GoesBackToItsList) {
  ASSERT_TRUE(OpenGame("JigsawPuzzles", "Jigsaw_Animals"));
  ASSERT_TRUE(ReturnsToList());
}

TEST_F(ShortJigsawTest, RepeatsThePictureThatArrivedWholeAndEnds) {
  ASSERT_TRUE(OpenGame("JigsawPuzzles", "Jigsaw_Animals"));
  ASSERT_TRUE(app().RunUntil([&] { return Started(); }, 5));
  for (int picture = 0; picture < JigsawPuzzle_Common::PicturesPerGame; ++picture) {
    ASSERT_TRUE(app().RunUntil([&] { return Game().activityCounter() == picture && Touchable(); }, 6))
        << picture;
    EXPECT_EQ(Game().pictureShown(), 0) << "the cow, the one picture whole";
    PlaceEveryPiece();
  }
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  ASSERT_TRUE(ReturnsToList());
}

INSTANTIATE_TEST_SUITE_P(Entries, JigsawEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.gameName); });

// A drop counts where the piece's middle lands on its slot's outline, not on the box around
// it: the tabs and the bites of a jigsaw piece leave corners of the box that are no part
// of the piece.
class JigsawOutlineTest : public JigsawTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(JigsawOutlineTest, ADropInTheSlotsBoxButOffItsOutlineDoesNotCount) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame("JigsawPuzzles", entry.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Started() && Touchable(); }, 6));
  // The piece's shape is its picture's opaque pixels; the dragged piece's probe is a box a
  // board unit (0.6 world units) wide around its middle.
  const float probe = 0.6f;
  for (auto& slot : Game().Slots()) {
    const engine::Sprite& sprite = *SpriteOf(*slot);
    const engine::Vec3 at = slot->transform().position();
    const float scale = slot->transform().lossyScale().x;
    auto opaque = [&](float x, float y) {
      const int px = static_cast<int>((x - at.x) / scale * sprite.pixelsPerUnit + sprite.pivotPixels().x);
      const int py = static_cast<int>((y - at.y) / scale * sprite.pixelsPerUnit + sprite.pivotPixels().y);
      return px >= 0 && py >= 0 && px < sprite.rect.width && py < sprite.rect.height &&
             sprite.GetPixel(px, py).a > 0.1f;
    };
    // The box around the piece's shape.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const engine::Bounds b = slot->GetComponent<engine::SpriteRenderer>()->bounds();
    for (float y = b.min().y; y < b.max().y; y += 0.02f)
      for (float x = b.min().x; x < b.max().x; x += 0.02f)
        if (opaque(x, y))
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // A place in that box where the whole probe lies off the shape.
    auto off = [&](float x, float y) {
      for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j)
          if (opaque(x + probe * 0.55f * static_cast<float>(i) / 3,
                     y + probe * 0.55f * static_cast<float>(j) / 3))
            return false;
      return true;
    };
    engine::Vec3 spot{};
    bool found = false;
    for (float y = y0; y < y1 && !found; y += 0.05f)
      for (float x = x0; x < x1 && !found; x += 0.05f)
        if (off(x, y)) spot = {x, y, 0}, found = true;
    if (!found) continue;
    engine::Object* piece = nullptr;
    for (auto& p : Game().Pieces())
      if (p->name() == slot->name()) piece = p.Get();
    ASSERT_NE(piece, nullptr);
    bool onOther = false;
    for (auto& s : Game().Slots())
      if (s.Get() != slot.Get() && s->GetComponent<engine::Collider2D>()->OverlapPoint({spot.x, spot.y}))
        onOther = true;
    ExpectSentBack(*piece, spot, onOther);
    // Its own outline's middle takes it.
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 1));
    DragAndHold(app(), *piece, slot->transform().position());
    app().Step(2);
    EXPECT_FALSE(piece->activeSelf());
    return;
  }
  FAIL() << "no slot with a corner of its box off its shape";
}

INSTANTIATE_TEST_SUITE_P(Layouts, JigsawOutlineTest, ::testing::Values(kEntries[1], kEntries[4]),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Patterns
