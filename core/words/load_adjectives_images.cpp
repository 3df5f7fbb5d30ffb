/*
 * Loads the adjective picture tables from embedded JSON once, on the first call of GetInstance,
 * and keeps each table's folder under the table's name.
 */
#include "core/words/load_adjectives_images.h"

#include <nlohmann/json.hpp>

#include "core/content/embedded_content.h"
#include "engine/core/log.h"

namespace Zentaly {

LoadAdjectivesImages& LoadAdjectivesImages::GetInstance() {
  static LoadAdjectivesImages instance;
  return instance;
}

LoadAdjectivesImages::LoadAdjectivesImages() {
  // With exceptions turned off, malformed text yields a discarded value instead of throwing; the
  // lists then stay empty and Folder returns an empty string.
  auto tables = nlohmann::json::parse(EmbeddedContent("words/adjective_images.json"), nullptr, false);
  if (tables.is_discarded()) {
    engine::log::Error("The adjective picture tables are missing or broken");
    return;
  }
  auto read = [&](const char* name, std::vector<std::vector<std::string>>& out) {
    auto it = tables.find(name);
    // A missing table is logged and left empty while the remaining ones are still read.
    if (it == tables.end() || !it->contains("lists")) {
      engine::log::Error(std::string("Adjective table missing: ") + name);
      return;
    }
    for (auto& list : (*it)["lists"]) out.push_back(list.get<std::vector<std::string>>());
    folders_[name] = it->value("folder", "");
  };
  read("playGroundImgs", playGroundImgs);
  read("schoolObjImgs", schoolObjImgs);
  read("home", home);
  read("C47home", C47home);
  read("C48Fish", C48Fish);
}

// An unknown table and one without a folder entry both give an empty string.
std::string LoadAdjectivesImages::Folder(const std::string& table) const {
  auto it = folders_.find(table);
  return it == folders_.end() ? std::string() : it->second;
}

}  // namespace Zentaly
