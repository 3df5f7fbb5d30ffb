#pragma once

// Animator controllers: named states, each a short keyframed clip, and the transitions
// between them. A controller is immutable once loaded and shared by every animator using it.
//
// JSON schema (content tables; times in seconds):
//   {
//     "default": "Idle",                  // optional: the first state otherwise
//     "states": [
//       { "name": "Idle", "length": 1.0,  // length >= 0
//         "loop": true,                   // optional, false
//         "speed": 1.0,                   // optional, 1
//         "next": "Other",                // optional: go to Other when the clip ends
//         "tracks": [
//           { "path": "",                 // child path from the animator's object ("Arm/Hand"); "" = itself
//             "property": "scale",        // position | rotation | scale | color | sprite
//             "interpolation": "linear",  // optional: linear | stepped (sprite tracks are always stepped)
//             "keys": [[0, [1, 1, 1]], [0.5, [1.1, 1.1, 1]]] }
//         ],
//         "events": [{ "time": 0.9, "name": "OnPreAnimComplete" }] }
//     ],
//     "transitions": [
//       { "from": "Idle",                 // a state name; "*" or absent: from any state
//         "to": "Click",
//         "trigger": "Click",             // optional: needs this trigger (consumed when taken)
//         "exitTime": 1.0,                // optional: needs normalized time >= exitTime in `from`
//         "when": { "Walking": true, "Count": 2 } }  // optional: bool and integer parameters
//     ]
//   }
// Key values: position, rotation (local Euler degrees) and scale are [x, y] or [x, y, z]
// (a scale may be one number for all axes); colour is [r, g, b], [r, g, b, a] or "#RRGGBB"
// / "#RRGGBBAA"; sprite is a picture name. Keys are in ascending time. A transition with
// neither trigger nor exit time is taken whenever its conditions hold (never into the
// state the animator is already in).

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Color, Sprite };

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  bool stepped = false;
  std::vector<float> times;
  std::vector<Color> values;         // xyz in r, g, b for vectors
  std::vector<std::string> sprites;  // sprite tracks
};

struct AnimationEventKey {
  float time = 0;
  std::string name;
};

struct AnimationState {
  std::string name;
  float length = 0;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEventKey> events;  // in time order
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string trigger;
  std::optional<float> exitTime;
  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
};

class AnimatorController {
 public:
  struct LoadResult {
    std::shared_ptr<const AnimatorController> controller;  // null on error
    std::string error;                                     // what was wrong and where
    explicit operator bool() const { return controller != nullptr; }
  };
  // Never throws: bad input gives a null controller and the reason.
  static LoadResult FromJson(const nlohmann::json& j);

  std::vector<AnimationState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  const AnimationState* FindState(std::string_view name) const;
};

// A content table of named controllers: { "Hand": {...}, "SceneTransition": {...} }.
// Bad entries are logged and left out; the others load.
std::map<std::string, std::shared_ptr<const AnimatorController>> LoadAnimatorControllers(
    const nlohmann::json& table);

}  // namespace engine
