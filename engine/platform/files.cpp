#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine::files {
namespace {
void SetError(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

namespace {
std::optional<std::string> ReadAll(int fd, size_t maxBytes, std::string* error) {
  std::string out;
  char buf[16384];
  for (;;) {
    if (out.size() > maxBytes) {
      SetError(error, "larger than " + std::to_string(maxBytes) + " bytes");
      ::close(fd);
      return std::nullopt;
    }
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetError(error, Errno("read"));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}
}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Errno("open"));
    return std::nullopt;
  }
  return ReadAll(fd, std::string().max_size() / 2, error);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           std::string* error) {
  // Non-blocking, so that opening a FIFO does not wait for a writer; the flag is harmless
  // for the regular file that passes the check below.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    SetError(error, Errno("open"));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    SetError(error, "not a regular file");
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    SetError(error, "larger than " + std::to_string(maxBytes) + " bytes");
    ::close(fd);
    return std::nullopt;
  }
  // The size is checked again while reading: the file may grow after the check.
  return ReadAll(fd, maxBytes, error);
}

bool SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error) {
  std::filesystem::path dir = path.parent_path();
  std::string pattern = (path.string() + ".tmp.XXXXXX");
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Errno("create temporary file"));
    return false;
  }
  auto fail = [&](const char* what) {
    SetError(error, Errno(what));
    if (fd >= 0) ::close(fd);
    ::unlink(name.data());
    return false;
  };
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("write");
    done += static_cast<size_t>(n);
  }
  // mkstemp makes the file private; a settings file is the user's like any other.
  ::fchmod(fd, 0644);
  if (::fsync(fd) != 0) return fail("fsync");
  if (::close(fd) != 0) {
    fd = -1;
    return fail("close");
  }
  fd = -1;
  if (::rename(name.data(), path.c_str()) != 0) return fail("rename");
  if (!SyncDirectory(dir)) {
    // The new content is in place; only its durability across a power cut is in doubt.
    SetError(error, Errno("fsync folder"));
  }
  return true;
}

bool IsRegularFile(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemoveRegularFile(const std::filesystem::path& path) {
  return IsRegularFile(path) && ::unlink(path.c_str()) == 0;
}

}  // namespace engine::files
