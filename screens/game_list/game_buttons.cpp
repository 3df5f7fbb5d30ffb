/*
 * Reads a game list from JSON and sorts its entries by game type. Parse treats damage at two
 * levels: a broken document or settings text rejects the whole list with an error, while a bad
 * entry is logged, noted in the skipped list and passed over. OrderByGameType is a separate step
 * that callers apply to the parsed buttons.
 */
#include "screens/game_list/game_buttons.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/prefs/app_constants.h"
#include "engine/core/log.h"

namespace Zentaly {

using MainApp::PlayerPreferences::AppConstants;

namespace {

// A text member, empty when absent; false for a member of another type.
bool Text(const nlohmann::json& j, const char* key, std::string& out, std::string& error) {
  auto it = j.find(key);
  // Absent and null both count as success and leave the output as it was, which is empty for the
  // fresh structs Parse passes in.
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::optional<GameButtons> GameButtons::Parse(const std::string& text, std::string& error) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next check
  // catches.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  GameButtons list;
  if (auto s = j.find("categorySettings"); s != j.end() && s->is_object()) {
    if (!Text(*s, "bgSound", list.categorySettings.bgSound, error) ||
        !Text(*s, "categorySound", list.categorySettings.categorySound, error))
      return std::nullopt;
  }
  auto buttons = j.find("buttons");
  // A document without buttons is valid and gives an empty list, not an error.
  if (buttons == j.end()) return list;
  if (!buttons->is_array()) {
    error = "\"buttons\" is not a list";
    return std::nullopt;
  }
  for (size_t i = 0; i < buttons->size(); ++i) {
    const auto& b = (*buttons)[i];
    GameButtonInfo info;
    // Evaluation stops at the first bad member, so the error names that one. An entry that is no
    // object leaves the error empty, and the message below then says so.
    bool ok = b.is_object() && Text(b, "title", info.title, error) &&
              Text(b, "imageName", info.imageName, error) && Text(b, "prefabName", info.prefabName, error) &&
              Text(b, "gameName", info.gameName, error) && Text(b, "gameType", info.gameType, error) &&
              Text(b, "gameId", info.gameId, error);
    if (ok) {
      auto d = b.find("difficultyRating");
      if (d != b.end() && !d->is_null()) {
        // The range is checked before narrowing, since 256 would wrap to 0 in a uint8_t. A value
        // written as 3.0 is refused too, because JSON reads it as a floating-point number.
        if (!d->is_number_integer() || d->get<long long>() < 0 || d->get<long long>() > 255) {
          error = "\"difficultyRating\" is not a whole number from 0 to 255";
          ok = false;
        } else {
          info.difficultyRating = static_cast<uint8_t>(d->get<int>());
        }
      }
    }
    if (!ok) {
      // One bad entry costs that entry, not the whole list (and its place in the daily path).
      list.skipped.push_back("entry " + std::to_string(i) + ": " + (error.empty() ? "not an object" : error));
      engine::log::Error("Game list entry skipped, " + list.skipped.back());
      // Cleared so that a later entry that is not an object does not report this entry's reason.
      error.clear();
      continue;
    }
    list.buttons.push_back(std::move(info));
  }
  return list;
}

// Free games come first, then paid, then coming soon; an unknown type gets -1 and lands ahead of
// them all.
void OrderByGameType(std::vector<GameButtonInfo>& buttons) {
  auto position = [](const std::string& type) {
    if (type == AppConstants::Free) return 0;
    if (type == AppConstants::Paid) return 1;
    if (type == AppConstants::ComingSoon) return 2;
    return -1;
  };
  // The stable sort keeps the file's order within a type: Paid A, Free B, Paid C becomes B, A, C.
  std::stable_sort(buttons.begin(), buttons.end(), [&](const GameButtonInfo& a, const GameButtonInfo& b) {
    return position(a.gameType) < position(b.gameType);
  });
}

}  // namespace Zentaly
