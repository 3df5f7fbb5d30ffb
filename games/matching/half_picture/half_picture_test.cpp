#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "core/game_host/game_loader.h"
#include "core/touch/drag_drop_handler.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/half_picture/half_objects.h"
#include "games/matching/shadow_matching/shadow_matching.h"
#include "screens/game_list/game_selection_handler.h"

namespace Zentaly::Games::Matching {
namespace {

using MainApp::GamePlay::GameLoader;
using Half = engine::Handle<engine::Object>;

struct Variant {
  const char* gameName;
  std::vector<std::string> categories;  // empty: pictures of any category
};

std::string NameOf(const Half& obj) {
  auto* r = obj->GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : "";
}
float Alpha(const Half& obj) { return obj->GetComponent<engine::SpriteRenderer>()->color.a; }
bool Draggable(const Half& obj) { return obj->GetComponent<DragDropHandler>() != nullptr; }
using Testing::WordClip;
bool IsInstructionClip(const std::string& clip) {
  return clip == "join the two halves_Nubo" || clip == "match the halves_Nubo";
}

class HalfPictureTest : public Testing::AppTest, public ::testing::WithParamInterface<Variant> {
 protected:
  HalfObjects& Game() { return *app().FindComponent<HalfObjects>(); }
  int Count(bool (*is)(const std::string&)) {
    auto played = app().audio().PlayedClips();
    return static_cast<int>(std::count_if(played.begin(), played.end(), is));
  }
  // The half of the other row that completes `half`.
  Half PartnerOf(const Half& half, const std::vector<Half>& otherRow) {
    for (auto& h : otherRow)
      if (NameOf(h) == NameOf(half)) return h;
    return {};
  }
  engine::Vec3 At(const Half& h) { return h->transform().position(); }
};

TEST_P(HalfPictureTest, PlaysEveryLevelToVictoryAndReturnsToTheList) {
  const Variant v = GetParam();
  // A fresh app shows a game list from its start; the saved scroll place outlives the
  // app objects of earlier tests in this process.
  MainApp::GameSelection::GameSelectionHandler::_scrollNormalizedPos = 0;
  ASSERT_TRUE(OpenGame("Matching", v.gameName));
  ASSERT_NE(app().FindComponent<HalfObjects>(), nullptr);
  if (!v.categories.empty()) {
    EXPECT_NE(std::find(v.categories.begin(), v.categories.end(), Game().category()), v.categories.end());
  }

  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(
        app().RunUntil([&] { return Game().level() == level && Game().lowerHalves().size() == 4; }, 10));
    app().StepSeconds(1.8f);  // the rows are in and the instruction has been spoken
    EXPECT_EQ(Count(IsInstructionClip), 1) << "one of the two instructions opens every level";
    const std::vector<Half> lower = Game().lowerHalves(), upper = Game().upperHalves();
    ASSERT_EQ(upper.size(), 4u);
    for (size_t i = 0; i < lower.size(); ++i) {
      EXPECT_EQ(NameOf(lower[i]), "Image" + std::to_string(i)) << "the bottom row keeps picture order";
      EXPECT_TRUE(PartnerOf(lower[i], upper)) << "every lower half has its upper half";
      EXPECT_LT(At(lower[i]).y, 0.0f);
      EXPECT_GT(At(upper[i]).y, 0.0f);
    }
    HalfObjects& game = Game();
    engine::Object* hand = game.TutorialHand.Get();
    ASSERT_NE(hand, nullptr);
    auto* handSprite = hand->GetChild(0)->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(hand->activeSelf() && handSprite->color.a > 0.5f, level == 1)
        << "the hand shows on the first level only";

    if (level == 1) {
      Screenshot("half_picture_" + std::string(v.gameName));
      // On a half of another picture: one wrong sound and back to its place.
      Half wrong;
      for (auto& u : upper)
        if (NameOf(u) != NameOf(lower[0])) wrong = u;
      const engine::Vec3 home = At(lower[0]);
      app().audio().ClearRecord();
      app().Drag(*lower[0], At(wrong), 0.4f);
      app().StepSeconds(0.3f);
      EXPECT_EQ(Count(IsWrongClip), 1);
      EXPECT_LT((At(lower[0]) - home).Length(), 0.01f);
      EXPECT_FALSE(hand->activeSelf()) << "the first drag ends the hand for good";
      // On nothing: back without a sound.
      app().audio().ClearRecord();
      app().Drag(*lower[0], {0, 0, 0}, 0.4f);
      app().StepSeconds(0.3f);
      EXPECT_TRUE(app().audio().PlayedClips().empty());
      EXPECT_LT((At(lower[0]) - home).Length(), 0.01f);
    }

    for (int pair = 0; pair < 4; ++pair) {
      SCOPED_TRACE("pair " + std::to_string(pair));
      // Lower halves onto upper ones and upper halves onto lower ones, by turns.
      const bool fromLower = pair % 2 == 0;
      // On the second level the first drop lands between the partner and the neighbour that
      // is checked before it, touching both: the partner wins and no wrong sound plays.
      const bool between = level == 2 && pair == 0;
      const auto& partnerRow = fromLower ? upper : lower;
      auto indexIn = [](const std::vector<Half>& row, const Half& h) {
        return static_cast<size_t>(std::find(row.begin(), row.end(), h) - row.begin());
      };
      Half dragged;
      for (auto& h : fromLower ? lower : upper)
        if (!dragged && Draggable(h) && (!between || indexIn(partnerRow, PartnerOf(h, partnerRow)) > 0))
          dragged = h;
      ASSERT_TRUE(dragged);
      Half partner = PartnerOf(dragged, partnerRow);
      ASSERT_TRUE(partner);
      engine::Vec3 target = At(partner);
      if (between) {
        const size_t p = indexIn(partnerRow, partner);
        const size_t neighbour = p == 3 ? 1 : 0;  // the rows run 3, 1, 0, 2 from left to right
        ASSERT_LT(neighbour, p);
        target = (At(partner) + At(partnerRow[neighbour])) * 0.5f;
      }
      app().audio().ClearRecord();
      app().Drag(*dragged, target, 0.4f);
      app().StepSeconds(1.0f);
      EXPECT_EQ(Count(IsWrongClip), 0);
      EXPECT_EQ(Alpha(dragged), 0.0f) << "the dragged half disappears";
      EXPECT_FALSE(Draggable(dragged));
      EXPECT_FALSE(Draggable(partner));
      const std::string picture = NameOf(partner);
      EXPECT_EQ(picture.find("Image"), std::string::npos) << "the partner shows the whole picture";
      EXPECT_TRUE(Heard(WordClip(picture)));
      if (level == 1 && pair < 2) {
        // The halves are the picture's own pixels: the lower one from its bottom rows, the
        // upper one from its top rows.
        const engine::Sprite& half = *dragged->GetComponent<engine::SpriteRenderer>()->sprite;
        const engine::Sprite& whole = *partner->GetComponent<engine::SpriteRenderer>()->sprite;
        ASSERT_EQ(half.rect.width, whole.rect.width);
        ASSERT_EQ(half.rect.height, std::floor(whole.rect.height / 2));
        const int rowOffset = fromLower ? 0 : static_cast<int>(half.rect.height);
        int differing = 0;
        for (int y = 0; y < static_cast<int>(half.rect.height); y += 7)
          for (int x = 0; x < static_cast<int>(half.rect.width); x += 11) {
            engine::Color a = half.GetPixel(x, y), b = whole.GetPixel(x, y + rowOffset);
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
          }
        EXPECT_EQ(differing, 0);
      }
      // Larger than its halves, by 1.2 / 1.1 for vehicles, else by 1.3 / 1.1 held to the
      // spacing of the row (1.12 half widths) so that neighbours never overlap.
      const float ratio = std::string(v.gameName) == "HalfObjects_Vehicles" ? 1.2f / 1.1f : 1.12f;
      EXPECT_NEAR(partner->transform().localScale().x / dragged->transform().localScale().x, ratio, 1e-4);
      EXPECT_NEAR(At(partner).y, 0.0f, 1e-3) << "the whole picture stands at mid-height";
    }
    if (level == 1) Screenshot("half_picture_" + std::string(v.gameName) + "_done");
  }

