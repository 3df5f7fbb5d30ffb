// The JSON record mapper with a record of every field type it maps: fields by name,
// defaults kept for absent members and members of the wrong type. A record that reads
// writes text that reads back to the same record.

#include "engine/platform/json_record.h"

#include "fuzz/fuzz_support.h"

namespace fuzzrecord {
struct Inner {
  std::string name;
  int count = 3;
  std::vector<int> values;
};
ZENTALY_RECORD(Inner, name, count, values)

struct Record {
  bool flag = true;
  int8_t tiny = -1;
  uint8_t byte = 7;
  int number = 42;
  unsigned int unsignedNumber = 5;
  int64_t big = -9;
  uint64_t huge = 9;
  float ratio = 0.5f;
  double precise = 0.25;
  std::string text = "default";
  std::optional<int> maybe;
  std::optional<std::string> note = "kept";
  std::vector<std::string> list = {"a"};
  std::vector<Inner> inners;
  std::map<std::string, int> counts;
  std::map<std::string, Inner> named;
  Inner inner;
  std::optional<Inner> extra;
  engine::json::Json raw;
};
ZENTALY_RECORD(Record, flag, tiny, byte, number, unsignedNumber, big, huge, ratio, precise, text, maybe, note,
               list, inners, counts, named, inner, extra, raw)
}  // namespace fuzzrecord

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzrecord::Record record;
  std::string error;
  if (!engine::json::ParseRecord(text, record, &error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  std::string written = engine::json::Serialize(record);
  fuzzrecord::Record again;
  FUZZ_CHECK(engine::json::ParseRecord(written, again, &error));
  FUZZ_CHECK(engine::json::Serialize(again) == written);
  return 0;
}
