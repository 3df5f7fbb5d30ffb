/*
 * Answers configuration lookups by name from three layers: values that were set, then the process
 * environment, then registered defaults. Two string maps hold the first and last layer, and Find
 * applies the order; the typed getters and DataDir build on it. ParseCommandLine stores through
 * Set, so a repeated option keeps its last value. Everything is kept as text and converted when
 * read.
 */
#include "engine/platform/settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

Settings::Settings() { RegisterPlatformDefaults(); }

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

void Settings::RegisterPlatformDefaults() {
  // Placeholders under a reserved domain: a deployment names the real ones.
  defaults_[std::string(kAccountBaseUrl)] = "https://account.zentaly.invalid";
  defaults_[std::string(kSupportEmail)] = "support@zentaly.invalid";
  defaults_[std::string(kStoreLinkPrefix)] = "market://details?id=";
  defaults_[std::string(kCaFile)] = "";
  defaults_[std::string(kAccountTimeout)] = "15";
  defaults_[std::string(kContentBaseUrl)] = "https://content.zentaly.invalid";
  defaults_[std::string(kTermsLink)] = "https://zentaly.invalid/terms";
  defaults_[std::string(kPrivacyLink)] = "https://zentaly.invalid/privacy";
}

void Settings::ParseCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Skips plain words, single-dash options and a bare "--", which has no name after the dashes.
    if (arg.size() <= 2 || arg.substr(0, 2) != "--") continue;
    arg.remove_prefix(2);
    size_t eq = arg.find('=');
    if (eq != std::string_view::npos) {
      Set(arg.substr(0, eq), std::string(arg.substr(eq + 1)));
    } else if (i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) {
      // The extra increment consumes the value, so "--data-dir /tmp/d" is one option. A flag
      // followed by a plain word takes that word as its value.
      Set(arg, argv[++i]);
    } else {
      Set(arg, "true");
    }
  }
}

void Settings::RegisterDefault(std::string_view name, std::string value) {
  defaults_[std::string(name)] = std::move(value);
}

void Settings::Set(std::string_view name, std::string value) {
  values_[std::string(name)] = std::move(value);
}

void Settings::Unset(std::string_view name) {
  if (auto it = values_.find(name); it != values_.end()) values_.erase(it);
}

void Settings::Reset() {
  values_.clear();
  // Both maps are emptied, so the platform defaults have to be registered again.
  defaults_.clear();
  RegisterPlatformDefaults();
}

std::string Settings::EnvironmentName(std::string_view name) {
  std::string env = "ZENTALY_";
  // The cast to unsigned char keeps toupper defined for bytes above 0x7f. "data-dir" becomes
  // ZENTALY_DATA_DIR.
  for (char c : name) env += c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return env;
}

// A variable that exists but is empty still counts as found and hides the default; nullopt means
// that no layer has the name.
std::optional<std::string> Settings::Find(std::string_view name) const {
  if (auto it = values_.find(name); it != values_.end()) return it->second;
  // The environment is read at each lookup so a variable set after start-up still counts.
  if (const char* env = std::getenv(EnvironmentName(name).c_str())) return std::string(env);
  if (auto it = defaults_.find(name); it != defaults_.end()) return it->second;
  return std::nullopt;
}

std::string Settings::Get(std::string_view name, std::string_view fallback) const {
  auto v = Find(name);
  return v ? *v : std::string(fallback);
}

int Settings::GetInt(std::string_view name, int fallback) const {
  auto v = Find(name);
  if (!v) return fallback;
  int out = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be consumed: "12" gives 12, while "12x", " 12" and a number too large for
  // int give the caller's fallback, not the registered default.
  if (ec != std::errc() || end != v->data() + v->size()) {
    log::Warning("Setting " + std::string(name) + " is not a whole number; using its default");
    return fallback;
  }
  return out;
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
  auto v = Find(name);
  if (!v) return fallback;
  // Matching is case-sensitive, so "True" ends in the warning and the fallback.
  if (*v == "1" || *v == "true" || *v == "yes" || *v == "on") return true;
  if (*v == "0" || *v == "false" || *v == "no" || *v == "off") return false;
  log::Warning("Setting " + std::string(name) + " is not a yes/no value; using its default");
  return fallback;
}

std::filesystem::path Settings::DataDir() const {
  // An empty value counts as not given, so the search moves on to the user's folders.
  if (auto dir = Find(kDataDir); dir && !dir->empty()) return *dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "zentaly";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "zentaly";
  // No home at all (a bare service account): the working folder is the only writable guess.
  return std::filesystem::current_path() / "zentaly-data";
}

}  // namespace engine
