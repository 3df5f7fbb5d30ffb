#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/pictures.h"

namespace assetgen {

// What one picture is drawn from, as the art table decides it.
struct ArtChoice {
  enum class Kind { Emoji, Drawing, Card };
  Kind kind = Kind::Card;
  std::string source;     // art id (see ArtTable::EmojiSvg) or drawing name
  std::string color;      // colour name the picture shows, its art's own or the one it is tinted to
  bool tint = false;      // recolour emoji art to `color`
  bool tintPale = false;  // recolour the art's light parts, not its main colour
  std::string icon;       // card only: small art above the word
  std::string label;      // card only: the word written on it
  std::string shape;      // card only: the picture's shape tag
};

// Reads content/pictures/art_table.json and the drawings, and renders pictures.
class ArtTable {
 public:
  // `artDir` is the folder the pinned art packages are installed in (node_modules).
  bool Load(const fs::path& contentDir, const fs::path& artDir);

  // `object` with "-" for spaces, `color` and `shape` tags ("#" for none), variant number,
  // and the name's category field where it has one.
  ArtChoice Choose(const std::string& object, const std::string& color, const std::string& shape, int variant,
                   const std::string& category = "") const;
  // Everything the picture depends on, for the stamp: the choice and the bytes of its art.
  std::string Recipe(const ArtChoice& c) const;
  Surface Render(const PictureKit& kit, const ArtChoice& c, int size) const;

  bool Colour(const std::string& name, Rgb& out) const;
  // The SVG of an art id: "<set>:<icon>" names an icon of an installed icon set
  // (@iconify-json/<set>), any other id a Twemoji file stem. Empty, with a logged error,
  // when the art is missing or uses SVG features the rasteriser cannot draw.
  std::string EmojiSvg(const std::string& id) const;
  std::string DrawingSvg(const std::string& name, Rgb color) const;
  bool HasObject(const std::string& object) const { return objects_.contains(object); }
  // Adds a game folder's own art entries; false when one would change an existing entry.
  bool AddObject(const std::string& object, const nlohmann::json& entry);

 private:
  std::string IconSvg(const std::string& set, const std::string& icon) const;

  nlohmann::json objects_;
  std::map<std::string, Rgb> colours_;
  fs::path contentDir_, artDir_;
  // Icon sets are large and most runs need few of them, so each is read on first use;
  // pictures render on several threads.
  mutable std::mutex setsMutex_;
  mutable std::map<std::string, std::shared_ptr<const nlohmann::json>> sets_;
};

}  // namespace assetgen
