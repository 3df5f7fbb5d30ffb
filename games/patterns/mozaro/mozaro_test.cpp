#include "games/patterns/mozaro/mozaro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/tutorial/hand_instruction_handler.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/patterns/common/bead_test_support.h"

namespace Zentaly::Games::Patterns {
namespace {

using namespace BeadTesting;  // NOLINT: the drag and picture helpers

struct Entry {
  const char* list;
  const char* gameName;
  int pictures;
  bool jigsaw;
};

const Entry kEntries[] = {
    {"Puzzles", "Mozaro_Farm", 4, false},        {"Puzzles", "Mozaro_City", 4, false},
    {"Puzzles", "Mozaro_Jungle", 3, false},      {"Puzzles", "Mozaro_Underwater", 4, false},
    {"Puzzles", "Mozaro_Kitchen", 4, false},     {"Puzzles", "Mozaro_Bathroom", 4, false},
    {"Puzzles", "Mozaro_Gym", 3, false},         {"Puzzles", "Mozaro_Space", 4, false},
    {"Puzzles", "Mozaro_Airport", 4, false},     {"Puzzles", "Mozaro_School", 3, false},
    {"Puzzles", "Mozaro_Beach", 3, false},       {"Puzzles", "Mozaro_Playground", 3, false},
    {"Puzzles", "Mozaro_Garage", 3, false},      {"Puzzles", "Mozaro_BirthdayParty", 3, false},
    {"JigsawPuzzles", "Mozaro_Jigsaw", 4, true},
};

// What the child hears for a piece: its object word, five of them as children say them.
std::string Said(const std::string& piece) {
  static const std::map<std::string, std::string> asSaid = {{"home", "house"},
                                                            {"hut", "barn"},
                                                            {"plastic-container", "container"},
                                                            {"mixer-grinder", "blender"},
                                                            {"shellfish", "oyster"}};
  std::string word = Field(piece, 1);
  if (auto it = asSaid.find(word); it != asSaid.end()) return it->second + "_Nubo";
  std::replace(word.begin(), word.end(), '-', ' ');
  return word + "_Nubo";
}

TEST(MozaroRules, SaysEachPieceAsAChildWould) {
  const std::pair<const char*, const char*> cases[] = {
      {"Farm_home_1_#_#_#", "house"},
      {"Farm_hut_1_#_#_#", "barn"},
      {"Kitchen_Plastic-Container_1_#_#_#", "container"},
      {"Kitchen_mixer-grinder_1_#_#_#", "blender"},
      {"Underwater_shellfish_1_#_#_#", "oyster"},
      {"#_cow_1_#_#_#", "cow"},
      {"City_traffic-light_1_#_#_#", "traffic light"},
      {"Sea_shell$fish_1_#_#_#", "shell"},
  };
  for (const auto& [name, word] : cases) EXPECT_EQ(Mozaro::SpokenWord(name), word) << name;
}

TEST(MozaroRules, EachSceneNamePlaysItsNumberOfPictures) {
  for (const Entry& e : kEntries) {
    if (!e.jigsaw) {
      EXPECT_EQ(Mozaro::PicturesFor(e.gameName), e.pictures) << e.gameName;
    }
  }
  EXPECT_EQ(Mozaro::PicturesFor("Mozaro_Moon"), 4) << "an unlisted name plays as the farm";
  EXPECT_EQ(Mozaro::PicturesFor(""), 4);
}

class MozaroTest : public Testing::AppTest {
 protected:
  Mozaro& Game() { return *app().FindComponent<Mozaro>(); }
  bool Started() {
    auto* g = app().FindComponent<Mozaro>();
    return g && !g->targets().empty();
  }
  static float Alpha(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->color.a; }
  std::vector<engine::Object*> Shown() {
    std::vector<engine::Object*> out;
    for (auto& o : Game().options())
      if (o->activeSelf()) out.push_back(o.Get());
    return out;
  }
  // Options on, fully grown, and at least one to take.
  bool Touchable() {
    auto shown = Shown();
    for (auto* o : shown)
      if (!Enabled(*o) || o->transform().localScale().x < 0.999f) return false;
    return !shown.empty();
  }
  engine::Object* SlotOf(const engine::Object& piece) {
    for (auto& s : Game().targets())
      if (s->name() == NameOf(piece)) return s.Get();
    return nullptr;
  }
  engine::Object* Hand() {
    auto* h = HandInstructionHandler::Instance();
    return h ? h->hand() : nullptr;
  }
  bool HandShown() { return Hand() && Hand()->activeSelf(); }
  // A new batch a third of the way grown, its pieces already to be taken.
  bool Growing() {
    auto shown = Shown();
    return shown.size() >= 2 && Enabled(*shown[0]) && shown[0]->transform().localScale().x > 0.3f &&
           shown[0]->transform().localScale().x < 0.9f;
  }

