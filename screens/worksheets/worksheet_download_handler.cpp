/*
 * Fetches worksheet files into a local folder and tells the caller how each request ended. A
 * request turns the link into an address and a stored name, starts or joins a transfer and keeps
 * it in running_. Update polls that list and hands finished transfers to Finish. One pair of
 * callbacks serves all transfers, so each report carries its link and the receiver must compare it
 * with its own.
 */
#include "screens/worksheets/worksheet_download_handler.h"

#include <cmath>

#include "core/prefs/app_constants.h"
#include "engine/core/log.h"
#include "engine/platform/downloader.h"
#include "engine/platform/http_client.h"
#include "engine/platform/settings.h"

namespace Zentaly::MainApp::Worksheets {

using PlayerPreferences::AppConstants;

void WorksheetDownloadHandler::Awake() { instance_ = this; }

void WorksheetDownloadHandler::OnDestroy() {
  // Another instance may have taken the handle in its own Awake; only the current holder may clear
  // it.
  if (instance_.Get() == this) instance_.Reset();
}

std::string WorksheetDownloadHandler::ResolveUrl(const std::string& url) {
  if (url.empty() || engine::http::IsAbsoluteUrl(url)) return url;
  std::string base = engine::Settings::Instance().Get(engine::Settings::kContentBaseUrl);
  while (!base.empty() && base.back() == UriSeperator) base.pop_back();
  // Slashes are trimmed on both sides of the join: "base/" and "//a.pdf" give "base/a.pdf". A link
  // made only of slashes gives "base/".
  size_t start = url.find_first_not_of(UriSeperator);
  return start == std::string::npos ? base + "/" : base + "/" + url.substr(start);
}

std::filesystem::path WorksheetDownloadHandler::Folder() {
  return engine::Settings::Instance().DataDir() / AppConstants::WorksheetPath;
}

std::string WorksheetDownloadHandler::GetFileNameFromUrl(const std::string& url) {
  // From the link as the list writes it, so a stored file is still found when the
  // content server moves.
  return engine::Downloader::FileNameForUrl(url);
}

std::filesystem::path WorksheetDownloadHandler::GetLocalFilePathFromUrl(const std::string& url) {
  std::string name = GetFileNameFromUrl(url);
  // Joining an empty name would yield the folder itself, which a caller could take for a file.
  return name.empty() ? std::filesystem::path() : Folder() / name;
}

bool WorksheetDownloadHandler::IsFileExists(const std::string& url) {
  std::string name = GetFileNameFromUrl(url);
  return !name.empty() && engine::Downloader::IsPresent(Folder(), name);
}

void WorksheetDownloadHandler::DownloadWorkSheet(const std::string& url, OnComplete onComplete,
                                                 OnProgress onProgress) {
  // Replaced before any check, so transfers already running report to the newest caller too.
  _onComplete = std::move(onComplete);
  _onProgress = std::move(onProgress);
  std::string address = ResolveUrl(url);
  std::string name = GetFileNameFromUrl(url);
  // With no base configured a relative link stays relative and ends here. The failure is reported
  // before this call returns.
  if (!engine::http::IsAbsoluteUrl(address) || name.empty()) {
    engine::log::Warning("Worksheet link cannot be downloaded: it names no file on a server");
    Finish(url, ServerError);
    return;
  }
  engine::log::Info("Downloading file..." + name);
  auto download = engine::Downloader::Current().Start(address, Folder(), name);
  // A link is followed once: a second tap while it runs joins it.
  for (const auto& r : running_)
    if (r.download == download) return;
  // _onProgress is read when a report arrives, not captured, so a joined transfer needs no second
  // subscription.
  download->progress.Add(*this, [this, url](int64_t received, int64_t total) {
    // An unknown total has no percentage, and zero would divide by zero.
    if (total <= 0 || !_onProgress) return;
    // Rounded down, so 2 of 3 bytes give 66 and 100 appears only when all bytes are in.
    double percent = std::floor(static_cast<double>(received) / static_cast<double>(total) * 100.0);
    _onProgress(url, static_cast<float>(percent));
  });
  running_.push_back({url, std::move(download)});
}

void WorksheetDownloadHandler::Update() {
  for (size_t i = 0; i < running_.size();) {
    if (!running_[i].download->isDone()) {
      ++i;
      continue;
    }
    // Taken out of the list before Finish, because the callback may start another download and
    // grow running_. After the erase the next entry sits at i, so i stays.
    Running done = std::move(running_[i]);
    running_.erase(running_.begin() + static_cast<long>(i));
    if (done.download->succeeded()) {
      engine::log::Info("Download complete. Saved to " + engine::Settings::Instance().DataDir().string());
      Finish(done.url, "");
    } else {
      engine::log::Warning("Download failed. " + done.download->error());
      Finish(done.url, ServerError);
    }
  }
}

void WorksheetDownloadHandler::Finish(const std::string& url, const std::string& message) {
  // Calls a copy, so the callback may replace or clear _onComplete while it runs.
  if (auto done = _onComplete) done(url, message);
}

}  // namespace Zentaly::MainApp::Worksheets
