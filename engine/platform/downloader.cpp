#include "engine/platform/downloader.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/platform/curl_pump.h"
#include "engine/platform/files.h"

namespace engine {

// What a running download's handle points into. Whatever way it ends, the partial file
// does not outlive it unless it became the target.
struct DownloadTransfer {
  std::shared_ptr<Download> download;
  std::string url;
  std::filesystem::path part;
  int fd = -1;
  bool kept = false;  // the partial file was renamed to the target
  int64_t written = 0;
  std::string writeError;
  int64_t reportedReceived = -2;
  int64_t reportedTotal = -2;

  ~DownloadTransfer() {
    if (fd >= 0) ::close(fd);
    if (!kept) files::RemoveRegularFile(part);
  }

  void Report() {
    Download& d = *download;
    d.received_ = written;
    if (d.received_ == reportedReceived && d.total_ == reportedTotal) return;
    reportedReceived = d.received_;
    reportedTotal = d.total_;
    d.progress.Invoke(d.received_, d.total_);
  }
};

namespace {
size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<DownloadTransfer*>(user);
  size_t n = size * count;
  if (t->written + static_cast<int64_t>(n) > Downloader::kMaxFileBytes) {
    t->writeError = "File too large";
    return 0;
  }
  size_t done = 0;
  while (done < n) {
    ssize_t w = ::write(t->fd, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      t->writeError = std::string("Could not write the file: ") + std::strerror(errno);
      return 0;
    }
    done += static_cast<size_t>(w);
  }
  t->written += static_cast<int64_t>(n);
  return n;
}

uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}
}  // namespace

void Download::Finish(std::string error) {
  if (done_) return;
  error_ = std::move(error);
  done_ = true;
}

void Download::Cancel() {
  if (done_) return;
  // Removing the transfer frees its state, which deletes the partial file.
  if (auto pump = pump_.lock()) (*pump)->Remove(easy_);
  Finish("Download cancelled");
}

Downloader& Downloader::Of(Engine& engine) {
  if (auto* d = engine.Service<Downloader>()) return *d;
  return engine.SetService(std::make_unique<Downloader>(engine));
}

Downloader& Downloader::Current() { return Of(Engine::Current()); }

namespace {
bool SafeNameShape(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

bool Downloader::IsValidFileName(std::string_view name) { return name.size() <= 255 && SafeNameShape(name); }

std::string Downloader::FileNameForUrl(std::string_view url) {
  // The fragment never reaches the server, so links that differ only there are one file.
  url = url.substr(0, url.find('#'));
  std::string_view path = url.substr(0, url.find('?'));
  size_t scheme = path.find("://");
  size_t start = scheme == std::string_view::npos ? 0 : path.find('/', scheme + 3);
  if (start == std::string_view::npos) return {};
  size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (slash != std::string_view::npos && slash < start) return {};
  if (!SafeNameShape(name)) return {};  // a long name is shortened below

  std::string_view stem = name;
  std::string_view ext;
  size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0 && name.size() - dot <= 10) {
    stem = name.substr(0, dot);
    ext = name.substr(dot);
  }
  // Room for the hash and the extension within the file system's 255 bytes, cut at a
  // character boundary.
  if (stem.size() > 180) {
    size_t cut = 180;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem = stem.substr(0, cut);
  }
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(url)));
  return std::string(stem) + "-" + std::string(hash, 12) + std::string(ext);
}

bool Downloader::IsPresent(const std::filesystem::path& folder, const std::string& fileName) {
  return IsValidFileName(fileName) && files::IsRegularFile(folder / fileName);
}

std::filesystem::path Downloader::PartialPath(const std::filesystem::path& target) {
  std::filesystem::path p = target;
  p += ".part";
  return p;
}

std::shared_ptr<Download> Downloader::Start(const std::string& url, const std::filesystem::path& folder,
                                            const std::string& requestedName, float timeoutSeconds) {
  std::erase_if(running_, [](auto& entry) {
    auto d = entry.second.second.lock();
    return !d || d->isDone();
  });

  auto download = std::make_shared<Download>();
  auto failSoon = [&](std::string error) {
    // Reported on the next frame, as every other outcome is.
    engine_->PostNextFrame(
        [download, error = std::move(error)]() mutable { download->Finish(std::move(error)); });
    return download;
  };
  // A name taken from a link may still carry its query.
  std::string fileName = requestedName.substr(0, requestedName.find('?'));
  if (!IsValidFileName(fileName)) return failSoon("Invalid file name");
  download->target_ = folder / fileName;

  if (auto it = running_.find(download->target_); it != running_.end()) {
    if (it->second.first == url) return it->second.second.lock();
    return failSoon("Another download is writing this file");
  }

  bool plainHttp = false;
  std::string refusal = http::detail::CheckUrl(url, &plainHttp);
  if (!refusal.empty()) return failSoon(refusal);

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return failSoon("Could not create the download folder: " + ec.message());

  auto transfer = std::make_shared<DownloadTransfer>();
  transfer->download = download;
  transfer->url = url;
  transfer->part = PartialPath(download->target_);
  // A link or a folder in the partial file's place is refused, never followed or removed.
  if (!files::IsRegularFile(transfer->part) &&
      std::filesystem::exists(std::filesystem::symlink_status(transfer->part, ec))) {
    transfer->kept = true;  // not ours to delete
    return failSoon("The partial file's place is taken by something else");
  }
  transfer->fd = ::open(transfer->part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (transfer->fd < 0) {
    transfer->kept = true;
    return failSoon(std::string("Could not create the file: ") + std::strerror(errno));
  }

  CURL* easy = curl_easy_init();
  http::detail::ConfigureCommon(easy, plainHttp);
  curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // A status of 400 or more is a failure: its body is an error page, not the file.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  // Large bodies move faster with fewer, larger reads per frame.
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
  // A stalled transfer fails rather than hanging for ever.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
  if (timeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(timeoutSeconds * 1000.0f)));

  auto& pump = http::detail::CurlPump::Of(*engine_);
  download->easy_ = easy;
  download->pump_ = pump.token();
  DownloadTransfer* t = transfer.get();
  auto tick = [t, easy] {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    t->download->total_ = length >= 0 ? static_cast<int64_t>(length) : -1;
    t->Report();
  };
  auto onDone = [t, easy, tick](int code) {
    Download& d = *t->download;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &d.status_);
    std::string error;
    if (code == CURLE_OK) {
      tick();
      if (d.total_ >= 0 && t->written != d.total_)
        error = "Download incomplete";
      else if (::fsync(t->fd) != 0)
        error = std::string("Could not write the file: ") + std::strerror(errno);
      ::close(t->fd);
      t->fd = -1;
      if (error.empty()) {
        if (::rename(t->part.c_str(), d.target_.c_str()) != 0)
          error = std::string("Could not store the file: ") + std::strerror(errno);
        else {
          t->kept = true;
          files::SyncDirectory(d.target_.parent_path());
        }
      }
    } else if (code == CURLE_HTTP_RETURNED_ERROR) {
      error = "HTTP error " + std::to_string(d.status_);
    } else if (!t->writeError.empty()) {
      error = t->writeError;
    } else {
      error = http::detail::ErrorText(code);
    }
    if (!error.empty() && t->fd >= 0) {
      ::close(t->fd);
      t->fd = -1;
    }
    if (!t->kept) files::RemoveRegularFile(t->part);
    d.Finish(std::move(error));
  };
  running_[download->target_] = {url, download};
  pump.Add(easy, transfer, onDone, tick);
  return download;
}

}  // namespace engine
