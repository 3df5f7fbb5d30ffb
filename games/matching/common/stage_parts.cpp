/*
 * Builds the shared pieces of a drag-to-spot stage, a character, a plate and a row of options, as
 * child nodes under the parent the caller passes in.
 */
#include "games/matching/common/stage_parts.h"

#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "games/matching/common/character_animations.h"

namespace Zentaly::Games::Matching {

engine::Animator& AddCharacter(engine::TemplateNode& parent, const std::string& character, engine::Vec3 at,
                               float scale) {
  auto node = parent.Child("Character").At(at);
  // Order -5 here, -6 for the plate and 0 for the options put the character over the plate and
  // under the options.
  node.Child("Body").Sprite("Characters/" + character, "Default", -5).Scale(scale);
  auto& animator = node.Add<engine::Animator>();
  animator.controller = CharacterController(character);
  return animator;
}

engine::TemplateNode AddPlate(engine::TemplateNode& parent, float scale) {
  auto plate = parent.Child("Plate").Sprite("UI/Frames/Slot", "Default", -6).Scale(scale);
  plate.Object().GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0.45f};
  return plate;
}

engine::TemplateNode& Blank(engine::TemplateNode& node, int order) {
  node.Add<engine::SpriteRenderer>().SetSortingOrder(order);
  return node;
}

engine::TemplateNode AddOptionRow(engine::TemplateNode& parent, engine::Vec3 at, float scale, int count) {
  auto set = parent.Child("Set").At(at).Scale(scale);
  for (int i = 0; i < count; ++i) {
    auto option = set.Child("Option_" + std::to_string(i));
    // The collider is sized before scaling: under a row scale of 0.5 it covers 1.92 world units,
    // if nothing above the row scales it too.
    Blank(option, 0).BoxCollider({PictureSize, PictureSize});
  }
  return set;
}

}  // namespace Zentaly::Games::Matching
