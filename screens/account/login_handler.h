#pragma once

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Zentaly::MainApp::Login {

// The controller of the login scene: three panels side by side (e-mail, sign-in, sign-up)
// that slide horizontally. The account client answers each step with a change of panel
// or a dialog; success, the close button and "Skip" lead back to the main screen.
class LoginHandler : public engine::Component {
 public:
  enum class Panels { Email = 0, ExistingUser = 1, NewUser = 2 };
  static constexpr float Offset = 3500.0f;
  static constexpr float Duration = 0.75f;
  static constexpr float ButtonDuration = 0.1875f;

  static LoginHandler* Instance() { return instance_.Get(); }

  // Template fields.
  engine::Handle<engine::RectTransform> emailPanel, newUserPanel, existingUserPanel;
  engine::Handle<engine::Object> backBtn, closeBtn;
  engine::Handle<engine::RectTransform> mainPanelRectTransform;
  engine::Handle<engine::InputField> emailInputField, loginEmailInputField, passwordInputField;
  engine::Handle<engine::Object> forgotPassword;
  engine::Handle<engine::InputField> newPasswordInputField, confirmPasswordInputField;
  engine::Handle<engine::Toggle> userAgreeCheckBox;
  engine::Handle<engine::Object> loading;
  // The keyboard's height in canvas units; the soft keyboard's unless a test sets one.
  std::function<int(const engine::RectTransform&)> keyboardHeight;

  // Control handlers.
  void OnEmailInputFieldUpdated(std::string emailId);
  void OnEmailOkButtonPressed();
  void ClearEmailField();
  void OnLoginEmailInputFieldUpdated(std::string emailId);
  void OnPasswordInputFieldUpdated(std::string password);
  void OnLoginButtonClicked();
  void OnForgotPasswordClicked();
  void OpenLoginPanel();
  void OnNewPasswordInputFieldUpdated(std::string newPassword);
  void OnConfirmPasswordInputFieldUpdated(std::string confirmPassword);
  void OnAcceptCheckBox(bool status);
  void OnSubmitButtonClicked();
  void ClearSignUpPasswordFields();
  void OnBackPressed();
  void OnClosePressed();

  // Called by the account client.
  void ShowLoading(bool status);
  void GoToExistingUserPanel();
  void GoToNewUserPanel();
  void ClearPasswordField();
  void OnLoginSuccessOrSkip();

  static void ShowMessage(const std::string& title, const std::string& message, bool buttonVisibility);
  static bool IsValidEmail(const std::string& emailAddress);
  static bool IsValidPassword(const std::string& password);
  static std::string GenerateUserName(const std::string& emailId);

  Panels currentPanel() const { return _currentPanel; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void StartLogin();
  void OnNonceResult(bool status, const std::string& errorMsg);
  void RequestNonce();
  void OnNonceLoading();
  void OnConfirmForgotPassword();
  void GoToEmailPanel();
  void OnSlideComplete();
  void AnimateSceneButtons();
  void OpenNextScene();
  void SetForgotPasswordEnabled(bool enabled);

  static inline engine::Handle<LoginHandler> instance_;
  engine::Handle<engine::RectTransform> _canvasRectTransform;
  std::string _emailId;
  std::string _password;
  std::string _newPassword, _confirmPassword;
  bool _userAgreementStatus = false;
  Panels _currentPanel = Panels::Email;
  Panels slideTarget_ = Panels::Email;
  float panelTargetY_ = 0;
  bool leaving_ = false;
};

// Opens the link of a rich-text label that a click lands on.
class OpenHyperlinks : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEvent& e) override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Text> label_;
};

}  // namespace Zentaly::MainApp::Login
