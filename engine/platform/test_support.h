#pragma once

// Small helpers shared by the platform tests. Include only from tests.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::testing_net {

// A fresh folder under the system's temporary folder, removed with its content.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zentaly-platform-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Everything logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = log::AddSink([this](log::Level level, std::string_view text) { lines.emplace_back(level, text); });
  }
  ~LogCapture() { log::RemoveSink(id_); }
  bool Contains(log::Level level, std::string_view part) const {
    for (auto& [l, text] : lines)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  bool AnyContains(std::string_view part) const {
    for (auto& [l, text] : lines)
      if (text.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<log::Level, std::string>> lines;

 private:
  int id_;
};

// Steps `e` until `done()` holds or `maxFrames` have run; a millisecond's pause per frame
// lets a server thread answer.
template <class Pred>
bool StepUntil(Engine& e, Pred done, int maxFrames = 30000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    e.Step(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace engine::testing_net
