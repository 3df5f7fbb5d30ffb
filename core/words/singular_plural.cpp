/*
 * Reads a table of plurals from embedded JSON on first use and answers lookups from it, adding an
 * "s" when a word has no entry.
 */
#include "core/words/singular_plural.h"

#include <nlohmann/json.hpp>

#include "core/content/embedded_content.h"
#include "engine/core/log.h"

namespace Zentaly {

SingularPlural& SingularPlural::Instance() {
  static SingularPlural instance;
  return instance;
}

SingularPlural::SingularPlural() {
  // ordered_json keeps the entries in the order of the text, where plain json would sort them by
  // key.
  auto table = nlohmann::ordered_json::parse(EmbeddedContent("words/singular_plural.json"), nullptr, false);
  if (table.is_discarded() || !table.contains("words")) {
    engine::log::Error("The plural table is missing or broken");
    return;
  }
  // Entries whose value is not a string are skipped, so those words fall back to the "s" rule.
  for (auto& [singular, plural] : table["words"].items())
    if (plural.is_string()) words.Add(singular, plural.get<std::string>());
}

std::string SingularPlural::GetPlural(const std::string& word) const {
  if (const std::string* p = words.Find(word)) return *p;
  engine::log::Info("Plural word not found for the given word: " + word + "\nReturning default plural");
  return word + "s";
}

}  // namespace Zentaly
