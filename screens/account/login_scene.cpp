/*
 * Builds the login scene in code and connects it to LoginHandler. Small helpers make the panels,
 * text fields and buttons with shared sizes and colours; BuildLoginScene places them, fills the
 * handler's public handles and then subscribes its methods to the controls. The handler does the
 * rest at run time: it moves the panels, shows and hides the loading layer and scales the corner
 * buttons. The handles have to be filled before the handler's Start, which already reads several
 * of them.
 */
#include "screens/account/login_scene.h"

#include "core/ui/ui_builder.h"
#include "engine/core/camera.h"
#include "engine/platform/settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/account/login_handler.h"
#include "screens/common/screen_helpers.h"

namespace Zentaly::Screens {
namespace {

using MainApp::Login::LoginHandler;
using MainApp::Login::OpenHyperlinks;

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
const engine::Color kPlaceholderInk = engine::Color::Hex(0x9A9AAA);
const engine::Color kLinkInk = engine::Color::Hex(0x1565C0);
constexpr engine::Vec2 kPanelSize{1300, 860};
constexpr engine::Vec2 kFieldSize{1000, 120};
constexpr engine::Vec2 kButtonSize{420, 130};
// Addresses and passwords longer than this are typing slips, and the server refuses them.
constexpr int kFieldLimit = 254;

// Anchors the panel to the centre of its parent, so x is the distance from the middle of the
// screen. The handler animates the same coordinate: 0 is on screen, plus or minus
// LoginHandler::Offset is the resting place at the side.
engine::Object& MakePanel(engine::Object& parent, const char* name, float x, const char* title) {
  engine::Object& panel = Ui::MakeRect(parent, name, {0.5f, 0.5f}, {x, 0}, kPanelSize);
  Ui::AddImage(panel, UiSprite("UI/Panels/Panel"), engine::Color::White());
  engine::Object& t = Ui::MakeRect(panel, "Title", {0.5f, 1}, {0, -100}, {1100, 120});
  Ui::AddText(t, title, 68, kInk);
  return panel;
}

// Builds the box with two stretched children, the typed text and the placeholder, and hands both
// to the InputField. The returned reference is what BuildLoginScene wires to the handler.
engine::InputField& MakeField(engine::Object& panel, const char* name, float y, const char* placeholderText,
                              bool password) {
  engine::Object& obj = Ui::MakeRect(panel, name, {0.5f, 0.5f}, {0, y}, kFieldSize);
  Ui::AddImage(obj, nullptr, engine::Color::Hex(0xF4F7FB));
  engine::Object& textObj = Ui::MakeStretched(obj, "Text");
  auto& text = Ui::AddText(textObj, "", 48, kInk);
  text.alignment = engine::TextAnchor::MiddleLeft;
  engine::Object& placeholderObj = Ui::MakeStretched(obj, "Placeholder");
  auto& placeholder = Ui::AddText(placeholderObj, placeholderText, 48, kPlaceholderInk);
  placeholder.alignment = engine::TextAnchor::MiddleLeft;
  // Both children get the same inset of 30 on the left and right, leaving 940 of the 1000 units,
  // so typed text begins exactly where the placeholder did.
  for (engine::Object* o : {&textObj, &placeholderObj}) {
    auto& rect = engine::RectTransform::Of(*o);
    rect.SetOffsetMin({30, 0});
    rect.SetOffsetMax({-30, 0});
  }
  auto& field = obj.AddComponent<engine::InputField>();
  field.textComponent = &text;
  field.placeholder = &placeholder;
  field.characterLimit = kFieldLimit;
  if (password) field.SetContentType(engine::InputField::ContentType::Password);
  return field;
}

// Gives the panels' main buttons one size and caption style. Only the sprite varies, green unless
// the caller names another.
engine::Button& MakeAction(engine::Object& panel, const char* name, engine::Vec2 position,
                           const char* caption, const char* sprite = "UI/Buttons/Rounded_Green") {
  return Ui::MakeButton(panel, name, {0.5f, 0.5f}, position, kButtonSize, UiSprite(sprite),
                        engine::Color::White(), caption, 54);
}

// "By signing up you agree to the Terms of Use and the Privacy Policy", with both links
// taken from the settings so that no build carries them.
std::string LegalText() {
  // The links are read while the scene is being built, so a settings change shows up the next time
  // the scene opens. Each address sits in a link tag, which is where OpenHyperlinks gets it from
  // on a click.
  auto& s = engine::Settings::Instance();
  return "By signing up you agree to the <link=\"" + s.Get(engine::Settings::kTermsLink) +
         "\"><color=#1565C0>Terms of Use</color></link> and the <link=\"" +
         s.Get(engine::Settings::kPrivacyLink) + "\"><color=#1565C0>Privacy Policy</color></link>.";
}

}  // namespace

void BuildLoginScene(engine::Scene&) {
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE0F7);

