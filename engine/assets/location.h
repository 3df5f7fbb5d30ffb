#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an entry of the catalogue holds, and so how it is loaded.
enum class AssetType { Text, Sprite, Audio, Data, Template };

std::string_view AssetTypeName(AssetType type);
// "text", "sprite", "audio", "data", "template"; false for anything else.
bool ParseAssetType(std::string_view name, AssetType& out);

// Where one asset of the catalogue lives. `id` is its path in the catalogue without
// extension (also its text form), `address` what callers load it by.
struct ResourceLocation {
  std::string id;
  std::string address;
  std::vector<std::string> labels;
  AssetType type = AssetType::Text;
  std::string file;  // as the manifest gives it, relative to the manifest's folder; empty for templates
  std::string path;  // the file on disk

  bool HasLabel(std::string_view label) const;
  // The last segment of the id ("AllImages/Alphabets/Capital_Letters_1" -> "Capital_Letters_1").
  std::string_view stem() const;
};

// The stem of a path: its last segment without the extension.
std::string_view PathStem(std::string_view path);

// Picks the location that a short name means, in list order within each rule:
//  1. a location whose id ends with the name (extension dropped) at a segment boundary,
//     compared case-sensitively ("doll" finds ".../doll", never ".../dollhouse");
//  2. the same ignoring case;
//  3. a location whose id or file path contains the name as given (case-sensitive).
// Rule 3 alone would pick "Capital_Letters_10" for "Capital_Letters_1" whenever it comes
// first, so the exact stem always wins over a mere substring. Null when nothing matches.
const ResourceLocation* FindByName(const std::vector<ResourceLocation>& list, std::string_view name);
const ResourceLocation* FindByName(const std::vector<const ResourceLocation*>& list, std::string_view name);

}  // namespace engine