  // Drops one shown piece on its place; returns the piece's name.
  std::string PlaceOne() {
    engine::Object* piece = Shown().front();
    const std::string name = NameOf(*piece);
    engine::Object* slot = SlotOf(*piece);
    EXPECT_NE(slot, nullptr) << name;
    if (!slot) return name;
    DragAndHold(app(), *piece, slot->transform().position());
    return name;
  }
};

class MozaroEntryTest : public MozaroTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(MozaroEntryTest, CompletesEveryPictureFromItsListEntry) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenGame(entry.list, entry.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Started(); }, 5));
  EXPECT_EQ(Game().picturesToPlay(), entry.pictures);

  for (int picture = 0; picture < entry.pictures; ++picture) {
    ASSERT_TRUE(app().RunUntil([&] { return Game().gameCounter() == picture && Touchable(); }, 6)) << picture;
    ASSERT_TRUE(app().RunUntil([&] { return TimesHeard("complete the picture_Nubo") == picture + 1; }, 2));
    // Pictures come in the order of the template.
    ASSERT_NE(Game().currentPicture(), nullptr);
    EXPECT_EQ(Game().currentPicture()->name(), "Picture_" + std::to_string(picture));
    const int pieces = Game().totalObjects();
    EXPECT_EQ(pieces, static_cast<int>(Game().targets().size()));

    // Every piece of the picture differs from the others by name and by its picture.
    std::vector<std::string> names;
    for (auto& s : Game().targets()) names.push_back(s->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());

    int placed = 0;
    while (placed < pieces) {
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 4)) << entry.gameName << " piece " << placed;
      // A batch of up to three, the last of two on the outer places, of one in the middle.
      const int left = pieces - placed;
      const auto shown = Shown();
      const bool dealt = placed % 3 == 0;
      const int batch = std::min(3, pieces - (placed - placed % 3));
      ASSERT_EQ(static_cast<int>(shown.size()), batch - placed % 3);
      if (dealt && left == 2) {
        for (auto* o : shown) EXPECT_NEAR(std::abs(o->transform().localPosition().x), 4.0f, 1e-3f);
      }
      if (dealt && left == 1) {
        EXPECT_NEAR(shown[0]->transform().localPosition().x, 0.0f, 1e-3f);
      }
      // The places of a new batch fade in to black silhouettes, or stay unseen in the jigsaw.
      const float silhouette = entry.jigsaw ? 0.0f : 1.0f;
      if (dealt) {
        ASSERT_EQ(Game().batchTargets().size(), shown.size());
        EXPECT_TRUE(app().RunUntil(
            [&] {
              for (auto& s : Game().batchTargets())
                if (std::abs(Alpha(*s) - silhouette) > 1e-3f) return false;
              return true;
            },
            1.1f));
        for (auto& s : Game().batchTargets()) {
          EXPECT_TRUE(s->activeSelf());
          EXPECT_EQ(s->GetComponent<engine::SpriteRenderer>()->color.r, entry.jigsaw ? 1.0f : 0.0f)
              << s->name();
        }
      }

      if (picture == 0 && placed == 0 && shown.size() >= 2) {
        // A piece on another piece's place wobbles and goes back, with a word of comfort.
        engine::Object* piece = shown[0];
        engine::Object* other = SlotOf(*shown[1]);
        const engine::Vec3 home = piece->transform().position();
        const size_t mark = Played().size();
        DragAndHold(app(), *piece, other->transform().position());
        app().Step(3);
        EXPECT_FALSE(Enabled(*piece)) << "no piece is taken while one goes back";
        ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2));
        auto since = PlayedSince(mark);
        EXPECT_TRUE(std::any_of(since.begin(), since.end(), IsWrongClip)) << ::testing::PrintToString(since);
        EXPECT_LT(engine::Vec3::Distance(piece->transform().position(), home), 1e-3f);
        EXPECT_NEAR(piece->transform().localScale().x, 1.0f, 1e-3f);
        EXPECT_TRUE(piece->activeSelf());
        EXPECT_EQ(Game().totalObjects(), pieces);
        Screenshot(std::string("mozaro_") + entry.gameName);
      }

      const size_t mark = Played().size();
      const std::string name = PlaceOne();
      ++placed;
      ASSERT_TRUE(app().RunUntil([&] { return Game().totalObjects() == pieces - placed; }, 1)) << name;
      if (!entry.jigsaw) {
        ASSERT_TRUE(app().RunUntil(
            [&] {
              auto since = PlayedSince(mark);
              return std::find(since.begin(), since.end(), Said(name)) != since.end();
            },
            2))
            << name << " should say " << Said(name);
      }
      app().StepSeconds(0.5f);
    }
    // Every place shows its piece in its own colours.
    for (auto& s : Game().targets()) {
      EXPECT_EQ(s->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White()) << s->name();
      EXPECT_TRUE(s->activeSelf());
    }
  }

  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
  // Leaving comes 7 s after the last piece (5 s in the jigsaw).
  app().StepSeconds(entry.jigsaw ? 2.0f : 4.0f);
  EXPECT_NE(app().FindComponent<Mozaro>(), nullptr) << "the victory stays until its delay ends";
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

INSTANTIATE_TEST_SUITE_P(Entries, MozaroEntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.gameName); });

