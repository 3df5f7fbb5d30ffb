/*
 * Adds the two pieces that several counting templates need, a world text label and the hint hand,
 * to a template under construction.
 */
#include "games/counting/common/counting_templates.h"

#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Counting {

engine::TextMesh& AddLabel(engine::TemplateNode node, const std::string& text, float fontSize,
                           engine::Color colour, int order) {
  auto& label = node.Add<engine::TextMesh>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = colour;
  label.SetSortingLayerName("Foreground");
  label.SetSortingOrder(order);
  return label;
}

engine::TemplateNode AddHand(engine::TemplateNode& root, float scale) {
  auto hand = root.Child("TutorialHand").Scale(scale);
  // CountingGame finds the sprite as child 0 of the hand's child 0, so nothing may be added ahead
  // of either node.
  hand.Child("Hand").Child("Sprite").Sprite("UI/TutorialHand", "Foreground", 100);
  return hand;
}

}  // namespace Zentaly::Games::Counting
