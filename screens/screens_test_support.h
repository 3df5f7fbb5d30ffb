#pragma once

// Shared by the screens' end-to-end tests: a copy of the built catalogue with some content
// replaced, and the app built on a headless engine.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "core/scenes/touch_block_handler.h"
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
        files_[id] = file;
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
  // The file a replaced entry reads, relative to the copy's folder.
  std::string fileOf(const std::string& id) const {
    auto it = files_.find(id);
    return it == files_.end() ? std::string() : it->second;
  }
  fs::path path(const std::string& file) const { return dir_.path() / file; }
  std::string dir() const { return dir_.path().string(); }
  // Writes a file of the copy (relative to its folder).
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((dir_.path() / file).parent_path());
    std::ofstream(dir_.path() / file) << text;
  }

 private:
  engine::testing::TempDir dir_;
  std::map<std::string, std::string> files_;
  bool ok_ = false;
};

// The app as main() builds it, on a headless engine opened on `catalogueDir`. `beforeStart`
// runs once the data folder is in place, before the first frame (the stored settings and
// records a test starts from).
inline std::unique_ptr<engine::testing::HeadlessApp> StartApp(const std::string& catalogueDir,
                                                              const std::function<void()>& beforeStart = {}) {
  engine::testing::HeadlessOptions options;
  options.catalogueDir = catalogueDir;
  auto app = std::make_unique<engine::testing::HeadlessApp>(options);
  if (beforeStart) beforeStart();
  zentaly::BuildApp(app->engine());
  app->engine().LoadScene(0);
  app->Step();
  return app;
}

// The text of a file of the built catalogue.
inline std::string BuiltFile(const std::string& file) {
  std::ifstream in(engine::testing::BuiltCatalogueDir() / file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool Heard(engine::testing::HeadlessApp& app, const std::string& clip) {
  auto played = app.audio().PlayedClips();
  return std::find(played.begin(), played.end(), clip) != played.end();
}

inline int TimesHeard(engine::testing::HeadlessApp& app, const std::string& clip) {
  auto played = app.audio().PlayedClips();
  return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

// Waits for a scene to be in with its entry transition lifted, then lets it settle.
inline bool ReachScene(engine::testing::HeadlessApp& app, const std::string& name, float seconds = 10) {
  bool in = app.RunUntil(
      [&] {
        return app.activeSceneName() == name && TouchBlockHandler::Instance() &&
               TouchBlockHandler::Instance()->IsTouchEnabled();
      },
      seconds);
  app.StepSeconds(0.7f);
  return in;
}

// $ZENTALY_BUILD_DIR/screenshots/<name>.png
inline std::string ScreenshotPath(const std::string& name) {
  const char* build = std::getenv("ZENTALY_BUILD_DIR");
  fs::path dir = fs::path(build ? build : ".") / "screenshots";
  fs::create_directories(dir);
  return (dir / (name + ".png")).string();
}

}  // namespace Zentaly::Screens::Testing
