#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zentaly {

// The content list "CategoryButtons": the categories in display order (the first entry is
// the list's own heading and is never shown).
struct CategoryButtons {
  struct CategoryButtonInfo {
    std::string title;
    std::string imageName;
    std::string jsonFile;
  };
  std::vector<CategoryButtonInfo> buttons;

  // Nullopt (with the reason in `error`) for text that is not a list of this form.
  static std::optional<CategoryButtons> Parse(const std::string& text, std::string& error);
};

}  // namespace Zentaly
