#pragma once

#include <map>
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
  std::string source;     // twemoji file stem or drawing name
  std::string color;      // colour name the picture must show; empty to keep the art's own
  bool tint = false;      // recolour emoji art to `color`
  bool tintPale = false;  // recolour the art's light parts, not its main colour
  std::string icon;       // card only: small art above the word
  std::string label;      // card only: the word written on it
  std::string shape;      // card only: the picture's shape tag
  int pose = 0;           // 0 upright; see PictureKit::Pose
};

// Reads content/pictures/art_table.json and the drawings, and renders pictures.
class ArtTable {
 public:
  bool Load(const fs::path& contentDir, const fs::path& twemojiDir);

  // `object` with "-" for spaces, `color` and `shape` tags ("#" for none), variant number.
  ArtChoice Choose(const std::string& object, const std::string& color, const std::string& shape,
                   int variant) const;
  // Everything the picture depends on, for the stamp: the choice and the bytes of its art.
  std::string Recipe(const ArtChoice& c) const;
  Surface Render(const PictureKit& kit, const ArtChoice& c, int size) const;

  bool Colour(const std::string& name, Rgb& out) const;
  std::string EmojiSvg(const std::string& stem) const;
  std::string DrawingSvg(const std::string& name, Rgb color) const;
  bool HasObject(const std::string& object) const { return objects_.contains(object); }
  // Games tell pictures apart by name, so every built-in picture must look different from
  // the others of its object or its drawing, in colour and in outline, even where the art has
  // fewer drawings than the names have variants: each after the first gets the next pose
  // (mirrored, tilted). Shapes keep theirs, since their outline is the point. The word
  // tables and game folders draw their own sets, where a size or a colour tells them apart.
  // `pictures` holds the built-in names, each of six fields, with the choice made for it.
  void AssignPoses(std::vector<std::pair<std::string, ArtChoice>>& pictures);
  // Adds a game folder's own art entries; false when one would change an existing entry.
  bool AddObject(const std::string& object, const nlohmann::json& entry);

 private:
  nlohmann::json objects_;
  std::map<std::string, Rgb> colours_;
  fs::path contentDir_, twemojiDir_;
};

}  // namespace assetgen
