#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

// The one libcurl multi handle of an engine, driven once per frame in Phase::Poll so
// that every transfer's callbacks and completion run on the main thread. Used by
// http::Client and Downloader; nothing else needs it.
namespace engine::http::detail {

using CurlEasy = void;  // CURL*, kept opaque so users of this header need not include curl

class CurlPump {
 public:
  // The engine's pump, made (with its frame hook) at first use.
  static CurlPump& Of(Engine& engine);
  explicit CurlPump(Engine& engine);
  ~CurlPump();
  CurlPump(const CurlPump&) = delete;
  CurlPump& operator=(const CurlPump&) = delete;

  // Takes `easy` over and starts it. `state` (what the handle's options point into: buffers,
  // files) is kept alive until the handle is cleaned up. `done` runs from Poll with the
  // transfer's result code; `tick` runs on each Poll while it is in flight (progress).
  void Add(CurlEasy* easy, std::shared_ptr<void> state, std::function<void(int curlCode)> done,
           std::function<void()> tick = {});
  // Stops and frees `easy` without calling its `done`; false when it is not running.
  bool Remove(CurlEasy* easy);
  size_t active() const { return transfers_.size(); }
  void Poll();
  // Reads empty once the pump is gone, for holders that outlive the engine.
  std::weak_ptr<CurlPump*> token() const { return token_; }

 private:
  struct Transfer {
    std::shared_ptr<void> state;
    std::function<void(int)> done;
    std::function<void()> tick;
  };
  Engine* engine_;
  int hook_ = 0;
  void* multi_ = nullptr;
  std::map<CurlEasy*, Transfer> transfers_;
  std::shared_ptr<CurlPump*> token_;
};

// Applies the settings every transfer shares: TLS verification always on, the optional
// CA file from Settings, no signals, protocols limited to HTTPS (and HTTP where the URL
// check allowed it).
void ConfigureCommon(CurlEasy* easy, bool allowPlainHttp);

// Checks that `url` may be fetched: https, or http to a loopback host. Empty when it
// may; otherwise the reason (which never quotes the URL).
std::string CheckUrl(const std::string& url, bool* plainHttp);

// The text of a libcurl result code, with time-outs reported as "Request timeout".
std::string ErrorText(int curlCode);
bool IsTimeout(int curlCode);

}  // namespace engine::http::detail
