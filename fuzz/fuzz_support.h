#pragma once

// What the harnesses share: a scratch folder for readers that take a file, and quiet logs
// (a reader's warnings about bad input are expected by the million).

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

// A fresh folder for this process, in memory where the system has a memory file system,
// removed when the process exits. The path is never destroyed, so it is still there when
// the exit handler runs after the static destructors.
inline const std::filesystem::path& ScratchDir(std::string_view harness) {
  static const std::filesystem::path* dir = [&] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    auto* d = new std::filesystem::path(
        base / ("zentaly_fuzz_" + std::string(harness) + "_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*d, ec);
    std::filesystem::create_directories(*d);
    return d;
  }();
  static const bool cleanUp = [] {
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*dir, ignored);
    });
    return true;
  }();
  (void)cleanUp;
  return *dir;
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Silences the log once per process.
inline void QuietLogs() {
  static const bool done = [] {
    engine::log::SetQuiet(true);
    return true;
  }();
  (void)done;
}

// A broken invariant: abort, so libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(cond)                                                            \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

}  // namespace fuzz
