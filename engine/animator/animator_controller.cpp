/*
 * Turns parsed JSON into a controller of states and transitions, or into an error text saying what
 * was wrong and where. FromJson calls Parse, which hands each state and transition to its own
 * function along with a path such as "states[0]" that grows on the way down. The first problem is
 * thrown as Bad through all these calls and becomes the error of the result, so no half-built
 * controller gets out. Names used by transitions are checked near the end, when the full set of
 * states is known. LoadAnimatorControllers does the same for a table and keeps the good entries.
 */
#include "engine/animator/animator_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {

using nlohmann::json;

// Carries the first problem found, with where it was found.
struct Bad {
  std::string what;
};

// Callers rely on this not returning: ParseProperty ends with it instead of a return value, and
// the code after a check reads the JSON as if the check had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw Bad{where + ": " + what}; }

float Number(const json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "expected a number");
  // Beyond a float's range the value would turn into infinity, and every time or length
  // computed from it into NaN.
  double v = j.get<double>();
  // Tested as a double, before narrowing: 1e39 is a finite double but lies above the largest
  // float, about 3.4e38.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
    Fail(where, "expected a number within the range of a float");
  return static_cast<float>(v);
}

// Leaves `out` untouched when it returns false. The digits are checked up front because strtol
// would accept a sign or stop at a bad character without reporting it.
bool ParseHexColor(std::string_view s, Color& out) {
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  // isxdigit is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char c : s.substr(1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  auto byte = [&](size_t i) {
    return std::strtol(std::string(s.substr(i, 2)).c_str(), nullptr, 16) / 255.0f;
  };
  // The pairs start after the '#': "#FF8000" gives 255/255, 128/255 and 0/255, so {1, 0.502, 0},
  // with alpha 1 because the short form has no fourth pair.
  out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  return true;
}

// Stores colours and vectors alike in a Color, with x, y, z in r, g, b. Sprite names are not
// handled here; ParseTrack must keep them away from this function.
Color ParseValue(const json& v, AnimatedProperty p, const std::string& where) {
  if (p == AnimatedProperty::Color) {
    Color c;
    if (v.is_string()) {
      if (!ParseHexColor(v.get<std::string>(), c))
        Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      return c;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4)
      Fail(where, "expected a colour [r, g, b] or [r, g, b, a]");
    c = {Number(v[0], where), Number(v[1], where), Number(v[2], where),
         v.size() == 4 ? Number(v[3], where) : 1.0f};
    return c;
  }
  // A scale of 1.2 becomes {1.2, 1.2, 1.2, 0}. For position and rotation a bare number goes on to
  // the array check and fails there.
  if (p == AnimatedProperty::LocalScale && v.is_number()) {
    float s = Number(v, where);
    return {s, s, s, 0};
  }
  if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(where, "expected [x, y] or [x, y, z]");
  return {Number(v[0], where), Number(v[1], where), v.size() == 3 ? Number(v[2], where) : 0.0f, 0};
}

AnimatedProperty ParseProperty(const std::string& s, const std::string& where) {
  if (s == "position") return AnimatedProperty::LocalPosition;
  if (s == "rotation") return AnimatedProperty::LocalRotation;
  if (s == "scale") return AnimatedProperty::LocalScale;
  if (s == "color" || s == "colour") return AnimatedProperty::Color;
  if (s == "sprite") return AnimatedProperty::Sprite;
  Fail(where, "unknown property '" + s + "' (position, rotation, scale, color, sprite)");
}