  engine::Object& canvas = Ui::MakeCanvas(nullptr, "LoginCanvas", 0);
  engine::Object& background = Ui::MakeStretched(canvas, "Background");
  // The background does not take the pointer.
  Ui::AddImage(background, UiSprite("Common/Backgrounds/Sky"), engine::Color::White()).raycastTarget = false;
  // Parent of the three panels and the object that follows the keyboard, so the panels rise
  // together while the corner buttons and the loading layer, children of the canvas, stay where
  // they are.
  engine::Object& main = Ui::MakeStretched(canvas, "MainPanel");
  // Has to sit on the canvas object itself, because the handler takes its own object's rectangle
  // as the canvas when it works out the keyboard height.
  auto& login = canvas.AddComponent<LoginHandler>();

  // E-mail panel, on screen first.
  engine::Object& email = MakePanel(main, "EmailPanel", 0, "Log In or Sign Up");
  auto& emailField = MakeField(email, "EmailField", 120, "Your e-mail address", false);
  auto& emailOk = MakeAction(email, "EmailOkButton", {0, -80}, "OK");
  engine::Object& legal = Ui::MakeRect(email, "LegalText", {0.5f, 0}, {0, 120}, {1150, 130});
  // Takes the pointer, so a click on a link reaches OpenHyperlinks.
  Ui::AddText(legal, LegalText(), 36, kInk).raycastTarget = true;
  legal.AddComponent<OpenHyperlinks>();

  // Sign-in panel.
  engine::Object& signIn = MakePanel(main, "SignInPanel", LoginHandler::Offset, "Log In");
  auto& loginEmail = MakeField(signIn, "LoginEmailField", 170, "Your e-mail address", false);
  auto& password = MakeField(signIn, "PasswordField", 20, "Password", true);
  // No sprite and a fully transparent colour leave just the caption visible, so the button reads
  // as a link. The handler hides it while the address is not valid.
  auto& forgot = Ui::MakeButton(signIn, "ForgotPassword", {0.5f, 0.5f}, {300, -90}, {420, 70}, nullptr,
                                engine::Color{1, 1, 1, 0}, "Forgot password?", 38);
  // Recolours the caption, which is found as the button's child named "Text".
  if (auto* t = forgot.object().Find("Text")->GetComponent<engine::Text>()) t->color = kLinkInk;
  auto& loginButton = MakeAction(signIn, "LoginButton", {0, -250}, "Log In");

  // Sign-up panel.
  engine::Object& signUp = MakePanel(main, "SignUpPanel", LoginHandler::Offset, "Sign Up");
  auto& newPassword = MakeField(signUp, "NewPasswordField", 190, "New password", true);
  auto& confirm = MakeField(signUp, "ConfirmPasswordField", 50, "Type it again", true);
  engine::Object& agree = Ui::MakeRect(signUp, "AgreeCheckBox", {0.5f, 0.5f}, {-430, -80}, {90, 90});
  Ui::AddImage(agree, UiSprite("UI/Frames/Slot"), engine::Color::White());
  engine::Object& tick = Ui::MakeStretched(agree, "Checkmark");
  auto& tickImage = Ui::AddImage(tick, UiSprite("UI/Icons/Tick"), engine::Color::White());
  // Leaves the pointer to the box beneath, which carries the Toggle.
  tickImage.raycastTarget = false;
  auto& agreeBox = agree.AddComponent<engine::Toggle>();
  agreeBox.graphic = &tickImage;
  // Starts unticked, matching the handler's own _userAgreementStatus, which is false at first.
  agreeBox.SetIsOnWithoutNotify(false);
  // The box ends at -430 + 45 = -385 and the label begins at 60 - 430 = -370, which leaves a gap
  // of 15 between them.
  engine::Object& agreeLabel = Ui::MakeRect(signUp, "AgreeLabel", {0.5f, 0.5f}, {60, -80}, {860, 90});
  Ui::AddText(agreeLabel, "I agree to the Terms of Use", 42, kInk).alignment = engine::TextAnchor::MiddleLeft;
  auto& submit = MakeAction(signUp, "SubmitButton", {-230, -250}, "Sign Up");
  auto& haveAccount =
      MakeAction(signUp, "HaveAccountButton", {230, -250}, "I have one", "UI/Buttons/Rounded_Blue");

