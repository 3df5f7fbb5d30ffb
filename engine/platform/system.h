#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

// What the operating system offers the app: opening links and documents, a native
// two-button alert, the store's prompts, device and application facts, and the store's
// expansion files. Each service sits behind an interface with a recording stand-in;
// tests and headless runs use the stand-ins, the desktop program installs the real ones.
namespace engine::system {

// --- opening links and documents ---

// Starts a program for the user, given its argument vector.
class Opener {
 public:
  virtual ~Opener() = default;
  // argv[0] is the program. False when it could not be started.
  virtual bool Run(const std::vector<std::string>& argv) = 0;
};

// Starts `xdg-open` with posix_spawn: the target is one argument, never shell text.
class XdgOpener : public Opener {
 public:
  bool Run(const std::vector<std::string>& argv) override;
};

// Remembers what would have been started.
class RecordingOpener : public Opener {
 public:
  bool Run(const std::vector<std::string>& argv) override {
    runs.push_back(argv);
    return result;
  }
  std::vector<std::vector<std::string>> runs;
  bool result = true;
};

// The opener in use; a RecordingOpener until one is installed.
Opener& CurrentOpener();
void SetOpener(std::unique_ptr<Opener> opener);
// The recording opener in use, or null when a real one is installed.
RecordingOpener* Recorder();

// Opens an http(s) link in the browser or a mailto: link in the mail app. Other schemes,
// and links with control characters, are refused with a logged error (false).
bool OpenURL(std::string_view url);
// Opens a local file with the system's viewer; logs and does nothing when the path is
// empty or the file is missing.
bool OpenDocument(const std::filesystem::path& path);

// --- native alert ---

struct AlertRequest {
  std::string title;
  std::string message;
  std::string yes;
  std::string no;
};

// Shows a two-button alert; `done` gets true for `yes`, false for `no` or a dismissal, on
// the main thread, on a later frame.
class AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  virtual void Present(const AlertRequest& request, std::function<void(bool)> done) = 0;
};

// Headless alert: remembers what was shown and answers on the next frame with the next
// scripted answer, or with `defaultAnswer` when none is scripted.
class RecordingAlert : public AlertPresenter {
 public:
  void Present(const AlertRequest& request, std::function<void(bool)> done) override;
  std::vector<AlertRequest> shown;
  std::deque<bool> scripted;
  bool defaultAnswer = false;
};

class Alert {
 public:
  // A bare callable answer; pass a Component::Bind(...) callable to tie it to an owner.
  static void Show(std::string title, std::string message, std::string yes, std::string no,
                   std::function<void(bool)> done);
  static AlertPresenter& Presenter();
  static void SetPresenter(std::unique_ptr<AlertPresenter> presenter);
  // The recording presenter in use, or null when a native one is installed.
  static RecordingAlert* Recorder();
};

// --- the store ---

// The store-rating prompt and the store's page of this app. There is no store on the
// desktop: both are logged and counted, and nothing opens.
void RequestStoreReview();
void OpenStorePage();
// The store page link: Settings::kStoreLinkPrefix followed by the package id.
std::string StorePageLink();
struct StoreCalls {
  int reviewRequests = 0;
  std::vector<std::string> pagesOpened;
};
StoreCalls& RecordedStoreCalls();

// --- application and device facts ---

std::string ProductName();  // "Zentaly"
std::string Version();      // the build's project version, e.g. "1.0.0"
std::string PackageId();
enum class InstallMode { Desktop, Store };
InstallMode GetInstallMode();                   // Desktop on the desktop
std::string InstallModeName(InstallMode mode);  // "Desktop", "Store"
bool IsStoreInstall();                          // false on the desktop
bool IsDebugBuild();

struct DeviceInfo {
  std::string model;            // vendor and product of the machine, where the firmware says
  std::string processor;        // the CPU's model name, else the machine architecture
  std::string operatingSystem;  // the distribution's name and the kernel
  int memoryMB = 0;             // total system memory
};
DeviceInfo GetDeviceInfo();
// The pieces of GetDeviceInfo, from the texts of their sources (for tests).
std::string ProcessorFromCpuinfo(std::string_view cpuinfo);
int MemoryMBFromMeminfo(std::string_view meminfo);
std::string PrettyNameFromOsRelease(std::string_view osRelease);

// --- expansion files (the store's extra data package) ---

class ExpansionFiles {
 public:
  virtual ~ExpansionFiles() = default;
  // Whether this device can fetch expansion files at all.
  virtual bool IsAvailable() const = 0;
  // The folder that holds them; nullopt when storage is not available.
  virtual std::optional<std::filesystem::path> Folder() const = 0;
  // The main expansion file; nullopt while it is missing.
  virtual std::optional<std::filesystem::path> MainFilePath() const = 0;
  // Starts fetching the main file (progress shows through the platform's own interface).
  virtual void Fetch() = 0;
};

// The desktop ships everything with the program: the main file is present at once.
class DesktopExpansionFiles : public ExpansionFiles {
 public:
  bool IsAvailable() const override { return true; }
  std::optional<std::filesystem::path> Folder() const override;
  std::optional<std::filesystem::path> MainFilePath() const override { return Folder(); }
  void Fetch() override {}
};

// A store device for tests: the main file is missing until a fetch has been started and
// has arrived; progress is reported as it is driven.
class SimulatedExpansionFiles : public ExpansionFiles {
 public:
  bool IsAvailable() const override { return available; }
  std::optional<std::filesystem::path> Folder() const override;
  std::optional<std::filesystem::path> MainFilePath() const override;
  void Fetch() override;
  // Drives a started fetch: reports `fraction` (0..1) and, at 1, the file arrives.
  void Advance(float fraction);

  bool available = true;
  bool storageAvailable = true;
  std::filesystem::path folder = "/sdcard/obb";
  int fetchCount = 0;
  bool fetching = false;
  bool arrived = false;
  float fraction = 0;
  Event<float> progress;
};

ExpansionFiles& CurrentExpansionFiles();
void SetExpansionFiles(std::unique_ptr<ExpansionFiles> files);

// Seconds since the kernel started this process (so loading the program counts), for
// start-up figures.
double SecondsSinceProcessStart();
// Resident and proportional set sizes of this process in megabytes (0 where unknown).
double ResidentMegabytes();
double ProportionalMegabytes();

}  // namespace engine::system
