#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {
class Download;
}

namespace Zentaly::MainApp::Worksheets {

// Downloads social-video clips into the app's data folder, "SocialVideos", which keeps them
// across runs. A clip counts as stored only once it has arrived whole; its local name is
// the link's last segment with a hash of the link, so two links ending alike never share
// a file. The older cache folder "LearningVideos" is removed when this starts.
class VideoDownloadHandler : public engine::Component {
 public:
  static constexpr char UriSeperator = '/';

  static VideoDownloadHandler* Instance() { return instance_.Get(); }

  void DownloadVideo(const std::string& url, std::function<void()> onVideoDownloaded,
                     std::function<void(float)> onProgressVideoDownload,
                     std::function<void()> onVideoDownloadFailed);

  static std::filesystem::path Folder();
  static bool IsFileExists(const std::string& url);
  static std::filesystem::path GetLocalFilePathFromUrl(const std::string& url);
  static std::string GetFileNameFromUrl(const std::string& url);
  static void DeleteFile(const std::string& url);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Fail();

  static inline engine::Handle<VideoDownloadHandler> instance_;
  std::function<void()> _onVideoDownloaded, _onVideoDownloadFailed;
  std::function<void(float)> _onProgressVideoDownload;
  std::shared_ptr<engine::Download> download_;
};

}  // namespace Zentaly::MainApp::Worksheets
