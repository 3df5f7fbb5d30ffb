/*
 * Holds the picture-choosing steps shared by the sorting games: fetching names, grouping sprites
 * by word, and arranging a list so that its first pictures suit a level. They all rest on the
 * picture name, either searched for a fragment or cut into "_" fields and "$" values. The two
 * steps that rely on chance are capped by `tries`, so they end even when no pick can succeed.
 */
#include "games/sorting/common/sorting_skeleton.h"

#include <algorithm>

#include "core/tutorial/shuffle_handler.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace Zentaly::Games::Sorting {

std::vector<std::string> FetchImagesNames(const NameQuery& query, int count, const std::string& category,
                                          const std::vector<std::string>& exclusion, int pool, int tries) {
  std::vector<std::string> names, longest;
  // Counts from 1 and is tested after the query, so `tries` of 50 means exactly 50 queries, and at
  // least one is made whatever `tries` is.
  for (int attempt = 1;; ++attempt) {
    names = query(pool, category);
    for (const auto& ex : exclusion)
      std::erase_if(names, [&](const std::string& n) { return n.find(ex) != std::string::npos; });
    // The max keeps a negative count from turning into a huge unsigned size.
    if (static_cast<int>(names.size()) > count) names.resize(std::max(count, 0));
    if (static_cast<int>(names.size()) == count) return names;
    // Strictly longer, so among equally long picks the earliest is kept.
    if (names.size() > longest.size()) longest = names;
    if (attempt >= tries) {
      engine::log::Error("Infinite Loop");
      return longest;
    }
  }
}

SpriteSets SplitByWords(const std::vector<SpriteRef>& set, const std::vector<std::string>& words) {
  SpriteSets lists;
  for (const auto& word : words) {
    // Added before the search, so a word without pictures still has an empty list and list i
    // belongs to word i. A sprite holding two words goes into both lists.
    auto& list = lists.emplace_back();
    for (const auto& sprite : set)
      if (sprite && sprite->name.find(word) != std::string::npos) list.push_back(sprite);
  }
  return lists;
}

// Skips `index` underscores, then cuts up to the next one or the end: field 1 of "land_car_1"
// begins at 5 and is "car".
std::string PictureField(const std::string& pictureName, int index) {
  size_t begin = 0;
  for (int i = 0; i < index; ++i) {
    begin = pictureName.find('_', begin);
    if (begin == std::string::npos) return {};
    ++begin;
  }
  size_t end = pictureName.find('_', begin);
  return pictureName.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Gives at least one value: a field without "$" comes back whole, and "a$" yields "a" and "".
std::vector<std::string> FieldValues(const std::string& field) {
  std::vector<std::string> values;
  size_t begin = 0;
  for (;;) {
    size_t end = field.find('$', begin);
    values.push_back(field.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return values;
    begin = end + 1;
  }
}

namespace {
// A null sprite or a name without field 1 gives "", so two of them count as the same object.
std::string ObjectOf(const SpriteRef& sprite) {
  return sprite ? PictureField(sprite->name, 1) : std::string();
}
bool FirstThreeDiffer(const std::vector<SpriteRef>& list) {
  // Shorter lists compare what they have; with none or one there is no pair, and the list passes.
  size_t n = std::min<size_t>(3, list.size());
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (ObjectOf(list[i]) == ObjectOf(list[j])) return false;
  return true;
}
}  // namespace

void checkforDuplicate(std::vector<SpriteRef>& list, int tries) {
  // Checks before shuffling, so a list that already passes keeps its order.
  for (int attempt = 0; !FirstThreeDiffer(list); ++attempt) {
    if (attempt >= tries) {
      engine::log::Error("Infinite Loop");
      return;
    }
    ShuffleHandler::Shuffle(list);
  }
}

bool HoldsOneOf(const std::string& name, const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& w) { return name.find(w) != std::string::npos; });
}

bool LeadWith(std::vector<SpriteRef>& list, const std::vector<std::string>& words) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const SpriteRef& s) { return s && HoldsOneOf(s->name, words); });
  if (it == list.end()) return false;
  // Rotating instead of swapping keeps the other pictures in their order: bear, lion, tiger led by
  // tiger becomes tiger, bear, lion.
  std::rotate(list.begin(), it, it + 1);
  return true;
}

}  // namespace Zentaly::Games::Sorting
