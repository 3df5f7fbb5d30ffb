/*
 * Turns a JSON table of characters into animator controllers. ControllerJson expands an entry into
 * keyframed states, and AnimatorController::FromJson loads the result. The work is done once, at
 * the first call of CharacterController, and kept in a static map, so later calls are lookups that
 * share the same controllers. A character that fails to load is logged and left out, and the
 * others still work.
 */
#include "games/matching/common/character_animations.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/content/embedded_content.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Matching {

namespace {

constexpr const char* kTable = "animations/characters.json";

using Json = nlohmann::json;

// Each key is a time and a value. The first and last keys are equal, so the loop has no jump where
// it starts again.
Json Idle(const std::string& name) {
  return {
      {"name", name},
      {"length", 2.0},
      {"loop", true},
      {"tracks",
       Json::array({{{"path", "Body"},
                     {"property", "scale"},
                     {"keys", Json::array({{0, {1, 1, 1}}, {1.0, {1.03, 0.97, 1}}, {2.0, {1, 1, 1}}})}}})}};
}

// Hops once a second, as many times as the state is long.
Json Happy(const std::string& name, float length, const std::string& idle) {
  Json pos = Json::array(), rot = Json::array();
  // The length is cut down to whole hops, which are then stretched to fill it: 2.5 s gives two
  // hops of 1.25 s, and 0.6 s still gives one.
  int hops = std::max(1, static_cast<int>(length));
  float hop = length / static_cast<float>(hops);
  for (int i = 0; i < hops; ++i) {
    float t = i * hop;
    pos.push_back({t, {0, 0, 0}});
    pos.push_back({t + hop * 0.5f, {0, 0.6, 0}});
    rot.push_back({t, {0, 0, 0}});
    // The lean changes side with each hop, starting at -8 degrees.
    rot.push_back({t + hop * 0.5f, {0, 0, i % 2 ? 8 : -8}});
  }
  // The loop writes only the start and the top of each hop, so the last landing is added here, at
  // exactly the state's length.
  pos.push_back({length, {0, 0, 0}});
  rot.push_back({length, {0, 0, 0}});
  return {{"name", name},
          {"length", length},
          {"next", idle},
          {"tracks", Json::array({{{"path", "Body"}, {"property", "position"}, {"keys", pos}},
                                  {{"path", "Body"}, {"property", "rotation"}, {"keys", rot}}})}};
}

// Key times are fractions of the length, so a longer state droops more slowly: with 2 s the leans
// fall at 0.4, 0.8 and 1.2 s. It ends at rest, where the idle state begins.
Json Sad(const std::string& name, float length, const std::string& idle) {
  return {{"name", name},
          {"length", length},
          {"next", idle},
          {"tracks",
           Json::array(
               {{{"path", "Body"},
                 {"property", "rotation"},
                 {"keys", Json::array({{0, {0, 0, 0}},
                                       {length * 0.2f, {0, 0, 10}},
                                       {length * 0.4f, {0, 0, -10}},
                                       {length * 0.6f, {0, 0, 6}},
                                       {length, {0, 0, 0}}})}},
                {{"path", "Body"},
                 {"property", "scale"},
                 {"keys",
                  Json::array({{0, {1, 1, 1}}, {length * 0.3f, {1.05, 0.9, 1}}, {length, {1, 1, 1}}})}}})}};
}

Json ControllerJson(const Json& c) {
  // An entry needs "idle", a state name, and "happy" and "sad", lists of name and length pairs.
  std::string idle = c["idle"];
  Json states = Json::array({Idle(idle)});
  for (const auto& s : c["happy"]) states.push_back(Happy(s[0], s[1], idle));
  for (const auto& s : c["sad"]) states.push_back(Sad(s[0], s[1], idle));
  return {{"default", idle}, {"states", states}};
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CharacterController(const std::string& character) {
  static const std::map<std::string, std::shared_ptr<const engine::AnimatorController>> controllers = [] {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> out;
    // The characters are single pictures, so their states are short motions of the child
    // "Body": an idle breath, a happy hop and a sad droop. The table gives each state's
    // length, the time the games wait for it, the only number that matters to the game flow.
    const Json table = Json::parse(EmbeddedContent(kTable), nullptr, false);
    // With exceptions off, broken text parses to a discarded value, which is no object and so ends
    // here. The map then stays empty for good, and each lookup returns null.
    if (!table.is_object()) {
      engine::log::Error(std::string("Character animations: the table ") + kTable + " is missing or broken");
      return out;
    }
    for (const auto& [name, c] : table.items()) {
      auto loaded = engine::AnimatorController::FromJson(ControllerJson(c));
      if (loaded)
        out[name] = loaded.controller;
      else
        engine::log::Error("Character animations of " + name + ": " + loaded.error);
    }
    return out;
  }();
  auto it = controllers.find(character);
  if (it != controllers.end()) return it->second;
  engine::log::Error("No character animations for " + character);
  return nullptr;
}

}  // namespace Zentaly::Games::Matching
