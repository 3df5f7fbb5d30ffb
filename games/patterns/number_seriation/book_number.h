#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"

namespace Zentaly::Games::Patterns {

// The number written on a book of the number row; the game compares books by this text.
class BookNumber : public engine::Component {
 public:
  engine::Handle<engine::TextMesh> textField;

  void SetText(int number) {
    if (textField) textField->text = std::to_string(number);
  }
  std::string GetText() const { return textField ? textField->text : std::string(); }
};

}  // namespace Zentaly::Games::Patterns
