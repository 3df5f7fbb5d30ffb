#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <thread>
#include <utility>

namespace engine {

SharedLibrary::SharedLibrary(std::vector<std::string> names) : names_(std::move(names)) {}

// Left open: functions handed out may still be called while the program ends.
SharedLibrary::~SharedLibrary() = default;

bool SharedLibrary::Open() {
  std::call_once(once_, [this] {
    std::string tried;
    for (const auto& name : names_) {
      if ((handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))) return;
      const char* why = dlerror();
      tried += (tried.empty() ? "" : "; ") + (why ? std::string(why) : name + ": cannot be opened");
    }
    error_ = names_.empty() ? "no library named" : tried;
  });
  return handle_ != nullptr;
}

// Detached: a library that is still opening when the program ends is waited for by the
// loader itself.
void SharedLibrary::OpenSoon() {
  std::thread([this] { Open(); }).detach();
}

void* SharedLibrary::Symbol(const char* name) { return Open() ? dlsym(handle_, name) : nullptr; }

const std::string& SharedLibrary::error() {
  Open();
  return error_;
}

}  // namespace engine
