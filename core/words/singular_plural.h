#pragma once

#include <string>

#include "core/tutorial/shuffle_handler.h"

namespace Zentaly {

// Plurals for question texts ("Find all the ...").
class SingularPlural {
 public:
  static SingularPlural& Instance();
  OrderedMap<std::string, std::string> words;
  // The table's plural, else the word with "s" (logged, so a missing entry shows up).
  std::string GetPlural(const std::string& word) const;

 private:
  SingularPlural();
};

}  // namespace Zentaly
