#pragma once

#include <string>
#include <vector>

#include "core/game_host/game_data.h"
#include "engine/core/engine.h"

namespace zentaly {

// What main() and the end-to-end tests agree on when they build the app.
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  std::string screenshotPath;  // headless: write the frame here and quit
  int frames = 0;  // frames to run (0: headless a default for screenshots, in the window until closed)
};

// Reads the program's flags; everything else on the command line goes to the settings
// store (--data-dir, --catalogue-dir, service addresses...).
AppOptions ParseArgs(int argc, char** argv);

// Opens the catalogue, registers every template and the scene table on `engine`. Build
// index 0 is the scene the app opens.
void BuildApp(engine::Engine& engine);

// Empty when --catalogue-dir (or its environment variable) is not given or names a folder
// with a manifest; otherwise what is wrong with it.
std::string CatalogueSettingError();

// Runs the app (exit code 2 when CatalogueSettingError() has something to say): the window and its loop, or
// headless for `frames` frames.
int RunApp(const AppOptions& options);

// Up to `count` games of the game lists, as different as the lists allow: one entry of each
// game template first, then further entries. Coming-soon and video entries are left out.
std::vector<Zentaly::GameButtonInfo> ListedGames(size_t count);
// Opens a listed game as a tap on its list button does, coming back to the main screen.
void OpenListedGame(const Zentaly::GameButtonInfo& game);

}  // namespace zentaly
