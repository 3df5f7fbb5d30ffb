#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The preferences: integers and strings under string keys, kept in one JSON file.
// Changes stay in memory until Save, which replaces the file atomically (see
// files::WriteFileAtomically). A file that cannot be read as such a store is moved
// aside with a warning and the store starts empty, so the app runs on its defaults.
class KeyValueStore {
 public:
  static constexpr std::string_view kFileName = "preferences.json";
  // A few switches and records take a few kilobytes; anything near this is not ours.
  static constexpr size_t kMaxFileBytes = 4 << 20;

  // Opens (and loads) the store kept in `file`.
  explicit KeyValueStore(std::filesystem::path file);

  // The process-wide store in Settings' data folder, opened at first use and opened
  // anew when the data folder has changed since (tests point it at their own folder).
  static KeyValueStore& Default();
  // Drops the process-wide store without saving (tests).
  static void ResetDefault();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The string under `key`; nullopt when missing or when it holds an integer.
  std::optional<std::string> FindString(std::string_view key) const;
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes every key to the file; false (and an error in the log) when it could not.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  // Where an unreadable file was moved at load, empty when none was.
  const std::filesystem::path& movedAside() const { return movedAside_; }

  // The file's text for the current content (what Save writes).
  std::string Serialize() const;

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void MoveAside(const std::string& reason);

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
