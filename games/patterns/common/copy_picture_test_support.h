#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "games/patterns/common/copy_picture_game.h"

namespace Zentaly::Games::Patterns::CopyTesting {

using Game = CopyPictureGame;
constexpr const char* kInstruction = "copy the picture_Nubo";
constexpr const char* kFilled = "ColorByNumber";

// One list entry of the copy games and the pictures its set holds.
struct Entry {
  const char* gameName;
  const char* prefabName;
  int type;
  std::vector<std::string> pictures;
  const char* backdrop;  // the background picture shown, or "" for the template's own
  const char* screenshot;
  friend void PrintTo(const Entry& e, std::ostream* os) { *os << e.gameName; }
};

class CopyPictureTest : public Testing::AppTest {
 protected:
  Game& game() { return *app().FindComponent<Game>(); }

  // A point of the region that no region above it covers.
  static engine::Vec3 FreePoint(const std::vector<engine::Handle<engine::Object>>& regions, engine::Object& region) {
    return Testing::UncoveredPoint(regions, region);
  }
  engine::Vec3 FreePoint(engine::Object& region) { return FreePoint(game().regions(), region); }
  void TapAt(engine::Vec3 at) {
    app().TapWorld(at);
    app().StepSeconds(0.15f);
  }
  void Tap(engine::Object& obj) {
    app().Tap(obj);
    app().StepSeconds(0.15f);
  }
  static float Alpha(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->color.a; }
  static engine::Color ColourOf(const engine::Object& o) { return o.GetComponent<engine::SpriteRenderer>()->color; }
  static bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
  }
  static std::string PictureName(const engine::Object& picture) {
    std::string n = picture.name();
    if (n.rfind("Picture_", 0) == 0) n = n.substr(8);
    return n.substr(0, n.find('('));
  }
  // Waits for picture `p` to stand: set up, faded in, its swatches risen, the instruction said.
  bool WaitForPicture(int p) {
    return app().RunUntil(
        [&] {
          auto* g = app().FindComponent<Game>();
          if (!g || g->started() != p + 1 || TimesHeard(kInstruction) != p + 1 || g->regions().empty()) return false;
          for (auto& s : g->swatches())
            if (std::abs(s->transform().position().y - g->rowHeight()) > 1e-3f) return false;
          return Alpha(*g->regions().front()) > 0.99f;
        },
        8);
  }
  bool HeardCorrectSince(size_t mark) {
    for (const auto& clip : PlayedSince(mark))
      if (clip == "amazing!_Nubo" || clip == "good answer!_Nubo" || clip == "good job!_Nubo") return true;
    return false;
  }

  // Colours the picture that stands, swatch by swatch, with real taps; checks each fill.
  void ColourPicture() {
    for (auto& s : std::vector<engine::Handle<engine::Object>>(game().swatches())) {
      const std::string number = Game::Label(*s);
      Tap(*s);
      ASSERT_EQ(game().selected(), s.Get());
      app().StepSeconds(0.3f);
      const engine::Color colour = Game::selectedColor_main(std::stoi(number));
      for (auto& r : std::vector<engine::Handle<engine::Object>>(game().regions())) {
        if (Game::Label(*r) != number) continue;
        const size_t before = Played().size();
        TapAt(FreePoint(*r));
        EXPECT_EQ(Game::Label(*r), "") << "filled";
        auto now = PlayedSince(before);
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(now[0], kFilled);
        app().StepSeconds(0.4f);
        EXPECT_TRUE(Near(ColourOf(*r), colour)) << r->name() << " takes its number's colour";
      }
      app().StepSeconds(0.3f);
    }
  }

  // Opens the entry from the Coloring list and plays its three pictures to the victory and
  // back to the list; the first picture also takes a tap before any swatch.
  void PlayEntry(const Entry& e) {
    ASSERT_TRUE(OpenGame("Coloring", e.gameName, e.prefabName));
    ASSERT_TRUE(app().RunUntil([&] { return app().FindComponent<Game>() != nullptr; }, 5));
    EXPECT_EQ(game().type(), e.type);
    if (*e.backdrop) {
      auto* bg = app().Find("Bg");
      ASSERT_NE(bg, nullptr);
      EXPECT_EQ(bg->GetComponent<engine::SpriteRenderer>()->sprite->name, e.backdrop);
    }
    std::set<std::string> shown;
    for (int p = 0; p < Game::PicturesPerGame; ++p) {
      const size_t start = Played().size();
      ASSERT_TRUE(WaitForPicture(p)) << p;
      const std::string name = PictureName(*game().copy());
      EXPECT_NE(std::find(e.pictures.begin(), e.pictures.end(), name), e.pictures.end()) << name;
      EXPECT_TRUE(shown.insert(name).second) << name << " twice";
      EXPECT_EQ(PictureName(*game().model()), name);
      // Every number of the copy has its swatch; no number is ever visible.
      std::set<std::string> numbers;
      for (auto& s : game().swatches()) numbers.insert(Game::Label(*s));
      for (auto& r : game().regions()) EXPECT_TRUE(numbers.count(Game::Label(*r))) << Game::Label(*r);
      for (auto* t : game().object().GetComponentsInChildren<engine::TextMesh>()) EXPECT_LT(t->color.a, 0.01f);
      // The model shows its colours, the copy is white.
      for (size_t i = 0; i < game().regions().size(); ++i) {
        const int n = std::stoi(Game::Label(*game().regions()[i]));
        EXPECT_TRUE(Near(ColourOf(*game().modelRegions()[i]), Game::selectedColor_main(n)));
        EXPECT_TRUE(Near(ColourOf(*game().regions()[i]), engine::Color::White()));
      }
      if (p == 0) {
        Screenshot(e.screenshot);
        for (auto* obj : {game().copy(), game().model(), game().tray(), game().frame.Get(), game().frame_Colored.Get()})
          EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *obj)) << obj->name();
        // The model takes no touch.
        engine::Object& modelRegion = *game().modelRegions().front();
        size_t before = Played().size();
        TapAt(FreePoint(game().modelRegions(), modelRegion));
        EXPECT_TRUE(PlayedSince(before).empty());
      }
      // A region before any swatch is picked: the wrong clip alone, nothing filled.
      engine::Object& first = *game().regions().front();
      const std::string label = Game::Label(first);
      const size_t before = Played().size();
      TapAt(FreePoint(first));
      const auto heard = PlayedSince(before);
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_TRUE(IsWrongClip(heard[0])) << heard[0];
      EXPECT_EQ(Game::Label(first), label);
      EXPECT_EQ(game().left(), static_cast<int>(game().regions().size()));
      EXPECT_EQ(game().selected(), nullptr);

      ColourPicture();
      EXPECT_EQ(game().left(), 0);
      if (p == 0) Screenshot(std::string(e.screenshot) + "_coloured");
      EXPECT_TRUE(HeardCorrectSince(start)) << "praise for a finished picture";
      app().StepSeconds(0.3f);
      for (auto& s : game().swatches()) EXPECT_FALSE(s->activeSelf()) << "the tray goes once the picture is done";
    }
    ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 5));
    EXPECT_TRUE(app().RunUntil([&] { return HeardCompletion(); }, 1));
    app().StepSeconds(Game::EndDelay - 1.5f);
    EXPECT_NE(app().FindComponent<Game>(), nullptr) << "the victory stays until its delay ends";
    ASSERT_TRUE(ReturnsToList());
    ExpectNoMissingAssets();
  }
};

}  // namespace Zentaly::Games::Patterns::CopyTesting
