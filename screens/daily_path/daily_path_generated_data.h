#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Zentaly::MainApp::DailyPath::JsonClass {

// The day's path as stored under "daily_path_generated_data": the day it was made (local
// midnight in the app's date format) and the chosen game ids in order.
struct DailyPathGeneratedData {
  std::string date;
  std::vector<std::string> gameIds;

  // Nullopt (with the reason in `error`) when the text is not such a record.
  static std::optional<DailyPathGeneratedData> Parse(const std::string& text, std::string& error);
  // {"date": ..., "gameIds": [...]}, members in this order.
  std::string ToJson() const;

  // Local midnight of `now` as "MM/dd/yyyy HH:mm:ss" (so the time is always 00:00:00).
  static std::string DateText(std::time_t now);
  static std::string Today() { return DateText(std::time(nullptr)); }
};

}  // namespace Zentaly::MainApp::DailyPath::JsonClass
