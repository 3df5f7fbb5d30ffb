#pragma once

// Shared by the screens' end-to-end tests: a copy of the built catalogue with some content
// replaced, and the app built on a headless engine.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "engine/audio/null_audio_device.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::Screens::Testing {

namespace fs = std::filesystem;

// A catalogue folder that links every file of the built one, except that the entries named
// in `replaced` read the given text, entries in `added` are new (id -> {file to link,
// labels, type}) and ids in `removed` are dropped from the manifest.
class CatalogueCopy {
 public:
  struct Added {
    std::string linkTo;  // a file of the built catalogue
    std::vector<std::string> labels;
    std::string type;
  };
  CatalogueCopy(const std::map<std::string, std::string>& replaced,
                const std::map<std::string, Added>& added = {},
                const std::vector<std::string>& removed = {}) {
    fs::path built = engine::testing::BuiltCatalogueDir();
    ok_ = !built.empty() && fs::exists(built / "manifest.json");
    if (!ok_) return;
    for (const auto& entry : fs::directory_iterator(built))
      if (entry.path().filename() != "manifest.json")
        fs::create_directory_symlink(entry.path(), dir_.path() / entry.path().filename());
    std::ifstream in(built / "manifest.json");
    nlohmann::json manifest = nlohmann::json::parse(in);
    auto& entries = manifest["entries"];
    nlohmann::json kept = nlohmann::json::array();
    for (auto& e : entries) {
      std::string id = e["id"];
      if (std::find(removed.begin(), removed.end(), id) != removed.end()) continue;
      if (auto it = replaced.find(id); it != replaced.end()) {
        std::string file = "TestContent/" + std::to_string(kept.size()) + ".json";
        Write(file, it->second);
        e["file"] = file;
      }
      kept.push_back(e);
    }
    for (const auto& [id, a] : added)
      kept.push_back(
          {{"id", id}, {"address", id}, {"labels", a.labels}, {"type", a.type}, {"file", a.linkTo}});
    manifest["entries"] = kept;
    std::ofstream(dir_.path() / "manifest.json") << manifest.dump(1);
  }
  bool ok() const { return ok_; }
  std::string dir() const { return dir_.path().string(); }
  // Writes a file of the copy (relative to its folder).
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((dir_.path() / file).parent_path());
    std::ofstream(dir_.path() / file) << text;
  }

 private:
  engine::testing::TempDir dir_;
  bool ok_ = false;
};

// The app as main() builds it, on a headless engine opened on `catalogueDir`.
inline std::unique_ptr<engine::testing::HeadlessApp> StartApp(const std::string& catalogueDir,
                                                              const fs::path& dataDir = {}) {
  engine::testing::HeadlessOptions options;
  options.catalogueDir = catalogueDir;
  options.dataDir = dataDir;
  auto app = std::make_unique<engine::testing::HeadlessApp>(options);
  zentaly::BuildApp(app->engine());
  app->engine().LoadScene(0);
  app->Step();
  return app;
}

inline bool Heard(engine::testing::HeadlessApp& app, const std::string& clip) {
  auto played = app.audio().PlayedClips();
  return std::find(played.begin(), played.end(), clip) != played.end();
}

inline int TimesHeard(engine::testing::HeadlessApp& app, const std::string& clip) {
  auto played = app.audio().PlayedClips();
  return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

// $ZENTALY_BUILD_DIR/screenshots/<name>.png
inline std::string ScreenshotPath(const std::string& name) {
  const char* build = std::getenv("ZENTALY_BUILD_DIR");
  fs::path dir = fs::path(build ? build : ".") / "screenshots";
  fs::create_directories(dir);
  return (dir / (name + ".png")).string();
}

}  // namespace Zentaly::Screens::Testing
