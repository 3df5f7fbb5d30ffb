#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
}

namespace engine::http {
namespace detail {
class CurlPump;
}

// Name-value pairs appended to a URL (or sent as a form) in the order given.
using Params = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), as
// UTF-8 bytes; a space becomes "%20".
std::string Escape(std::string_view value);
// `url` followed by "?" (or "&" when it has a query already) and the escaped pairs.
std::string WithQuery(std::string url, const Params& query);
// True for an absolute URL with a scheme and a host.
bool IsAbsoluteUrl(std::string_view url);
// Opens the transfer library on a worker thread, so that the first request (the account's,
// in the splash's first frame) does not wait for it.
void PrepareTransfers();

enum class Method { Get, Post };

struct Request {
  std::string url;
  Params query;  // escaped and appended to `url`
  Method method = Method::Get;
  Params form;       // POST: sent as application/x-www-form-urlencoded when `body` is empty
  std::string body;  // POST: sent as it is, with `contentType`
  std::string contentType = "application/json";
  std::vector<std::string> headers;  // "Name: value"
  float timeoutSeconds = 15;         // the whole request, connection included; 0: none
};

struct Response {
  enum class Outcome {
    Success,       // an answer with a status below 400
    HttpError,     // an answer with a status of 400 or more; status and body are kept
    NetworkError,  // no answer: refused, unreachable, TLS failure, cut off, or a rejected URL
    Timeout,       // no answer within the request's time-out; error contains "Request timeout"
    Cancelled,
  };
  Outcome outcome = Outcome::NetworkError;
  long status = 0;
  std::string body;
  std::string error;  // empty on success; never quotes the URL, its query or a body

  bool succeeded() const { return outcome == Outcome::Success; }
  // No answer arrived (a time-out counts).
  bool isNetworkError() const { return outcome == Outcome::NetworkError || outcome == Outcome::Timeout; }
  bool isTimeout() const { return outcome == Outcome::Timeout; }
  bool isHttpError() const { return outcome == Outcome::HttpError; }
};

// A request in flight. It completes on the main thread, in the Poll phase of a later
// frame; a routine can wait for it with WaitUntil([p] { return p->done(); }).
class Pending {
 public:
  bool done() const { return done_; }
  const Response& response() const { return response_; }
  // Stops the request; its callback is not called.
  void Cancel();

 private:
  friend class Client;
  bool done_ = false;
  Response response_;
  void* easy_ = nullptr;
  std::weak_ptr<detail::CurlPump*> pump_;
};

using Callback = std::function<void(const Response&)>;

// HTTP requests through the engine's libcurl pump. TLS peer and host verification is
// always on; plain http:// is accepted for loopback hosts only (the tests' servers). A
// CA file for a private certificate comes from Settings::kCaFile. The client never logs a
// URL, a query or a body.
class Client {
 public:
  explicit Client(Engine& engine) : engine_(&engine) {}
  static Client& Of(Engine& engine);
  static Client& Current();

  // Sends `request`; `done` runs on the main thread while `owner` lives (and the request
  // is dropped once the owner is gone).
  std::shared_ptr<Pending> Send(Component& owner, Request request, Callback done = {});
  std::shared_ptr<Pending> Get(Component& owner, std::string url, Params query, Callback done = {},
                               float timeoutSeconds = 15);
  // Without an owner: the caller polls the result.
  std::shared_ptr<Pending> Send(Request request, Callback done = {});

  // Largest answer body kept; a longer one fails as a network error.
  static constexpr size_t kMaxBodyBytes = 32u << 20;

 private:
  std::shared_ptr<Pending> Start(Handle<Component> owner, bool bound, Request request, Callback done);
  Engine* engine_;
};

}  // namespace engine::http
