/*
 * Reads and writes the stored record of a day's path, and makes the date text that tells one day's
 * record from another's.
 */
#include "screens/daily_path/daily_path_generated_data.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace Zentaly::MainApp::DailyPath::JsonClass {

std::optional<DailyPathGeneratedData> DailyPathGeneratedData::Parse(const std::string& text,
                                                                    std::string& error) {
  // The last argument turns exceptions off: broken or empty text gives a discarded value, which
  // the next check reports through `error`.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "The daily path record is not a JSON object";
    return std::nullopt;
  }
  DailyPathGeneratedData data;
  // A missing or null member is accepted and keeps its default, so {} parses to a record with no
  // date and no games.
  auto date = j.find("date");
  if (date != j.end() && !date->is_null()) {
    if (!date->is_string()) {
      error = "The daily path record's date is not a text";
      return std::nullopt;
    }
    data.date = date->get<std::string>();
  }
  auto ids = j.find("gameIds");
  if (ids != j.end() && !ids->is_null()) {
    if (!ids->is_array()) {
      error = "The daily path record's gameIds is not a list";
      return std::nullopt;
    }
    for (const auto& id : *ids) {
      // One id of the wrong type rejects the whole record, not just that entry.
      if (!id.is_string()) {
        error = "The daily path record holds a game id that is not a text";
        return std::nullopt;
      }
      data.gameIds.push_back(id.get<std::string>());
    }
  }
  return data;
}

std::string DailyPathGeneratedData::ToJson() const {
  // An ordered object keeps "date" before "gameIds" as the stored form has it.
  nlohmann::ordered_json j;
  j["date"] = date;
  j["gameIds"] = gameIds;
  return j.dump();
}

std::string DailyPathGeneratedData::DateText(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  // tm_mon counts from 0 and tm_year from 1900, so the values 2 and 124 print as 03 and 2024.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d 00:00:00", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return buf;
}

}  // namespace Zentaly::MainApp::DailyPath::JsonClass
