// The downloader's local file names taken from links (worksheet and video URLs that the
// content and the server hand over): a name is either refused or safe to create in the
// download folder, and one link always gives one name.

#include "engine/platform/downloader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLogs();
  std::string url = fuzz::Text(data, size);
  std::string name = engine::Downloader::FileNameForUrl(url);
  if (!name.empty()) {
    FUZZ_CHECK(engine::Downloader::IsValidFileName(name));
    FUZZ_CHECK(name == engine::Downloader::FileNameForUrl(url));
    const std::filesystem::path folder = "/downloads/Worksheets";
    FUZZ_CHECK((folder / name).parent_path() == folder);
    FUZZ_CHECK(engine::Downloader::PartialPath(folder / name).parent_path() == folder);
  }
  // A name given as it is (the form the screens pass) is refused or stays in the folder.
  if (engine::Downloader::IsValidFileName(url)) {
    const std::filesystem::path folder = "/downloads/SocialVideos";
    FUZZ_CHECK((folder / url).parent_path() == folder);
  }
  return 0;
}
