// Frame cost of the tween service: N objects, each with one running tween (moves, scales,
// rotations and punches in turn, looping forever so the count stays constant).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
  engine::log::SetQuiet(true);
  engine::Engine e;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Object& obj = e.NewObject("obj");
    namespace tw = engine::tween;
    switch (i % 4) {
      case 0:
        tw::Move(obj, {5, 3, 0}, 1.0f).SetLoops(-1, tw::LoopType::Yoyo);
        break;
      case 1:
        tw::Scale(obj, 1.5f, 0.7f).SetEase(tw::Ease::OutBack).SetLoops(-1, tw::LoopType::Yoyo);
        break;
      case 2:
        tw::LocalRotate(obj, {0, 0, 90}, 0.9f).SetLoops(-1, tw::LoopType::Restart);
        break;
      default:
        tw::PunchScale(obj, {0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f).SetLoops(-1);
        break;
    }
  }
  e.Step(1 / 60.f);  // every tween has started
  for (auto _ : state) e.Step(1 / 60.f);
  state.SetItemsProcessed(state.iterations() * count);
  engine::log::SetQuiet(false);
}
BENCHMARK(BM_TweenFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Empty engine frames, to subtract the cost of the frame loop itself.
void BM_EmptyFrameWithObjects(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) e.NewObject("obj");
  for (auto _ : state) e.Step(1 / 60.f);
}
BENCHMARK(BM_EmptyFrameWithObjects)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
