#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
class Download;
}

namespace Zentaly::MainApp::Worksheets {

// Fetches worksheet files into the app's data folder, "Worksheets". A file counts as
// stored only once it has arrived whole (the downloader writes beside it and renames at
// the end), and its local name is the link's last segment with a hash of the whole link,
// so two links that end alike never share a file.
class WorksheetDownloadHandler : public engine::Component {
 public:
  // The link that finished, and "" on success or the message to show.
  using OnComplete = std::function<void(const std::string& url, const std::string& message)>;
  // The link a progress report belongs to, and the whole percent received.
  using OnProgress = std::function<void(const std::string& url, float percent)>;

  static constexpr const char* ServerError =
      "<color=#FFD000>Currently unable to download. Please try again later!</color>";
  static constexpr char UriSeperator = '/';

  static WorksheetDownloadHandler* Instance() { return instance_.Get(); }

  void DownloadWorkSheet(const std::string& url, OnComplete onComplete, OnProgress onProgress);
  void CancelCallBack() { _onComplete = nullptr; }

  // A link made absolute against the content server ("content-base-url").
  static std::string ResolveUrl(const std::string& url);
  static std::filesystem::path Folder();
  static bool IsFileExists(const std::string& url);
  static std::filesystem::path GetLocalFilePathFromUrl(const std::string& url);
  static std::string GetFileNameFromUrl(const std::string& url);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Running {
    std::string url;
    std::shared_ptr<engine::Download> download;
  };
  void Finish(const std::string& url, const std::string& message);

  static inline engine::Handle<WorksheetDownloadHandler> instance_;
  OnComplete _onComplete;
  OnProgress _onProgress;
  std::vector<Running> running_;
};

}  // namespace Zentaly::MainApp::Worksheets
