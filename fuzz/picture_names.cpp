// Picture names as the games split them: six fields joined by "_" (category, object,
// variant, colour, shape, function), several values in one field joined by "$".

#include <algorithm>

#include "core/pictures/img.h"
#include "fuzz/fuzz_support.h"

using Zentaly::CommonData::Core::Img;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  std::string name = fuzz::Text(data, size);
  Img img(name);
  FUZZ_CHECK(img.name() == name);
  for (const char* key : Img::allFilters) (void)img.Values(key);
  FUZZ_CHECK(img.Values("no such tag").empty());
  // A name of six fields gives each tag at least one value and keeps the variant whole.
  if (std::count(name.begin(), name.end(), '_') == 5) {
    for (const char* key : {Img::Category, Img::Object, Img::Color, Img::Shape, Img::Function})
      FUZZ_CHECK(!img.Values(key).empty());
    FUZZ_CHECK(img.variant.find('_') == std::string::npos);
  }
  return 0;
}
