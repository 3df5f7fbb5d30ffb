#pragma once

#include <string>
#include <string_view>

namespace Zentaly::FeedBack {

// The support mail: the message, room to write, and the device facts, handed to the
// system's mail app as a mailto: link. The address is the "support-email" setting.
class EmailHandler {
 public:
  static constexpr int BodyLineBreaks = 11;

  // Opens the mail link; false when the system refused it (logged).
  static bool SendEmail(const std::string& message);
  // The link SendEmail opens for `message`.
  static std::string MailLink(const std::string& message);
  // Percent-encodes a query value as UTF-8 bytes; every space, and nothing else, becomes "%20".
  static std::string EscapeQueryValue(std::string_view value);
};

}  // namespace Zentaly::FeedBack
