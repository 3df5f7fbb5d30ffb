#pragma once

// A copy of the built catalogue with some content replaced, added or removed, for tests that
// run the app on content of their own (a broken list, a stand-in game, a missing record).

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/headless_app.h"

namespace Zentaly::Testing {

namespace fs = std::filesystem;

// A catalogue folder that links every file of the built one, except that the entries named
// in `replaced` read the given text, entries in `added` are new (id -> {file to link,
// labels, type}) and the ids `dropped` holds for are left out of the manifest.
class CatalogueCopy {
 public:
  struct Added {
    std::string linkTo;  // a file of the built catalogue
    std::vector<std::string> labels;
    std::string type;
  };
  CatalogueCopy(const std::map<std::string, std::string>& replaced,
                const std::map<std::string, Added>& added = {},
                const std::function<bool(const std::string& id)>& dropped = {}) {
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
      if (dropped && dropped(id)) continue;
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

}  // namespace Zentaly::Testing
