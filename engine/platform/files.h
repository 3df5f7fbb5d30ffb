#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The whole content of a file, or nullopt (with `error` filled) when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

// The same for a file that must be a regular one (a link to one is followed) of at most
// `maxBytes`: a FIFO, a device or anything larger is refused without waiting or reading on.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                           std::string* error = nullptr);

// Replaces `path` with `content` so that a crash at any moment leaves either the old
// or the new file whole: a temporary file in the same folder is written and flushed to
// the disk, renamed over the old one, and the folder entry is flushed too.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr);

// True only for a regular file (not a folder, not a link).
bool IsRegularFile(const std::filesystem::path& path);

// Deletes `path` only when it is a regular file; folders and links are left alone.
// True when it was deleted.
bool RemoveRegularFile(const std::filesystem::path& path);

// Flushes a folder's entries (after a rename in it) to the disk.
bool SyncDirectory(const std::filesystem::path& dir);

}  // namespace engine::files