// Fills `times` and, in step with it, `sprites` for a sprite track or `values` for the others, so
// one index means the same key in both lists. A track that is returned has at least one key.
AnimationTrack ParseTrack(const json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  AnimationTrack t;
  if (j.contains("path")) {
    if (!j["path"].is_string()) Fail(where + ".path", "expected a string");
    t.path = j["path"].get<std::string>();
  }
  if (!j.contains("property") || !j["property"].is_string()) Fail(where + ".property", "missing");
  t.property = ParseProperty(j["property"].get<std::string>(), where + ".property");
  if (j.contains("interpolation")) {
    const json& i = j["interpolation"];
    // Comparing the JSON value itself covers wrong types too: a number equals neither text and
    // ends in Fail.
    if (i == "stepped")
      t.stepped = true;
    else if (i != "linear")
      Fail(where + ".interpolation", "expected \"linear\" or \"stepped\"");
  }
  // Comes after the interpolation is read so that it wins over an explicit "linear": nothing lies
  // between two picture names.
  if (t.property == AnimatedProperty::Sprite) t.stepped = true;
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    Fail(where + ".keys", "expected a list of [time, value]");
  const json& keys = j["keys"];
  for (size_t k = 0; k < keys.size(); ++k) {
    std::string at = where + ".keys[" + std::to_string(k) + "]";
    if (!keys[k].is_array() || keys[k].size() != 2) Fail(at, "expected [time, value]");
    float time = Number(keys[k][0], at);
    if (time < 0) Fail(at, "negative time");
    // Equal times pass, so two keys at 0.5 may describe a jump; they keep their listed order.
    if (!t.times.empty() && time < t.times.back()) Fail(at, "keys out of time order");
    t.times.push_back(time);
    if (t.property == AnimatedProperty::Sprite) {
      if (!keys[k][1].is_string()) Fail(at, "expected a sprite name");
      t.sprites.push_back(keys[k][1].get<std::string>());
    } else {
      t.values.push_back(ParseValue(keys[k][1], t.property, at));
    }
  }
  return t;
}

AnimationState ParseState(const json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  AnimationState s;
  // The name is read before the rest so that later messages can carry it, as in "states[0]
  // 'Idle'.length: missing".
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    Fail(where + ".name", "missing");
  s.name = j["name"].get<std::string>();
  std::string at = where + " '" + s.name + "'";
  if (!j.contains("length")) Fail(at + ".length", "missing");
  s.length = Number(j["length"], at + ".length");
  if (s.length < 0) Fail(at + ".length", "negative");
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) Fail(at + ".loop", "expected true or false");
    s.loop = j["loop"].get<bool>();
  }
  if (j.contains("speed")) s.speed = Number(j["speed"], at + ".speed");
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) Fail(at + ".tracks", "expected a list");
    for (size_t i = 0; i < j["tracks"].size(); ++i)
      s.tracks.push_back(ParseTrack(j["tracks"][i], at + ".tracks[" + std::to_string(i) + "]"));
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) Fail(at + ".events", "expected a list");
    for (size_t i = 0; i < j["events"].size(); ++i) {
      const json& e = j["events"][i];
      std::string ea = at + ".events[" + std::to_string(i) + "]";
      if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) Fail(ea, "expected {time, name}");
      float time = e.contains("time") ? Number(e["time"], ea + ".time") : 0.0f;
      // The small slack forgives rounding, and the min below pulls such a time back to the length,
      // so no stored event lies past the end of its clip.
      if (time < 0 || time > s.length + 1e-6f) Fail(ea + ".time", "outside the clip");
      s.events.push_back({std::min(time, s.length), e["name"].get<std::string>()});
    }
    // Stable, so events with the same time keep the order they were listed in.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
  }
  return s;
}

AnimatorTransition ParseTransition(const json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
  AnimatorTransition t;
  auto str = [&](const char* key, std::string& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_string()) Fail(where + "." + key, "expected a string");
    out = j[key].get<std::string>();
  };
  str("from", t.from);
  // "*" and an absent "from" end up the same: an empty string, which means any state.
  if (t.from == "*") t.from.clear();
  str("to", t.to);
  str("trigger", t.trigger);
  if (t.to.empty()) Fail(where + ".to", "missing");
  if (j.contains("exitTime")) t.exitTime = Number(j["exitTime"], where + ".exitTime");
  if (j.contains("when")) {
    if (!j["when"].is_object()) Fail(where + ".when", "expected an object of parameters");
    for (auto& [name, v] : j["when"].items()) {
      if (v.is_boolean())
        t.bools[name] = v.get<bool>();
      else if (v.is_number_integer())
        t.ints[name] = v.get<int>();
      else
        Fail(where + ".when." + name, "expected true, false or an integer");
    }
  }
  // Tests whether an exit time was given, not its value: an exit time of 0 needs a "from" state as
  // well.
  if (t.exitTime && t.from.empty()) Fail(where, "an exit time needs a \"from\" state");
  return t;
}

