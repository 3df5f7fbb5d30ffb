#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Run-time configuration: values come from command-line options ("--name=value" or
// "--name value"), then from environment variables (ZENTALY_<NAME>, dashes as
// underscores), then from the defaults that code registers. Addresses, mail
// addresses and links live here so that no build carries them as constants.
class Settings {
 public:
  // Names the platform itself registers defaults for.
  static constexpr std::string_view kDataDir = "data-dir";
  static constexpr std::string_view kCaFile = "http-ca-file";  // extra CA bundle (tests' own certificate)
  static constexpr std::string_view kAccountBaseUrl = "account-base-url";
  static constexpr std::string_view kSupportEmail = "support-email";
  static constexpr std::string_view kStoreLinkPrefix = "store-link-prefix";
  // Seconds before an account request gives up.
  static constexpr std::string_view kAccountTimeout = "account-timeout";
  // Where relative worksheet and video links point.
  static constexpr std::string_view kContentBaseUrl = "content-base-url";
  // The login screen's legal links.
  static constexpr std::string_view kTermsLink = "terms-link";
  static constexpr std::string_view kPrivacyLink = "privacy-link";

  Settings();

  // The process-wide instance that main() and the tests set up.
  static Settings& Instance();

  // Reads "--name=value" and "--name value" pairs; a flag without a value reads as "true".
  // argv[0] is skipped.
  void ParseCommandLine(int argc, const char* const* argv);

  // A default that applies when neither the command line nor the environment names one.
  void RegisterDefault(std::string_view name, std::string value);
  // A value that overrides the environment and the defaults (command line, tests).
  void Set(std::string_view name, std::string value);
  void Unset(std::string_view name);
  // Forgets every value set and every default registered after construction.
  void Reset();

  std::optional<std::string> Find(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = {}) const;
  int GetInt(std::string_view name, int fallback) const;
  bool GetBool(std::string_view name, bool fallback) const;

  // The app's data folder: --data-dir, else $XDG_DATA_HOME/zentaly, else ~/.local/share/zentaly.
  std::filesystem::path DataDir() const;

  static std::string EnvironmentName(std::string_view name);

 private:
  void RegisterPlatformDefaults();
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> defaults_;
};

}  // namespace engine
