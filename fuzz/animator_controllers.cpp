// The animator controllers' content table as the app reads it, each controller that
// loads then played state by state on an object for a few frames, long and short, with
// its triggers set, as the scenes and games drive them.

#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  static engine::Engine& engine = *new engine::Engine;  // outlives the handle tables at exit
  static engine::Object& root = engine.NewObject("Root");
  static engine::Object& child = engine.NewObject("Child", &root);
  static engine::Animator& animator = root.AddComponent<engine::Animator>();
  (void)child;

  auto json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  auto controllers = engine::LoadAnimatorControllers(json);
  if (json.is_object() && json.contains("states")) {
    // A single controller, as the splash and the games build theirs.
    if (auto one = engine::AnimatorController::FromJson(json)) controllers.emplace("", one.controller);
  }
  for (auto& [name, controller] : controllers) {
    FUZZ_CHECK(controller != nullptr);
    animator.controller = controller;
    for (const auto& state : controller->states) {
      animator.Play(state.name);
      FUZZ_CHECK(animator.HasState(state.name));
      for (float dt : {0.0f, 1 / 60.0f, 0.5f, 1000.0f}) animator.Tick(dt);
    }
    for (const auto& t : controller->transitions) {
      if (!t.trigger.empty()) animator.SetTrigger(t.trigger);
      for (auto& [key, value] : t.bools) animator.SetBool(key, value);
      for (auto& [key, value] : t.ints) animator.SetInteger(key, value);
      animator.Tick(1 / 60.0f);
      animator.Tick(2.0f);
    }
  }
  animator.controller = nullptr;
  return 0;
}
