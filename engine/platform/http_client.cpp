/*
 * Builds a libcurl handle for each accepted request, hands it to the engine's pump and turns the
 * result into a Response. Both forms of Send, and Get, end in Start, which checks the URL first
 * and posts a refusal to the next frame. Completion, refusal and cancellation meet in the shared
 * Pending: the first to set done_ wins, and a later one returns without effect. RequestState holds
 * the post data, header list and growing body that the handle points into, so it goes to the pump
 * together with the handle.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/curl_library.h"
#include "engine/platform/curl_pump.h"

namespace engine::http {
namespace {

// What a transfer's options point into; lives until libcurl is done with the handle.
struct RequestState {
  std::string url;
  std::string postData;
  // libcurl keeps only a pointer to this list, so it is freed here with the state and not right
  // after the options are set.
  curl_slist* headers = nullptr;
  std::string body;
  bool tooLarge = false;
  ~RequestState() {
    if (headers) curl_slist_free_all(headers);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* s = static_cast<RequestState*>(user);
  size_t n = size * count;
  // A body of exactly 33,554,432 bytes still passes; the chunk that would go beyond is not
  // appended. The flag lets onDone tell this abort from other transfer errors.
  if (s->body.size() + n > Client::kMaxBodyBytes) {
    s->tooLarge = true;
    return 0;  // aborts the transfer
  }
  s->body.append(data, n);
  return n;
}

std::string EncodeForm(const Params& params) {
  std::string out;
  for (auto& [name, value] : params) {
    if (!out.empty()) out += '&';
    out += Escape(name) + "=" + Escape(value);
  }
  return out;
}

}  // namespace

std::string Escape(std::string_view value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  // Unsigned keeps c >> 4 within 0 to 15 for bytes above 127: the first byte of é, 0xC3, picks
  // hex[12] and hex[3] and gives "%C3".
  for (unsigned char c : value) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string WithQuery(std::string url, const Params& query) {
  if (query.empty()) return url;
  url += url.find('?') == std::string::npos ? '?' : '&';
  url += EncodeForm(query);
  return url;
}

void PrepareTransfers() { detail::OpenTransferLibrarySoon(); }

bool IsAbsoluteUrl(std::string_view url) {
  CURLU* u = curl_url();
  std::string text(url);
  // With flags 0 libcurl guesses no scheme, so "sheet.pdf" fails here. The copy in `text` supplies
  // the terminating NUL that a string_view may lack.
  bool ok = curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  if (ok) {
    char* host = nullptr;
    ok = curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host;
    curl_free(host);
  }
  curl_url_cleanup(u);
  return ok;
}

void Pending::Cancel() {
  if (done_) return;
  // A refused request has no handle and an empty token, so lock() gives null and only the result
  // is set; the posted finish then sees done_ and returns.
  if (auto pump = pump_.lock()) (*pump)->Remove(easy_);
  done_ = true;
  response_.outcome = Response::Outcome::Cancelled;
  response_.error = "Request cancelled";
}

Client& Client::Of(Engine& engine) {
  if (auto* c = engine.Service<Client>()) return *c;
  return engine.SetService(std::make_unique<Client>(engine));
}

Client& Client::Current() { return Of(Engine::Current()); }

std::shared_ptr<Pending> Client::Send(Component& owner, Request request, Callback done) {
  return Start(Handle<Component>(&owner), true, std::move(request), std::move(done));
}

std::shared_ptr<Pending> Client::Get(Component& owner, std::string url, Params query, Callback done,
                                     float timeoutSeconds) {
  Request r;
  r.url = std::move(url);
  r.query = std::move(query);
  r.timeoutSeconds = timeoutSeconds;
  return Send(owner, std::move(r), std::move(done));
}

std::shared_ptr<Pending> Client::Send(Request request, Callback done) {
  return Start({}, false, std::move(request), std::move(done));
}

std::shared_ptr<Pending> Client::Start(Handle<Component> owner, bool bound, Request request, Callback done) {
  auto pending = std::make_shared<Pending>();
  auto state = std::make_shared<RequestState>();
  state->url = WithQuery(std::move(request.url), request.query);

  // Completion, whether from the transfer or from a refusal before it.
  auto finish = [pending, owner, bound, done = std::move(done)](Response r) {
    if (pending->done_) return;  // cancelled
    pending->done_ = true;
    pending->response_ = std::move(r);
    // The response is stored before this check, so a poller still sees the request end when the
    // owner is gone. `bound` tells a lost owner from a request that never had one.
    if (bound && !owner) return;
    if (done) done(pending->response_);
  };

  bool plainHttp = false;
  std::string refusal = detail::CheckUrl(state->url, &plainHttp);
  if (!refusal.empty()) {
    // Reported on the next frame, like every other outcome, so callers have one path.
    Response r;
    r.outcome = Response::Outcome::NetworkError;
    r.error = refusal;
    engine_->PostNextFrame([finish, r]() mutable { finish(std::move(r)); });
    return pending;
  }

  CURL* easy = curl_easy_init();
  detail::ConfigureCommon(easy, plainHttp);
  curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  if (request.timeoutSeconds > 0) {
    // libcurl reads 0 ms as no time-out, so a tiny positive value must not round down to it:
    // 0.0004 s rounds to 0 and becomes 1, while 0.3 s gives 300.
    long ms = std::max(1L, static_cast<long>(std::lround(request.timeoutSeconds * 1000.0f)));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
  }
  if (request.method == Method::Post) {
    if (!request.body.empty()) {
      state->postData = std::move(request.body);
      state->headers = curl_slist_append(state->headers, ("Content-Type: " + request.contentType).c_str());
    } else {
      state->postData = EncodeForm(request.form);
    }
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, which is why they live in the state. The explicit size
    // below lets a body with NUL bytes go out whole.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state->postData.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(state->postData.size()));
  }
  for (auto& h : request.headers) state->headers = curl_slist_append(state->headers, h.c_str());
  if (state->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state->headers);

  auto& pump = detail::CurlPump::Of(*engine_);
  pending->easy_ = easy;
  pending->pump_ = pump.token();
  RequestState* s = state.get();
  auto onDone = [finish, s, easy](int code) {
    Response r;
    if (code == CURLE_OK) {
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
      r.body = std::move(s->body);
      if (r.status >= 400) {
        r.outcome = Response::Outcome::HttpError;
        r.error = "HTTP error " + std::to_string(r.status);
      } else {
        r.outcome = Response::Outcome::Success;
      }
    } else if (s->tooLarge) {
      r.outcome = Response::Outcome::NetworkError;
      r.error = "Response too large";
    } else {
      r.outcome = detail::IsTimeout(code) ? Response::Outcome::Timeout : Response::Outcome::NetworkError;
      r.error = detail::ErrorText(code);
    }
    finish(std::move(r));
  };
  // An owner that is gone takes its request with it.
  std::function<void()> tick;
  if (bound) {
    // Cancelling, rather than just dropping the callback, stops the transfer and marks the Pending
    // done for whoever still holds it.
    std::weak_ptr<Pending> weak = pending;
    tick = [owner, weak] {
      if (owner) return;
      if (auto p = weak.lock()) p->Cancel();
    };
  }
  pump.Add(easy, state, onDone, tick);
  return pending;
}

}  // namespace engine::http