// The hand shows the left piece the way to its place, and a grab hides it; the grab stops
// no other motion: the pieces of a batch still growing grow whole and their silhouettes
// fade in whole.
TEST_F(MozaroTest, TheHandGoesWithoutStoppingTheGame) {
  ASSERT_TRUE(OpenGame("Puzzles", "Mozaro_Farm"));
  ASSERT_TRUE(app().RunUntil([&] { return Started(); }, 5));
  ASSERT_TRUE(app().RunUntil([&] { return HandShown(); }, 5));
  engine::Object* left = Game().options()[2].Get();
  const engine::Vec3 to = SlotOf(*left)->transform().position();
  ASSERT_TRUE(
      app().RunUntil([&] { return engine::Vec3::Distance(Hand()->transform().position(), to) < 0.2f; }, 5))
      << "the hand goes from the left piece to its place";

  // The first batch of three, the first grab hiding the hand.
  const int pieces = Game().totalObjects();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 3));
    PlaceOne();
    app().Step(2);
    EXPECT_FALSE(HandShown());
  }
  ASSERT_TRUE(app().RunUntil([&] { return Game().totalObjects() == pieces - 3; }, 1));

  // The next batch: take a piece the moment it starts to grow.
  ASSERT_TRUE(app().RunUntil([&] { return Growing(); }, 3));
  auto batch = Shown();
  ASSERT_GE(batch.size(), 2u);
  ASSERT_LT(batch[1]->transform().localScale().x, 0.99f) << "caught while growing";
  engine::Object* held = batch[0];
  const engine::Vec2 at = app().ScreenPointOf(*held);
  app().Press(at);
  app().StepSeconds(0.2f);
  app().MoveTo(at + engine::Vec2{0, -40});
  app().StepSeconds(1.2f);
  for (size_t i = 1; i < batch.size(); ++i)
    EXPECT_NEAR(batch[i]->transform().localScale().x, 1.0f, 1e-3f) << "piece " << i << " grew whole";
  for (auto& s : Game().batchTargets()) EXPECT_NEAR(Alpha(*s), 1.0f, 1e-3f) << s->name();
  // Dropped on nothing, the held piece comes back at its full size.
  app().Release(at + engine::Vec2{0, -40});
  ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 3));
  EXPECT_NEAR(held->transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(HeardWrong());
}

// A piece taken as its batch grows and dropped on nothing goes back; the batch's own
// switch-on comes while it is still on its way, and leaves the pieces off until it is home.
TEST_F(MozaroTest, NoPieceIsTakenWhileOneGoesBack) {
  ASSERT_TRUE(OpenGame("Puzzles", "Mozaro_City"));
  ASSERT_TRUE(app().RunUntil([&] { return Started(); }, 5));
  const int pieces = Game().totalObjects();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 5));
    PlaceOne();
    app().Step(2);
  }
  ASSERT_TRUE(app().RunUntil([&] { return Game().totalObjects() == pieces - 3; }, 1));
  ASSERT_TRUE(app().RunUntil([&] { return Growing(); }, 3));
  engine::Object* piece = Shown()[0];
  const engine::Vec3 home = piece->transform().position();
  app().Drag({app().ScreenPointOf(*piece), app().WorldToScreen({0, -1.5f, 0})}, 0.3f);
  // Wobble and way back take 0.9 s; the dealt batch's own switch-on falls inside them.
  for (float t = 0; t < 1.0f; t += 1.0f / 60) {
    app().Step();
    if (engine::Vec3::Distance(piece->transform().position(), home) > 1e-3f) {
      ASSERT_FALSE(Enabled(*piece)) << "taken on its way home at " << t;
    }
  }
  ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 2));
  EXPECT_LT(engine::Vec3::Distance(piece->transform().position(), home), 1e-3f);
}

// The pieces of a squarer screen: every option and every place in view and clear of the
// back button, for every layout of the farm and of the jigsaw.
class MozaroSquareScreenTest : public MozaroTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(MozaroSquareScreenTest, PiecesStayInViewAndClearOfBack) {
  const Entry entry = GetParam();
  ASSERT_TRUE(OpenCategory(entry.list));
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(entry.gameName));
  ASSERT_TRUE(app().RunUntil([&] { return Started(); }, 5));
  for (int picture = 0; picture < entry.pictures; ++picture) {
    ASSERT_TRUE(app().RunUntil([&] { return Game().gameCounter() == picture && Touchable(); }, 6)) << picture;
    const int pieces = Game().totalObjects();
    for (int placed = 0; placed < pieces; ++placed) {
      ASSERT_TRUE(app().RunUntil([&] { return Touchable(); }, 4));
      for (auto* o : Shown()) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *o)) << o->name();
      PlaceOne();
      app().Step(2);
    }
    app().StepSeconds(0.5f);
    EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *Game().currentPicture())) << picture;
    if (picture == entry.pictures - 1) Screenshot(std::string("mozaro_") + entry.gameName + "_1440x1080");
  }
  engine::Screen::SetSize(1920, 1080);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MozaroSquareScreenTest, ::testing::Values(kEntries[0], kEntries[14]),
                         [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Patterns
