#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "games/lifeskills/brushing_teeth/basin_handler.h"
#include "games/lifeskills/brushing_teeth/bathroom_holder_handler.h"
#include "games/lifeskills/brushing_teeth/brush_handler.h"
#include "games/lifeskills/brushing_teeth/brush_wet_handler.h"
#include "games/lifeskills/brushing_teeth/character_handler.h"
#include "games/lifeskills/brushing_teeth/game_consts.h"
#include "games/lifeskills/brushing_teeth/game_handler.h"
#include "games/lifeskills/brushing_teeth/instruction_handler.h"
#include "games/lifeskills/brushing_teeth/tutorial_handler.h"
#include "games/lifeskills/common/routine_test_support.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {
namespace {

using LifeSkills::Testing::Ending;
using LifeSkills::Testing::Open;

const std::vector<std::string> kLines = {
    "i brush my teeth to keep them healthy and strong_Tivra",
    "first i take my toothbrush_Tivra",
    "then i take the toothpaste_Tivra",
    "i turn the tap on_Tivra",
    "i wash my toothbrush_Tivra",
    "i hold my toothbrush under the water_Tivra",
    "i turn the tap off_Tivra",
    "good job_Tivra",
    "i twist the cap off the toothpaste_Tivra",
    "i squeeze a little toothpaste on my toothbrush_Tivra",
    "good job_Tivra",
    "i take my toothbrush to brush my teeth_Tivra",
    "i brush all my teeth_Tivra",
    "i spit in the sink_Tivra",
    "i turn the tap on again to wash my toothbrush_Tivra",
    "i wash my toothbrush_Tivra",
    "i hold my toothbrush under the water_Tivra",
    "i turn the tap off_Tivra",
};

// Whether every collider of `obj` (what the child touches: the brush's handle, head and
// sensor, the tube and its cap, the stand's pieces, the mouth) lies inside the view and off
// the back button. The pictures of these long thin pieces sit in square boxes far larger
// than what shows, so their colliders stand for them.
::testing::AssertionResult TouchableInView(engine::testing::HeadlessApp& app, engine::Object& obj) {
  auto* host = MainApp::GamePlay::GameLoader::Instance();
  engine::Object* back = host ? host->backBtn.Get() : nullptr;
  engine::Rect button =
      back ? engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(*back)) : engine::Rect{};
  engine::Camera* cam = engine::Camera::main();
  float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
  engine::Vec3 c = cam->transform().position();
  for (auto* col : obj.GetComponentsInChildren<engine::Collider2D>(true)) {
    engine::Rect b = col->bounds();
    if (b.x < c.x - halfW || b.x + b.width > c.x + halfW || b.y < c.y - halfH || b.y + b.height > c.y + halfH)
      return ::testing::AssertionFailure() << col->object().name() << " leaves the view";
    engine::Vec2 lo = app.WorldToScreen({b.x, b.y, 0}),
                 hi = app.WorldToScreen({b.x + b.width, b.y + b.height, 0});
    float x0 = std::min(lo.x, hi.x), x1 = std::max(lo.x, hi.x), y0 = std::min(lo.y, hi.y),
          y1 = std::max(lo.y, hi.y);
    if (button.width > 0 && x0 < button.x + button.width && button.x < x1 && y0 < button.y + button.height &&
        button.y < y1)
      return ::testing::AssertionFailure() << col->object().name() << " lies under the back button";
  }
  return ::testing::AssertionSuccess();
}

class BrushingTeethTest : public LifeSkills::Testing::AppTest {
 protected:
  engine::Object* Obj(const char* name) { return app().Find(name); }
  engine::Handle<engine::Object> H(const char* name) {
    engine::Object* o = app().FindAny(name);
    return o ? o->handle() : engine::Handle<engine::Object>();
  }
  std::string ChildState() { return CharacterHandler::Instance()->characterAnimator->currentStateName(); }
  engine::Vec3 At(const char* name) { return app().FindAny(name)->transform().position(); }
  engine::Vec2 Screen(engine::Vec3 world) { return app().WorldToScreen(world); }
  // The brush's water sensor in the world, with the brush's origin at `origin` and unturned.
  static engine::Vec3 SensorOffset() { return {2.6f, 0.2f, 0}; }

