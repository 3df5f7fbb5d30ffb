/*
 * Builds the animator controllers of the sorting characters from JSON tables put together in code.
 * Small helpers each make one state, ByName and ByTrigger gather them into a controller table, and
 * SortingCharacterController loads all the tables on its first call and then only looks them up.
 * The motions are shared between kinds; what differs is the state names, whether there is a walk,
 * and whether states are entered by trigger.
 */
#include "games/sorting/common/sorting_characters.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Sorting {

namespace {

using Json = nlohmann::json;

// The tracks move "Body" below the animator's node, so the place and scale of the character itself
// stay free for the game to set.
Json Track(const char* property, Json keys) {
  return {{"path", "Body"}, {"property", property}, {"keys", std::move(keys)}};
}

// Starts and ends on the same scale, so the loop has no visible jump. Widening to 1.03 while
// flattening to 0.97 keeps the area nearly the same.
Json Breathe(const std::string& name) {
  return {{"name", name},
          {"length", 2.0},
          {"loop", true},
          {"tracks", {Track("scale", {{0, {1, 1, 1}}, {1.0, {1.03, 0.97, 1}}, {2.0, {1, 1, 1}}})}}};
}

// A bob and a rock, as a walk or a roll along.
Json Walk(const std::string& name) {
  // Has no "next": it loops until another state is played or triggered. First and last keys are
  // equal in both tracks, again for a smooth loop.
  return {{"name", name},
          {"length", 0.6},
          {"loop", true},
          {"tracks",
           {Track("position", {{0, {0, 0, 0}}, {0.3, {0, 0.15, 0}}, {0.6, {0, 0, 0}}}),
            Track("rotation", {{0, {0, 0, -3}}, {0.3, {0, 0, 3}}, {0.6, {0, 0, -3}}})}}};
}

// `then` must name a state of the same table, as it is what follows when the second is over. The
// last keys are back at zero, so Body ends upright and on the ground.
Json Hop(const std::string& name, const std::string& then) {
  return {
      {"name", name},
      {"length", 1.0},
      {"next", then},
      {"tracks",
       {Track("position",
              {{0, {0, 0, 0}}, {0.25, {0, 0.5, 0}}, {0.5, {0, 0, 0}}, {0.75, {0, 0.3, 0}}, {1.0, {0, 0, 0}}}),
        Track("rotation", {{0, {0, 0, 0}}, {0.25, {0, 0, -8}}, {0.75, {0, 0, 8}}, {1.0, {0, 0, 0}}})}}};
}

// Like Hop it plays once and ends at rest; the squash to 0.9 comes early, at 0.4, and eases out
// over the remaining 0.8.
Json Droop(const std::string& name, const std::string& then) {
  return {
      {"name", name},
      {"length", 1.2},
      {"next", then},
      {"tracks",
       {Track("rotation",
              {{0, {0, 0, 0}}, {0.25, {0, 0, 10}}, {0.5, {0, 0, -10}}, {0.75, {0, 0, 6}}, {1.2, {0, 0, 0}}}),
        Track("scale", {{0, {1, 1, 1}}, {0.4, {1.05, 0.9, 1}}, {1.2, {1, 1, 1}}})}}};
}

// Carries no transitions: the game plays these states by name, and only the return to `idle`
// happens by itself. A null `move` leaves the walk out.
Json ByName(const std::string& idle, const std::string& happy, const std::string& sad, const char* move) {
  Json states = {Breathe(idle), Hop(happy, idle), Droop(sad, idle)};
  if (move) states.push_back(Walk(move));
  return {{"default", idle}, {"states", states}};
}

Json ByTrigger(const std::vector<std::string>& happy, const std::string& sad) {
  Json states = {Breathe("Idle"), Droop(sad, "Idle"), Walk("Move")};
  for (const auto& h : happy) states.push_back(Hop(h, "Idle"));
  Json transitions = Json::array();
  // Runs after the happy states are added, so that they get triggers too. For {"Right1", "Right2"}
  // and "Wrong2" it makes five: Idle, Wrong2, Move, Right1 and Right2.
  for (const auto& s : states) {
    std::string name = s["name"];
    transitions.push_back({{"from", "*"}, {"to", name}, {"trigger", name}});
  }
  return {{"default", "Idle"}, {"states", states}, {"transitions", transitions}};
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> SortingCharacterController(const std::string& kind) {
  static const std::map<std::string, std::shared_ptr<const engine::AnimatorController>> controllers = [] {
    const std::map<std::string, Json> tables = {
        {"Character", ByName("idle", "Happy", "Sad", "Movement")},
        {"Farmer", ByName("idle", "Farm_and_Wild_happy", "Farm_and_Wild_Sad", nullptr)},
        {"Train", ByTrigger({"Right"}, "Wrong")},
        {"Helper", ByTrigger({"Right1", "Right2"}, "Wrong2")},
    };
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> out;
    // A table that fails to load is logged and left out, so the other kinds still work and asking
    // for that one ends in the nullptr below.
    for (const auto& [name, json] : tables) {
      auto loaded = engine::AnimatorController::FromJson(json);
      if (loaded)
        out[name] = loaded.controller;
      else
        engine::log::Error("Sorting character animations of " + name + ": " + loaded.error);
    }
    return out;
  }();
  auto it = controllers.find(kind);
  // Callers asking for the same kind share one controller, which is const for that reason.
  if (it != controllers.end()) return it->second;
  engine::log::Error("No sorting character animations for " + kind);
  return nullptr;
}

}  // namespace Zentaly::Games::Sorting
