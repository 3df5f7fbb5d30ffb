// The worksheet lists as the worksheet screen reads them from the catalogue: the tab list
// and one list of worksheets per tab (the first byte picks which), and each worksheet's
// link made into an address and a local file name that stays in the download folder.

#include "fuzz/fuzz_support.h"
#include "screens/worksheets/worksheet_download_handler.h"
#include "screens/worksheets/worksheet_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace W = Zentaly::MainApp::Worksheets;
  fuzz::QuietLogs();
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  if (data[0] & 1) {
    W::Categories tabs;
    if (!engine::json::ParseRecord(text, tabs, &error)) FUZZ_CHECK(!error.empty());
    return 0;
  }
  W::Worksheets list;
  if (!engine::json::ParseRecord(text, list, &error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  for (const auto& sheet : list.worksheetButtons) {
    (void)W::WorksheetDownloadHandler::ResolveUrl(sheet.downloadLink);
    auto file = W::WorksheetDownloadHandler::GetLocalFilePathFromUrl(sheet.downloadLink);
    if (!file.empty()) FUZZ_CHECK(file.parent_path() == W::WorksheetDownloadHandler::Folder());
  }
  return 0;
}