  // Holds the brush by its handle with its sensor in the stream until it is wet, then lets
  // go; returns the emitter's hit count at that moment.
  int WetTheBrush() {
    BrushHandler* brush = BrushHandler::Find();
    engine::Object& b = brush->object();
    engine::Vec3 spout = At("Water");
    engine::Vec3 hold{spout.x - SensorOffset().x, -0.5f, 0};
    auto* stream = app().FindAny("Water")->GetComponent<engine::ParticleEmitter>();
    stream->collisionCount = 0;
    app().Press(app().ScreenPointOf(b));
    app().StepSeconds(0.15f);
    for (int i = 1; i <= 10; ++i) app().MoveTo(Screen(hold));
    Screenshot("brushing_teeth_water");
    bool wet = app().RunUntil([&] { return brush->isWet(); }, 15);
    int hits = stream->collisionCount;
    app().Release(Screen(hold));
    app().Step(2);
    EXPECT_TRUE(wet) << "the water makes the brush wet";
    return hits;
  }
  // One pass of the brush's tip through the mouth and back out, the brush held by the finger.
  void Stroke(engine::Vec3 mouth) {
    // The brush is turned round while brushing: its tip lies 3.3 to the left of its origin.
    engine::Vec3 in{mouth.x + 3.3f, mouth.y - 0.15f, 0}, out{mouth.x + 5.0f, mouth.y - 0.15f, 0};
    for (int i = 1; i <= 6; ++i) app().MoveTo(Screen(out + (in - out) * (static_cast<float>(i) / 6)));
    for (int i = 1; i <= 6; ++i) app().MoveTo(Screen(in + (out - in) * (static_cast<float>(i) / 6)));
  }
};

