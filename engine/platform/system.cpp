/*
 * Connects the app to the operating system: it starts programs for links and documents, passes
 * alerts to a presenter, records store calls, and reads machine and process facts from uname,
 * /proc, /sys and os-release. The opener, the alert presenter and the expansion files each live in
 * a function-local static slot, filled with a default on first use and replaced through a setter.
 * The public functions go through those slots, so installing another object changes where later
 * calls go. The text parsers are separate from the file reading, so they also work on sample text.
 */
#include "engine/platform/system.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

// POSIX leaves it to the program to declare environ; it is passed on so the child inherits this
// environment.
extern char** environ;

#ifndef ZENTALY_VERSION
#define ZENTALY_VERSION "0.0.0"
#endif

namespace engine::system {
namespace {
// Building the default inside the function means the slot is ready even when it is used during
// static initialisation.
std::unique_ptr<Opener>& OpenerSlot() {
  static std::unique_ptr<Opener> opener = std::make_unique<RecordingOpener>();
  return opener;
}
std::unique_ptr<AlertPresenter>& AlertSlot() {
  static std::unique_ptr<AlertPresenter> presenter = std::make_unique<RecordingAlert>();
  return presenter;
}
std::unique_ptr<ExpansionFiles>& ExpansionSlot() {
  static std::unique_ptr<ExpansionFiles> files = std::make_unique<DesktopExpansionFiles>();
  return files;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// The value after the first "key<spaces>:" line of a /proc text.
std::string ProcField(std::string_view text, std::string_view key) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    size_t colon = line.find(':');
    // The whole trimmed key must match, so "cpu" does not pick up a "cpu MHz" line.
    if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == key)
      return Trim(line.substr(colon + 1));
    pos = end + 1;
  }
  return {};
}

// A file that cannot be read gives an empty string, the same as a blank one.
std::string ReadTrimmed(const char* path) {
  auto text = files::ReadFile(path);
  return text ? Trim(*text) : std::string();
}
}  // namespace

// --- opening ---

bool XdgOpener::Run(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the spawn call. The const_cast is
  // there because posix_spawnp takes char* const[].
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // Searches PATH for the program and returns the error number itself, hence strerror(rc) below.
  // Success means the child was started; its exit status is not reported to the caller.
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    log::Error(std::string("Could not start ") + argv[0] + ": " + std::strerror(rc));
    return false;
  }
  // Reaped in the background so no zombie is left; xdg-open hands over and exits.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child is reaped or another
    // error occurs.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

Opener& CurrentOpener() { return *OpenerSlot(); }
// The previous opener is destroyed here, so references from CurrentOpener() and pointers from
// Recorder() must not be kept across this call. Null puts back a fresh recorder.
void SetOpener(std::unique_ptr<Opener> opener) {
  OpenerSlot() = opener ? std::move(opener) : std::make_unique<RecordingOpener>();
}
RecordingOpener* Recorder() { return dynamic_cast<RecordingOpener*>(OpenerSlot().get()); }

bool OpenURL(std::string_view url) {
  // The cast matters where char is signed: UTF-8 bytes above 0x7f would be negative and be taken
  // for control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      log::Error("Refusing to open a link with control characters");
      return false;
    }
  bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
  bool mail = StartsWithNoCase(url, "mailto:");
  if (!(web || mail)) {
    log::Error("Refusing to open a link that is neither http(s) nor mailto");
    return false;
  }
  return CurrentOpener().Run({"xdg-open", std::string(url)});
}

bool OpenDocument(const std::filesystem::path& path) {
  if (path.empty()) {
    log::Error("No document to open");
    return false;
  }
  std::error_code ec;
  // The error_code overload reports failure as false instead of throwing. Folders are refused as
  // well.
  if (!std::filesystem::is_regular_file(path, ec)) {
    log::Error("Document not found: " + path.string());
    return false;
  }
  // An absolute path never starts with '-', so it cannot read as an option.
  return CurrentOpener().Run({"xdg-open", std::filesystem::absolute(path, ec).string()});
}

// --- alert ---

