#include "engine/platform/downloader.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/platform/files.h"
#include "engine/platform/https_test_server.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

using testing_net::HttpsTestServer;
using testing_net::StepUntil;
using testing_net::TempDir;

std::string Body(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

class DownloaderTest : public ::testing::Test {
 protected:
  DownloaderTest() : server(dir / "ca.pem") {
    Settings::Instance().Set(Settings::kCaFile, (dir / "ca.pem").string());
    auto& s = server.server();
    s.Get("/files/sheet.pdf", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Body(300000), "application/pdf");
    });
    s.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 3000) {
          sink.done();
          return true;
        }
        std::string part(1000, 'c');
        sink.write(part.data(), part.size());
        return true;
      });
    });
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("error page", "text/html");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      server.Hold();
      res.set_content("late", "text/plain");
    });
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        std::string part(1000, 'x');
        sink.write(part.data(), part.size());
        return true;
      });
    });
    // Sends a first piece, then holds the rest back until released.
    s.Get("/dribble", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(200000, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0 && !server.Hold()) return false;
        std::string part(offset > 0 ? 199000 : 1000, 'y');
        sink.write(part.data(), part.size());
        return true;
      });
    });
  }
  ~DownloaderTest() override {
    server.Release();
    Settings::Instance().Unset(Settings::kCaFile);
  }

  std::shared_ptr<Download> Fetch(const std::string& url, const std::string& name, float timeout = 0) {
    auto d = Downloader::Of(e).Start(url, folder, name, timeout);
    EXPECT_TRUE(StepUntil(e, [&] { return d->isDone(); }));
    return d;
  }
  bool FolderHoldsOnly(std::initializer_list<std::string> names) {
    std::set<std::string> want(names), got;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) got.insert(entry.path().filename());
    return want == got;
  }

  TempDir dir;
  std::filesystem::path folder = dir / "Worksheets";
  HttpsTestServer server;
  Engine e;
};

TEST_F(DownloaderTest, StoresTheFileAndReportsProgressUpToTheTotal) {
  std::vector<std::pair<int64_t, int64_t>> events;
  auto d = Downloader::Of(e).Start(server.Url("/files/sheet.pdf"), folder, "sheet.pdf");
  d->progress.Add([&](int64_t got, int64_t total) { events.emplace_back(got, total); });
  ASSERT_TRUE(StepUntil(e, [&] { return d->isDone(); }));
  ASSERT_TRUE(d->succeeded()) << d->error();
  EXPECT_EQ(files::ReadFile(folder / "sheet.pdf"), Body(300000));
  EXPECT_TRUE(Downloader::IsPresent(folder, "sheet.pdf"));
  EXPECT_TRUE(FolderHoldsOnly({"sheet.pdf"}));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), std::make_pair(int64_t{300000}, int64_t{300000}));
  for (size_t i = 1; i < events.size(); ++i) EXPECT_GE(events[i].first, events[i - 1].first);
}

TEST_F(DownloaderTest, UnannouncedSizeReportsTotalAsUnknown) {
  int64_t lastTotal = 0;
  auto d = Downloader::Of(e).Start(server.Url("/chunked"), folder, "c.txt");
  d->progress.Add([&](int64_t, int64_t total) { lastTotal = total; });
  ASSERT_TRUE(StepUntil(e, [&] { return d->isDone(); }));
  ASSERT_TRUE(d->succeeded()) << d->error();
  EXPECT_EQ(lastTotal, -1);
  EXPECT_EQ(std::filesystem::file_size(folder / "c.txt"), 3000u);
}

TEST_F(DownloaderTest, FailuresLeaveNoFileBehind) {
  struct Case {
    const char* what;
    std::string url;
    float timeout;
    std::string error;
  } cases[] = {
      {"not found", server.Url("/status/404"), 0, "HTTP error 404"},
      {"server error", server.Url("/status/500"), 0, "HTTP error 500"},
      {"body cut off", server.Url("/cut"), 0, ""},
      {"slow server", server.Url("/slow"), 0.3f, "Request timeout"},
      {"connection refused", "https://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/f", 0, ""},
      {"plain http elsewhere", "http://example.com/f.pdf", 0, "Insecure URL rejected"},
  };
  for (auto& c : cases) {
    auto d = Fetch(c.url, "f.pdf", c.timeout);
    EXPECT_FALSE(d->succeeded()) << c.what;
    EXPECT_FALSE(d->error().empty()) << c.what;
    if (!c.error.empty()) {
      EXPECT_NE(d->error().find(c.error), std::string::npos) << c.what << ": " << d->error();
    }
    EXPECT_FALSE(Downloader::IsPresent(folder, "f.pdf")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder / "f.pdf.part")) << c.what;
  }
  server.Release();
}