TEST_F(BrushingTeethTest, BrushPasteWaterStrokesSpitAndRinseToVictoryAndBackToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", "BrushingTeeth"));
  ASSERT_NE(GameHandler::Instance(), nullptr);
  BrushHandler* brush = BrushHandler::Find();
  BrushWetHandler* sensor = BrushWetHandler::Find();
  ASSERT_TRUE(brush && sensor);
  const double start = engine::Time::time();
  auto blue = H("BlueBrush"), green = H("GreenBrush"), standTube = H("ToothPaste");

  // The first step waits for the lines before it, by their clips' lengths.
  ASSERT_TRUE(app().RunUntil([&] { return Open(blue) && Open(green); }, 30));
  const InstructionHandler* clips = InstructionHandler::Instance();
  ASSERT_TRUE(clips->healthyAndStrong && clips->firstGrabToothBrush);
  EXPECT_NEAR(engine::Time::time() - start,
              0.5 + clips->healthyAndStrong->length() + 1.0 + clips->firstGrabToothBrush->length(), 0.1);

  // A brush dropped off its shadow hops home with a "no"; both brushes are free again.
  EXPECT_FALSE(Open(standTube)) << "the paste waits for the brush";
  engine::Vec3 blueHome = blue->transform().position();
  app().Drag(*blue, {0, 3, 0}, 0.3f);
  EXPECT_EQ(ChildState(), "CharacterNo");
  app().StepSeconds(0.17f);
  EXPECT_NEAR(blue->transform().position().y, blueHome.y + BathroomHolderHandler::Hop, 0.3f) << "the hop";
  app().StepSeconds(0.45f);
  EXPECT_LT((blue->transform().position() - blueHome).Length(), 1e-3f);
  EXPECT_TRUE(Open(blue) && Open(green));
  EXPECT_FALSE(Open(standTube));

  app().Drag(*blue, At("TargetBrush"), 0.4f);
  app().StepSeconds(0.3f);
  EXPECT_FALSE(blue->activeSelf()) << "the blue brush went to the sink";
  EXPECT_TRUE(brush->blue()) << "and the sink shows the blue brush";
  EXPECT_FALSE(Open(green)) << "only one brush is taken";

  ASSERT_TRUE(app().RunUntil([&] { return Open(standTube); }, 15));
  app().Drag(*standTube, At("TargetPaste"), 0.4f);
  app().StepSeconds(0.3f);
  EXPECT_FALSE(standTube->activeSelf());

  // The tap on, the brush under the water until 151 drops have hit its sensor.
  auto knob = H("Knob");
  ASSERT_TRUE(app().RunUntil([&] { return Open(knob); }, 15));
  app().Tap(*knob);
  EXPECT_TRUE(BasinHandler::Instance()->isTapOpen());
  EXPECT_FALSE(Open(knob)) << "one tap per arming";
  auto sinkBrush = brush->object().handle();
  ASSERT_TRUE(app().RunUntil([&] { return Open(sinkBrush); }, 15));
  // Let go away from the water: still dry, and the demonstration plays again.
  app().StepSeconds(3.0f);
  EXPECT_FALSE(brush->isWet()) << "the running water alone wets nothing";
  app().Drag(brush->object(), {-8.6f, 2.5f, 0}, 0.3f);
  app().StepSeconds(0.7f);
  EXPECT_FALSE(brush->isWet());
  EXPECT_TRUE(TutorialHandler::Instance()->HandShown());
  EXPECT_GE(WetTheBrush(), BrushWetHandler::DropsToWet);
  EXPECT_EQ(sensor->drops(), 0) << "the count starts again for the rinse";

  ASSERT_TRUE(app().RunUntil([&] { return Open(knob); }, 10));
  app().Tap(*knob);
  EXPECT_FALSE(BasinHandler::Instance()->isTapOpen());

  // The cap, then the squeeze along the brush in the close-up.
  auto cap = H("Cap");
  ASSERT_TRUE(app().RunUntil([&] { return Open(cap); }, 15));
  app().Tap(*cap);
  auto tube = H("ToothPasteSink");
  ASSERT_TRUE(app().RunUntil([&] { return Open(tube); }, 15));
  auto mask = H("PasteMask");
  engine::Vec3 t0 = tube->transform().position();
  app().Drag({app().ScreenPointOf(*tube), Screen({t0.x + 1.5f, t0.y, 0})}, 0.3f);
  EXPECT_NEAR(tube->transform().position().x, t0.x, 1e-3f) << "a squeeze to the right does nothing";
  app().Drag({app().ScreenPointOf(*tube), Screen({t0.x - 0.5f, t0.y, 0})}, 0.3f);
  EXPECT_GE(mask->transform().localPosition().x, 1.75f);
  EXPECT_TRUE(Open(tube)) << "a short squeeze completes nothing";
  Screenshot("brushing_teeth_squeeze");
  engine::Vec3 t1 = tube->transform().position();
  app().Drag({app().ScreenPointOf(*tube), Screen({t1.x - 1.0f, t1.y, 0})}, 0.3f);
  EXPECT_LT(mask->transform().localPosition().x, 1.75f);
  EXPECT_FALSE(Open(tube)) << "the paste is on the brush";

  // Brushing: ten strokes and a let-go send the brush back to the brushing pose; the
  // eleventh stroke finishes.
  ASSERT_TRUE(app().RunUntil([&] { return Open(sinkBrush) && brush->task() == "Brushing"; }, 20));
  app().StepSeconds(1.0f);
  engine::Vec3 mouth = At("Character");
  app().Press(app().ScreenPointOf(brush->object()));
  app().StepSeconds(0.15f);
  for (int i = 0; i < 10; ++i) Stroke(mouth);
  EXPECT_EQ(CharacterHandler::Instance()->strokes(), 10);
  Screenshot("brushing_teeth_brushing");
  app().Release(Screen({mouth.x + 5.0f, mouth.y, 0}));
  app().StepSeconds(1.0f);
  EXPECT_NE(ChildState(), "CharacterSpliting");
  EXPECT_TRUE(Open(sinkBrush)) << "not finished: the brush waits in the brushing pose";
  app().Press(app().ScreenPointOf(brush->object()));
  app().StepSeconds(0.15f);
  Stroke(mouth);
  EXPECT_EQ(CharacterHandler::Instance()->strokes(), 11);
  app().Release(Screen({mouth.x + 5.0f, mouth.y, 0}));
  ASSERT_TRUE(app().RunUntil([&] { return ChildState() == "CharacterSpliting"; }, 15)) << "the spit follows";

  // The rinse and the last tap.
  ASSERT_TRUE(app().RunUntil([&] { return Open(knob); }, 15));
  app().Tap(*knob);
  ASSERT_TRUE(app().RunUntil([&] { return Open(sinkBrush); }, 15));
  EXPECT_GE(WetTheBrush(), BrushWetHandler::DropsToWet);
  ASSERT_TRUE(app().RunUntil([&] { return Open(knob); }, 15));
  app().Tap(*knob);
  ASSERT_TRUE(app().RunUntil([&] { return VictoryShown(); }, 3));
  EXPECT_EQ(ChildState(), "CharacterHappy");
  EXPECT_FALSE(TutorialHandler::Instance()->HandShown());
  app().Step(5);
  EXPECT_TRUE(HeardCompletion());
  EXPECT_EQ(Ending(Played(), "_Tivra"), kLines);
  for (const char* effect : {"toothbrush and toothpaste picking", "toothbrush and toothpaste dropping",
                             "toothpaste squish", "brushing"})
    EXPECT_TRUE(Heard(effect)) << effect;
  ASSERT_TRUE(ReturnsToList());
  ExpectNoMissingAssets();
}