void RecordingAlert::Present(const AlertRequest& request, std::function<void(bool)> done) {
  shown.push_back(request);
  bool answer = defaultAnswer;
  // A scripted answer is used up by each alert shown, even one without a callback.
  if (!scripted.empty()) {
    answer = scripted.front();
    scripted.pop_front();
  }
  if (!done) return;
  // With an engine running the answer waits for the next frame; without one, done runs before
  // Present returns.
  if (Engine* e = Engine::TryCurrent())
    e->PostNextFrame([done, answer] { done(answer); });
  else
    done(answer);
}

void Alert::Show(std::string title, std::string message, std::string yes, std::string no,
                 std::function<void(bool)> done) {
  Presenter().Present({std::move(title), std::move(message), std::move(yes), std::move(no)}, std::move(done));
}
AlertPresenter& Alert::Presenter() { return *AlertSlot(); }
void Alert::SetPresenter(std::unique_ptr<AlertPresenter> presenter) {
  AlertSlot() = presenter ? std::move(presenter) : std::make_unique<RecordingAlert>();
}
RecordingAlert* Alert::Recorder() { return dynamic_cast<RecordingAlert*>(AlertSlot().get()); }

// --- store ---

StoreCalls& RecordedStoreCalls() {
  static StoreCalls calls;
  return calls;
}
void RequestStoreReview() {
  ++RecordedStoreCalls().reviewRequests;
  log::Info("Store review prompt: no store on this platform");
}
std::string StorePageLink() { return Settings::Instance().Get(Settings::kStoreLinkPrefix) + PackageId(); }
void OpenStorePage() {
  RecordedStoreCalls().pagesOpened.push_back(StorePageLink());
  log::Info("Store page: no store on this platform");
}

// --- facts ---

std::string ProductName() { return "Zentaly"; }
std::string Version() { return ZENTALY_VERSION; }
std::string PackageId() { return "org.zentaly.app"; }
InstallMode GetInstallMode() { return InstallMode::Desktop; }
std::string InstallModeName(InstallMode mode) { return mode == InstallMode::Store ? "Store" : "Desktop"; }
bool IsStoreInstall() { return GetInstallMode() == InstallMode::Store; }
bool IsDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string ProcessorFromCpuinfo(std::string_view cpuinfo) {
  // The order of the keys decides, not the order of the lines: a "model name" further down still
  // wins over an earlier "cpu".
  for (const char* key : {"model name", "Model", "Hardware", "Processor", "cpu model", "cpu"}) {
    std::string v = ProcField(cpuinfo, key);
    if (!v.empty()) return v;
  }
  return {};
}

int MemoryMBFromMeminfo(std::string_view meminfo) {
  std::string v = ProcField(meminfo, "MemTotal");  // "16318480 kB"
  long long kb = 0;
  for (char c : v) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    kb = kb * 10 + (c - '0');
    // Stops before the next multiplication could overflow; the result is then capped at 1 << 30.
    // For the sample above, 16318480 / 1024 gives 15936.
    if (kb > (1ll << 50)) break;
  }
  return static_cast<int>(std::min<long long>(kb / 1024, 1 << 30));
}

std::string PrettyNameFromOsRelease(std::string_view text) {
  std::string name;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    for (std::string_view key : {"PRETTY_NAME=", "NAME="}) {
      // The key must start the line, so "VERSION_CODENAME=" is not read as "NAME=". The first
      // non-empty NAME is held as a fallback while the search for PRETTY_NAME goes on.
      if (line.substr(0, key.size()) == key && (name.empty() || key == "PRETTY_NAME=")) {
        std::string v = Trim(line.substr(key.size()));
        // Removes one matching pair of quotes; the size check keeps a lone quote from counting as
        // both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
          v = v.substr(1, v.size() - 2);
        if (!v.empty()) name = v;
        if (key == "PRETTY_NAME=" && !v.empty()) return name;
      }
    }
    pos = end + 1;
  }
  return name;
}

