#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "screens/worksheets/worksheet_records.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Zentaly::MainApp::Worksheets {

// The preview over the worksheet list: thumbnail, title, description and one button that
// reads "Open" when the file is stored, else "Download" (counting the percent while the
// file arrives).
class WorksheetPreviewHandler : public engine::Component {
 public:
  struct AnimDetail {
    engine::Vec3 scale;
    engine::Vec3 position;
    engine::Color bgColor;
    engine::tween::Ease ease = engine::tween::Ease::OutBack;
    bool disableOnComplete = false;
  };
  static constexpr float Duration = 0.35f;
  static constexpr const char* Download = "Download";
  static constexpr const char* Downloading = "Downloading...";
  static constexpr const char* Open = "Open";

  static WorksheetPreviewHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::Object> previewPanel;  // with the dimmed background image
  engine::Handle<engine::Object> subPanel;
  engine::Handle<engine::Image> thumbnailImage;
  engine::Handle<engine::Text> title, description, message;
  engine::Handle<engine::Button> ctaButton;
  AnimDetail show, hide;

  void ShowWorksheetPreviewPanel(const WorksheetInfo& worksheetInfo);
  void HideWorksheetPreviewPanel();
  const WorksheetInfo& worksheet() const { return _worksheetInfo; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetActionButton();
  void SetPanelState(const AnimDetail& animDetail);
  void OpenWorksheet();
  void StartDownload();
  void OnProgress(const std::string& url, float percentage);
  void OnDownloadResult(const std::string& url, const std::string& msg);
  void OnPanelMoved();

  static inline engine::Handle<WorksheetPreviewHandler> instance_;
  engine::Handle<engine::Text> _ctaButtonLabel;
  WorksheetInfo _worksheetInfo;
  bool disableOnComplete_ = false;
};

}  // namespace Zentaly::MainApp::Worksheets
