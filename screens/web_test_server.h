#pragma once

// The product's web server as the screens' tests need it, on loopback over HTTPS with a
// certificate made by the test: the five account requests, and worksheet and clip files
// under "/files/". Each path can be told to fail. Include only from tests.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/https_test_server.h"
#include "engine/platform/settings.h"
#include "engine/testing/headless_app.h"

namespace Zentaly::Testing {

// Steps the app until `done` holds while the server's threads answer in real time (a
// millisecond's pause a frame); false when it still does not after `frames`.
inline bool StepWhileServing(engine::testing::HeadlessApp& app, const std::function<bool()>& done,
                             int frames = 1500) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

class WebTestServer {
 public:
  enum class Mode {
    Normal,
    HttpError,  // 500 with a body that is no answer
    Stall,      // holds the answer back until the server ends (trips the client's time-out)
    Cut,        // announces a body and closes the connection half-way
    Garbage,    // 200 with text that is not the answer's JSON
  };

  // Also points the app's settings at the server and trusts its certificate.
  explicit WebTestServer(const std::filesystem::path& folder) : server_(folder / "ca.pem") {
    auto& settings = engine::Settings::Instance();
    settings.Set(engine::Settings::kCaFile, (folder / "ca.pem").string());
    settings.Set(engine::Settings::kAccountBaseUrl, server_.Url(""));
    settings.Set(engine::Settings::kContentBaseUrl, server_.Url("/files"));
    Route("/api/get_nonce/", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"status":"ok","controller":"user","method":"register","nonce":")" + kNonce + "\"}",
                      "application/json");
    });
    Route("/appfiles/user_exist.php", [this](const httplib::Request& req, httplib::Response& res) {
      res.set_content(HasAccount(req.get_param_value("email")) ? "user exist" : "user not found",
                      "text/plain");
    });
    Route("/wp-json/custom-plugin/login", [this](const httplib::Request& req, httplib::Response& res) {
      std::string email = req.get_param_value("username");
      std::lock_guard lock(mutex_);
      auto it = accounts_.find(email);
      if (it == accounts_.end()) {
        res.status = 403;
        res.set_content(R"({"code":"invalid_username","message":"Unknown user"})", "application/json");
      } else if (it->second.password != req.get_param_value("password")) {
        res.status = 403;
        res.set_content(R"({"code":"incorrect_password","message":"Wrong password"})", "application/json");
      } else {
        res.set_content(LoginAnswer(email, it->second), "application/json");
      }
    });
    Route("/appfiles/forgot_password.php", [this](const httplib::Request& req, httplib::Response& res) {
      bool known = HasAccount(req.get_param_value("email"));
      res.set_content(known ? R"({"code":"200","msg":"sent"})" : R"({"code":"101","msg":"User not found"})",
                      "application/json");
    });
    Route("/api/user/register/", [this](const httplib::Request& req, httplib::Response& res) {
      std::string email = req.get_param_value("email");
      if (req.get_param_value("nonce") != kNonce) {
        res.set_content(R"({"status":"error","error":"Invalid nonce."})", "application/json");
        return;
      }
      std::lock_guard lock(mutex_);
      if (accounts_.count(email)) {
        res.set_content(R"({"status":"error","error":"Username already exists."})", "application/json");
        return;
      }
      Account a{req.get_param_value("user_pass"), req.get_param_value("username"), nextId_++};
      accounts_[email] = a;
      res.set_content(
          R"({"status":"ok","cookie":"c00k1e","cookie_admin":"adm1n","cookie_name":"wp","user_id":)" +
              std::to_string(a.id) + R"(,"username":")" + a.name + "\"}",
          "application/json");
    });
    server_.server().Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      Serve(req, res, "/files/", [this, &req](httplib::Response& r) {
        std::string name = req.matches[1];
        std::string body;
        {
          std::lock_guard lock(mutex_);
          auto it = files_.find(name);
          if (it == files_.end()) {
            r.status = 404;
            r.set_content("not found", "text/plain");
            return;
          }
          body = it->second;
        }
        // In paced pieces, as a real network delivers them, so the client sees progress
        // over several frames before the end.
        r.set_content_provider(body.size(), "application/octet-stream",
                               [body](size_t offset, size_t, httplib::DataSink& sink) {
                                 size_t n = std::min<size_t>(body.size() - offset, 65536);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(3));
                                 sink.write(body.data() + offset, n);
                                 return true;
                               });
      });
    });
  }

  static inline const std::string kNonce = "n0nce-4711";

  void AddAccount(const std::string& email, const std::string& password, const std::string& name) {
    std::lock_guard lock(mutex_);
    accounts_[email] = {password, name, nextId_++};
  }
  bool HasAccount(const std::string& email) {
    std::lock_guard lock(mutex_);
    return accounts_.count(email) > 0;
  }
  // Serves `body` at Url("/files/" + name).
  void AddFile(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(body);
  }
  // How the requests to `path` (an account path, or "/files/") are answered from now on.
  void SetMode(const std::string& path, Mode mode) {
    std::lock_guard lock(mutex_);
    modes_[path] = mode;
  }
  // Requests (path and raw query) in the order they arrived.
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int Count(const std::string& path) {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : requests_)
      if (r.rfind(path, 0) == 0) ++n;
    return n;
  }
  std::string Url(const std::string& path) const { return server_.Url(path); }
  // A loopback address where nothing listens: the server is not there at all.
  static void PointAtNothing() {
    std::string url = "https://127.0.0.1:" + std::to_string(engine::testing_net::ClosedPort());
    engine::Settings::Instance().Set(engine::Settings::kAccountBaseUrl, url);
    engine::Settings::Instance().Set(engine::Settings::kContentBaseUrl, url + "/files");
  }
  static void ResetSettings() {
    auto& s = engine::Settings::Instance();
    for (auto name : {engine::Settings::kCaFile, engine::Settings::kAccountBaseUrl,
                      engine::Settings::kContentBaseUrl, engine::Settings::kAccountTimeout})
      s.Unset(name);
  }

 private:
  struct Account {
    std::string password, name;
    int id = 0;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // What the real server sends back: with the password hash and cookies the app must
  // never keep.
  static std::string LoginAnswer(const std::string& email, const Account& a) {
    return R"({"data":{"ID":")" + std::to_string(a.id) + R"(","user_login":")" + email +
           R"(","user_pass":"$P$BhashOfThePassword","user_nicename":"x","user_email":")" + email +
           R"(","user_url":"","user_registered":"2026-01-01","user_activation_key":"","user_status":"0","display_name":")" +
           a.name + R"("},"ID":)" + std::to_string(a.id) +
           R"(,"caps":{"customer":true},"cap_key":"wp_capabilities","roles":["customer"],"allcaps":{"read":true,"customer":true},"filter":null})";
  }

  void Route(const std::string& path, Handler answer) {
    server_.server().Get(path, [this, path, answer](const httplib::Request& req, httplib::Response& res) {
      Serve(req, res, path, [&](httplib::Response& r) { answer(req, r); });
    });
  }

  void Serve(const httplib::Request& req, httplib::Response& res, const std::string& path,
             const std::function<void(httplib::Response&)>& answer) {
    Mode mode;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(req.target);
      auto it = modes_.find(path);
      mode = it == modes_.end() ? Mode::Normal : it->second;
    }
    switch (mode) {
      case Mode::Normal:
        answer(res);
        break;
      case Mode::HttpError:
        res.status = 500;
        res.set_content("Internal Server Error", "text/plain");
        break;
      case Mode::Stall:
        server_.Hold();
        res.status = 503;
        break;
      case Mode::Cut:
        res.set_content_provider(200000, "application/octet-stream",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (offset > 0) return false;
                                   std::string part(50000, 'x');
                                   sink.write(part.data(), part.size());
                                   return true;
                                 });
        break;
      case Mode::Garbage:
        res.set_content("<html>user_activation_key ok Username already exists</html>", "text/html");
        break;
    }
  }

  std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> files_;
  std::map<std::string, Mode> modes_;
  std::vector<std::string> requests_;
  int nextId_ = 41;
  // Last, so it stops (and its handlers end) before the tables above go.
  engine::testing_net::HttpsTestServer server_;
};

}  // namespace Zentaly::Testing
