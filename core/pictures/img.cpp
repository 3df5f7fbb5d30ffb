/*
 * Turns picture names into tag lists by field position, and fills the name and photo tables once
 * from JSON embedded in the app. A malformed name is logged yet still gives an object, and an
 * unparsable table leaves both lists empty.
 */
#include "core/pictures/img.h"

#include <nlohmann/json.hpp>

#include "core/content/embedded_content.h"
#include "core/content/split.h"
#include "engine/core/log.h"

namespace Zentaly::CommonData::Core {
Img::Img(const std::string& name) {
  auto fields = SplitText(name, '_');
  if (fields.size() != 6) engine::log::Error("Error = " + name);
  ImageData[Name] = {name};
  // A missing field gives an empty list instead of an out-of-range read; fields past the sixth are
  // ignored.
  auto field = [&](size_t i) {
    return i < fields.size() ? SplitText(fields[i], '$') : std::vector<std::string>{};
  };
  ImageData[Category] = field(0);
  ImageData[Object] = field(1);
  ImageData[Color] = field(3);
  ImageData[Shape] = field(4);
  ImageData[Function] = field(5);
  variant = fields.size() > 2 ? fields[2] : "";
}

const std::vector<std::string>& Img::Values(const std::string& key) const {
  // One shared empty list backs unknown keys, so the returned reference stays valid.
  static const std::vector<std::string> none;
  auto it = ImageData.find(key);
  return it == ImageData.end() ? none : it->second;
}

const ImgDatabase& ImgDatabase::Instance() {
  static ImgDatabase db;
  return db;
}

ImgDatabase::ImgDatabase() {
  auto table = nlohmann::ordered_json::parse(EmbeddedContent("pictures/picture_names.json"), nullptr, false);
  if (table.is_discarded()) {
    engine::log::Error("The picture name table is missing or broken");
    return;
  }
  const auto names = table.value("allImages", nlohmann::ordered_json::array());
  for (auto& entry : names)
    if (entry.contains("name")) allImages.push_back(entry["name"].get<std::string>());
  // Kept in a named variable because items() only refers to the object, which must outlive the
  // loop.
  const auto photos = table.value("realImages", nlohmann::ordered_json::object());
  for (auto& [category, words] : photos.items())
    realImages.emplace_back(category, words.get<std::vector<std::string>>());
}

// Null means the category is absent, which differs from a category with no words.
const std::vector<std::string>* ImgDatabase::RealImages(const std::string& category) const {
  for (auto& [c, words] : realImages)
    if (c == category) return &words;
  return nullptr;
}

}  // namespace Zentaly::CommonData::Core
