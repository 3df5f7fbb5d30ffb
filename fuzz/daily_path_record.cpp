// The day's path as the daily path screen reads it back from the preferences, and the
// form it stores: a record that reads must store as text that reads back the same.

#include "fuzz/fuzz_support.h"
#include "screens/daily_path/daily_path_generated_data.h"

using Zentaly::MainApp::DailyPath::JsonClass::DailyPathGeneratedData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  std::string error;
  auto record = DailyPathGeneratedData::Parse(fuzz::Text(data, size), error);
  if (!record) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  std::string stored = record->ToJson();
  auto again = DailyPathGeneratedData::Parse(stored, error);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->date == record->date && again->gameIds == record->gameIds);
  return 0;
}
