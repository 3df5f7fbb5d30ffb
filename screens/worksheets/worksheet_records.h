#pragma once

#include <string>
#include <vector>

#include "engine/platform/json_record.h"

namespace Zentaly::MainApp::Worksheets {

// One tab of the worksheet screen.
struct Category {
  std::string title, thumbnailImage, jsonFileName;
};
ZENTALY_RECORD(Category, title, thumbnailImage, jsonFileName)

struct Categories {
  std::vector<Category> categoryList;
};
ZENTALY_RECORD(Categories, categoryList)

// One printable worksheet: `downloadLink` is an address, absolute or relative to the
// content server; `type` "Coming_Soon" is listed but cannot be opened.
struct WorksheetInfo {
  std::string title, subTitle, description, thumbnailImage, downloadLink, type;
};
ZENTALY_RECORD(WorksheetInfo, title, subTitle, description, thumbnailImage, downloadLink, type)

struct Worksheets {
  std::string thumbnailsPath;
  std::vector<WorksheetInfo> worksheetButtons;
};
ZENTALY_RECORD(Worksheets, thumbnailsPath, worksheetButtons)

}  // namespace Zentaly::MainApp::Worksheets
