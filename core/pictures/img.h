#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Zentaly::CommonData::Core {

// The tags of one picture name: category_object_variant_colour_shape_function, each field
// split at "$"; the variant has no tag.
class Img {
 public:
  static constexpr const char* Name = "img_name";
  static constexpr const char* Category = "category";
  static constexpr const char* Object = "object";
  static constexpr const char* Color = "color";
  static constexpr const char* Shape = "shape";
  static constexpr const char* Function = "function";
  static constexpr std::array<const char*, 6> allFilters = {Name, Category, Object, Color, Shape, Function};

  explicit Img(const std::string& name);

  std::map<std::string, std::vector<std::string>> ImageData;
  // Field 2 of the name ("1" for the first drawing of an object); empty when missing.
  std::string variant;

  const std::string& name() const { return ImageData.at(Name).front(); }
  const std::vector<std::string>& Values(const std::string& key) const;
};

// The built-in picture names and the photo lists, read from the app's content table.
class ImgDatabase {
 public:
  static const ImgDatabase& Instance();
  std::vector<std::string> allImages;
  std::vector<std::pair<std::string, std::vector<std::string>>> realImages;  // category -> photo words
  const std::vector<std::string>* RealImages(const std::string& category) const;

 private:
  ImgDatabase();
};

}  // namespace Zentaly::CommonData::Core
