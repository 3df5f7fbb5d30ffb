/*
 * Loads the preferences file into a sorted map at construction, serves typed reads and writes from
 * that map, and writes the whole map back on Save. Loading clears leftover temporary files first,
 * then either fills the map or renames the unusable file and leaves the map empty. One
 * process-wide instance is kept behind Default, which compares its path with the current data
 * folder on each call.
 */
#include "engine/platform/key_value_store.h"

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {
std::unique_ptr<KeyValueStore>& DefaultStore() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

// Temporary files of saves that a crash interrupted; they are never the live file.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
  // With the error_code, a folder that cannot be opened gives an empty loop instead of an
  // exception, as on a first run before the folder exists.
  std::error_code ec;
  std::string prefix = file.filename().string() + ".tmp.";
  for (auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) files::RemoveRegularFile(entry.path());
  }
}
}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

// A change of data folder destroys the old store along with its unsaved values, so a reference
// obtained earlier must not be used after that, nor after ResetDefault.
KeyValueStore& KeyValueStore::Default() {
  auto& store = DefaultStore();
  std::filesystem::path file = Settings::Instance().DataDir() / kFileName;
  if (!store || store->file() != file) store = std::make_unique<KeyValueStore>(file);
  return *store;
}

void KeyValueStore::ResetDefault() { DefaultStore().reset(); }

void KeyValueStore::Load() {
  values_.clear();
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone does not pass for a
  // first run.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) {
    RemoveStaleTemporaries(file_);
    return;  // a first run
  }
  RemoveStaleTemporaries(file_);
  std::string error;
  auto text = files::ReadRegularFile(file_, kMaxFileBytes, &error);
  if (!text) {
    MoveAside(error);
    return;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    MoveAside("not well-formed JSON");
    return;
  }
  if (!doc.is_object()) {
    MoveAside("not a JSON object");
    return;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int>::max()) {
      values_[key] = value.get<int>();
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      // Values such as 1.5, null or an array end here. The key is not kept in memory, so the next
      // Save writes the file without it.
      log::Warning("Preferences: ignoring key \"" + key + "\", which holds neither an integer nor a string");
    }
  }
}

void KeyValueStore::MoveAside(const std::string& reason) {
  auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::filesystem::path aside;
  std::error_code ec;
  // The stamp counts whole seconds, so a second file moved within the same second finds its name
  // taken and gets the suffix -1, the next one -2.
  for (int n = 0; n < 1000; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(stamp) + (n ? "-" + std::to_string(n) : "");
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    // The file stays where it was and movedAside_ stays empty, but the store is still usable.
    log::Warning("Preferences file " + file_.string() + " is unreadable (" + reason +
                 ") and could not be moved aside (" + ec.message() + "); starting from defaults");
    return;
  }
  movedAside_ = aside;
  log::Warning("Preferences file " + file_.string() + " is unreadable (" + reason + "); moved it to " +
               aside.string() + " and starting from defaults");
}

// A string under the key counts as missing: "5" is not converted to 5.
int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  // Replaces a value of either type, so a key can change from string to integer.
  values_.insert_or_assign(std::string(key), value);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto v = FindString(key);
  return v ? *v : std::string(defaultValue);
}

std::optional<std::string> KeyValueStore::FindString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::nullopt;
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  // Looked up first because std::map before C++23 cannot erase by string_view, though its
  // transparent comparator lets it find by one.
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void KeyValueStore::DeleteAll() { values_.clear(); }

// The map is sorted by key, so equal content gives the same text whatever the order of the calls
// that set it.
std::string KeyValueStore::Serialize() const {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  // Invalid UTF-8 in a stored string is written replaced rather than failing the save.
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool KeyValueStore::Save() {
  std::error_code ec;
  // The error code is not examined here; the result of the write below decides whether the save
  // succeeded.
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  if (!files::WriteFileAtomically(file_, Serialize(), &error)) {
    log::Error("Preferences could not be saved to " + file_.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace engine
