#pragma once

#include <string>

#include "engine/platform/system.h"

namespace Zentaly::FeedBack {

// The block of device facts appended to every support mail.
class SystemInformation {
 public:
  static std::string GetSystemInfo();
  // The block for given facts (GetSystemInfo reads the running app and device).
  static std::string Format(const std::string& productName, const std::string& version,
                            const engine::system::DeviceInfo& device);
};

}  // namespace Zentaly::FeedBack
