/*
 * Sends the account requests and acts on their answers in two steps: a public call builds the
 * query and hands it to Send, and the handler named there reads the Response later. State carries
 * over between calls. The nonce that Start requests when nobody is logged in is kept for
 * RegisterUser, and the email given to CheckForExistence is kept for the record saved after
 * registration. Handlers first sort out failed requests, then read the body, and show dialogs only
 * while the login scene is the target.
 */
#include "screens/account/network_handler.h"

#include "core/dialog/dialog_handler.h"
#include "core/prefs/app_constants.h"
#include "core/prefs/player_prefs_handler.h"
#include "core/scenes/scene_handler.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "screens/account/login_constants.h"
#include "screens/account/login_handler.h"
#include "screens/account/network_constants.h"
#include "screens/common/screen_helpers.h"

namespace Zentaly::MainApp::Network {

using engine::http::Response;
using Login::LoginConstants;
using Login::LoginHandler;
using PlayerPreferences::AppConstants;
using PlayerPreferences::PlayerPrefsHandler;

namespace {

// Carries its own query string, so LoadNonce sends it with empty Params. Like the other paths it
// begins with a slash, which BaseUrl relies on.
constexpr const char* NoncePath = "/api/get_nonce/?controller=user&method=register";
constexpr const char* UserExistPath = "/appfiles/user_exist.php";
constexpr const char* LoginPath = "/wp-json/custom-plugin/login";
constexpr const char* ForgotPasswordPath = "/appfiles/forgot_password.php";
constexpr const char* RegisterPath = "/api/user/register/";

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A time-out can show up as the response's own flag or only as wording in the error text, so both
// are checked.
bool IsTimeout(const Response& r) {
  return r.isTimeout() || Contains(r.error, NetworkConstants::TimeOutError);
}

// No answer text arrived: refused, unreachable, timed out, cut off, or stopped.
bool NoAnswer(const Response& r) { return r.isNetworkError() || r.outcome == Response::Outcome::Cancelled; }

// The parser's own description quotes the text around the fault, which may be account
// data; the log gets only what kind of fault it was.
std::string ParseFault(std::string_view text) {
  // Meant for text that ParseRecord has already refused. For example, [1,2] is well-formed and
  // gives "not a JSON object", while a cut-off {"a": gives "not JSON".
  return engine::json::IsWellFormedJson(text) ? "the answer is not a JSON object" : "the answer is not JSON";
}

// One button that closes the dialog, then runs `action`.
void ShowDialog(const char* title, const char* message, const char* button,
                std::function<void()> action = {}) {
  // Without a dialog handler nothing is shown and the action is dropped, so no step that must
  // happen may depend on the button alone.
  if (auto* dialog = Dialog::DialogHandler::Instance())
    dialog->ShowDialog(title, message, button, true, std::move(action), true, "", false);
}

// Looks the login handler up when the button is pressed, not when the dialog is built, as the
// handler may be gone by then.
void OnLoginSuccessOrSkip() {
  if (auto* login = LoginHandler::Instance()) login->OnLoginSuccessOrSkip();
}

std::string BaseUrl() {
  // Trailing slashes go because each path brings its own: a base ending in "//" loses both. The
  // empty() test keeps back() from being called on an empty string, which would be undefined.
  std::string base = engine::Settings::Instance().Get(engine::Settings::kAccountBaseUrl);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace

void NetworkHandler::Awake() { instance_ = this; }

void NetworkHandler::Start() {
  // LoadNonce replaces the stored listener even when it sends nothing, so the login check here
  // also keeps a logged-in start from clearing one.
  if (!PlayerPrefsHandler::GetLoginStatus()) LoadNonce(nullptr);
}

void NetworkHandler::OnDestroy() {
  // Another instance may have taken over instance_ in its own Awake; only the current holder may
  // clear it.
  if (instance_.Get() == this) instance_.Reset();
}

float NetworkHandler::TimeOut() {
  int seconds = engine::Settings::Instance().GetInt(engine::Settings::kAccountTimeout, TimeOutDuration);
  // Zero and negative settings fall back to the default: 30 gives 30 seconds, while 0 or -5 gives
  // 15.
  return static_cast<float>(seconds > 0 ? seconds : TimeOutDuration);
}

bool NetworkHandler::CanShowPopUp() {
  // Tests the target scene, so an answer that arrives after the player has begun to leave the
  // login scene brings up no dialog. No scene handler also means no dialog.
  auto* scenes = SceneManagement::SceneHandler::Instance();
  return scenes && scenes->targetScene() == SceneManagement::ZentalyScenes::LoginScene;
}

// The callback is used only in the no-connection case. A time-out offers Skip instead, which goes
// on through LoginHandler::OnLoginSuccessOrSkip. With an empty callback, Retry just closes the
// dialog and the user has to submit again.
void NetworkHandler::ShowErrorPopUp(bool isTimeOutError, std::function<void()> callBack) {
  if (!CanShowPopUp()) return;
  if (isTimeOutError)
    ShowDialog(LoginConstants::ErrorTimeOutTitle, LoginConstants::ErrorTimeOutMsg, LoginConstants::Skip,
               &OnLoginSuccessOrSkip);
  else
    ShowDialog(LoginConstants::ErrorNoInternetTitle, LoginConstants::ErrorNoInternetMsg,
               LoginConstants::Retry, std::move(callBack));
}

void NetworkHandler::LogEvent(std::string_view msg) {
  engine::log::Info(std::string(AppConstants::AppLogTag) + Tag + std::string(msg));
}

// Every request in this class goes through here, so the base address and time-out are read afresh
// from the settings each time. `done` is the member that receives the Response.
void NetworkHandler::Send(const std::string& path, engine::http::Params query,
                          void (NetworkHandler::*done)(const Response&)) {
  engine::http::Request request;
  request.url = BaseUrl() + path;
  request.query = std::move(query);
  request.timeoutSeconds = TimeOut();
  engine::http::Client::Current().Send(*this, std::move(request), Bind(done));
}

// --- nonce ---

void NetworkHandler::LoadNonce(NonceListener listener) {
  // There is one listener slot, and it is overwritten before the login check. For a logged-in user
  // no request goes out, so the listener is stored but not called by this load.
  _onNonceResult = std::move(listener);
  if (PlayerPrefsHandler::GetLoginStatus()) return;
  _isNonceLoading = true;
  Send(NoncePath, {}, &NetworkHandler::OnNonceLoaded);
}

// Replaces the current listener rather than adding a second one. It hears only a result still to
// come; if the nonce has already arrived, check IsNonceLoaded instead.
void NetworkHandler::AddNonceListener(NonceListener listener) { _onNonceResult = std::move(listener); }

void NetworkHandler::OnNonceLoaded(const Response& response) {
  // Cleared before the listener runs, so that a listener which calls LoadNonce again does not have
  // its new loading flag wiped afterwards.
  _isNonceLoading = false;
  if (!response.succeeded()) {
    LogEvent("Nonce loading aborted. Error: " + response.error);
    // Moved out first: the listener may set a new one.
    if (auto listener = std::move(_onNonceResult)) {
      // A moved-from std::function is left in an unspecified state, so the slot is emptied
      // explicitly. This must come before the call, or it would erase a listener set during it.
      _onNonceResult = nullptr;
      // A server that answers with an error status may leave the error text empty; the listener
      // then gets, for example, "HTTP 503".
      listener(false, response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error);
    }
    return;
  }
  Nonce nonce;
  // A record that parses but has an empty nonce counts as a failure too.
  if (engine::json::ParseRecord(response.body, nonce) && !nonce.nonce.empty()) {
    // Data and flag are set before the listener is called, so the listener can go straight on to
    // RegisterUser.
    _nonceData = nonce;
    _isNonceLoaded = true;
    LogEvent("Nonce loaded successfully.");
  } else {
    _isNonceLoaded = false;
    LogEvent("Nonce loading failed. Msg: " +
             (nonce.nonce.empty() && engine::json::IsWellFormedJson(response.body)
                  ? std::string("no nonce")
                  : ParseFault(response.body)));
  }
  if (auto listener = std::move(_onNonceResult)) {
    _onNonceResult = nullptr;
    // The text is the same for both outcomes, so a listener must go by the flag and read the
    // message only when that is false.
    listener(_isNonceLoaded, "Invalid Data");
  }
}

// --- user exists ---

void NetworkHandler::CheckForExistence(const std::string& email) {
  // Kept for SaveRegisteredUserDetails, which stores this address and not the one passed to
  // RegisterUser. Call this first, with the same email.
  _emailId = email;
  Send(UserExistPath, {{"email", email}}, &NetworkHandler::OnUserExistenceResult);
}

void NetworkHandler::OnUserExistenceResult(const Response& response) {
  auto* login = LoginHandler::Instance();
  if (!response.succeeded()) {
    LogEvent("Request failed (CheckForUserExistence). Message: " +
             (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    if (login) login->ShowLoading(false);
    ShowErrorPopUp(IsTimeout(response), nullptr);
    Screens::BlockTouch(false);
    return;
  }
  if (login) login->ShowLoading(false);
  // The whole body must match exactly; any other successful answer, even the same words with a
  // newline added, leads to the new-user panel.
  if (response.body == NetworkConstants::UserExists) {
    LogEvent("Request completed (CheckForUserExistence) - Existing user.");
    if (login) login->GoToExistingUserPanel();
  } else {
    LogEvent("Request completed (CheckForUserExistence) - New user.");
    if (login) login->GoToNewUserPanel();
  }
}

// --- login ---

void NetworkHandler::LoginUser(const std::string& username, const std::string& password) {
  Send(LoginPath, {{"username", username}, {"password", password}}, &NetworkHandler::OnLoginResult);
}

void NetworkHandler::OnLoginResult(const Response& response) {
  // Tests NoAnswer rather than succeeded(), so that error statuses go on to the body checks below.
  if (NoAnswer(response)) {
    LogEvent("Request failed (Login). Message: " + response.error);
    ShowErrorPopUp(IsTimeout(response), nullptr);
    Screens::BlockTouch(false);
    return;
  }
  // An error status still carries the server's reason (a refused password comes as 403).
  const std::string& text = response.body;
  const char* message = nullptr;
  // Both the marker and a success status are needed. A 403 whose body holds "incorrect_password"
  // skips this branch and takes the next one, while a 200 with the marker but ID 0 enters it,
  // fails to save and ends at the dialog below.
  if (Contains(text, NetworkConstants::LoginResult) && response.succeeded()) {
    if (SaveLoginUserDetails(text)) {
      LogEvent("Login successful.");
      OnLoginSuccess();
      return;
    }
    // A success marker in an answer that names no account: never "logged in" as nobody,
    // and never left waiting under the buttonless "Almost there...".
    LogEvent("Login failed. The answer could not be read.");
    message = LoginConstants::ErrorRegistrationMsg;
  } else if (Contains(text, NetworkConstants::LoginIncorrectPassword)) {
    LogEvent("Incorrect password.");
    message = LoginConstants::ErrorIncorrectPasswordMsg;
  } else {
    LogEvent("Login failed.");
    message = LoginConstants::ErrorLoginFailedMsg;
  }
  if (CanShowPopUp()) {
    ShowDialog(LoginConstants::ErrorLoginFailedTitle, message, LoginConstants::Ok);
    // The password is cleared only along with the dialog, while the login scene is still the
    // target.
    if (auto* login = LoginHandler::Instance()) login->ClearPasswordField();
  }
  Screens::BlockTouch(false);
}

bool NetworkHandler::SaveLoginUserDetails(const std::string& answer) {
  LoginDetails details;
  // An ID of zero or below is treated as no account, and nothing is stored.
  if (!engine::json::ParseRecord(answer, details) || details.ID <= 0) return false;
  // Filled by position: display name, ID as text, email. SaveRegisteredUserDetails builds the same
  // record, so a change to the field order affects both.
  UserDetails user{details.data.display_name, std::to_string(details.ID), details.data.user_email};
  PlayerPrefsHandler::SaveLoginDetails(engine::json::Serialize(user));
  return true;
}

void NetworkHandler::OnLoginSuccess() {
  if (!CanShowPopUp()) return;
  ShowDialog(LoginConstants::LoginCompleteTitle, LoginConstants::SuccessLoginMsg, LoginConstants::PlayNow,
             &OnLoginSuccessOrSkip);
  Screens::BlockTouch(false);
}

// --- password reset ---

void NetworkHandler::InitiateResetPassword(const std::string& emailId) {
  LogEvent("Sending reset password request.");
  Send(ForgotPasswordPath, {{"email", emailId}}, &NetworkHandler::OnResetPasswordResult);
}

void NetworkHandler::OnResetPasswordResult(const Response& response) {
  if (!response.succeeded()) {
    LogEvent("Request failed (Reset Password): Message:  " +
             (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    if (CanShowPopUp())
      ShowDialog(LoginConstants::ErrorNoInternetTitle, LoginConstants::ErrorNoInternetMsg,
                 LoginConstants::Retry);
    Screens::BlockTouch(false);
    return;
  }
  // Two levels of result: the HTTP status was checked above, and the server's own verdict is the
  // code field, compared as text.
  ResetPasswordServerResponse answer;
  if (!engine::json::ParseRecord(response.body, answer)) {
    LogEvent("Reset password error: " + ParseFault(response.body));
    if (CanShowPopUp())
      ShowDialog(LoginConstants::ErrorNoInternetTitle, LoginConstants::ErrorNoInternetMsg,
                 LoginConstants::Ok);
    Screens::BlockTouch(false);
    return;
  }
  // Released before the scene check, so touch comes back even when no dialog can be shown.
  Screens::BlockTouch(false);
  if (!CanShowPopUp()) return;
  if (answer.code == "200")
    ShowDialog(LoginConstants::SuccessResetLinkTitle, LoginConstants::SuccessResetLinkMsg,
               LoginConstants::Ok);
  else if (answer.code == "101")
    ShowDialog(LoginConstants::ErrorResetLinkTitle, LoginConstants::ErrorResetLinkMsg, LoginConstants::Ok);
  else
    ShowDialog(LoginConstants::ErrorNoInternetTitle, LoginConstants::ErrorNoInternetMsg, LoginConstants::Ok);
}

// --- registration ---

void NetworkHandler::RegisterUser(const std::string& username, const std::string& email,
                                  const std::string& password) {
  // The nonce is whatever the last successful OnNonceLoaded stored, so the nonce must be loaded
  // before this is called.
  engine::http::Params query = {
      {"username", username}, {"email", email}, {"nonce", _nonceData.nonce}, {"user_pass", password}};
  // Blocks touch itself, before sending. The other requests here do not, though their handlers
  // release it, so blocking for those is left to the caller.
  Screens::BlockTouch(true);
  LogEvent("Processing registration request...");
  Send(RegisterPath, std::move(query), &NetworkHandler::OnRegistrationComplete);
}

void NetworkHandler::OnRegistrationComplete(const Response& response) {
  if (!response.succeeded()) {
    LogEvent("Request failed (StartRegistration). Message:  " +
             (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    ShowErrorPopUp(IsTimeout(response), nullptr);
    Screens::BlockTouch(false);
    return;
  }
  const std::string& text = response.body;
  RegistrationDetails details;
  // The result is kept, not acted on at once, because an answer that does not parse may still hold
  // the already-registered text searched for below.
  bool parsed = engine::json::ParseRecord(text, details);
  if (parsed && details.status == NetworkConstants::RegistrationResult) {
    SaveRegisteredUserDetails(details);
    LogEvent("Registration successful.");
    return;
  }
  if (Contains(text, NetworkConstants::RegistrationErrorAlreadyRegistered)) {
    LogEvent("Registration Failed. User Already registered.");
    if (CanShowPopUp()) {
      ShowDialog(LoginConstants::ErrorRegistrationAlreadyRegisteredTitle,
                 LoginConstants::ErrorRegistrationAlreadyRegisteredMsg, LoginConstants::Login, [] {
                   // The handler is fetched inside the lambda because the button may be pressed
                   // long after this method has returned.
                   if (auto* login = LoginHandler::Instance()) login->GoToExistingUserPanel();
                 });
    }
    Screens::BlockTouch(false);
    return;
  }
  // Only unreadable answers and ones without a status are logged here; a record with some other
  // status goes straight to the dialog.
  if (!parsed || details.status.empty())
    LogEvent("Exception occured (OnRegistrationComplete). Error: " +
             (parsed ? std::string("no status in the answer") : ParseFault(text)));
  if (CanShowPopUp())
    ShowDialog(LoginConstants::ErrorRegistrationTitle, LoginConstants::ErrorRegistrationMsg,
               LoginConstants::TryAgain);
  Screens::BlockTouch(false);
}

void NetworkHandler::SaveRegisteredUserDetails(const RegistrationDetails& details) {
  LogEvent("Saving user login details...");
  // The name and ID come from the server's answer, while the email is the one remembered by
  // CheckForExistence.
  UserDetails user{details.username, std::to_string(details.user_id), _emailId};
  PlayerPrefsHandler::SaveLoginDetails(engine::json::Serialize(user));
  // Runs after the record is stored, so the login is already saved when the player presses the
  // dialog's button.
  OnRegistrationSuccess();
}

void NetworkHandler::OnRegistrationSuccess() {
  if (!CanShowPopUp()) return;
  ShowDialog(LoginConstants::LoginCompleteTitle, LoginConstants::SuccessRegistrationMsg,
             LoginConstants::PlayNow, &OnLoginSuccessOrSkip);
  Screens::BlockTouch(false);
}

}  // namespace Zentaly::MainApp::Network