TEST_F(DownloaderTest, HostileNamesAreRefusedAndNothingIsWrittenOutside) {
  const std::string hostile[] = {"../x", "a/b", "", ".", "..", std::string("a\0b", 3), "..\\x", "?x=1"};
  for (auto& name : hostile) {
    auto d = Fetch(server.Url("/files/sheet.pdf"), name);
    EXPECT_FALSE(d->succeeded()) << name;
    EXPECT_EQ(d->error(), "Invalid file name") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "x"));
  EXPECT_FALSE(std::filesystem::exists(folder / "a"));
  // A query on a name is dropped rather than kept in the file name.
  auto d = Fetch(server.Url("/files/sheet.pdf"), "sheet.pdf?token=abc");
  EXPECT_TRUE(d->succeeded()) << d->error();
  EXPECT_TRUE(FolderHoldsOnly({"sheet.pdf"}));
}

TEST_F(DownloaderTest, PartialFileThatIsNotARegularFileIsNeitherFollowedNorRemoved) {
  std::filesystem::create_directories(folder / "a.pdf.part");
  auto d = Fetch(server.Url("/files/sheet.pdf"), "a.pdf");
  EXPECT_FALSE(d->succeeded());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a.pdf.part"));

  std::filesystem::path outside = dir / "precious.txt";
  std::filesystem::create_directories(dir / "x");
  { std::ofstream(outside) << "keep"; }
  std::filesystem::create_symlink(outside, folder / "b.pdf.part");
  d = Fetch(server.Url("/files/sheet.pdf"), "b.pdf");
  EXPECT_FALSE(d->succeeded());
  EXPECT_EQ(files::ReadFile(outside), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "b.pdf.part"));
}

TEST_F(DownloaderTest, RunningDownloadIsNotPresentAndCancelRemovesItsPart) {
  auto d = Downloader::Of(e).Start(server.Url("/dribble"), folder, "clip.mp4");
  ASSERT_TRUE(StepUntil(e, [&] { return d->received() > 0; }));
  EXPECT_FALSE(Downloader::IsPresent(folder, "clip.mp4"));
  EXPECT_TRUE(files::IsRegularFile(folder / "clip.mp4.part"));
  // A second start of the same download joins the running one.
  EXPECT_EQ(Downloader::Of(e).Start(server.Url("/dribble"), folder, "clip.mp4"), d);
  d->Cancel();
  EXPECT_TRUE(d->isDone());
  EXPECT_FALSE(d->succeeded());
  EXPECT_FALSE(std::filesystem::exists(folder / "clip.mp4.part"));
  server.Release();
}

// The killed download runs in a fresh process (this test program started again in
// "child" mode), not a fork: forking a process whose server threads hold locks can leave
// the child stuck on one of them.
constexpr const char* kChildUrl = "ZENTALY_TEST_DOWNLOAD_URL";
constexpr const char* kChildFolder = "ZENTALY_TEST_DOWNLOAD_FOLDER";
constexpr const char* kChildCa = "ZENTALY_TEST_DOWNLOAD_CA";
constexpr const char* kChildReport = "ZENTALY_TEST_DOWNLOAD_REPORT_FD";

