#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A system library opened on first use rather than at launch: the video and network
// libraries bring about a hundred libraries of their own, which a child who never opens a
// video or an account screen should not wait for at every start.
class SharedLibrary {
 public:
  // The first of `names` (file names, e.g. "libcurl.so.4") that opens is used.
  explicit SharedLibrary(std::vector<std::string> names);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Opens the library once; false, with error() saying why, when none of the names opens.
  bool Open();
  // Starts Open on a worker thread; a later Open waits for it rather than opening twice.
  void OpenSoon();
  // The address of `name`, or null when the library does not open or lacks it.
  void* Symbol(const char* name);
  const std::string& error();

 private:
  std::vector<std::string> names_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
