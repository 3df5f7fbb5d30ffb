#pragma once

#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/core/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace Zentaly::Games::Counting::Testing {

using Zentaly::Testing::AppTest;

// The clip of a spoken number ("3_Nubo").
inline std::string NumberClip(int n) { return std::to_string(n) + "_Nubo"; }

inline bool IsNumberClip(const std::string& c) {
  size_t at = c.find("_Nubo");
  return at != std::string::npos && at > 0 && at + 5 == c.size() && c.find_first_not_of("0123456789") == at;
}

// The clips among `played` that are spoken numbers, in order.
inline std::vector<std::string> Numbers(const std::vector<std::string>& played) {
  std::vector<std::string> out;
  for (const auto& c : played)
    if (IsNumberClip(c)) out.push_back(c);
  return out;
}

using Zentaly::Testing::InViewAndClearOfBack;

}  // namespace Zentaly::Games::Counting::Testing
