/*
 * Maps asset types to and from their text names and resolves a short name to a location in a list.
 * Both lookup overloads share one template, which passes over the list up to three times, from the
 * strictest comparison to the loosest, and returns the first hit. The path helpers return views
 * into their argument, so a result is valid only while that string is.
 */
#include "engine/assets/location.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::pair<AssetType, std::string_view>, 5> kTypeNames{{
    {AssetType::Text, "text"},
    {AssetType::Sprite, "sprite"},
    {AssetType::Audio, "audio"},
    {AssetType::Data, "data"},
    {AssetType::Template, "template"},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts keep bytes above 127 from reaching tolower as negative values, which is undefined
  // behaviour.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The name with the extension of its last segment removed ("Buttons/a.png" -> "Buttons/a").
std::string_view DropExtension(std::string_view path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // "Folder.v2/apple" has its dot at 6 and its slash at 9, so it is returned whole, as is
  // "a/.png", whose dot opens the segment.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) || dot == 0 ||
      dot == slash + 1)
    return path;
  return path.substr(0, dot);
}

// True when `id` is `tail` or ends with "/" + `tail`.
template <class Eq>
bool EndsAtSegment(std::string_view id, std::string_view tail, Eq eq) {
  if (tail.empty() || tail.size() > id.size()) return false;
  size_t start = id.size() - tail.size();
  // "AllImages/ragdoll" ends in "doll", but start is 13 and the character before it is 'g', so it
  // is rejected.
  if (start > 0 && id[start - 1] != '/') return false;
  return eq(id.substr(start), tail);
}

}  // namespace

std::string_view AssetTypeName(AssetType type) {
  for (auto& [t, n] : kTypeNames)
    if (t == type) return n;
  return "?";
}

// `out` keeps its old value when the name is unknown.
bool ParseAssetType(std::string_view name, AssetType& out) {
  for (auto& [t, n] : kTypeNames)
    if (n == name) {
      out = t;
      return true;
    }
  return false;
}

bool ResourceLocation::HasLabel(std::string_view label) const {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::string_view ResourceLocation::stem() const { return PathStem(id); }

std::string_view PathStem(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return DropExtension(last);
}

namespace {

template <class List, class Get>
const ResourceLocation* FindIn(const List& list, Get get, std::string_view name) {
  if (name.empty()) return nullptr;
  std::string_view tail = DropExtension(name);
  if (!tail.empty() && tail.back() != '/') {
    auto exact = [](std::string_view a, std::string_view b) { return a == b; };
    for (const auto& item : list)
      if (EndsAtSegment(get(item).id, tail, exact)) return &get(item);
    for (const auto& item : list)
      if (EndsAtSegment(get(item).id, tail, EqualsIgnoreCase)) return &get(item);
  }
  // The extension stays on here, so "oll.png" can match the file "AllImages/doll.png".
  for (const auto& item : list) {
    const ResourceLocation& loc = get(item);
    if (loc.id.find(name) != std::string::npos || loc.file.find(name) != std::string::npos) return &loc;
  }
  return nullptr;
}

}  // namespace

// The lambda's explicit reference return avoids a copy: the result points into `list` and lasts
// until the vector changes.
const ResourceLocation* FindByName(const std::vector<ResourceLocation>& list, std::string_view name) {
  return FindIn(
      list, [](const ResourceLocation& l) -> const ResourceLocation& { return l; }, name);
}

// The listed pointers must not be null; the result is one of them, so it does not depend on the
// vector's lifetime.
const ResourceLocation* FindByName(const std::vector<const ResourceLocation*>& list, std::string_view name) {
  return FindIn(
      list, [](const ResourceLocation* l) -> const ResourceLocation& { return *l; }, name);
}

}  // namespace engine
