#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Patterns {

// One light bulb of the letter row: its picture (with the collider of its socket) and the
// letter written on it.
class Bulb : public engine::Component {
 public:
  engine::Handle<engine::Object> bulb;
  engine::Handle<engine::TextMesh> textField;

  // No sprite shows an empty socket.
  void SetBulbSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* r = bulb ? bulb->GetComponent<engine::SpriteRenderer>() : nullptr) r->sprite = std::move(sprite);
  }
  void SetText(char c) {
    if (textField) textField->text = std::string(1, c);
  }
  // The letter, also while its label is hidden.
  char GetText() const { return textField && !textField->text.empty() ? textField->text[0] : '\0'; }
};

}  // namespace Zentaly::Games::Patterns
