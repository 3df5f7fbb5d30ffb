#include "engine/platform/curl_pump.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/curl_library.h"
#include "engine/platform/settings.h"

namespace engine::http::detail {
namespace {
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CurlPump& CurlPump::Of(Engine& engine) {
  if (auto* p = engine.Service<CurlPump>()) return *p;
  return engine.SetService(std::make_unique<CurlPump>(engine));
}

CurlPump::CurlPump(Engine& engine) : engine_(&engine), token_(std::make_shared<CurlPump*>(this)) {
  GlobalInit();
  multi_ = curl_multi_init();
  hook_ = engine.AddHook(Phase::Poll, [this] { Poll(); });
}

CurlPump::~CurlPump() {
  // The engine clears its hooks before its services, so the hook is gone already; a
  // pump destroyed earlier takes its hook with it.
  if (Engine::TryCurrent() == engine_) engine_->RemoveHook(hook_);
  for (auto& [easy, t] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
  }
  transfers_.clear();
  token_.reset();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlPump::Add(CurlEasy* easy, std::shared_ptr<void> state, std::function<void(int)> done,
                   std::function<void()> tick) {
  transfers_[easy] = Transfer{std::move(state), std::move(done), std::move(tick)};
  curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
}

bool CurlPump::Remove(CurlEasy* easy) {
  auto it = transfers_.find(easy);
  if (it == transfers_.end()) return false;
  auto keep = std::move(it->second);  // its state outlives the handle's cleanup
  transfers_.erase(it);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
  curl_easy_cleanup(static_cast<CURL*>(easy));
  return true;
}

void CurlPump::Poll() {
  if (transfers_.empty()) return;
  engine_->RequestFrame();  // answers are pumped once a frame
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  // Collect first: a completion may start or cancel other transfers.
  std::vector<std::pair<CurlEasy*, int>> finished;
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued))
    if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, static_cast<int>(msg->data.result));
  std::vector<std::pair<CurlEasy*, std::function<void()>>> ticks;
  for (auto& [easy, t] : transfers_)
    if (t.tick) ticks.emplace_back(easy, t.tick);
  for (auto& [easy, tick] : ticks)
    if (transfers_.count(easy)) tick();
  for (auto& [easy, code] : finished) {
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) continue;
    auto t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
    // The handle's info (status, sizes) is read by `done`, so it is freed after.
    if (t.done) t.done(code);
    curl_easy_cleanup(static_cast<CURL*>(easy));
  }
}

void ConfigureCommon(CurlEasy* e, bool allowPlainHttp) {
  CURL* easy = static_cast<CURL*>(e);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowPlainHttp ? "https,http" : "https");
  // A redirect never downgrades to plain HTTP, whatever the first address was.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  std::string ca = Settings::Instance().Get(Settings::kCaFile);
  if (!ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
}

std::string CheckUrl(const std::string& url, bool* plainHttp) {
  *plainHttp = false;
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "Invalid URL: control character";
  // Every request and download passes here first: without the library none can start.
  if (std::string why; !OpenTransferLibrary(why)) return why;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
  if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "Invalid URL";
  char* scheme = nullptr;
  char* host = nullptr;
  curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0);
  curl_url_get(u.get(), CURLUPART_HOST, &host, 0);
  std::string s = scheme ? scheme : "";
  std::string h = host ? host : "";
  curl_free(scheme);
  curl_free(host);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
  if (h.empty()) return "Invalid URL: no host";
  if (s == "https") return {};
  if (s == "http") {
    // Plain HTTP exists for the tests' loopback servers only.
    if (h == "127.0.0.1" || h == "[::1]" || h == "::1" || h == "localhost") {
      *plainHttp = true;
      return {};
    }
    return "Insecure URL rejected: plain HTTP is allowed only to loopback hosts";
  }
  return "Unsupported URL scheme";
}

bool IsTimeout(int code) { return code == CURLE_OPERATION_TIMEDOUT; }

std::string ErrorText(int code) {
  if (IsTimeout(code)) return "Request timeout";
  return curl_easy_strerror(static_cast<CURLcode>(code));
}

}  // namespace engine::http::detail
