/*
 * Fetches a video into Folder() and reports the end through one of two callbacks. DownloadVideo
 * stores the callbacks and starts the transfer, and Update polls it each frame until it is done.
 * The static helpers derive the local name from the link in the same way, so a stored video is
 * found again by its link.
 */
#include "screens/videos/video_download_handler.h"

#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/platform/downloader.h"
#include "engine/platform/http_client.h"
#include "engine/platform/settings.h"
#include "screens/worksheets/worksheet_download_handler.h"

namespace Zentaly::MainApp::Worksheets {

using PlayerPreferences::AppConstants;
namespace fs = std::filesystem;

void VideoDownloadHandler::Awake() { instance_ = this; }

void VideoDownloadHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void VideoDownloadHandler::Start() {
  fs::path old = engine::Settings::Instance().DataDir() / AppConstants::LearningVideoPathOld;
  std::error_code ec;
  // The error_code overloads report instead of throwing. A folder that does not exist leaves ec
  // clear, so nothing is logged for it.
  if (fs::exists(old, ec)) fs::remove_all(old, ec);
  if (ec) engine::log::Error("Old video folder not removed: " + ec.message());
}

fs::path VideoDownloadHandler::Folder() {
  return engine::Settings::Instance().DataDir() / AppConstants::LearningVideoPath;
}

std::string VideoDownloadHandler::GetFileNameFromUrl(const std::string& url) {
  return engine::Downloader::FileNameForUrl(url);
}

fs::path VideoDownloadHandler::GetLocalFilePathFromUrl(const std::string& url) {
  std::string name = GetFileNameFromUrl(url);
  // Joining an empty name would give the folder itself, so a link without a file name yields an
  // empty path.
  return name.empty() ? fs::path() : Folder() / name;
}

bool VideoDownloadHandler::IsFileExists(const std::string& url) {
  std::string name = GetFileNameFromUrl(url);
  return !name.empty() && engine::Downloader::IsPresent(Folder(), name);
}

void VideoDownloadHandler::DeleteFile(const std::string& url) {
  if (!IsFileExists(url)) return;
  engine::log::Info("Deleting corrupted file.");
  std::error_code ec;
  fs::remove(GetLocalFilePathFromUrl(url), ec);
}

void VideoDownloadHandler::DownloadVideo(const std::string& url, std::function<void()> onVideoDownloaded,
                                         std::function<void(float)> onProgressVideoDownload,
                                         std::function<void()> onVideoDownloadFailed) {
  _onVideoDownloaded = std::move(onVideoDownloaded);
  _onProgressVideoDownload = std::move(onProgressVideoDownload);
  _onVideoDownloadFailed = std::move(onVideoDownloadFailed);
  std::string address = WorksheetDownloadHandler::ResolveUrl(url);
  // Taken from the link as given, not from the resolved address, so that IsFileExists with the
  // same link looks for the same file.
  std::string name = GetFileNameFromUrl(url);
  if (!engine::http::IsAbsoluteUrl(address) || name.empty()) {
    engine::log::Warning("Video link cannot be downloaded: it names no file on a server");
    // Here the failure callback runs before DownloadVideo returns, so the caller must be ready for
    // it by then.
    Fail();
    return;
  }
  engine::log::Info("Downloading file..." + name);
  download_ = engine::Downloader::Current().Start(address, Folder(), name);
  download_->progress.Add(*this, [this](int64_t received, int64_t total) {
    // Without a known total there is no fraction to report. With 1,500,000 of 6,000,000 bytes the
    // callback gets 0.25.
    if (total > 0 && _onProgressVideoDownload)
      _onProgressVideoDownload(
          static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
  });
}

void VideoDownloadHandler::Update() {
  if (!download_ || !download_->isDone()) return;
  // Moved out before any callback runs: a callback may call DownloadVideo again, and clearing
  // download_ afterwards would drop the new transfer.
  auto done = std::move(download_);
  download_.reset();
  if (!done->succeeded()) {
    engine::log::Warning("Download failed. " + done->error());
    Fail();
    return;
  }
  engine::log::Info("Download complete. Saved to " + engine::Settings::Instance().DataDir().string());
  auto callback = std::move(_onVideoDownloaded);
  _onVideoDownloaded = nullptr;
  _onVideoDownloadFailed = nullptr;
  if (callback) callback();
}

void VideoDownloadHandler::Fail() {
  // Taken out and cleared first for the same reason, so a retry started inside the callback keeps
  // the callbacks it has just stored.
  auto callback = std::move(_onVideoDownloadFailed);
  _onVideoDownloaded = nullptr;
  _onVideoDownloadFailed = nullptr;
  if (callback) callback();
}

}  // namespace Zentaly::MainApp::Worksheets
