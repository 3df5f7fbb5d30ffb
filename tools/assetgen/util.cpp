/*
 * Helpers for hashing text, reading and writing whole files, running child programs, spreading
 * indexed jobs over threads, logging and string editing. The functions keep no state between
 * calls; the one thing they share is the log mutex, which keeps lines from parallel jobs whole.
 * Failures come back as return values, and Run also logs when a program cannot be started.
 */
#include "tools/assetgen/util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

extern char** environ;

namespace assetgen {

namespace {
std::mutex logMutex;
}

std::uint64_t Hash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;
  // The bytes must be unsigned: a signed char above 0x7F would sign-extend and change the hash
  // between platforms.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string HexHash(std::string_view text) {
  // Sixteen zero-padded digits plus the terminator, so the result has a fixed width.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Hash(text)));
  return buf;
}

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  // An error here is not checked; if the directory is missing, opening the temporary file fails
  // instead.
  fs::create_directories(path.parent_path(), ec);
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  fs::rename(tmp, path, ec);
  return !ec;
}

bool Run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers borrow from `argv`, which must hold at least the program name. Standard error is
  // inherited, so the child's messages still show.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    LogError("cannot start " + argv[0]);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait, so EINTR retries.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int RunParallel(int count, int workers, const std::function<bool(int)>& job) {
  std::atomic<int> next{0};
  std::atomic<int> failed{0};
  auto work = [&] {
    // The atomic increment hands each index to one thread, so jobs run concurrently and in no
    // fixed order. A failure is counted but does not stop the rest.
    for (int i = next++; i < count; i = next++)
      if (!job(i)) ++failed;
  };
  std::vector<std::thread> threads;
  // Starts at 1 because the caller works too: `workers` of 4 spawns three threads, and 1 spawns
  // none.
  for (int w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  return failed;
}

void LogError(const std::string& message) {
  std::lock_guard lock(logMutex);
  std::cerr << "assetgen: error: " << message << "\n";
}

void LogInfo(const std::string& message) {
  std::lock_guard lock(logMutex);
  std::cout << "assetgen: " << message << "\n";
}

// Empty fields are kept: "a,,b" gives "a", "", "b", and empty text gives one empty string.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(sep, start);
    out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so replacing "a" with "aa" does not match its own
  // output.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace assetgen
