/*
 * Runs the login screen: it checks what the user types, hands requests to NetworkHandler and
 * slides between the e-mail, sign-in and sign-up panels. Start first settles the nonce, behind a
 * dialog while that is loading or has failed. Input callbacks copy the typed text into members,
 * and the button handlers work from those members rather than from the fields. A slide blocks
 * touch, and OnSlideComplete records the new panel and frees touch again, so _currentPanel changes
 * only once the movement is over. Leaving for the main scene goes through OpenNextScene.
 * OpenHyperlinks separately opens the link under a click.
 */
#include "screens/account/login_handler.h"

// PCRE2 needs this before its header is included: it maps the generic pcre2_ names to the 8-bit
// functions, which take the UTF-8 bytes of a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cmath>

#include "core/audio/audio_handler.h"
#include "core/dialog/dialog_handler.h"
#include "core/prefs/app_constants.h"
#include "core/scenes/scene_handler.h"
#include "core/ui/safe_area.h"
#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "screens/account/login_constants.h"
#include "screens/account/network_constants.h"
#include "screens/account/network_handler.h"
#include "screens/common/screen_helpers.h"

namespace Zentaly::MainApp::Login {

using Network::NetworkHandler;
using PlayerPreferences::AppConstants;
using SceneManagement::ZentalyScenes;
namespace tw = engine::tween;

namespace {

// The function may share its name with the namespace, because a name in front of :: is looked up
// among namespaces and types only. Callers check the result for null.
Dialog::DialogHandler* Dialog() { return Dialog::DialogHandler::Instance(); }

// Sets the text without raising the change event, so the On...Updated callbacks do not run. The
// member that mirrors the field keeps its value unless the caller changes it too.
void SetField(engine::Handle<engine::InputField>& field, const std::string& text) {
  if (auto* f = field.Get()) f->SetTextWithoutNotify(text);
}

}  // namespace

void LoginHandler::Awake() { instance_ = this; }

// Clears the shared handle only while it still points here. If another LoginHandler has already
// run Awake, its registration stays in place.
void LoginHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void LoginHandler::Start() {
  _currentPanel = Panels::Email;
  _canvasRectTransform = &engine::RectTransform::Of(object());
  // A function set before Start is kept, which lets a test supply its own keyboard height.
  if (!keyboardHeight)
    keyboardHeight = [](const engine::RectTransform& rect) {
      return SoftKeyboardHandler::GetRelativeKeyboardHeight(rect, true);
    };
  // Remembers the panel's resting height before LateUpdate begins to move it, as this is the
  // position that FollowKeyboard is given on later frames.
  if (auto* panel = mainPanelRectTransform.Get()) panelTargetY_ = panel->anchoredPosition().y;
  ShowLoading(false);
  SetForgotPasswordEnabled(false);
  if (auto* audio = AudioHandler::Instance()) audio->PlayBg("zentaly_app_bg");
  // Both buttons start at zero scale. The close button grows half a second later through
  // AnimateSceneButtons, the back button only at the end of a slide away from the e-mail panel.
  if (auto* b = backBtn.Get()) b->transform().SetLocalScale(AppConstants::ZeroScale);
  if (auto* c = closeBtn.Get()) c->transform().SetLocalScale(AppConstants::ZeroScale);
  StartLogin();
  Invoke("AnimateSceneButtons", 0.5f, &LoginHandler::AnimateSceneButtons);
}

void LoginHandler::AnimateSceneButtons() {
  if (auto* c = closeBtn.Get()) tw::Scale(*this, c->handle(), 1.0f, ButtonDuration);
}

// Until Start has run, the canvas handle is empty and this returns early, so keyboardHeight is not
// called before it has a value.
void LoginHandler::LateUpdate() {
  auto* canvas = _canvasRectTransform.Get();
  auto* panel = mainPanelRectTransform.Get();
  if (!canvas || !panel) return;
  Screens::FollowKeyboard(*this, *panel, keyboardHeight(*canvas), panelTargetY_);
}

// --- the nonce the registration needs ---

void LoginHandler::StartLogin() {
  // Three cases: without a network handler the nonce counts as failed, a finished load is reported
  // at once, and a load still running gets a listener and the waiting dialog. A failure that is
  // already known arrives with no error text, so it leads to the Retry and Skip dialog rather than
  // the time-out one.
  auto* network = NetworkHandler::Instance();
  if (!network) {
    OnNonceResult(false, "");
    return;
  }
  if (!network->IsNonceLoading()) {
    OnNonceResult(network->IsNonceLoaded(), "");
    return;
  }
  network->AddNonceListener(Bind(&LoginHandler::OnNonceResult));
  OnNonceLoading();
}

void LoginHandler::OnNonceLoading() {
  if (auto* d = Dialog())
    d->ShowDialog(LoginConstants::NonceLoadingTitle, LoginConstants::NonceLoadingMsg, LoginConstants::Ok,
                  false, nullptr, false);
}

// Success takes down whichever dialog is up, a time-out goes to the network handler's own pop-up,
// and other failures offer Retry or Skip. Retry runs RequestNonce, which reports back here, so the
// user can go round as often as needed.
void LoginHandler::OnNonceResult(bool status, const std::string& errorMsg) {
  auto* d = Dialog();
  if (!d) return;
  if (status) {
    d->HideDialog();
  } else if (errorMsg.find(Network::NetworkConstants::TimeOutError) != std::string::npos) {
    NetworkHandler::ShowErrorPopUp(true, nullptr);
  } else {
    // Offline, Retry alone would hold the screen for ever under the dialog (the close button
    // is behind it): Skip leaves for the main screen, as after a time-out.
    d->ShowDialog(LoginConstants::NonceErrorTitle, LoginConstants::NonceErrorMsg, LoginConstants::Retry, true,
                  Bind(&LoginHandler::RequestNonce), true, LoginConstants::Skip, true,
                  Bind(&LoginHandler::OnLoginSuccessOrSkip));
  }
}

void LoginHandler::RequestNonce() {
  if (auto* network = NetworkHandler::Instance()) {
    network->LoadNonce(Bind(&LoginHandler::OnNonceResult));
    OnNonceLoading();
  } else {
    OnNonceResult(false, "");
  }
}

// --- e-mail panel ---

void LoginHandler::OnEmailInputFieldUpdated(std::string emailId) { _emailId = std::move(emailId); }

void LoginHandler::OnEmailOkButtonPressed() {
  // _emailId is shared by the e-mail and sign-in panels, and registration uses it as well, so the
  // address accepted here carries over to the next panel.
  if (!IsValidEmail(_emailId)) {
    ShowMessage(LoginConstants::ErrorEmailTitle, LoginConstants::ErrorEmailMsg, true);
    return;
  }
  auto* network = NetworkHandler::Instance();
  if (!network) return;
  network->CheckForExistence(_emailId);
  ShowLoading(true);
  // When the answer leads to a panel, OnSlideComplete lifts this block at the end of the slide.
  Screens::BlockTouch(true);
}

void LoginHandler::ClearEmailField() { SetField(emailInputField, ""); }

// --- sign-in panel ---

void LoginHandler::OnLoginEmailInputFieldUpdated(std::string emailId) {
  _emailId = std::move(emailId);
  // Checked again on each change, so the reset button shows only while the address is valid.
  SetForgotPasswordEnabled(IsValidEmail(_emailId));
}

void LoginHandler::OnPasswordInputFieldUpdated(std::string password) { _password = std::move(password); }

void LoginHandler::OnLoginButtonClicked() {
  if (_emailId.empty() || !IsValidEmail(_emailId)) {
    ShowMessage(LoginConstants::ErrorEmailTitle, LoginConstants::ErrorEmailMsg, true);
    return;
  }
  // Only an empty password is refused here. The length and blank rules of IsValidPassword apply to
  // new passwords, not to signing in.
  if (_password.empty()) {
    ShowMessage(LoginConstants::ErrorTitle, LoginConstants::ErrorPasswordLength, true);
    return;
  }
  auto* network = NetworkHandler::Instance();
  if (!network) return;
  // Shown without a button, so the user cannot dismiss it with OK while the request runs.
  ShowMessage(LoginConstants::MessageAlmostThere, LoginConstants::MessagePleaseWaitSigningIn, false);
  network->LoginUser(_emailId, _password);
}

// Asks before anything is sent. The request goes out from OnConfirmForgotPassword, which reads
// _emailId at that moment.
void LoginHandler::OnForgotPasswordClicked() {
  auto* d = Dialog();
  if (!d || !IsValidEmail(_emailId)) return;
  d->ShowDialog(LoginConstants::MessageConfirmRequest, LoginConstants::MessageResetConfirmation,
                LoginConstants::Yes, true, Bind(&LoginHandler::OnConfirmForgotPassword), false,
                LoginConstants::No, true, [] {
                  if (auto* dialog = Dialog::DialogHandler::Instance()) dialog->HideDialog();
                });
}

void LoginHandler::OnConfirmForgotPassword() {
  auto* network = NetworkHandler::Instance();
  if (auto* d = Dialog())
    d->ShowDialog(LoginConstants::MessagePleaseWait, LoginConstants::MessageProcessing, LoginConstants::Ok,
                  false);
  if (network) network->InitiateResetPassword(_emailId);
}

void LoginHandler::OpenLoginPanel() {
  _password.clear();
  SetField(passwordInputField, "");
  SetForgotPasswordEnabled(false);
  GoToExistingUserPanel();
}

// Clears the member along with the field, since SetField raises no event that would do it.
void LoginHandler::ClearPasswordField() {
  _password.clear();
  SetField(passwordInputField, "");
}

// --- sign-up panel ---

void LoginHandler::OnNewPasswordInputFieldUpdated(std::string newPassword) {
  _newPassword = std::move(newPassword);
}

void LoginHandler::OnConfirmPasswordInputFieldUpdated(std::string confirmPassword) {
  _confirmPassword = std::move(confirmPassword);
}

void LoginHandler::OnAcceptCheckBox(bool status) { _userAgreementStatus = status; }

// The checks run in a fixed order and the first that fails decides the answer: empty, mismatch,
// password rule, agreement. "abcd" with "abce" reports a mismatch, while "ab" typed twice reports
// the length.
void LoginHandler::OnSubmitButtonClicked() {
  if (_newPassword.empty()) {
    ShowMessage(LoginConstants::ErrorTitle, LoginConstants::ErrorPasswordLength, true);
    return;
  }
  if (_newPassword != _confirmPassword) {
    ShowMessage(LoginConstants::ErrorTitle, LoginConstants::ErrorPasswordMismatch, true);
    return;
  }
  if (!IsValidPassword(_newPassword)) {
    ShowMessage(LoginConstants::ErrorTitle, LoginConstants::ErrorPasswordLength, true);
    return;
  }
  if (!_userAgreementStatus) {
    auto* box = userAgreeCheckBox.Get();
    if (!box) return;
    Screens::BlockTouch(true);
    // Stops a punch still running and restores full size, so repeated taps do not start from a
    // half-scaled box. Touch stays blocked for the half second that the punch lasts.
    tw::KillTweensOf(box->object());
    box->transform().SetLocalScale({1, 1, 1});
    tw::PunchScale(*this, box->object().handle(), {0.5f, 0.5f, 0.5f}, 0.5f, 1, 1.0f).OnComplete([] {
      Screens::BlockTouch(false);
    });
    return;
  }
  auto* network = NetworkHandler::Instance();
  if (!network) return;
  engine::log::Info("Registering email id...");
  ShowMessage(LoginConstants::MessageAlmostThere, LoginConstants::MessagePleaseWaitSigningUp, false);
  network->RegisterUser(GenerateUserName(_emailId), _emailId, _newPassword);
}

void LoginHandler::ClearSignUpPasswordFields() {
  SetField(newPasswordInputField, "");
  SetField(confirmPasswordInputField, "");
}

// --- moving between panels ---

void LoginHandler::ShowLoading(bool status) {
  if (auto* l = loading.Get()) l->SetActive(status);
}

void LoginHandler::SetForgotPasswordEnabled(bool enabled) {
  if (auto* f = forgotPassword.Get()) f->SetActive(enabled);
}

// Reached from the e-mail panel or from the sign-up panel, so it moves all three: the other two go
// to their resting places on either side, and a panel already there stays put. An invalid address
// is dropped instead of being shown in the sign-in field.
void LoginHandler::GoToExistingUserPanel() {
  ShowLoading(false);
  if (!IsValidEmail(_emailId)) _emailId.clear();
  SetField(loginEmailInputField, _emailId);
  SetForgotPasswordEnabled(IsValidEmail(_emailId));
  Screens::BlockTouch(true);
  auto seq = tw::Sequence(*this);
  seq.Append(tw::Scale(*this, closeBtn, AppConstants::ZeroScale, ButtonDuration).SetEase(tw::Ease::InBack))
      .Append(tw::AnchorPosX(*this, emailPanel, -Offset, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Join(tw::AnchorPosX(*this, newUserPanel, Offset, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Join(tw::AnchorPosX(*this, existingUserPanel, 0, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Append(tw::Scale(*this, backBtn, 1.0f, ButtonDuration).SetEase(tw::Ease::OutBack, 1.0f))
      .Join(tw::Scale(*this, closeBtn, 1.0f, ButtonDuration).SetEase(tw::Ease::OutBack, 1.0f))
      .AppendCallback(&LoginHandler::OnSlideComplete);
  // Read by OnSlideComplete when the sequence ends, after 0.1875 + 0.75 + 0.1875 = 1.125 seconds.
  slideTarget_ = Panels::ExistingUser;
}

void LoginHandler::GoToNewUserPanel() {
  Screens::BlockTouch(true);
  auto seq = tw::Sequence(*this);
  seq.Append(tw::Scale(*this, closeBtn, AppConstants::ZeroScale, ButtonDuration).SetEase(tw::Ease::InBack))
      .Append(tw::AnchorPosX(*this, emailPanel, -Offset, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Join(tw::AnchorPosX(*this, newUserPanel, 0, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Append(tw::Scale(*this, backBtn, 1.0f, ButtonDuration).SetEase(tw::Ease::OutBack, 1.0f))
      .Join(tw::Scale(*this, closeBtn, 1.0f, ButtonDuration).SetEase(tw::Ease::OutBack, 1.0f))
      .AppendCallback(&LoginHandler::OnSlideComplete);
  slideTarget_ = Panels::NewUser;
}

void LoginHandler::GoToEmailPanel() {
  ShowLoading(false);
  if (!IsValidEmail(_emailId)) _emailId.clear();
  SetField(emailInputField, _emailId);
  // Relies on _currentPanel still naming the panel on screen. OnBackPressed has already ruled out
  // the e-mail panel, so anything but sign-in means sign-up.
  auto leavingPanel = _currentPanel == Panels::ExistingUser ? existingUserPanel : newUserPanel;
  Screens::BlockTouch(true);
  auto seq = tw::Sequence(*this);
  seq.Append(tw::Scale(*this, backBtn, AppConstants::ZeroScale, ButtonDuration).SetEase(tw::Ease::InBack))
      .Join(tw::Scale(*this, closeBtn, AppConstants::ZeroScale, ButtonDuration).SetEase(tw::Ease::InBack))
      .Append(tw::AnchorPosX(*this, emailPanel, 0, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Join(tw::AnchorPosX(*this, leavingPanel, Offset, Duration).SetEase(tw::Ease::OutBack, 1.0f))
      .Append(tw::Scale(*this, closeBtn, 1.0f, ButtonDuration).SetEase(tw::Ease::OutBack))
      .AppendCallback(&LoginHandler::OnSlideComplete);
  slideTarget_ = Panels::Email;
}

void LoginHandler::OnSlideComplete() {
  // Back on the e-mail panel the sign-up form starts afresh, so the passwords and the agreement
  // given for one address are not reused for the next.
  if (slideTarget_ == Panels::Email) {
    _newPassword.clear();
    _confirmPassword.clear();
    ClearSignUpPasswordFields();
    if (auto* box = userAgreeCheckBox.Get()) box->SetIsOn(false);
    _userAgreementStatus = false;
  }
  _currentPanel = slideTarget_;
  Screens::BlockTouch(false);
}

void LoginHandler::OnBackPressed() {
  if (_currentPanel == Panels::Email) return;
  Screens::PlayClickSound();
  GoToEmailPanel();
}

void LoginHandler::OnClosePressed() { OpenNextScene(); }

void LoginHandler::OnLoginSuccessOrSkip() { Invoke("OpenNextScene", 0.25f, &LoginHandler::OpenNextScene); }

void LoginHandler::OpenNextScene() {
  // The close button and a success dialog's "Continue" can both ask within one slide-out.
  if (leaving_) return;
  // Not set back anywhere in this class, so one handler switches scenes once at most.
  leaving_ = true;
  Screens::SwitchScene(ZentalyScenes::MainScene, true);
}

// --- rules ---

void LoginHandler::ShowMessage(const std::string& title, const std::string& message, bool buttonVisibility) {
  if (message.empty()) return;
  if (auto* d = Dialog::DialogHandler::Instance())
    d->ShowDialog(title, message, LoginConstants::Ok, buttonVisibility, nullptr, true, "", false);
}

// The static pattern is compiled on the first call and kept for the life of the process. Text that
// is not valid UTF-8 makes the match return a negative code and so counts as invalid.
bool LoginHandler::IsValidEmail(const std::string& emailAddress) {
  if (emailAddress.empty()) return false;
  // Unicode word characters, as the address rule means them.
  static pcre2_code* const re = [] {
    int err = 0;
    PCRE2_SIZE offset = 0;
    // One host label, then one or more endings of a dot and two to five word characters.
    // "mail.co.uk" splits into "mail", ".co" and ".uk" and passes; "mail.example.org" fails
    // because "example" has seven characters.
    auto pattern = reinterpret_cast<PCRE2_SPTR>(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,5})+)$)");
    pcre2_code* code =
        pcre2_compile(pattern, PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP, &err, &offset, nullptr);
    if (!code) engine::log::Error("E-mail rule failed to compile");
    return code;
  }();
  if (!re) return false;
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(re, nullptr);
  int rc = pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(emailAddress.data()), emailAddress.size(), 0, 0,
                       match, nullptr);
  pcre2_match_data_free(match);
  return rc >= 0;
}

// Accepts 4 to 49 units and no space character anywhere.
bool LoginHandler::IsValidPassword(const std::string& password) {
  if (password.empty() || password.find(' ') != std::string::npos) return false;
  // Length in UTF-16 units: one per code point, two above the basic plane.
  size_t units = 0;
  for (size_t i = 0; i < password.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(password[i]);
    // Skips UTF-8 continuation bytes, so only the first byte of a character counts. A lead byte of
    // 0xF0 or above starts a four-byte character, worth two units.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units >= 4 && units <= 49;
}

std::string LoginHandler::GenerateUserName(const std::string& emailId) {
  size_t lastDot = emailId.rfind('.');
  std::string name = lastDot == std::string::npos ? std::string() : emailId.substr(0, lastDot);
  for (char& c : name)
    if (c == '@') c = '_';
  return name;
}

// --- links ---

void OpenHyperlinks::Start() { label_ = GetComponent<engine::Text>(); }

// A click beside the links finds an empty string and opens nothing.
void OpenHyperlinks::OnPointerClick(const engine::PointerEvent& e) {
  auto* label = label_.Get();
  if (!label) return;
  std::string link = label->FindLinkAt(e.position);
  if (link.empty()) return;
  engine::log::Info("Opening URL: " + link);
  engine::system::OpenURL(link);
}

}  // namespace Zentaly::MainApp::Login
