#include "games/matching/common/character_animations.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Matching {

namespace {

// The characters are single pictures, so their states are short motions of the child
// "Body": an idle breath, a happy hop and a sad droop. The lengths are the ones the games
// wait for, so they are the only numbers that matter to the game flow.
const char* const kCharacters = R"json({
  "Cat": { "idle": "cat_idle",
           "happy": [["cat_right", 4.0], ["cat_right2", 5.1], ["cat_right3", 2.4]],
           "sad": [["cat_wrong", 1.5]] },
  "Fox": { "idle": "Fox_Idle",
           "happy": [["Fox_Right_02", 3.5]],
           "sad": [["Fox_Sad", 1.5], ["Fox_Wrong2", 1.2]] },
  "Crocodile": { "idle": "crocodile_idle",
                 "happy": [["crocodile_right", 2.0], ["crocodile_right2", 2.6]],
                 "sad": [["crocodile_wrong", 1.5]] },
  "Panda": { "idle": "panda_idle",
             "happy": [["panda_right", 2.0], ["panda_right2", 2.6]],
             "sad": [["panda_wrong", 1.5]] },
  "Hippo": { "idle": "hippo_idle",
             "happy": [["hippo_right", 2.0], ["hippo_right2", 2.6]],
             "sad": [["hippo_wrong", 1.5]] },
  "Dinosaur": { "idle": "dinosaur_idle",
                "happy": [["dinosaur_right", 2.0], ["dinosaur_right2", 2.6]],
                "sad": [["dinosaur_wrong", 1.5]] },
  "Bird": { "idle": "bird_idle",
            "happy": [["bird_right", 2.0], ["bird_right2", 2.6]],
            "sad": [["bird_wrong", 1.5]] },
  "Caterpillar": { "idle": "caterpillar_idle",
                   "happy": [["caterpillar_right", 2.0], ["caterpillar_right2", 2.6]],
                   "sad": [["caterpillar_wrong", 1.5]] }
})json";

using Json = nlohmann::json;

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
  int hops = std::max(1, static_cast<int>(length));
  float hop = length / static_cast<float>(hops);
  for (int i = 0; i < hops; ++i) {
    float t = i * hop;
    pos.push_back({t, {0, 0, 0}});
    pos.push_back({t + hop * 0.5f, {0, 0.6, 0}});
    rot.push_back({t, {0, 0, 0}});
    rot.push_back({t + hop * 0.5f, {0, 0, i % 2 ? 8 : -8}});
  }
  pos.push_back({length, {0, 0, 0}});
  rot.push_back({length, {0, 0, 0}});
  return {{"name", name},
          {"length", length},
          {"next", idle},
          {"tracks", Json::array({{{"path", "Body"}, {"property", "position"}, {"keys", pos}},
                                  {{"path", "Body"}, {"property", "rotation"}, {"keys", rot}}})}};
}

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
    const Json table = Json::parse(kCharacters);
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
