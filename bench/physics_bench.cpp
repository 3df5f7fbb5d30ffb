/*
 * Scatters 200 colliders at random over a 16 by 10 unit area, 50 each of four shapes, and times
 * one physics step per iteration while they move. Each iteration first shifts the objects through
 * their transforms, then calls the world's step directly, so no whole engine frame runs inside the
 * loop. The shifting is timed along with the step.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics2d.h"

namespace {

// 200 colliders of every shape, drifting so that contacts begin and end, and one fixed
// step per iteration: the collision share of a busy game frame.
void BM_FixedStep200MovingColliders(benchmark::State& state) {
  engine::log::SetQuiet(true);
  engine::Engine e;
  // The fixed seed repeats the same layout on each call, so timings of different runs compare like
  // with like.
  engine::Random::Seed(7);
  std::vector<engine::Object*> objects;
  for (int i = 0; i < 200; ++i) {
    engine::Object& o = e.NewObject("collider");
    o.transform().SetPosition({engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(-5.0f, 5.0f), 0});
    o.transform().SetEulerAngles({0, 0, engine::Random::Range(0.0f, 360.0f)});
    switch (i % 4) {
      case 0:
        o.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.5f};
        break;
      case 1:
        o.AddComponent<engine::CircleCollider2D>().radius = 0.4f;
        break;
      case 2: {
        auto& p = o.AddComponent<engine::PolygonCollider2D>();
        p.points = {{0, 0}, {0.8f, 0}, {0.8f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.8f}, {0, 0.8f}};
        p.isTrigger = true;
        break;
      }
      default: {
        auto& edge = o.AddComponent<engine::EdgeCollider2D>();
        edge.points = {{-0.5f, 0}, {0, 0.3f}, {0.5f, 0}, {1, 0.3f}};
        edge.edgeRadius = 0.1f;
        break;
      }
    }
    objects.push_back(&o);
  }
  engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < objects.size(); ++i) {
      // The heading turns 0.05 radians a frame at 0.02 units a step, so each object circles with a
      // radius of about 0.4 units (0.02 / 0.05) and never drifts away.
      float phase = static_cast<float>(i) * 0.37f + static_cast<float>(frame) * 0.05f;
      objects[i]->transform().Translate({0.02f * std::cos(phase), 0.02f * std::sin(phase), 0});
    }
    world.Step();
    benchmark::DoNotOptimize(world.contactCount());
  }
  // Reports the contacts of the last step, not an average.
  state.counters["contacts"] = world.contactCount();
}
BENCHMARK(BM_FixedStep200MovingColliders);

}  // namespace
