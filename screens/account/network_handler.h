#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/platform/http_client.h"
#include "screens/account/account_records.h"

namespace Zentaly::MainApp::Network {

// The client of the optional user account on the product's web server: the registration
// nonce, whether a user exists, login, password reset and registration. It lives on the
// app services object, so a request started in one scene reports in the next. Answers
// become a stored login record, a change of panel on the login screen or a dialog.
//
// The server takes its values as the query of a GET, passwords included; they travel only
// over verified TLS, and no URL, query, password or answer text is ever logged.
class NetworkHandler : public engine::Component {
 public:
  using NonceListener = std::function<void(bool loaded, const std::string& message)>;

  static constexpr const char* Tag = "Network Event: ";
  static constexpr int TimeOutDuration = 15;

  static NetworkHandler* Instance() { return instance_.Get(); }

  // Starts the nonce request unless the user is logged in; `listener` (may be empty)
  // hears its outcome.
  void LoadNonce(NonceListener listener);
  void AddNonceListener(NonceListener listener);
  bool IsNonceLoading() const { return _isNonceLoading; }
  bool IsNonceLoaded() const { return _isNonceLoaded; }

  void CheckForExistence(const std::string& email);
  void LoginUser(const std::string& username, const std::string& password);
  void InitiateResetPassword(const std::string& emailId);
  void RegisterUser(const std::string& username, const std::string& email, const std::string& password);

  // Dialogs show only while the login scene is the scene being shown or opened.
  static bool CanShowPopUp();
  static void ShowErrorPopUp(bool isTimeOutError, std::function<void()> callBack);
  static void LogEvent(std::string_view msg);

  // The request time-out in seconds: the "account-timeout" setting, else TimeOutDuration.
  static float TimeOut();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Send(const std::string& path, engine::http::Params query,
            void (NetworkHandler::*done)(const engine::http::Response&));
  void OnNonceLoaded(const engine::http::Response& response);
  void OnUserExistenceResult(const engine::http::Response& response);
  void OnLoginResult(const engine::http::Response& response);
  void OnResetPasswordResult(const engine::http::Response& response);
  void OnRegistrationComplete(const engine::http::Response& response);
  bool SaveLoginUserDetails(const std::string& answer);
  void SaveRegisteredUserDetails(const RegistrationDetails& details);
  void OnLoginSuccess();
  void OnRegistrationSuccess();

  static inline engine::Handle<NetworkHandler> instance_;
  NonceListener _onNonceResult;
  bool _isNonceLoading = false;
  bool _isNonceLoaded = false;
  Nonce _nonceData;
  std::string _emailId;
};

}  // namespace Zentaly::MainApp::Network
