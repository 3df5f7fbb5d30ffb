/*
 * Makes decorative bubbles on a timer and moves them until they expire. An emitter's routine
 * copies its template at its own position; each bubble then runs two routines side by side, one
 * moving and growing it every frame, the other destroying it. The two kinds of bubble differ only
 * in where they start and how they drift.
 */
#include "games/counting/bubbles/bubbles.h"

#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"

namespace Zentaly::Games::Counting {

namespace {
constexpr float StartScale = 0.2f;
constexpr float Growth = 0.001f;
constexpr float StepShare = 0.12f;
}  // namespace

void BubbleEmitter::Start() { StartRoutine(Spawn()); }

engine::Routine BubbleEmitter::Spawn() {
  // Instantiates before waiting, so the first bubble appears without a delay.
  for (;;) {
    bubble.Instantiate(transform().position());
    co_await engine::Wait(Period);
  }
}

void RisingBubble::Start() {
  // Rise loops without an end of its own, so this separate routine is what limits the bubble's
  // life.
  StartRoutine(DestroyLater());
  StartRoutine(Rise());
}

engine::Routine RisingBubble::DestroyLater() {
  co_await engine::Wait(AUTO_DESTROY_TIME);
  engine::Destroy(&object());
}

engine::Routine RisingBubble::Rise() {
  // Read before the position is set, since FloatingBubble starts from wherever it was placed. From
  // then on p holds the path, and each frame overwrites the position from it.
  engine::Vec3 p = StartPosition();
  offsetY_ = engine::Random::Range(0.1f, 0.2f);
  offsetX_ = SidewaysDrift();
  transform().SetLocalScale({StartScale, StartScale, StartScale});
  transform().SetPosition(p);
  for (;;) {
    co_await engine::EndOfFrame();
    // An offsetY_ of 0.2 gives 0.12 * 0.2 = 0.024 units a frame, or 1.44 units a second at 60
    // frames a second.
    p += engine::Vec3{StepShare * offsetX_, StepShare * offsetY_, 0};
    transform().SetPosition(p);
    engine::Vec3 s = transform().localScale();
    // Growth also goes by frames: at 60 a second, 7 s add 420 * 0.001 to the starting 0.2, ending
    // at a scale of 0.62.
    transform().SetLocalScale({s.x + Growth, s.y + Growth, s.z + Growth});
  }
}

float FloatingBubble::SidewaysDrift() const { return engine::Random::Range(-0.3f, 0.3f); }

engine::Vec3 BubbleFloating::StartPosition() const {
  return {static_cast<float>(engine::Random::Range(-9, 9)), StartY, 0};
}

void RegisterBubbleTemplates() {
  auto& r = engine::TemplateRegistry::Global();
  // The picture is 3.84 units; drawn at half that, a bubble starts at 0.4 units and grows to
  // about 1.2 in its 7 s.
  r.Register(FloatingBubbleTemplate, {"Effects"}, [](engine::TemplateBuilder& t) {
    auto root = t.Root("FloatingBubble");
    root.Child("Picture").Scale(0.5f).Sprite("AllImages/Bubbles/bubble", "Default", -5);
    root.Add<FloatingBubble>();
  });
  r.Register(BubbleFloatingTemplate, {"Effects"}, [](engine::TemplateBuilder& t) {
    auto root = t.Root("BubbleFloating");
    root.Child("Picture").Scale(0.5f).Sprite("AllImages/Bubbles/bubble", "Default", -5);
    root.Add<BubbleFloating>();
  });
}

}  // namespace Zentaly::Games::Counting
