#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {
class Engine;
namespace http::detail {
class CurlPump;
}

// One file download. It writes "<target>.part" beside the target and renames it to the
// target only when the whole body has arrived, so a download that fails, is cut off or
// is killed with the process never leaves a file that counts as present.
class Download {
 public:
  // Received and total bytes, on the main thread, at most once a frame while they change.
  // The total is -1 while the server has not announced it.
  Event<int64_t, int64_t> progress;

  bool isDone() const { return done_; }
  bool succeeded() const { return done_ && error_.empty(); }
  // Why it failed; empty while running and after success. Never quotes the URL.
  const std::string& error() const { return error_; }
  int64_t received() const { return received_; }
  int64_t total() const { return total_; }
  long status() const { return status_; }
  const std::filesystem::path& target() const { return target_; }
  // Stops it; the partial file is deleted and it ends as failed ("Download cancelled").
  void Cancel();

 private:
  friend class Downloader;
  friend struct DownloadTransfer;
  void Finish(std::string error);
  bool done_ = false;
  std::string error_;
  int64_t received_ = 0;
  int64_t total_ = -1;
  long status_ = 0;
  std::filesystem::path target_;
  void* easy_ = nullptr;
  std::weak_ptr<http::detail::CurlPump*> pump_;
};

// Downloads of URLs into files, through the engine's libcurl pump (same TLS rules as
// http::Client). Completion is polled (Download::isDone) or read from progress events.
class Downloader {
 public:
  explicit Downloader(Engine& engine) : engine_(&engine) {}
  static Downloader& Of(Engine& engine);
  static Downloader& Current();

  // Starts downloading `url` to `folder`/`fileName` (the folder is created when missing).
  // A query ("?...") on the name is dropped; a name that IsValidFileName then refuses
  // fails at once (reported on the next frame). A
  // download of the same URL to the same target that is still running is returned as it
  // is rather than started twice.
  std::shared_ptr<Download> Start(const std::string& url, const std::filesystem::path& folder,
                                  const std::string& fileName, float timeoutSeconds = 0);

  // A file name that is safe to create in a folder: not empty, not "." or "..", no '/' or
  // '\\', no NUL or other control character, at most 255 bytes.
  static bool IsValidFileName(std::string_view name);
  // The local file name for a link: its last path segment (query and fragment stripped),
  // with a short hash of the whole link before the extension ("sheet.pdf" becomes
  // "sheet-1a2b3c4d5e6f.pdf"), so two different links never share a file. Empty when the
  // link has no usable name (it ends in "/", or its last segment is "." or "..").
  static std::string FileNameForUrl(std::string_view url);
  // Whether the finished file is there (a partial download never counts).
  static bool IsPresent(const std::filesystem::path& folder, const std::string& fileName);
  static std::filesystem::path PartialPath(const std::filesystem::path& target);

  // Largest body written; a larger one fails.
  static constexpr int64_t kMaxFileBytes = int64_t{4} << 30;

 private:
  Engine* engine_;
  std::map<std::filesystem::path, std::pair<std::string, std::weak_ptr<Download>>> running_;
};

}  // namespace engine
