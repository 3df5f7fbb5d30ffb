/*
 * Builds the eye direction game's object tree in code and registers the builder under the
 * template's id. The face is a head with two pupils beside it, driven by one animator whose states
 * are written as JSON and parsed into a controller. Animation tracks find their targets by child
 * name, so the names in the tracks and in the tree must stay the same. The builder then hands the
 * face, the animator and the pictures' parent to the game component.
 */
#include "engine/assets/template.h"

#include <nlohmann/json.hpp>

#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"
#include "games/questions/eye_direction/eye_direction.h"
#include "games/questions/questions.h"

namespace Zentaly::Games::Questions {

namespace {

using Json = nlohmann::json;

constexpr const char* TemplateId = "Games/Questions/EyeDirection";
// The pictures are 3.84 units at scale 1; at the game's scale 1.2 under this parent they
// are 2.8 units, so the right and left ones stop inside a 4:3 view.
constexpr float PicturesScale = 0.61f;
// Where the eyes sit in the face picture and how far the pupils travel in them.
const engine::Vec2 EyeAt{0.5f, 0.19f};
constexpr float PupilScale = 0.124f;
constexpr float Look = 0.17f;

// Makes two position keys, at 0 s and 0.3 s, each a time followed by x, y, z. The inner braces
// turn into JSON arrays because they begin with a number; passing the same point twice holds a
// pupil still.
Json Keys(engine::Vec2 from, engine::Vec2 to) {
  return Json::array({{0, {from.x, from.y, 0}}, {0.3, {to.x, to.y, 0}}});
}

// The eyes look by moving both pupils the same way; "Happy" bounces the face and "Wrong"
// shakes it, each with the pupils back in the middle.
std::shared_ptr<const engine::AnimatorController> EyesController() {
  const engine::Vec2 left{-EyeAt.x, EyeAt.y}, right{EyeAt.x, EyeAt.y};
  // Both pupils get the same offset from their own resting place: "Right" takes the left one from
  // -0.5 to -0.33 and the right one from 0.5 to 0.67, with y staying at 0.19.
  auto look = [&](const std::string& name, engine::Vec2 d) {
    return Json{{"name", name},
                {"length", 0.3},
                {"tracks", Json::array({{{"path", "LeftPupil"}, {"property", "position"},
                                         {"keys", Keys(left, {left.x + d.x, left.y + d.y})}},
                                        {{"path", "RightPupil"}, {"property", "position"},
                                         {"keys", Keys(right, {right.x + d.x, right.y + d.y})}}})}};
  };
  Json centred = Json::array({{{"path", "LeftPupil"}, {"property", "position"}, {"keys", Keys(left, left)}},
                              {{"path", "RightPupil"}, {"property", "position"}, {"keys", Keys(right, right)}}});
  Json idle = {{"name", "Idle"}, {"length", 0.3}, {"tracks", centred}};
  Json happy = {{"name", "Happy"}, {"length", 1.0}, {"next", "Idle"}, {"tracks", centred}};
  // Only the head's picture is scaled: the pupils are its siblings, not its children, so they hold
  // their place during the bounce. The last key returns to scale 1 because "Idle", which follows,
  // has no track for the head.
  happy["tracks"].push_back({{"path", "Head"},
                             {"property", "scale"},
                             {"keys", Json::array({{0, {1, 1, 1}}, {0.25, {1.12, 1.12, 1}}, {0.5, {1, 1, 1}},
                                                   {0.75, {1.08, 1.08, 1}}, {1.0, {1, 1, 1}}})}});
  Json wrong = {{"name", "Wrong"}, {"length", 0.8}, {"next", "Idle"}, {"tracks", centred}};
  // The swings shrink from 10 to 6 and end at 0 exactly at the state's length, again because
  // "Idle" would not straighten the head.
  wrong["tracks"].push_back(
      {{"path", "Head"},
       {"property", "rotation"},
       {"keys", Json::array({{0, {0, 0, 0}}, {0.2, {0, 0, 10}}, {0.4, {0, 0, -10}}, {0.6, {0, 0, 6}}, {0.8, {0, 0, 0}}})}});
  Json states = Json::array({idle, look("Right", {Look, 0}), look("Left", {-Look, 0}), look("Up", {0, Look}),
                             look("Down", {0, -Look}), happy, wrong});
  // Each state is reached by a trigger of its own name, so a new state needs an entry in this list
  // as well as in the one above.
  Json transitions = Json::array();
  for (const char* t : {"Right", "Left", "Up", "Down", "Idle", "Happy", "Wrong"})
    transitions.push_back({{"to", t}, {"trigger", t}});
  auto loaded =
      engine::AnimatorController::FromJson({{"default", "Idle"}, {"states", states}, {"transitions", transitions}});
  if (!loaded) engine::log::Error("Eye direction face: " + loaded.error);
  return loaded.controller;
}

void BuildEyeDirection(engine::TemplateBuilder& t) {
  auto root = t.Root("EyeDirection");
  auto face = root.Child("Face");
  face.Child("Head").Sprite("AllImages/EyeDirection/eye-face", "Default", 0);
  face.Child("LeftPupil").At(-EyeAt.x, EyeAt.y).Scale(PupilScale).Sprite("AllImages/EyeDirection/eye-pupil", "Default", 1);
  face.Child("RightPupil").At(EyeAt.x, EyeAt.y).Scale(PupilScale).Sprite("AllImages/EyeDirection/eye-pupil", "Default", 1);
  // The animator sits on the face, so the track paths "Head", "LeftPupil" and "RightPupil" are
  // names of its direct children.
  auto& animator = face.Add<engine::Animator>();
  animator.controller = EyesController();
  auto pictures = root.Child("ObjectsPos").Scale(PicturesScale);

  auto& game = root.Add<EyeDirection>();
  game.eyeObject = face.Handle();
  game.eyes = engine::Handle<engine::Animator>(&animator);
  game.objectsPos = pictures.Handle();
  game.stars = {"Core/StarEffect"};
  game.game1BgColor = engine::Color::Hex(0xFFF4D6);
  game.game2BgColor = engine::Color::Hex(0xDFF2E0);
}

}  // namespace

void RegisterEyeDirectionTemplate() {
  engine::TemplateRegistry::Global().Register(TemplateId, {"GamePrefab"}, BuildEyeDirection);
}

}  // namespace Zentaly::Games::Questions
