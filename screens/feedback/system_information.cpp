/*
 * Writes the device facts as a fixed block of labelled lines; GetSystemInfo collects the live
 * values and leaves the layout to Format, which can therefore be tested with made-up facts.
 */
#include "screens/feedback/system_information.h"

namespace Zentaly::FeedBack {

std::string SystemInformation::Format(const std::string& productName, const std::string& version,
                                      const engine::system::DeviceInfo& device) {
  // Mail bodies in links use CR LF line breaks, which EmailHandler later encodes as "%0D%0A".
  const std::string nl = "\r\n";
  std::string info;
  info += "~~~~~ SUPPORT INFORMATION ~~~~~" + nl;
  info += "Application: " + productName + nl;
  info += "App Version: " + version + nl;
  info += "Device Model: " + device.model + nl;
  info += "Architecture: " + device.processor + nl;
  info += "OS: " + device.operatingSystem + nl;
  info += "Memory: " + std::to_string(device.memoryMB) + nl;
  // 31 tildes match the width of the heading line.
  info += std::string(31, '~') + nl;
  // One empty line after the block.
  info += nl;
  return info;
}

std::string SystemInformation::GetSystemInfo() {
  return Format(engine::system::ProductName(), engine::system::Version(), engine::system::GetDeviceInfo());
}

}  // namespace Zentaly::FeedBack
