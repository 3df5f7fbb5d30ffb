/*
 * Turns the JSON text of the category list into entries, or stops at the first malformed part with
 * a reason in `error` and no partial list.
 */
#include "screens/categories/category_buttons.h"

#include <nlohmann/json.hpp>

namespace Zentaly {

std::optional<CategoryButtons> CategoryButtons::Parse(const std::string& text, std::string& error) {
  // The false turns exceptions off, so broken text comes back as a discarded value for the next
  // test to catch.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  CategoryButtons list;
  auto buttons = j.find("buttons");
  // A missing "buttons" key counts as an empty list, not an error.
  if (buttons == j.end()) return list;
  if (!buttons->is_array()) {
    error = "\"buttons\" is not a list";
    return std::nullopt;
  }
  for (size_t i = 0; i < buttons->size(); ++i) {
    const auto& b = (*buttons)[i];
    if (!b.is_object()) {
      error = "entry " + std::to_string(i) + " is not an object";
      return std::nullopt;
    }
    CategoryButtonInfo info;
    for (auto [key, field] : {std::pair{"title", &info.title}, std::pair{"imageName", &info.imageName},
                              std::pair{"jsonFile", &info.jsonFile}}) {
      auto it = b.find(key);
      // An absent or null key leaves its field an empty string; a number, say, rejects the whole
      // list.
      if (it == b.end() || it->is_null()) continue;
      if (!it->is_string()) {
        error = "entry " + std::to_string(i) + ": \"" + key + "\" is not a text";
        return std::nullopt;
      }
      *field = it->get<std::string>();
    }
    list.buttons.push_back(std::move(info));
  }
  return list;
}

}  // namespace Zentaly
