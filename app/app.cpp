#include "app/app.h"

#include <cstring>

#include "engine/core/log.h"

namespace zentaly {

AppOptions ParseArgs(int argc, char** argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 < argc) out = argv[++i];
      else engine::log::Warning("Missing value for " + a);
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--screenshot") value(o.screenshotPath);
    else if (a == "--data-dir") value(o.dataDir);
    else if (a.rfind("--", 0) == 0) {
      // Service settings (base URLs and the like) are read by the settings store; a
      // "--name value" pair there is skipped here.
      if (a.find('=') == std::string::npos && i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0) ++i;
    }
  }
  return o;
}

void BuildApp(engine::Engine& engine, const AppOptions& options) {
  (void)engine;
  (void)options;
}

}  // namespace zentaly
