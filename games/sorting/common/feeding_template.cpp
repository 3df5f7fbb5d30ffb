/*
 * Builds the scene pieces of a feeding game as template nodes: the children, the option tray and
 * the hint hand. Each builder hangs its nodes under the node it is given and returns the ones a
 * game has to reach later. A child is layered: its root holds the drop collider, "Figure" the
 * animator, and "Pose" the pictures, so the animation moves the pictures and leaves the collider
 * still. One animator controller is built on first use and shared by the children.
 */
#include "games/sorting/common/feeding_template.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/touch/drag_drop_handler.h"
#include "engine/animator/animator.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/log.h"

namespace Zentaly::Games::Sorting {

namespace {

using Json = nlohmann::json;

// A child's feet rest just above the bottom of the view; the figure stands on them.
constexpr float ChildY = -4.0f;
// Lifts both the figure and the centre of the drop collider above the child's root. With the root
// at -4 the 4.6 high collider is centred on -2.4 and runs from -4.7 to -0.1 in the tray's units.
constexpr float FigureUp = 1.6f;
// Enlarges the pictures only: the collider sits on the root, above the scaled node, so a change
// here needs a matching one in ChildSize.
constexpr float FigureScale = 1.3f;
const engine::Vec2 ChildSize{3.0f, 4.6f};

// The path starts at the node with the animator, so it must match the "Pose" child made in
// AddFeedingChild. Each key is {time, {x, y, z}}.
Json Track(const char* property, Json keys) {
  return {{"path", "Pose"}, {"property", property}, {"keys", std::move(keys)}};
}

// Idle breathes; "Right" jumps for joy, "Wrong" shakes the head, "Eating" chews; each
// goes back to idle. Every state is entered by the trigger of its name.
std::shared_ptr<const engine::AnimatorController> ChildAnimations() {
  // Initialised once: a failed load is logged a single time and its result is kept for later calls
  // too.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    Json states = {
        {{"name", "Idle"},
         {"length", 2.0},
         {"loop", true},
         {"tracks", {Track("scale", {{0, {1, 1, 1}}, {1.0, {1.02, 0.98, 1}}, {2.0, {1, 1, 1}}})}}},
        {{"name", "Right"},
         {"length", 1.2},
         {"next", "Idle"},
         {"tracks",
          {Track("position",
                 {{0, {0, 0, 0}}, {0.3, {0, 0.6, 0}}, {0.6, {0, 0, 0}}, {0.9, {0, 0.4, 0}}, {1.2, {0, 0, 0}}})}}},
        {{"name", "Wrong"},
         {"length", 1.0},
         {"next", "Idle"},
         {"tracks",
          {Track("rotation",
                 {{0, {0, 0, 0}}, {0.2, {0, 0, 6}}, {0.4, {0, 0, -6}}, {0.6, {0, 0, 4}}, {1.0, {0, 0, 0}}})}}},
        {{"name", "Eating"},
         {"length", 1.2},
         {"next", "Idle"},
         {"tracks",
          {Track("scale", {{0, {1, 1, 1}},
                           {0.2, {1.05, 0.95, 1}},
                           {0.4, {1, 1, 1}},
                           {0.6, {1.05, 0.95, 1}},
                           {0.8, {1, 1, 1}},
                           {1.0, {1.05, 0.95, 1}},
                           {1.2, {1, 1, 1}}})}}},
    };
    Json transitions = Json::array();
    // "*" stands for whichever state is playing, so "Wrong" can cut "Eating" short without waiting
    // for idle.
    for (const auto& s : states) transitions.push_back({{"from", "*"}, {"to", s["name"]}, {"trigger", s["name"]}});
    auto loaded =
        engine::AnimatorController::FromJson({{"default", "Idle"}, {"states", states}, {"transitions", transitions}});
    if (!loaded) engine::log::Error("Feeding child animations: " + loaded.error);
    return loaded.controller;
  }();
  return controller;
}

}  // namespace

// "girl1", "left-hand", "red" gives "AllImages/Costumes/costume_girl1-left-hand_1_red_#_#".
std::string CostumeAddress(const std::string& who, const std::string& part, const std::string& colour) {
  return "AllImages/Costumes/costume_" + who + "-" + part + "_1_" + colour + "_#_#";
}

FeedingChildParts AddFeedingChild(engine::TemplateNode& tray, const std::string& who, float x,
                                  const std::string& colour) {
  FeedingChildParts parts;
  parts.root = tray.Child(who).At(x, ChildY).BoxCollider(ChildSize, {0, FigureUp});
  // Must stay the first child of the root, since the animated figure is looked up as GetChild(0).
  auto figure = parts.root.Child("Figure").At(0, FigureUp).Scale(FigureScale);
  figure.Add<engine::Animator>().controller = ChildAnimations();
  auto pose = figure.Child("Pose");
  // The person has no colour and is not returned, as only the costume is changed later. Orders 10
  // to 13 stack body over person, hands over body and cap over body.
  pose.Child("Person").Sprite("AllImages/Costumes/costume_person-" + who + "_1_#_#_#", "Default", 10);
  parts.body = pose.Child("Body").Sprite(CostumeAddress(who, "body", colour), "Default", 11);
  parts.leftHand = pose.Child("LeftHand").Sprite(CostumeAddress(who, "left-hand", colour), "Default", 12);
  parts.rightHand = pose.Child("RightHand").Sprite(CostumeAddress(who, "right-hand", colour), "Default", 12);
  parts.cap = pose.Child("Cap").Sprite(CostumeAddress(who, "cap", colour), "Default", 13);
  return parts;
}

engine::TemplateNode AddFeedingOptions(engine::TemplateNode& root, const std::vector<engine::Vec2>& places,
                                       float scale) {
  auto tray = root.Child("OptionTray").At(0, 0, 0);
  // Options are named by their index in `places`, from "Option_0"; no places gives an empty tray.
  // Order 25 draws them over the children, whose highest is 13.
  for (size_t i = 0; i < places.size(); ++i) {
    auto option = tray.Child("Option_" + std::to_string(i))
                      .At(places[i].x, places[i].y)
                      .Scale(scale)
                      .Sprite("UI/Frames/Slot", "Default", 25)
                      .BoxCollider({FeedingPictureSize, FeedingPictureSize});
    option.Add<DragDropHandler>();
  }
  return tray;
}

engine::TemplateNode AddFeedingHand(engine::TemplateNode& root) {
  auto hand = root.Child("TutorialHand").Active(false).Scale(0.6f);
  // The picture sits two levels below the returned node, so moving or activating that node carries
  // it along.
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);
  return hand;
}

}  // namespace Zentaly::Games::Sorting
