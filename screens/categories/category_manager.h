#pragma once

#include <string>

namespace Zentaly::MainApp::CategorySelection {

// The hand-over of the game list to open: written by the main screen and the category
// list, read by the game list when it starts.
struct CategoryManager {
  static inline std::string CurrentJsonFile;
  static inline std::string CategoryTitle;
};

}  // namespace Zentaly::MainApp::CategorySelection
