/*
 * Shows one worksheet in a pop-up card and lets the user download or open its file. Showing copies
 * the record, fills the card and picks the button's action by whether the file is stored. A
 * download reports back through OnProgress and OnDownloadResult, which drop reports for any link
 * but the one on display. Showing and hiding share one animation path, SetPanelState, which blocks
 * touches until OnPanelMoved releases them.
 */
#include "screens/worksheets/worksheet_preview_handler.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "screens/common/screen_helpers.h"
#include "screens/worksheets/worksheet_download_handler.h"
#include "screens/worksheets/worksheets_handler.h"

namespace Zentaly::MainApp::Worksheets {

namespace tw = engine::tween;

void WorksheetPreviewHandler::Awake() { instance_ = this; }

void WorksheetPreviewHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void WorksheetPreviewHandler::Start() {
  // Puts the panel into the hide pose without animation, so the first show starts from the same
  // place as later ones.
  if (auto* panel = previewPanel.Get()) {
    panel->SetActive(false);
    if (auto* bg = panel->GetComponent<engine::Image>()) bg->color = hide.bgColor;
  }
  if (auto* card = subPanel.Get()) {
    card->transform().SetLocalScale(hide.scale);
    engine::RectTransform::Of(*card).SetAnchoredPosition({hide.position.x, hide.position.y});
  }
  if (auto* button = ctaButton.Get())
    if (auto* label = button->object().Find("Text")) _ctaButtonLabel = label->GetComponent<engine::Text>();
}

void WorksheetPreviewHandler::ShowWorksheetPreviewPanel(const WorksheetInfo& worksheetInfo) {
  _worksheetInfo = worksheetInfo;
  if (auto* t = title.Get()) t->SetText(worksheetInfo.title);
  // Clears a failure message left by the worksheet shown before.
  if (auto* m = message.Get()) m->object().SetActive(false);
  if (auto* d = description.Get()) d->SetText(worksheetInfo.description);
  if (auto* image = thumbnailImage.Get())
    if (auto* list = WorksheetsHandler::Instance())
      image->sprite = list->GetWorksheetThumbnail(worksheetInfo.thumbnailImage);
  SetActionButton();
  SetPanelState(show);
}

void WorksheetPreviewHandler::HideWorksheetPreviewPanel() {
  Screens::PlayClickSound();
  // A download under way goes on and is stored; only its result is no longer shown.
  if (auto* downloads = WorksheetDownloadHandler::Instance()) downloads->CancelCallBack();
  SetPanelState(hide);
}

void WorksheetPreviewHandler::SetActionButton() {
  auto* button = ctaButton.Get();
  if (!button) return;
  // The button keeps one listener at a time. Without the clear, a finished download would leave
  // StartDownload attached beside OpenWorksheet.
  button->onClick.Clear();
  button->interactable = true;
  // Asks the disk each time rather than keeping a flag, so the same method serves a fresh preview,
  // a success and a failure.
  bool stored = WorksheetDownloadHandler::IsFileExists(_worksheetInfo.downloadLink);
  engine::log::Info(stored ? Open : Download);
  if (auto* label = _ctaButtonLabel.Get()) label->SetText(stored ? Open : Download);
  if (stored)
    button->onClick.Add(*this, &WorksheetPreviewHandler::OpenWorksheet);
  else
    button->onClick.Add(*this, &WorksheetPreviewHandler::StartDownload);
}

void WorksheetPreviewHandler::OpenWorksheet() {
  engine::system::OpenDocument(
      WorksheetDownloadHandler::GetLocalFilePathFromUrl(_worksheetInfo.downloadLink));
}

void WorksheetPreviewHandler::StartDownload() {
  auto* downloads = WorksheetDownloadHandler::Instance();
  auto* button = ctaButton.Get();
  if (!downloads || !button) return;
  // Must come before DownloadWorkSheet, which can report failure at once. OnDownloadResult then
  // enables the button again through SetActionButton; disabling it afterwards would leave it
  // stuck.
  button->interactable = false;
  if (auto* label = _ctaButtonLabel.Get()) label->SetText(Downloading);
  if (auto* m = message.Get()) m->object().SetActive(false);
  downloads->DownloadWorkSheet(_worksheetInfo.downloadLink, Bind(&WorksheetPreviewHandler::OnDownloadResult),
                               Bind(&WorksheetPreviewHandler::OnProgress));
}

void WorksheetPreviewHandler::OnProgress(const std::string& url, float percentage) {
  // An earlier worksheet's download still running must not count on this one's button.
  if (url != _worksheetInfo.downloadLink) return;
  // The cast drops the decimals to_string would print for a float: 41.0 becomes
  // "Downloading...41%".
  if (auto* label = _ctaButtonLabel.Get())
    label->SetText(std::string(Downloading) + std::to_string(static_cast<int>(percentage)) + "%");
}

void WorksheetPreviewHandler::OnDownloadResult(const std::string& url, const std::string& msg) {
  if (url != _worksheetInfo.downloadLink) return;
  if (auto* m = message.Get()) {
    m->SetText(msg);
    // An empty message means success and hides the line; other text is shown.
    m->object().SetActive(!msg.empty());
  }
  // Enables the button again and rereads the disk: "Open" after a stored file, "Download" after a
  // failure.
  SetActionButton();
}

void WorksheetPreviewHandler::SetPanelState(const AnimDetail& animDetail) {
  auto* panel = previewPanel.Get();
  auto* card = subPanel.Get();
  // Both objects are checked before touches are blocked, since only the end of the animation
  // unblocks them.
  if (!panel || !card) return;
  // Needed for showing, as the panel is inactive after Start and after each completed hide. When
  // hiding it is already active.
  panel->SetActive(true);
  Screens::BlockTouch(true);
  // OnPanelMoved takes no argument, so the choice waits in this field until the animation ends.
  disableOnComplete_ = animDetail.disableOnComplete;
  engine::Handle<engine::Graphic> bg = panel->GetComponent<engine::Image>();
  // Append starts the colour fade and the two Joins run beside it, so backdrop, position and scale
  // all finish together after Duration.
  tw::Sequence(*this)
      .Append(tw::ColorTo(*this, bg, animDetail.bgColor, Duration))
      .Join(tw::AnchorPos(*this, &engine::RectTransform::Of(*card),
                          {animDetail.position.x, animDetail.position.y}, Duration))
      .Join(tw::Scale(*this, card->handle(), animDetail.scale, Duration))
      .SetEase(animDetail.ease)
      .OnComplete(&WorksheetPreviewHandler::OnPanelMoved);
}

void WorksheetPreviewHandler::OnPanelMoved() {
  // Switched off only now, so the closing movement stays visible to its end.
  if (disableOnComplete_)
    if (auto* panel = previewPanel.Get()) panel->SetActive(false);
  Screens::BlockTouch(false);
}

}  // namespace Zentaly::MainApp::Worksheets