  ASSERT_TRUE(app().RunUntil([&] { return Game().level() == 0; }, 8)) << "victory after the third level";
  app().StepSeconds(0.3f);  // the praise clip loads
  EXPECT_EQ(Count(IsCompletionClip), 1);
  EXPECT_TRUE(GameLoader::Instance()->touchBlockPanel->activeSelf());
  EXPECT_TRUE(ReachScene("GameSelectionScene", 9));
  EXPECT_TRUE(app().missingAssets().empty()) << app().missingAssets().front();
}

// On a wide and on a narrow screen the halves shrink to stay in the view; the whole
// pictures shrink with them, side by side under their upper halves, and the hand is the
// size of the shadow game's.
class HalfPictureShapeTest : public Testing::AppTest, public ::testing::WithParamInterface<int> {};

TEST_P(HalfPictureShapeTest, FinishedPicturesStandApartInsideTheView) {
  const int screenWidth = GetParam();
  ASSERT_TRUE(OpenCategory("Matching"));
  // The screen takes its shape before the game lays itself out; the entry is found on it.
  engine::Screen::SetSize(screenWidth, 1080);
  app().Step();
  ASSERT_TRUE(OpenFromList("HalfObjects_Toys"));
  ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<HalfObjects>() != nullptr; }, 8));
  auto* game = app().FindComponent<HalfObjects>();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(app().RunUntil([&] { return game->level() == 1 && game->lowerHalves().size() == 4; }, 10));
  app().StepSeconds(1.8f);

  engine::Object* hand = game->TutorialHand.Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_NEAR(hand->transform().localScale().x, ShadowMatching::HandScale, 1e-4);

  const std::vector<Half> lower = game->lowerHalves(), upper = game->upperHalves();
  for (const Half& half : lower) {
    Half partner;
    for (const Half& u : upper)
      if (NameOf(u) == NameOf(half)) partner = u;
    ASSERT_TRUE(partner);
    app().Drag(*half, partner->transform().position(), 0.4f);
    app().StepSeconds(1.0f);
  }
  // The whole pictures stand in the upper row's objects, at mid-height.
  std::vector<engine::Bounds> wholes;
  for (const Half& u : upper)
    if (NameOf(u).find("Image") == std::string::npos)
      wholes.push_back(u->GetComponent<engine::SpriteRenderer>()->bounds());
  ASSERT_EQ(wholes.size(), 4u);
  Screenshot("half_picture_whole_" + std::to_string(screenWidth) + "x1080");
  const float halfView = engine::Camera::main()->viewWidth() / 2;
  for (size_t i = 0; i < wholes.size(); ++i) {
    EXPECT_LE(wholes[i].max().x, halfView + 1e-3f) << "picture " << i << " runs out of the view";
    EXPECT_GE(wholes[i].min().x, -halfView - 1e-3f) << "picture " << i << " runs out of the view";
    for (size_t j = i + 1; j < wholes.size(); ++j) {
      const float overlap =
          std::min(wholes[i].max().x, wholes[j].max().x) - std::max(wholes[i].min().x, wholes[j].min().x);
      EXPECT_LE(overlap, 1e-3f) << "pictures " << i << " and " << j << " overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HalfPictureShapeTest, ::testing::Values(1920, 1440),
                         [](const auto& info) { return info.param == 1920 ? "Wide" : "Narrow"; });

INSTANTIATE_TEST_SUITE_P(
    HalfPictures, HalfPictureTest,
    ::testing::Values(Variant{"HalfObjects_Food", {"food", "fruits", "vegetables"}},
                      Variant{"HalfObjects_Animals", {"wildanimals", "domestic"}},
                      Variant{"HalfObjects_Birds", {"birds"}}, Variant{"HalfObjects_Clothes", {"clothes"}},
                      Variant{"HalfObjects_Vegetables", {"vegetables"}},
                      Variant{"HalfObjects_Furniture", {"furniture"}}, Variant{"HalfObjects_Toys", {"toys"}},
                      Variant{"HalfObjects_Vehicles", {"vehicles"}}, Variant{"HalfObjects_Random", {}}),
    [](const auto& info) { return std::string(info.param.gameName); });

}  // namespace
}  // namespace Zentaly::Games::Matching
