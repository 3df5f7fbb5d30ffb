/*
 * Finds animator controllers by name in a table parsed from embedded JSON on the first call and
 * kept for the run.
 */
#include "core/content/animations.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/content/embedded_content.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"

namespace Zentaly {

std::shared_ptr<const engine::AnimatorController> AnimationController(const std::string& name) {
  // Initialised once, so a broken table is reported once and stays empty; each later lookup then
  // logs its own miss.
  static const auto table = [] {
    auto json =
        nlohmann::json::parse(EmbeddedContent("animations/animator_controllers.json"), nullptr, false);
    if (json.is_discarded()) {
      engine::log::Error("The animation table is missing or broken");
      return std::map<std::string, std::shared_ptr<const engine::AnimatorController>>{};
    }
    return engine::LoadAnimatorControllers(json);
  }();
  auto it = table.find(name);
  if (it == table.end()) {
    engine::log::Error("No animation controller named " + name);
    return nullptr;
  }
  return it->second;
}

}  // namespace Zentaly
