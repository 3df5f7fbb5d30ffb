// Frame cost of a busy game scene without drawing: 2,000 objects in small trees, each
// with a component that runs every frame, 500 of them tweening and 200 carrying colliders
// (half triggers on kinematic bodies, so the contact step has real pairs to test).

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"

namespace {

class Bob : public engine::Component {
 protected:
  void Update() override {
    t_ += engine::Time::deltaTime();
    engine::Vec3 p = transform().localPosition();
    p.z = 0.01f * (t_ - static_cast<int>(t_));
    transform().SetLocalPosition(p);
  }

 private:
  float t_ = 0;
};

void BM_GameSceneFrame(benchmark::State& state) {
  engine::log::SetQuiet(true);
  engine::Engine e;
  namespace tw = engine::tween;
  constexpr int kObjects = 2000, kTweens = 500, kColliders = 200;
  engine::Object* parent = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    // Trees of ten: a root and nine children, as a level's cards and slots are.
    engine::Object& obj = e.NewObject("obj" + std::to_string(i), i % 10 == 0 ? nullptr : parent);
    if (i % 10 == 0) parent = &obj;
    float x = static_cast<float>(i % 40) * 0.4f - 8, y = static_cast<float>(i / 40) * 0.2f - 5;
    obj.transform().SetPosition({x, y, 0});
    obj.AddComponent<Bob>();
    if (i < kTweens) tw::Move(obj, {x + 1, y + 0.5f, 0}, 1.0f + 0.001f * i).SetLoops(-1, tw::LoopType::Yoyo);
    if (i >= kObjects - kColliders) {
      if (i % 2) {
        obj.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
        obj.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
      } else {
        auto& box = obj.AddComponent<engine::BoxCollider2D>();
        box.size = {0.5f, 0.5f};
        box.isTrigger = true;
      }
    }
  }
  e.Step(1 / 60.f);
  for (auto _ : state) e.Step(1 / 60.f);
  state.counters["objects"] = kObjects;
  engine::log::SetQuiet(false);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