TEST(BrushingTeethClips, AMissingClipCountsAsNoTime) { EXPECT_EQ(InstructionHandler::Length(nullptr), 0.0f); }

// Back the moment the brush lands on its shadow: the line and the step due half a second
// later never come.
TEST_F(BrushingTeethTest, BackMidStoryPlaysNothingMoreAndReturnsToTheList) {
  ASSERT_TRUE(OpenGame("SocialGames", "BrushingTeeth"));
  auto blue = H("BlueBrush");
  ASSERT_TRUE(app().RunUntil([&] { return Open(blue); }, 30));
  app().Drag(*blue, At("TargetBrush"), 0.4f);
  ASSERT_TRUE(app().RunUntil([&] { return !blue->activeSelf(); }, 1)) << "placed";
  ASSERT_TRUE(LeaveByBack());
  EXPECT_FALSE(Heard("then i take the toothpaste_Tivra"));
  ExpectNoMissingAssets();
}

// Every piece of each view is inside it and off the back button, at both screen shapes.
TEST_F(BrushingTeethTest, EveryCameraPoseKeepsItsPiecesInViewAndClearOfTheBackButton) {
  ASSERT_TRUE(OpenGame("SocialGames", "BrushingTeeth"));
  GameHandler* game = GameHandler::Instance();
  ASSERT_NE(game, nullptr);
  app().Step(2);
  engine::Camera* cam = engine::Camera::main();
  engine::Object* brush = app().FindAny("ToothBrush");
  engine::Object* tube = app().FindAny("ToothPasteSink");
  const engine::Vec3 brushHome = brush->transform().position(), tubeHome = tube->transform().position();
  // A view, where the story puts the brush and the tube in it, and what must show. (The
  // brush is checked by its picture: its paste mask is never seen.)
  struct View {
    const GameHandler::CameraData& pose;
    engine::Vec3 brushAt, brushTurn, tubeAt, tubeTurn;
    std::vector<const char*> pieces;
  };
  const View views[] = {
      {game->defaultCamera,
       brushHome,
       {},
       tubeHome,
       {},
       {"ToothBrush", "ToothPasteSink", "Knob", "BlueBrush", "GreenBrush", "ToothPaste", "Character"}},
      {game->brushWashing, brushHome, {}, tubeHome, {}, {"ToothBrush", "ToothPasteSink", "Knob"}},
      {game->takingPaste,
       GameConsts::BrushPosTp,
       {},
       GameConsts::PastePosTp,
       GameConsts::PasteRotationTp,
       {"ToothBrush", "ToothPasteSink"}},
      {game->brushing,
       GameConsts::BrushPosBrushing,
       GameConsts::BrushRotationBrushing,
       tubeHome,
       {},
       {"ToothBrush", "Character"}},
  };
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1440, 1080}}) {
    engine::Screen::SetSize(w, h);
    for (const View& v : views) {
      cam->orthographicSize = v.pose.orthographicSize;
      cam->transform().SetPosition(v.pose.cameraPos);
      brush->transform().SetPosition(v.brushAt);
      brush->transform().SetEulerAngles(v.brushTurn);
      tube->transform().SetPosition(v.tubeAt);
      tube->transform().SetEulerAngles(v.tubeTurn);
      app().Step();
      for (const char* name : v.pieces) {
        engine::Object* piece = app().FindAny(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_TRUE(TouchableInView(app(), *piece))
            << name << " in the view of size " << v.pose.orthographicSize << " at " << w << "x" << h;
      }
    }
  }
  engine::Screen::SetSize(1920, 1080);
}

}  // namespace
}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
