#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

namespace fs = std::filesystem;

// A stable 64-bit hash (FNV-1a): the stamp compares it across runs and machines, which
// std::hash does not promise.
std::uint64_t Hash(std::string_view text);
std::string HexHash(std::string_view text);

bool ReadFile(const fs::path& path, std::string& out);
// Writes through a temporary file and a rename, so an interrupted build never leaves a
// half-written asset that a later run would take as done.
bool WriteFileAtomic(const fs::path& path, std::string_view bytes);

// Runs a program with an argument vector (never through a shell); its standard output is
// discarded. True when it ran and exited with status 0.
bool Run(const std::vector<std::string>& argv);

// Runs jobs(0) ... jobs(count - 1) on `workers` threads; returns how many returned false.
int RunParallel(int count, int workers, const std::function<bool(int)>& job);

void LogError(const std::string& message);
void LogInfo(const std::string& message);

std::vector<std::string> Split(std::string_view text, char sep);
std::string Replace(std::string text, std::string_view from, std::string_view to);

}  // namespace assetgen
