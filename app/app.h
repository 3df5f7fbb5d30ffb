#pragma once

#include <string>

#include "engine/core/engine.h"

namespace zentaly {

// What main() and the end-to-end tests agree on when they build the app.
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  std::string screenshotPath;  // headless: write the frame here and quit
  std::string dataDir;         // empty: the user's data folder
};

// Parses the program's flags; unknown flags are reported and ignored.
AppOptions ParseArgs(int argc, char** argv);

// Registers the scene table and the app's templates on `engine`. The first scene
// (build index 0) is what the app opens.
void BuildApp(engine::Engine& engine, const AppOptions& options);

}  // namespace zentaly