std::shared_ptr<AnimatorController> Parse(const json& j) {
  if (!j.is_object()) Fail("controller", "expected an object");
  auto c = std::make_shared<AnimatorController>();
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    Fail("states", "expected a non-empty list");
  std::set<std::string> names;
  // AnimationState has no field for "next", so the pairs wait here until the listed transitions
  // have been read.
  std::vector<std::pair<std::string, std::string>> nexts;
  for (size_t i = 0; i < j["states"].size(); ++i) {
    std::string where = "states[" + std::to_string(i) + "]";
    c->states.push_back(ParseState(j["states"][i], where));
    if (!names.insert(c->states.back().name).second)
      Fail(where, "duplicate state '" + c->states.back().name + "'");
    const json& s = j["states"][i];
    if (s.contains("next")) {
      if (!s["next"].is_string()) Fail(where + ".next", "expected a state name");
      nexts.emplace_back(c->states.back().name, s["next"].get<std::string>());
    }
  }
  if (j.contains("transitions")) {
    if (!j["transitions"].is_array()) Fail("transitions", "expected a list");
    for (size_t i = 0; i < j["transitions"].size(); ++i)
      c->transitions.push_back(
          ParseTransition(j["transitions"][i], "transitions[" + std::to_string(i) + "]"));
  }
  // "next" is shorthand for a transition with exit time 1: a Click with next Idle gives {from
  // Click, to Idle, exitTime 1}. These come after the listed transitions.
  for (auto& [from, to] : nexts) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.exitTime = 1.0f;
    c->transitions.push_back(std::move(t));
  }
  // Runs after all states are read, so a transition may name a state that comes later in the list.
  // A bad "next" is reported here by its appended position: with two listed transitions, the first
  // one is transitions[2].
  for (size_t i = 0; i < c->transitions.size(); ++i) {
    const auto& t = c->transitions[i];
    std::string where = "transitions[" + std::to_string(i) + "]";
    if (!names.count(t.to)) Fail(where + ".to", "no state '" + t.to + "'");
    if (!t.from.empty() && !names.count(t.from)) Fail(where + ".from", "no state '" + t.from + "'");
  }
  // front() is valid because an empty list of states was refused above.
  c->defaultState = c->states.front().name;
  if (j.contains("default")) {
    if (!j["default"].is_string() || !names.count(j["default"].get<std::string>()))
      Fail("default", "not one of the states");
    c->defaultState = j["default"].get<std::string>();
  }
  return c;
}

}  // namespace

// Bad does not derive from std::exception and needs its own catch; the second one takes what the
// JSON or standard library throws. The controller is assigned after Parse returns, so it stays
// null on an error.
AnimatorController::LoadResult AnimatorController::FromJson(const nlohmann::json& j) {
  LoadResult r;
  try {
    r.controller = Parse(j);
  } catch (const Bad& b) {
    r.error = b.what;
  } catch (const std::exception& e) {
    r.error = std::string("controller: ") + e.what();
  }
  return r;
}

// The pointer leads into `states`: it is good while the controller lives and that vector is not
// changed. An unknown name gives null.
const AnimationState* AnimatorController::FindState(std::string_view name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

std::map<std::string, std::shared_ptr<const AnimatorController>> LoadAnimatorControllers(
    const nlohmann::json& table) {
  std::map<std::string, std::shared_ptr<const AnimatorController>> out;
  if (!table.is_object()) {
    log::Error("Animator controllers: the table is not an object of named controllers");
    return out;
  }
  // Each entry is parsed on its own, so an error in one is logged under its name and the loop goes
  // on.
  for (auto& [name, j] : table.items()) {
    auto r = AnimatorController::FromJson(j);
    if (r)
      out.emplace(name, r.controller);
    else
      log::Error("Animator controller '" + name + "': " + r.error);
  }
  return out;
}

}  // namespace engine
