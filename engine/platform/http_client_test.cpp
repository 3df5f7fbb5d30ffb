/*
 * Runs the client against a local HTTPS server and checks what the caller sees: outcome, status,
 * body, error text and the frame on which the callback comes. The engine moves only when a test
 * steps it, so a test can act between sending and completion, for instance to cancel or to destroy
 * the owner. Most tests go through Run, which sends for the fixture's owner and steps until the
 * callback fires. Those about timing or lifetime call Send themselves and keep the Pending.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include "engine/platform/https_test_server.h"
#include "engine/platform/settings.h"

namespace engine::http {
namespace {

using testing_net::HttpsTestServer;
using testing_net::StepUntil;
using testing_net::TempDir;

// Adds no behaviour; it only gives requests an owner whose life can be ended.
struct Owner : Component {};

// Member order matters: `dir` must exist before `server`, whose constructor takes a path in it,
// and the engine is destroyed before both. The CA setting names the same path that the server is
// given.
class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() : server(dir / "ca.pem") {
    Settings::Instance().Set(Settings::kCaFile, (dir / "ca.pem").string());
    auto& s = server.server();
    s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("q") + "|" + req.get_param_value("name"), "text/plain");
    });
    s.Get("/raw", [](const httplib::Request& req, httplib::Response& res) {
      // The target is echoed undecoded, so a test can compare the exact escaping and order; /echo
      // returns decoded values instead.
      res.set_content(req.target, "text/plain");
    });
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("body of " + std::string(req.matches[1]), "text/plain");
    });
    // Keeps the request open until a test calls Release, so no answer can arrive before the test
    // has timed out, cancelled or destroyed the owner.
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      server.Hold();
      res.set_content("late", "text/plain");
    });
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // Promises 100000 bytes but sends 1000: the second call comes with offset 1000 and gives up.
      res.set_content_provider(100000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;  // closes the connection with most of the body missing
        std::string part(1000, 'x');
        sink.write(part.data(), part.size());
        return true;
      });
    });
    s.Get("/to-plain", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://127.0.0.1:1/elsewhere");
    });
    s.Get("/to-echo", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(server.Url("/echo?q=moved"));
    });
    s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    owner = &e.NewObject("owner").AddComponent<Owner>();
  }
  // Settings is shared by the whole process, so the path must not stay behind for later tests once
  // the folder is gone.
  ~HttpClientTest() override { Settings::Instance().Unset(Settings::kCaFile); }

  Response Run(Request r) {
    Response out;
    bool got = false;
    Client::Of(e).Send(*owner, std::move(r), [&](const Response& resp) {
      out = resp;
      got = true;
    });
    // If the callback never comes, this expectation fails and the default Response is returned,
    // which has the outcome NetworkError but an empty error.
    EXPECT_TRUE(StepUntil(e, [&] { return got; }));
    return out;
  }
  Response Get(const std::string& path, Params query = {}, float timeout = 15) {
    Request r;
    r.url = server.Url(path);
    r.query = std::move(query);
    r.timeoutSeconds = timeout;
    return Run(std::move(r));
  }

  TempDir dir;
  HttpsTestServer server;
  Engine e;
  Owner* owner = nullptr;
};

TEST_F(HttpClientTest, QueryValuesArriveIntactWhateverTheyHold) {
  // Holds characters that would split or end a query if sent bare: & would start a new pair, # a
  // fragment, and + could be read back as a space.
  const std::string tricky = "a b&c=d+e/é?#%";
  Response r = Get("/echo", {{"q", tricky}, {"name", "x y"}});
  ASSERT_TRUE(r.succeeded()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, tricky + "|x y");
  EXPECT_TRUE(r.error.empty());
}

TEST_F(HttpClientTest, QueryIsAppendedInOrderAndEscaped) {
  Response r = Get("/raw", {{"username", "a@b.c"}, {"email", "x y"}, {"nonce", "n"}});
  ASSERT_TRUE(r.succeeded()) << r.error;
  EXPECT_EQ(r.body, "/raw?username=a%40b.c&email=x%20y&nonce=n");
}

TEST_F(HttpClientTest, ErrorStatusKeepsStatusAndBody) {
  // A status of 400 or more is still a completed transfer, so it must not count as a network error
  // and the body must be kept.
  for (int status : {404, 500, 403}) {
    Response r = Get("/status/" + std::to_string(status));
    EXPECT_TRUE(r.isHttpError()) << status;
    EXPECT_FALSE(r.isNetworkError());
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.body, "body of " + std::to_string(status));
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(HttpClientTest, SlowServerTripsTheTimeout) {
  Response r = Get("/slow", {}, 0.3f);
  // The client has given up after 300 ms, but the server's handler is still held and has to be let
  // go.
  server.Release();
  EXPECT_TRUE(r.isTimeout());
  EXPECT_TRUE(r.isNetworkError());
  EXPECT_NE(r.error.find("Request timeout"), std::string::npos) << r.error;
}

// The cut-off body is the subtle case: a status line does arrive, yet the transfer ends with an
// error, so the result is a network error and not a success with part of the body.
TEST_F(HttpClientTest, FailuresWithoutAnAnswerAreNetworkErrors) {
  struct Case {
    const char* what;
    std::string url;
  } cases[] = {
      {"connection refused", "https://127.0.0.1:" + std::to_string(testing_net::ClosedPort()) + "/x"},
      {"body cut off", server.Url("/cut")},
      {"plain http to another host", "http://example.com/api"},
      {"unsupported scheme", "ftp://127.0.0.1/x"},
      {"not a URL", "no url at all"},
  };
  for (auto& c : cases) {
    Request req;
    req.url = c.url;
    Response r = Run(req);
    EXPECT_TRUE(r.isNetworkError()) << c.what;
    EXPECT_FALSE(r.isTimeout()) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    EXPECT_EQ(r.error.find(c.url), std::string::npos) << c.what << ": the error quotes the URL";
  }
}

TEST_F(HttpClientTest, PlainHttpToAnotherHostIsRejectedBeforeAnyConnection) {
  Request req;
  req.url = "http://example.com/login";
  req.query = {{"password", "secret"}};
  Response r = Run(req);
  // A failed connection would also be a network error; the text shows that the URL itself was
  // refused.
  EXPECT_NE(r.error.find("Insecure URL rejected"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOverHttps) {
  Response moved = Get("/to-echo");
  ASSERT_TRUE(moved.succeeded()) << moved.error;
  // The redirect target has no `name` parameter, so nothing follows the bar.
  EXPECT_EQ(moved.body, "moved|");
  Response downgraded = Get("/to-plain");
  EXPECT_TRUE(downgraded.isNetworkError()) << downgraded.status;
}

TEST_F(HttpClientTest, PlainHttpIsAcceptedForLoopback) {
  httplib::Server plain;
  plain.Get("/hi",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  // Binding first makes the port known before the thread starts; listen_after_bind then blocks
  // that thread until stop(), which must therefore come before join().
  int port = plain.bind_to_any_port("127.0.0.1");
  std::thread t([&] { plain.listen_after_bind(); });
  while (!plain.is_running()) std::this_thread::yield();
  for (std::string host : {"127.0.0.1", "localhost"}) {
    Request req;
    req.url = "http://" + host + ":" + std::to_string(port) + "/hi";
    req.headers = {"Connection: close"};  // the server's stop waits out kept-alive connections
    Response r = Run(req);
    EXPECT_TRUE(r.succeeded()) << host << ": " << r.error;
    EXPECT_EQ(r.body, "hi") << host;
  }
  plain.stop();
  t.join();
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
  // Done before the fixture's first request, so the server's private certificate has no CA to
  // vouch for it.
  Settings::Instance().Unset(Settings::kCaFile);
  Response r = Get("/echo");
  EXPECT_TRUE(r.isNetworkError());
}

TEST_F(HttpClientTest, PostsFormAndJsonBodies) {
  Request form;
  form.url = server.Url("/form");
  form.method = Method::Post;
  form.form = {{"a", "1 2"}, {"b", "&"}};
  Response r = Run(form);
  ASSERT_TRUE(r.succeeded()) << r.error;
  // The form type is libcurl's default for a POST, as Start adds a Content-Type only for a
  // non-empty body. The space becomes %20 and the value & becomes %26.
  EXPECT_EQ(r.body, "application/x-www-form-urlencoded|a=1%202&b=%26");

  Request json = form;
  json.form.clear();
  json.body = R"({"k":1})";
  r = Run(json);
  ASSERT_TRUE(r.succeeded()) << r.error;
  EXPECT_EQ(r.body, R"(application/json|{"k":1})");
}

TEST_F(HttpClientTest, AnswerForADestroyedOwnerIsDropped) {
  bool called = false;
  Request req;
  req.url = server.Url("/slow");
  auto pending = Client::Of(e).Send(*owner, req, [&](const Response&) { called = true; });
  e.Step(1 / 60.f);
  // The owner goes while the answer is still held back, so the callback has no living owner by the
  // time anything can arrive. The Pending must still become done, and the extra frames below give
  // a late callback its chance to show.
  e.Destroy(&owner->object());
  server.Release();
  EXPECT_TRUE(StepUntil(e, [&] { return pending->done(); }));
  for (int i = 0; i < 5; ++i) e.Step(1 / 60.f);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ResultArrivesOnALaterFrameAndCanBePolled) {
  Request req;
  req.url = server.Url("/echo");
  req.query = {{"q", "v"}};
  auto pending = Client::Of(e).Send(req);
  EXPECT_FALSE(pending->done());  // never completes inside Send
  ASSERT_TRUE(StepUntil(e, [&] { return pending->done(); }));
  EXPECT_EQ(pending->response().body, "v|");
}

TEST_F(HttpClientTest, RejectedUrlIsAlsoReportedOnALaterFrame) {
  Request req;
  req.url = "http://example.com/";
  bool called = false;
  Client::Of(e).Send(*owner, req, [&](const Response&) { called = true; });
  EXPECT_FALSE(called);
  // One step is enough, because the refusal is posted to the next frame and needs no network.
  e.Step(1 / 60.f);
  EXPECT_TRUE(called);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  bool called = false;
  Request req;
  req.url = server.Url("/slow");
  auto pending = Client::Of(e).Send(*owner, req, [&](const Response&) { called = true; });
  e.Step(1 / 60.f);
  pending->Cancel();
  // Released only after the cancel, so that a late answer would have 20 frames in which to reach
  // the callback wrongly.
  server.Release();
  for (int i = 0; i < 20; ++i) e.Step(1 / 60.f);
  EXPECT_FALSE(called);
  EXPECT_EQ(pending->response().outcome, Response::Outcome::Cancelled);
}

TEST(HttpUrlTest, EscapeKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(Escape("aZ09-._~"), "aZ09-._~");
  // The line break must be escaped too, as %0D%0A; é below takes two escapes because it is two
  // bytes in UTF-8.
  EXPECT_EQ(Escape("a b+c\r\n"), "a%20b%2Bc%0D%0A");
  EXPECT_EQ(Escape("é"), "%C3%A9");
  EXPECT_EQ(WithQuery("https://h/p?x=1", {{"y", "2"}}), "https://h/p?x=1&y=2");
  EXPECT_TRUE(IsAbsoluteUrl("https://h.example/p"));
  EXPECT_FALSE(IsAbsoluteUrl("sheet.pdf"));
  EXPECT_FALSE(IsAbsoluteUrl("/only/a/path"));
}

}  // namespace
}  // namespace engine::http
