// The content lists as the list screens and the daily path read them from the catalogue's
// text: "CategoryButtons" and "GameButtons_<file>". The first byte picks the list.

#include "fuzz/fuzz_support.h"
#include "screens/categories/category_buttons.h"
#include "screens/game_list/game_buttons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  if (size == 0) return 0;
  const bool categories = data[0] & 1;
  std::string text = fuzz::Text(data + 1, size - 1);
  std::string error;
  if (categories) {
    auto list = Zentaly::CategoryButtons::Parse(text, error);
    FUZZ_CHECK(list.has_value() == error.empty());
    return 0;
  }
  auto list = Zentaly::GameButtons::Parse(text, error);
  FUZZ_CHECK(list.has_value() == error.empty());
  if (!list) return 0;
  auto ordered = list->buttons;
  Zentaly::OrderByGameType(ordered);
  FUZZ_CHECK(ordered.size() == list->buttons.size());
  // What the daily path keeps of a list.
  std::erase_if(ordered, [](const Zentaly::GameButtonInfo& b) { return b.gameType == "Coming_Soon"; });
  return 0;
}
