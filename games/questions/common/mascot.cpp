/*
 * Builds a mascot's animator from a list of state names. MascotController describes each state
 * through Motion as JSON, with a single keyed track on the child "Body", and passes the whole to
 * AnimatorController::FromJson. Motions with a next state hand over to it at their end; the idle
 * one loops.
 */
#include "games/questions/common/mascot.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Zentaly::Games::Questions {

namespace {

using Json = nlohmann::json;

Json Motion(const std::string& name, float length, const std::string& next, const std::string& property,
            Json keys) {
  Json s = {{"name", name},
            {"length", length},
            {"tracks", Json::array({{{"path", "Body"}, {"property", property}, {"keys", std::move(keys)}}})}};
  if (next.empty())
    s["loop"] = true;
  else
    s["next"] = next;
  return s;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MascotController(const MascotStates& m) {
  Json states = Json::array({Motion(
      m.idle, 2.0f, "", "scale", Json::array({{0, {1, 1, 1}}, {1.0, {1.04, 0.96, 1}}, {2.0, {1, 1, 1}}}))});
  for (const auto& s : m.happy)
    states.push_back(Motion(
        s, 1.5f, m.idle, "position",
        Json::array(
            {{0, {0, 0, 0}}, {0.35, {0, 0.7, 0}}, {0.7, {0, 0, 0}}, {1.05, {0, 0.5, 0}}, {1.5, {0, 0, 0}}})));
  for (const auto& s : m.sad)
    states.push_back(
        Motion(s, 1.2f, m.idle, "rotation",
               Json::array({{0, {0, 0, 0}}, {0.3, {0, 0, 12}}, {0.6, {0, 0, -12}}, {1.2, {0, 0, 0}}})));
  for (const auto& s : m.pointing)
    states.push_back(Motion(s, 2.0f, m.idle, "rotation",
                            Json::array({{0, {0, 0, 0}}, {0.4, {0, 0, 10}}, {1.6, {0, 0, 10}}, {2.0, {0, 0, 0}}})));
  if (!m.entry.empty()) {
    Json keys = Json::array();
    constexpr int Hops = 6;
    for (int i = 0; i <= 2 * Hops; ++i) {
      // Twelve steps give 13 keys a quarter second apart, the odd ones 1.2 up in a hop, the even
      // ones on the ground. At i = 3 the time is 0.75, x is -28 * (1 - 3/12) = -21 and y is 1.2.
      // The last key is at zero, so idle takes over without a jump.
      const float t = EntrySeconds * i / (2 * Hops);
      keys.push_back({t, {-EntryOffset * (1 - static_cast<float>(i) / (2 * Hops)), i % 2 ? 1.2f : 0.0f, 0}});
    }
    states.push_back(Motion(m.entry, EntrySeconds, m.idle, "position", keys));
  }
  auto loaded = engine::AnimatorController::FromJson({{"default", m.idle}, {"states", states}});
  if (!loaded) engine::log::Error("Question game mascot " + m.idle + ": " + loaded.error);
  return loaded.controller;
}

}  // namespace Zentaly::Games::Questions