TEST(DownloaderChildProcess, DownloadsUntilKilled) {
  const char* url = std::getenv(kChildUrl);
  if (!url) GTEST_SKIP() << "runs only as the child of DownloadKilledHalfWayNeverCountsAsPresent";
  Settings::Instance().Set(Settings::kCaFile, std::getenv(kChildCa));
  int report = std::atoi(std::getenv(kChildReport));
  Engine ce;
  auto d = Downloader::Of(ce).Start(url, std::getenv(kChildFolder), "clip.mp4");
  bool told = false;
  for (int i = 0; i < 20000 && !d->isDone(); ++i) {
    ce.Step(1 / 60.f);
    if (!told && d->received() > 0) told = ::write(report, "p", 1) == 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::_exit(0);
}

TEST_F(DownloaderTest, DownloadKilledHalfWayNeverCountsAsPresent) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=DownloaderChildProcess.DownloadsUntilKilled";
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(std::string(kChildUrl) + "=" + server.Url("/dribble"));
  env.push_back(std::string(kChildFolder) + "=" + folder.string());
  env.push_back(std::string(kChildCa) + "=" + (dir / "ca.pem").string());
  env.push_back(std::string(kChildReport) + "=" + std::to_string(report[1]));
  std::vector<char*> argv = {exe.data(), filter.data(), nullptr};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(::posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
  ::close(report[1]);
  pollfd wait{report[0], POLLIN, 0};
  char c = 0;
  bool gotByte = ::poll(&wait, 1, 60000) == 1 && ::read(report[0], &c, 1) == 1;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(report[0]);
  ASSERT_TRUE(gotByte) << "the child never received a byte";
  EXPECT_FALSE(Downloader::IsPresent(folder, "clip.mp4"));
  EXPECT_FALSE(std::filesystem::exists(folder / "clip.mp4"));
  // A new download over the stale partial file completes normally.
  server.Release();
  auto d = Fetch(server.Url("/dribble"), "clip.mp4");
  EXPECT_TRUE(d->succeeded()) << d->error();
  EXPECT_EQ(std::filesystem::file_size(folder / "clip.mp4"), 200000u);
}

TEST_F(DownloaderTest, EngineShutdownMidDownloadRemovesThePart) {
  {
    Engine inner;
    auto d = Downloader::Of(inner).Start(server.Url("/dribble"), folder, "clip.mp4");
    ASSERT_TRUE(StepUntil(inner, [&] { return d->received() > 0; }));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "clip.mp4.part"));
  EXPECT_FALSE(Downloader::IsPresent(folder, "clip.mp4"));
  server.Release();
}

TEST(DownloaderNameTest, NamesFromLinksAreSafeAndDistinct) {
  struct Case {
    const char* url;
    const char* stem;  // expected start, empty: no usable name
    const char* ext;
  } cases[] = {
      {"https://h.example/w/sheet.pdf", "sheet-", ".pdf"},
      {"https://h.example/w/sheet.pdf?sig=1#p2", "sheet-", ".pdf"},
      {"https://h.example/v/clip", "clip-", ""},
      {"https://h.example/w/", "", ""},
      {"https://h.example", "", ""},
      {"https://h.example/w/..", "", ""},
      {"https://h.example/w/.", "", ""},
      {"https://h.example/w/a%2Fb.pdf", "a%2Fb-", ".pdf"},
      {"https://h.example/w/a\\b.pdf", "", ""},
  };
  for (auto& c : cases) {
    std::string name = Downloader::FileNameForUrl(c.url);
    if (!*c.stem) {
      EXPECT_EQ(name, "") << c.url;
      continue;
    }
    EXPECT_TRUE(Downloader::IsValidFileName(name)) << c.url << " -> " << name;
    EXPECT_EQ(name.rfind(c.stem, 0), 0u) << c.url << " -> " << name;
    EXPECT_TRUE(name.ends_with(c.ext)) << c.url << " -> " << name;
  }
  // Links that end in the same name never share a file; the same link always maps alike.
  EXPECT_NE(Downloader::FileNameForUrl("https://a.example/x/sheet.pdf"),
            Downloader::FileNameForUrl("https://a.example/y/sheet.pdf"));
  EXPECT_NE(Downloader::FileNameForUrl("https://a.example/sheet.pdf?id=1"),
            Downloader::FileNameForUrl("https://a.example/sheet.pdf?id=2"));
  EXPECT_EQ(Downloader::FileNameForUrl("https://a.example/sheet.pdf#one"),
            Downloader::FileNameForUrl("https://a.example/sheet.pdf#two"));
  std::string longName = "https://a.example/" + std::string(400, 'n') + ".pdf";
  EXPECT_TRUE(Downloader::IsValidFileName(Downloader::FileNameForUrl(longName)));
}

}  // namespace
}  // namespace engine
