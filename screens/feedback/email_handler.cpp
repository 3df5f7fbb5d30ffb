#include "screens/feedback/email_handler.h"

#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "screens/feedback/system_information.h"

namespace Zentaly::FeedBack {

namespace {

// Form encoding: unreserved characters stay, a space becomes "+", every other byte
// (reserved characters, line breaks, a literal "+", UTF-8 bytes) is percent-encoded.
std::string FormEscape(std::string_view value) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  for (unsigned char c : value) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// An address from the settings goes into the link as it is, so it may not carry link syntax.
bool IsPlainAddress(std::string_view address) {
  if (address.find('@') == std::string_view::npos) return false;
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7f || c == '?' || c == '&' || c == '#' || c == '/' || c == '%') return false;
  return true;
}

}  // namespace

std::string EmailHandler::EscapeQueryValue(std::string_view value) {
  // Mail apps read "+" literally, so the spaces that form encoding wrote as "+" become
  // "%20"; a "+" typed by the user was already "%2B".
  std::string escaped = FormEscape(value);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

std::string EmailHandler::MailLink(const std::string& message) {
  std::string body = message;
  for (int i = 0; i < BodyLineBreaks; ++i) body += "\r\n";
  body += SystemInformation::GetSystemInfo();
  std::string address = engine::Settings::Instance().Get(engine::Settings::kSupportEmail);
  return "mailto:" + address + "?subject=" + MainApp::PlayerPreferences::AppConstants::SupportEmailSubject +
         "&body=" + EscapeQueryValue(body);
}

bool EmailHandler::SendEmail(const std::string& message) {
  std::string address = engine::Settings::Instance().Get(engine::Settings::kSupportEmail);
  if (!IsPlainAddress(address)) {
    engine::log::Error("Support mail: the support address setting is not a mail address: \"" + address +
                       "\"");
    return false;
  }
  return engine::system::OpenURL(MailLink(message));
}

}  // namespace Zentaly::FeedBack
