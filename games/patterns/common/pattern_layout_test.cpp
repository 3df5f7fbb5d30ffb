#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"

namespace Zentaly::Games::Patterns {
namespace {

// Every pattern list entry, in whichever list it stands, at a squarer screen than the one its
// list is walked at.
struct LayoutCase {
  const char* gameName;
  const char* prefabName;
  const char* list = "SequencingAndPatterns";
};

const LayoutCase kCases[] = {
    {"BeadsPattern1", "BeadPattern"},
    {"BeadsPattern2", "BeadPattern"},
    {"BeadsPattern1", "BeadNecklacePattern"},
    {"BeadsPattern2", "BeadNecklacePattern"},
    {"CountedBeads", "BeadPattern2"},
    {"BrickLayers", "LegoPattern"},
    {"TractorPattern", "TractorPattern"},
    {"TrainColour", "TractorPattern"},
    {"Caterpillar_AlphabetPattern", "CaterPillarPattern"},
    {"Caterpillar_ColourPattern", "CaterPillarPattern"},
    {"Caterpillar_NumberPattern", "CaterPillarPattern"},
    {"Sequence_Fruit", "CompleteSequence_Hippo"},
    {"Sequence_School", "CompleteSequence_Hippo"},
    {"Sequence_Animals", "CompleteSequence_Cat"},
    {"Sequence_Sports", "CompleteSequence_Crocodile"},
    {"NumberSeriation_Books", "NumberSeriation"},
    {"SeriationColor_Shades", "SeriationColor"},
    {"LetterSeriation_Trees", "AlphabetSeriation"},
    {"LetterSeriation_Bulbs", "CharacterSeriation"},
    {"SizeSeriation_Toys", "SizeSeriation"},
    {"Jigsaw_Animals", "JigsawPuzzle_Animals", "JigsawPuzzles"},
    {"Jigsaw_Birds", "JigsawPuzzle_Birds", "JigsawPuzzles"},
    {"Jigsaw_Fruits", "JigsawPuzzle_Fruits", "JigsawPuzzles"},
    {"Jigsaw_Vehicles", "JigsawPuzzle_Vehicles", "JigsawPuzzles"},
    {"Jigsaw_Flower", "JigsawPuzzle_Flower", "JigsawPuzzles"},
    {"Jigsaw_Houses", "JigsawPuzzle_Houses", "JigsawPuzzles"},
    {"Jigsaw_UnderWater", "JigsawPuzzle_UnderWater", "JigsawPuzzles"},
    {"Jigsaw_Farm", "JigsawPuzzle_Farm", "JigsawPuzzles"},
    {"CopyLeftToRight_Shapes", "CopyLeftToRight", "Coloring"},
    {"CopyPattern1", "CopyLeftToRightCopy", "Coloring"},
    {"CopyPattern2", "CopyLeftToRightCopy", "Coloring"},
    {"CopyPattern3", "CopyLeftToRightCopy", "Coloring"},
};

// Long enough for every game's first level to stand: pieces dealt, trains and caterpillars
// arrived, the instruction spoken.
constexpr float SettleSeconds = 7.0f;

class PatternLayoutTest : public Testing::AppTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1920, 1080);
    AppTest::TearDown();
  }
};

// Whether all of `obj`'s pictures lie beyond the sides of a 16:9 view: a piece waiting off
// stage for a later level (the next row of a gliding landscape), not one a squarer screen cut.
bool OffStage(const engine::Object& obj) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  const float halfW = cam->orthographicSize * 16.0f / 9.0f, x = cam->transform().position().x;
  bool any = false;
  for (auto* r : obj.GetComponentsInChildren<engine::Renderer2D>()) {
    engine::Bounds b = r->bounds();
    if (b.size.x <= 0) continue;
    any = true;
    if (b.max().x > x - halfW && b.min().x < x + halfW) return false;
  }
  return any;
}

// What the child can touch: every shown piece of the game with a live collider (options,
// targets, slots, places), with the pictures it carries.
std::vector<engine::Object*> Pieces(engine::testing::HeadlessApp& app) {
  std::vector<engine::Object*> out;
  auto* host = MainApp::GamePlay::GameLoader::Instance();
  engine::Object* game = host ? host->game() : nullptr;
  for (auto* col : app.engine().FindComponents<engine::Collider2D>()) {
    engine::Object& obj = col->object();
    if (!col->enabled() || !obj.activeInHierarchy() || OffStage(obj)) continue;
    bool inGame = false;
    for (engine::Object* p = &obj; p && !inGame; p = p->parent()) inGame = p == game;
    if (inGame) out.push_back(&obj);
  }
  return out;
}

TEST_P(PatternLayoutTest, EveryPieceIsInTheViewAndClearOfTheBackButtonAtFourByThree) {
  const LayoutCase c = GetParam();
  // The list is walked at the app's own screen; the game opens at 4:3.
  ASSERT_TRUE(OpenCategory(c.list));
  engine::Screen::SetSize(1440, 1080);
  ASSERT_TRUE(OpenFromList(c.gameName, c.prefabName));
  app().StepSeconds(SettleSeconds);
  Screenshot(std::string("layout_4x3_") + c.prefabName + "_" + c.gameName);
  std::vector<engine::Object*> pieces = Pieces(app());
  EXPECT_FALSE(pieces.empty());
  for (engine::Object* p : pieces) EXPECT_TRUE(Testing::InViewAndClearOfBack(app(), *p)) << p->name();
}

INSTANTIATE_TEST_SUITE_P(Entries, PatternLayoutTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.prefabName) + "_" + info.param.gameName;
});

}  // namespace
}  // namespace Zentaly::Games::Patterns