  // Active when built; the handler's Start hides it, and it comes back while an address is being
  // checked.
  engine::Object& loading = Ui::MakeStretched(canvas, "Loading");
  Ui::AddImage(loading, UiSprite("UI/Panels/Dim"), engine::Color::White());
  engine::Object& loadingLabel = Ui::MakeRect(loading, "LoadingText", {0.5f, 0.5f}, {0, 0}, {900, 120});
  Ui::AddText(loadingLabel, "Please wait...", 60, engine::Color::White());

  auto& back = Ui::MakeButton(canvas, "BackButton", {0, 1}, {110, -110}, {150, 150},
                              UiSprite("UI/Buttons/Back"), engine::Color::White());
  auto& close = Ui::MakeButton(canvas, "CloseButton", {1, 1}, {-110, -110}, {150, 150},
                               UiSprite("UI/Buttons/Close"), engine::Color::White());

  // From here on the handler knows its controls. It checks these handles before using them, so one
  // left unset would make that part of the screen do nothing rather than fail visibly.
  login.emailPanel = &engine::RectTransform::Of(email);
  login.existingUserPanel = &engine::RectTransform::Of(signIn);
  login.newUserPanel = &engine::RectTransform::Of(signUp);
  login.backBtn = back.object().handle();
  login.closeBtn = close.object().handle();
  login.mainPanelRectTransform = &engine::RectTransform::Of(main);
  login.emailInputField = &emailField;
  login.loginEmailInputField = &loginEmail;
  login.passwordInputField = &password;
  login.forgotPassword = forgot.object().handle();
  login.newPasswordInputField = &newPassword;
  login.confirmPasswordInputField = &confirm;
  login.userAgreeCheckBox = &agreeBox;
  login.loading = loading.handle();

  // Both address fields write to the same member of the handler, so the address typed last, in
  // either panel, is the one used.
  emailField.onValueChanged.Add(login, &LoginHandler::OnEmailInputFieldUpdated);
  emailOk.onClick.Add(login, &LoginHandler::OnEmailOkButtonPressed);
  loginEmail.onValueChanged.Add(login, &LoginHandler::OnLoginEmailInputFieldUpdated);
  password.onValueChanged.Add(login, &LoginHandler::OnPasswordInputFieldUpdated);
  forgot.onClick.Add(login, &LoginHandler::OnForgotPasswordClicked);
  loginButton.onClick.Add(login, &LoginHandler::OnLoginButtonClicked);
  newPassword.onValueChanged.Add(login, &LoginHandler::OnNewPasswordInputFieldUpdated);
  confirm.onValueChanged.Add(login, &LoginHandler::OnConfirmPasswordInputFieldUpdated);
  agreeBox.onValueChanged.Add(login, &LoginHandler::OnAcceptCheckBox);
  submit.onClick.Add(login, &LoginHandler::OnSubmitButtonClicked);
  // Goes straight to the sign-in panel without asking the server about the address, and empties
  // the password on the way.
  haveAccount.onClick.Add(login, &LoginHandler::OpenLoginPanel);
  back.onClick.Add(login, &LoginHandler::OnBackPressed);
  close.onClick.Add(login, &LoginHandler::OnClosePressed);
}

}  // namespace Zentaly::Screens
