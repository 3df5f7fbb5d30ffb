#pragma once

#include <string>
#include <vector>

namespace Zentaly {

// Splits at every `sep`, keeping empty pieces ("#a#b" gives "", "a", "b").
inline std::vector<std::string> SplitText(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

}  // namespace Zentaly