DeviceInfo GetDeviceInfo() {
  DeviceInfo info;
  utsname u{};
  bool haveUname = ::uname(&u) == 0;
  std::string vendor = ReadTrimmed("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string product = ReadTrimmed("/sys/devices/virtual/dmi/id/product_name");
  // Trim drops the joining space when the vendor or the product is missing.
  info.model = Trim(vendor + " " + product);
  if (info.model.empty()) info.model = haveUname ? std::string(u.machine) + " computer" : "Unknown";

  auto cpuinfo = files::ReadFile("/proc/cpuinfo");
  info.processor = cpuinfo ? ProcessorFromCpuinfo(*cpuinfo) : "";
  if (info.processor.empty()) info.processor = haveUname ? u.machine : "Unknown";

  auto osRelease = files::ReadFile("/etc/os-release");
  // The second path is tried when /etc/os-release cannot be read.
  if (!osRelease) osRelease = files::ReadFile("/usr/lib/os-release");
  std::string distro = osRelease ? PrettyNameFromOsRelease(*osRelease) : "";
  std::string kernel = haveUname ? std::string(u.sysname) + " " + u.release : "";
  // Both parts known gives "Distro (Linux 6.1)"; with one missing, the other stands alone without
  // brackets.
  info.operatingSystem = distro.empty() ? kernel : (kernel.empty() ? distro : distro + " (" + kernel + ")");
  if (info.operatingSystem.empty()) info.operatingSystem = "Unknown";

  auto meminfo = files::ReadFile("/proc/meminfo");
  info.memoryMB = meminfo ? MemoryMBFromMeminfo(*meminfo) : 0;
  return info;
}

// --- expansion files ---

std::optional<std::filesystem::path> DesktopExpansionFiles::Folder() const {
  return Settings::Instance().DataDir();
}

std::optional<std::filesystem::path> SimulatedExpansionFiles::Folder() const {
  if (!storageAvailable) return std::nullopt;
  return folder;
}

std::optional<std::filesystem::path> SimulatedExpansionFiles::MainFilePath() const {
  if (!storageAvailable || !arrived) return std::nullopt;
  return folder / "main.obb";
}

// Each call is counted, but once the file has arrived no new fetch starts.
void SimulatedExpansionFiles::Fetch() {
  ++fetchCount;
  if (!arrived) fetching = true;
}

void SimulatedExpansionFiles::Advance(float f) {
  if (!fetching) return;
  fraction = std::clamp(f, 0.0f, 1.0f);
  // Raised before the flags change, so at fraction 1 MainFilePath() is still nullopt at this
  // point.
  progress.Invoke(fraction);
  if (fraction >= 1.0f) {
    fetching = false;
    arrived = true;
  }
}

ExpansionFiles& CurrentExpansionFiles() { return *ExpansionSlot(); }
void SetExpansionFiles(std::unique_ptr<ExpansionFiles> files) {
  ExpansionSlot() = files ? std::move(files) : std::make_unique<DesktopExpansionFiles>();
}

double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
  std::string s((std::istreambuf_iterator<char>(stat)), {});
  // The program name in brackets may itself hold spaces or ")", so fields are counted from the
  // last bracket.
  size_t paren = s.rfind(')');
  if (paren == std::string::npos || paren + 2 > s.size()) return 0;
  std::istringstream rest(s.substr(paren + 2));
  std::string field;
  unsigned long long start = 0;
  // The text after the bracket begins at field 3, and field 22 is the start time in clock ticks
  // since boot. With an uptime of 100 s, a start of 9500 and 100 ticks per second, the result is
  // 5.
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) start = std::stoull(field);
  double up = 0;
  uptime >> up;
  return up - static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  // statm counts pages: 25600 resident pages of 4096 bytes make 100 megabytes.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double ProportionalMegabytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string key;
  double kb = 0;
  while (rollup >> key) {
    if (key == "Pss:") {
      rollup >> kb;
      return kb / 1024.0;
    }
    // Drops the rest of the line so the next read gets the following line's key. "Pss: 20480 kB"
    // returns 20.
    rollup.ignore(4096, '\n');
  }
  return 0;
}

}  // namespace engine::system
