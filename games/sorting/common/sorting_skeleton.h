#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/pictures/data_provider.h"

namespace Zentaly::Games::Sorting {

using CommonData::SpriteRef;
using CommonData::SpriteSets;

// The query one picture fetch repeats: (pool size, word) -> shuffled picture names.
using NameQuery = std::function<std::vector<std::string>(int pool, const std::string& word)>;

// One fetch of a game's set-up: `count` pictures of `word`, less those holding an exclusion.
struct WordFetch {
  int count;
  const char* word;
  std::vector<std::string> exclusion;
};

// Asks `query` for a fresh random pick until, less every name holding one of `exclusion`
// and cut to `count`, exactly `count` names remain. A query that can never supply so many
// would make every try alike, so after `tries` tries "Infinite Loop" is logged and the
// longest pick found is returned: the game plays what there is rather than nothing.
std::vector<std::string> FetchImagesNames(const NameQuery& query, int count, const std::string& category,
                                          const std::vector<std::string>& exclusion, int pool,
                                          int tries = CommonData::DataProvider::ErrorBreakLimit);

// One list per word: the sprites of `set` whose name holds the word, in the order of `set`.
SpriteSets SplitByWords(const std::vector<SpriteRef>& set, const std::vector<std::string>& words);

// Field `index` of a picture name ("_" between fields), or "" when it has fewer.
std::string PictureField(const std::string& pictureName, int index);
// The "$" values of a field.
std::vector<std::string> FieldValues(const std::string& field);

// Shuffles `list` until its first three pictures show three different objects (field 1).
// A list that cannot (fewer than three objects) is left as the last shuffle made it after
// `tries` shuffles, with one "Infinite Loop" logged: a level is dealt either way.
void checkforDuplicate(std::vector<SpriteRef>& list, int tries = CommonData::DataProvider::ErrorBreakLimit);

// Moves the first picture whose name holds one of `words` to the front; false, with the
// list unchanged, when none does.
bool LeadWith(std::vector<SpriteRef>& list, const std::vector<std::string>& words);

// Whether a picture name holds one of `words`.
bool HoldsOneOf(const std::string& name, const std::vector<std::string>& words);

}  // namespace Zentaly::Games::Sorting
