#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/testing/app_test.h"
#include "engine/platform/curl_library.h"
#include "engine/testing/headless_app.h"
#include "engine/video/ffmpeg_library.h"

namespace zentaly {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// The program itself with `args` (headless unless `env` says otherwise); what it printed
// and how it ended.
ProgramRun RunProgram(const std::string& args, const std::string& env = "",
                      const std::string& mode = "--headless --frames 1") {
  fs::path program = ZENTALY_PROGRAM;
  ProgramRun run;
  if (!fs::exists(program)) {
    run.output = "no program at " + program.string();
    return run;
  }
  std::string command = env + " '" + program.string() + "' " + mode + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) run.output.append(buf.data(), n);
  int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A catalogue folder that is named but cannot be used stops the program with a reason,
// rather than quietly running on the catalogue the build left beside it.
TEST(AppStart, ACatalogueFolderThatIsMissingOrEmptyIsNamedAndStopsTheProgram) {
  engine::testing::TempDir data;
  engine::testing::TempDir empty;
  struct Case {
    fs::path dir;
    const char* reason;
  };
  const Case cases[] = {
      {empty.path() / "no-such-folder", "does not exist"},
      {empty.path(), "holds no manifest.json"},
  };
  for (const auto& c : cases) {
    ProgramRun run =
        RunProgram("--data-dir '" + data.path().string() + "' --catalogue-dir '" + c.dir.string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.dir.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
  }
}

TEST(AppStart, TheBuiltCatalogueNamedByTheFlagStarts) {
  fs::path built = engine::testing::BuiltCatalogueDir();
  if (!fs::exists(built / "manifest.json")) GTEST_SKIP() << "no built catalogue";
  engine::testing::TempDir data;
  ProgramRun run =
      RunProgram("--data-dir '" + data.path().string() + "' --catalogue-dir '" + built.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// In the window the sound output is opened only once the first frame is shown: opening
// it can take hundreds of milliseconds, which the first frame is not to wait for.
TEST(AppStart, TheSoundOutputOpensAfterTheFirstFrameIsInTheWindow) {
  fs::path built = engine::testing::BuiltCatalogueDir();
  if (!fs::exists(built / "manifest.json")) GTEST_SKIP() << "no built catalogue";
  engine::testing::TempDir data;
  // SDL's display-less and silent drivers: a real window loop and a real sound output.
  // Under the sanitizers the system's message-bus and SDL libraries leave blocks behind at
  // exit that are not ours, so the leak check is off for this one run.
  ProgramRun run = RunProgram(
      "--timings --data-dir '" + data.path().string() + "' --catalogue-dir '" + built.string() + "'",
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy DISPLAY=${DISPLAY:-:0} "
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"",
      "--frames 20");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  size_t shown = run.output.find("timing: first frame presented");
  size_t opened = run.output.find("timing: audio output opened");
  ASSERT_NE(shown, std::string::npos) << run.output;
  ASSERT_NE(opened, std::string::npos) << run.output;
  EXPECT_LT(shown, opened) << run.output;
}

// The libraries loaded into this process, by file name.
std::vector<std::string> LoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(out)->push_back(fs::path(info->dlpi_name).filename());
        return 0;
      },
      &names);
  return names;
}

// The video libraries, with the many libraries they bring, load when a video first needs
// them: the splash and the main screen wait for none of them. (The network library is in
// use from the splash on: the account's first request.)
class AppLibrariesTest : public Zentaly::Testing::AppTest {};

TEST_F(AppLibrariesTest, TheMainScreenComesWithoutTheVideoLibrariesWhichOpenWhenNeeded) {
  auto loaded = [](const char* lazy) {
    auto names = LoadedLibraries();
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.find(lazy) != std::string::npos; });
  };
  for (const char* lazy : {"libavformat", "libavcodec", "libswscale", "libswresample"})
    EXPECT_FALSE(loaded(lazy)) << lazy << " was loaded before it was needed";
  std::string why;
  EXPECT_TRUE(engine::video::OpenDecodingLibraries(why)) << why;
  EXPECT_TRUE(loaded("libavformat"));
  EXPECT_TRUE(engine::http::detail::OpenTransferLibrary(why)) << why;
  EXPECT_TRUE(loaded("libcurl"));
}

}  // namespace
}  // namespace zentaly
