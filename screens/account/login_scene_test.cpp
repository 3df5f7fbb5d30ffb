/*
 * Tests the login rules directly and then the whole login flow, with the app running against a web
 * server on loopback. The fixture prepares the server and a log sink, but each test starts the app
 * itself through Launch, so it can change the settings beforehand. OpenLogin then walks from the
 * main screen to the login scene, and the tests tap, type and wait for panels or dialogs. Server
 * answers are switched per path with SetMode, so a single step can fail while the others keep
 * working.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/testing/app_test.h"
#include "core/dialog/dialog_handler.h"
#include "core/prefs/player_prefs_handler.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "screens/account/login_constants.h"
#include "screens/account/login_handler.h"
#include "screens/account/network_handler.h"
#include "screens/main/parallax_handler.h"
#include "screens/settings/settings_handler.h"
#include "screens/web_test_server.h"

namespace Zentaly::Screens {
namespace {

using MainApp::Dialog::DialogHandler;
using MainApp::Login::LoginConstants;
using MainApp::Login::LoginHandler;
using MainApp::PlayerPreferences::PlayerPrefsHandler;
using Mode = Testing::WebTestServer::Mode;

// The account that SetUp puts on the server. Its address leads to the sign-in panel, while
// addresses the server does not know lead to sign-up.
constexpr const char* kKnownEmail = "sam.lee@example.org";
constexpr const char* kKnownPassword = "s3cret-Pass";

// Each ending after the first host label must have two to five word characters: ".abcdef" has six
// and ".example" seven, so both fail, and "localhost" has no ending at all. Accented letters count
// as word characters. The address with a final line break passes because $ in the pattern also
// matches just before one.
TEST(LoginRules, EmailAddresses) {
  struct Case {
    const char* email;
    bool valid;
  };
  const Case cases[] = {
      {"jane.doe@example.com", true},
      {"a-b_c@mail.co.uk", true},
      {"jane@example.abcdef", false},
      {"jane@mail.example.org", false},
      {"jane@mail.abcdefg.org", false},
      {"jane@localhost", false},
      {"", false},
      {"jäne@exämple.de", true},
      {"jane@example.com\n", true},
      {"jane doe@example.com", false},
      {"@example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LoginHandler::IsValidEmail(c.email), c.valid) << c.email;
}

// Tests both sides of each length limit: 3 and 4 units at the lower end, 49 and 50 at the upper.
TEST(LoginRules, SignUpPasswordsAndUserNames) {
  EXPECT_FALSE(LoginHandler::IsValidPassword("abc"));
  EXPECT_TRUE(LoginHandler::IsValidPassword("abcd"));
  EXPECT_TRUE(LoginHandler::IsValidPassword(std::string(49, 'x')));
  EXPECT_FALSE(LoginHandler::IsValidPassword(std::string(50, 'x')));
  EXPECT_FALSE(LoginHandler::IsValidPassword("with blank"));
  EXPECT_FALSE(LoginHandler::IsValidPassword(""));
  // Lengths count UTF-16 units: two for a character beyond the basic plane.
  EXPECT_TRUE(LoginHandler::IsValidPassword("\xF0\x9F\x90\xB1\xF0\x9F\x90\xB1"));
  // One such character and an x make 2 + 1 = 3 units, one short of the minimum, although the
  // string is five bytes long.
  EXPECT_FALSE(LoginHandler::IsValidPassword("\xF0\x9F\x90\xB1x"));
  EXPECT_EQ(LoginHandler::GenerateUserName("jane.doe@example.org"), "jane.doe_example");
  EXPECT_EQ(LoginHandler::GenerateUserName("a@b.co.uk"), "a_b.co");
}

// The whole app against the web server on loopback: main screen, parental gate, settings,
// then the login scene, driven by taps and typing.
class LoginSceneTest : public Testing::AppTest {
 protected:
  engine::testing::TempDir certs;
  std::unique_ptr<Testing::WebTestServer> server;
  std::vector<std::string> logLines;
  int sink = 0;

  // Keeps the base class from starting the app, so that a test can choose the server address or
  // add accounts before Launch.
  bool StartsInSetUp() override { return false; }
  void SetUp() override {
    AppTest::SetUp();
    // Without a built catalogue the test is skipped. TearDown still runs after a skip, which is
    // why it checks sink before removing it.
    if (!std::filesystem::exists(engine::testing::BuiltCatalogueDir() / "manifest.json"))
      GTEST_SKIP() << "no built catalogue";
    server = std::make_unique<Testing::WebTestServer>(certs.path());
    server->AddAccount(kKnownEmail, kKnownPassword, "Sam Lee");
    // Collects the log lines of the whole run, so that LoggedSecret can search them at the end of
    // a test.
    sink = engine::log::AddSink(
        [this](engine::log::Level, std::string_view text) { logLines.emplace_back(text); });
    // A static value that outlives a single test in the same process, so it is put back to the
    // first screen here.
    MainApp::MainScreen::ParallaxHandler::_saveCurrentScreenIndex = 0;
  }
  void TearDown() override {
    // The app stops first, while the server and the log sink still exist. The sink has to go
    // before the fixture does, because it writes to logLines through this.
    StopApp();
    AppTest::TearDown();
    if (sink) engine::log::RemoveSink(sink);
    Testing::WebTestServer::ResetSettings();
  }

  void Launch() {
    StartApp();
    ASSERT_TRUE(ReachScene("MainScene"));
  }

  // Steps the app while the server answers, until the condition holds or the frames run out. It
  // returns the outcome instead of asserting, so the caller's ASSERT_TRUE can end the test itself.
  bool WaitFor(const std::function<bool()>& done, int frames = 3000) {
    return Testing::StepWhileServing(app(), done, frames);
  }

  void OpenSettings() {
    ShowMenuPage();
    app().Tap(*app().Find("SettingsButton"));
    app().StepSeconds(0.8f);
    // Taps one button per digit; the character is appended to the name, so '1' finds "Digit1".
    for (char digit : std::string("1980")) app().Tap(*app().Find(std::string("Digit") + digit));
    app().StepSeconds(1.5f);
    ASSERT_TRUE(MainApp::Settings::SettingsHandler::Instance()->settingsPanel->activeInHierarchy());
  }
  std::string AuthLabel() { return MainApp::Settings::SettingsHandler::Instance()->authBtnLabel->text(); }

  // From the main screen through the settings' "Log In" to the login scene, with the
  // nonce settled one way or the other.
  void OpenLogin() {
    OpenSettings();
    ASSERT_EQ(AuthLabel(), "Log In");
    app().Tap(*app().Find("AuthButton"));
    ASSERT_TRUE(WaitFor([&] { return app().activeSceneName() == "LoginScene" && LoginHandler::Instance(); }));
    // Waits until the nonce has either loaded or failed, as the waiting dialog would otherwise
    // still cover the panels.
    ASSERT_TRUE(WaitFor([&] { return !Network()->IsNonceLoading(); }));
    // Long enough for the close button, which starts to grow after 0.5 seconds and takes 0.1875
    // more.
    app().StepSeconds(1.0f);
  }
  MainApp::Network::NetworkHandler* Network() { return MainApp::Network::NetworkHandler::Instance(); }

  // The tap gives the field the focus, and the injected text then arrives as keyboard input would.
  // Emptying the field first keeps the text of an earlier case from staying in front of the new
  // one.
  void Type(const char* field, const std::string& text) {
    app().Tap(*app().Find(field));
    auto* f = app().Find(field)->GetComponent<engine::InputField>();
    f->SetText("");
    engine::Input::InjectText(text);
    app().Step(2);
  }
  std::string FieldText(const char* field) {
    return app().FindAny(field)->GetComponent<engine::InputField>()->text();
  }

  bool DialogShown() { return DialogHandler::Instance()->shown(); }
  std::string DialogTitle() { return DialogHandler::Instance()->titleTxt->text(); }
  std::string DialogMessage() { return DialogHandler::Instance()->messageTxt->text(); }
  std::string DialogButton() { return DialogHandler::Instance()->positiveButtonTxt->text(); }
  // Waits for a dialog with this title to be up and still.
  bool WaitForDialog(const std::string& title) {
    bool up = WaitFor([&] { return DialogShown() && DialogTitle() == title; });
    app().StepSeconds(0.7f);
    return up;
  }
  void TapDialogButton() {
    app().Tap(*app().Find("PositiveButton"));
    app().StepSeconds(0.7f);
  }
  // The handler changes its current panel at the end of a slide, in the same call that frees
  // touch, so a true result means that the panel has arrived and can be tapped.
  bool OnPanel(LoginHandler::Panels p) {
    return WaitFor([&] { return LoginHandler::Instance() && LoginHandler::Instance()->currentPanel() == p; });
  }

  void EnterEmail(const std::string& email) {
    Type("EmailField", email);
    app().Tap(*app().Find("EmailOkButton"));
  }

  // Reports the first line that contains one of the strings, so a failing test shows where the
  // text was written.
  bool LoggedSecret(const std::vector<std::string>& secrets) {
    for (const auto& line : logLines)
      for (const auto& s : secrets)
        if (line.find(s) != std::string::npos) {
          ADD_FAILURE() << "logged: " << line;
          return true;
        }
    return false;
  }
  // Joins the contents of all files below the app's data folder into one string to search.
  std::string StoreText() {
    std::string all;
    for (auto& entry : std::filesystem::recursive_directory_iterator(app().dataDir()))
      if (entry.is_regular_file()) {
        std::ifstream in(entry.path());
        all += std::string(std::istreambuf_iterator<char>(in), {});
      }
    return all;
  }
};

TEST_F(LoginSceneTest, RegisterLogOutAndLogInAgain) {
  Launch();
  OpenLogin();
  EXPECT_FALSE(DialogShown());
  app().Screenshot(Testing::ScreenshotPath("login_email_panel"));

  // The legal links open in the browser; the words between them open nothing.
  auto* opener = engine::system::Recorder();
  ASSERT_NE(opener, nullptr);
  opener->runs.clear();
  auto* legal = app().Find("LegalText");
  auto* legalText = legal->GetComponent<engine::Text>();
  engine::Vec2 centre = app().ScreenPointOf(*legal);
  std::vector<std::string> opened;
  // Walks along the middle of the text in steps of 8, 141 points from end to end, because the
  // exact place of the links depends on the text layout. A link is tapped only at the first point
  // that hits it.
  for (float dx = -560; dx <= 560; dx += 8) {
    engine::Vec2 p{centre.x + dx, centre.y};
    std::string link = legalText->FindLinkAt(p);
    if (link.empty() || (!opened.empty() && opened.back() == link)) continue;
    app().Tap(p);
    opened.push_back(link);
  }
  EXPECT_EQ(opened,
            (std::vector<std::string>{engine::Settings::Instance().Get(engine::Settings::kTermsLink),
                                      engine::Settings::Instance().Get(engine::Settings::kPrivacyLink)}));
  // Two taps, two calls to open an address, in the order of the text. The address is the last
  // argument of each call.
  ASSERT_EQ(opener->runs.size(), 2u);
  EXPECT_EQ(opener->runs[0].back(), opened[0]);
  EXPECT_EQ(opener->runs[1].back(), opened[1]);

  // A new address leads to the sign-up panel.
  EnterEmail("jane.doe@example.org");
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::NewUser));
  app().StepSeconds(0.5f);
  Type("NewPasswordField", "tulip-77");
  Type("ConfirmPasswordField", "tulip-77");
  // Without the agreement ticked nothing is sent.
  app().Tap(*app().Find("SubmitButton"));
  // The missing tick is answered by a punch of the box, not by a dialog. It blocks touch for half
  // a second, so the wait lets the next tap through.
  app().StepSeconds(1.0f);
  EXPECT_EQ(server->Count("/api/user/register/"), 0);
  EXPECT_FALSE(DialogShown());
  app().Tap(*app().Find("AgreeCheckBox"));
  app().Screenshot(Testing::ScreenshotPath("login_sign_up_panel"));
  app().Tap(*app().Find("SubmitButton"));
  ASSERT_TRUE(WaitForDialog(LoginConstants::LoginCompleteTitle));
  EXPECT_EQ(DialogMessage(), LoginConstants::SuccessRegistrationMsg);
  EXPECT_EQ(DialogButton(), "Continue");
  app().Screenshot(Testing::ScreenshotPath("login_registered"));

  // The query goes in the server's order, every value escaped.
  std::string registration;
  for (const auto& r : server->Requests())
    if (r.rfind("/api/user/register/", 0) == 0) registration = r;
  // The user name is the address without ".org" and with the @ replaced; in the email value the @
  // is escaped as %40.
  EXPECT_EQ(registration,
            "/api/user/register/?username=jane.doe_example&email=jane.doe%40example.org&nonce=" +
                Testing::WebTestServer::kNonce + "&user_pass=tulip-77");
  // The login record holds the name, the number and the address, but no password. The number 42
  // follows the 41 of the account added in SetUp.
  EXPECT_EQ(PlayerPrefsHandler::GetLoginDetails(),
            R"({"username":"jane.doe_example","userId":"42","emailId":"jane.doe@example.org"})");

  TapDialogButton();
  ASSERT_TRUE(ReachScene("MainScene"));

  // Logged in, the settings offer "Log Out"; confirming deletes the record.
  OpenSettings();
  EXPECT_EQ(AuthLabel(), "Log Out");
  app().Tap(*app().Find("AuthButton"));
  app().Step(2);
  app().Tap(*app().Find("YesButton"));
  app().Step(2);
  EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
  EXPECT_NE(app().Find("LogOutSuccessDialog"), nullptr);
  app().Tap(*app().Find("OkButton"));
  app().Tap(*app().Find("CloseButton"));
  app().StepSeconds(1.0f);

  // Log in again: the address is known now, so the sign-in panel comes with it filled in.
  OpenLogin();
  EnterEmail("jane.doe@example.org");
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::ExistingUser));
  // The address was typed on the e-mail panel, and the handler carries it over to the sign-in
  // field.
  EXPECT_EQ(FieldText("LoginEmailField"), "jane.doe@example.org");
  Type("PasswordField", "tulip-77");
  app().Screenshot(Testing::ScreenshotPath("login_sign_in_panel"));
  app().Tap(*app().Find("LoginButton"));
  ASSERT_TRUE(WaitForDialog(LoginConstants::LoginCompleteTitle));
  EXPECT_EQ(DialogMessage(), LoginConstants::SuccessLoginMsg);
  EXPECT_EQ(PlayerPrefsHandler::GetLoginDetails(),
            R"({"username":"jane.doe_example","userId":"42","emailId":"jane.doe@example.org"})");
  TapDialogButton();
  ASSERT_TRUE(ReachScene("MainScene"));

  // Neither the log nor the stored files carry the password, the nonce, the address, the
  // hash or the cookies.
  EXPECT_FALSE(LoggedSecret({"tulip-77", Testing::WebTestServer::kNonce, "jane.doe", "%40"}));
  // The files are searched for the password and other secrets but not for the address, since the
  // login record itself contains it.
  std::string stored = StoreText();
  for (const char* secret : {"tulip-77", "$P$B", "c00k1e", "adm1n"})
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

// Goes through the failures of the login request one after another on the same panel, then signs
// in successfully from there. This also shows that no failure leaves the form unusable.
TEST_F(LoginSceneTest, SignInAnswersEachOutcomeWithItsDialog) {
  Launch();
  OpenLogin();
  EnterEmail(kKnownEmail);
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::ExistingUser));

  struct Case {
    const char* name;
    Mode mode;
    std::string password;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {"wrong password", Mode::Normal, "not-it", LoginConstants::ErrorLoginFailedTitle,
       LoginConstants::ErrorIncorrectPasswordMsg},
      // An answer that looks like success but names no account is no login.
      {"unreadable answer", Mode::Garbage, kKnownPassword, LoginConstants::ErrorLoginFailedTitle,
       LoginConstants::ErrorRegistrationMsg},
      {"server error", Mode::HttpError, kKnownPassword, LoginConstants::ErrorLoginFailedTitle,
       LoginConstants::ErrorLoginFailedMsg},
      {"body cut off", Mode::Cut, kKnownPassword, LoginConstants::ErrorNoInternetTitle,
       LoginConstants::ErrorNoInternetMsg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the login path changes its answer, so the address check and the nonce are not affected.
    server->SetMode("/wp-json/custom-plugin/login", c.mode);
    Type("PasswordField", c.password);
    app().Tap(*app().Find("LoginButton"));
    ASSERT_TRUE(WaitForDialog(c.title));
    EXPECT_EQ(DialogMessage(), c.message);
    // A broken connection offers Retry, while the other failures offer OK and empty the password
    // field. The password is typed anew for each case either way.
    if (c.mode == Mode::Cut) {
      EXPECT_EQ(DialogButton(), "Retry");
    } else {
      EXPECT_EQ(DialogButton(), "OK");
      EXPECT_EQ(FieldText("PasswordField"), "");
    }
    if (std::string(c.name) == "wrong password")
      app().Screenshot(Testing::ScreenshotPath("login_wrong_password"));
    TapDialogButton();
    EXPECT_FALSE(DialogShown());
    // No failed attempt may leave a stored login or move on to another scene.
    EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
    EXPECT_EQ(app().activeSceneName(), "LoginScene");
  }

  // Retry is the same tap again, and it works once the server answers.
  server->SetMode("/wp-json/custom-plugin/login", Mode::Normal);
  Type("PasswordField", kKnownPassword);
  app().Tap(*app().Find("LoginButton"));
  ASSERT_TRUE(WaitForDialog(LoginConstants::LoginCompleteTitle));
  EXPECT_EQ(PlayerPrefsHandler::GetLoginDetails(),
            R"({"username":"Sam Lee","userId":"41","emailId":"sam.lee@example.org"})");
  EXPECT_FALSE(LoggedSecret({kKnownPassword, "sam.lee"}));
}

TEST_F(LoginSceneTest, UnknownAddressOffersSignUpAndAKnownOneCanResetItsPassword) {
  Launch();
  OpenLogin();
  EnterEmail("nobody@example.org");
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::NewUser));
  EXPECT_TRUE(app().Find("BackButton") != nullptr);
  app().StepSeconds(0.5f);
  // Going back also returns the e-mail field with the old address in it; EnterEmail clears it
  // before typing the known one.
  app().Tap(*app().Find("BackButton"));
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::Email));
  app().StepSeconds(0.5f);

  EnterEmail(kKnownEmail);
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::ExistingUser));
  app().StepSeconds(0.5f);
  struct Case {
    Mode mode;
    const char* title;
    const char* button;
  };
  // Runs the request three times from the same panel: a server error, an unreadable answer and a
  // success. The first two share a title and differ in the button.
  const Case cases[] = {{Mode::HttpError, LoginConstants::ErrorNoInternetTitle, "Retry"},
                        {Mode::Garbage, LoginConstants::ErrorNoInternetTitle, "OK"},
                        {Mode::Normal, LoginConstants::SuccessResetLinkTitle, "OK"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    server->SetMode("/appfiles/forgot_password.php", c.mode);
    app().Tap(*app().Find("ForgotPassword"));
    // The question has to be confirmed before a request goes out, so each round passes through two
    // dialogs.
    ASSERT_TRUE(WaitForDialog(LoginConstants::MessageConfirmRequest));
    app().Tap(*app().Find("PositiveButton"));
    ASSERT_TRUE(WaitForDialog(c.title));
    EXPECT_EQ(DialogButton(), c.button);
    TapDialogButton();
  }
  // One request per confirmation, so the count equals the number of cases.
  EXPECT_EQ(server->Count("/appfiles/forgot_password.php"), 3);
}

TEST_F(LoginSceneTest, WithoutTheServerTheConnectionDialogAlsoOffersSkipToTheMainScreen) {
  // Set before Launch, so that the app finds no server from the start.
  Testing::WebTestServer::PointAtNothing();
  Launch();
  OpenLogin();
  ASSERT_TRUE(WaitForDialog(LoginConstants::NonceErrorTitle));
  engine::Object* skip = app().Find("NegativeButton");
  ASSERT_NE(skip, nullptr) << "Retry alone never ends while the server is away";
  // Skip goes the same way as a successful login: a short delay and then the switch to the main
  // scene.
  app().Tap(*skip);
  ASSERT_TRUE(ReachScene("MainScene"));
}

TEST_F(LoginSceneTest, WithoutTheServerEachStepSaysSoAndOffersAWayOn) {
  // No server at all: the nonce fails, the dialog offers "Retry".
  Testing::WebTestServer::PointAtNothing();
  Launch();
  OpenLogin();
  ASSERT_TRUE(WaitForDialog(LoginConstants::NonceErrorTitle));
  EXPECT_EQ(DialogMessage(), LoginConstants::NonceErrorMsg);
  EXPECT_EQ(DialogButton(), "Retry");
  app().Screenshot(Testing::ScreenshotPath("login_no_server"));
  // Retry while it is still away: the same answer.
  TapDialogButton();
  ASSERT_TRUE(WaitForDialog(LoginConstants::NonceErrorTitle));
  // The server is back: Retry connects and the panels are free.
  engine::Settings::Instance().Set(engine::Settings::kAccountBaseUrl, server->Url(""));
  TapDialogButton();
  // Success shows no message of its own; the dialog simply disappears.
  ASSERT_TRUE(WaitFor([&] { return !DialogShown(); }));
  app().StepSeconds(0.7f);

  // A server error on the address check: "No Internet Connection." with "Retry", which
  // only closes it; the same tap then goes through.
  server->SetMode("/appfiles/user_exist.php", Mode::HttpError);
  EnterEmail(kKnownEmail);
  ASSERT_TRUE(WaitForDialog(LoginConstants::ErrorNoInternetTitle));
  EXPECT_EQ(DialogButton(), "Retry");
  // The loading layer must be gone once the check has failed, or it would still cover the panel
  // after the dialog closes.
  EXPECT_FALSE(app().Find("Loading"));
  TapDialogButton();
  // The handler still holds the address, so a tap on OK is enough and nothing has to be typed
  // again.
  server->SetMode("/appfiles/user_exist.php", Mode::Normal);
  app().Tap(*app().Find("EmailOkButton"));
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::ExistingUser));
  app().StepSeconds(0.5f);

  // A server that never answers: after the time-out "Connection Failed." offers "Skip",
  // which leaves for the main screen with nothing stored.
  engine::Settings::Instance().Set(engine::Settings::kAccountTimeout, "1");
  // The shorter time-out is set only now, so the earlier steps ran with the usual one.
  server->SetMode("/wp-json/custom-plugin/login", Mode::Stall);
  Type("PasswordField", kKnownPassword);
  app().Tap(*app().Find("LoginButton"));
  ASSERT_TRUE(WaitForDialog(LoginConstants::ErrorTimeOutTitle));
  EXPECT_EQ(DialogButton(), "Skip");
  TapDialogButton();
  ASSERT_TRUE(ReachScene("MainScene"));
  EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
}

TEST_F(LoginSceneTest, RegistrationFailuresKeepTheChildOnTheFormWithNothingStored) {
  server->AddAccount("taken@example.org", "pw-1234", "Taken");
  Launch();
  OpenLogin();
  struct Case {
    const char* name;
    Mode mode;
    const char* title;
    const char* button;
  };
  // The unreadable answer comes last because its "Login" button leaves the form; the loop ends
  // there with the dialog still open.
  const Case cases[] = {
      {"server error", Mode::HttpError, LoginConstants::ErrorNoInternetTitle, "Retry"},
      {"body cut off", Mode::Cut, LoginConstants::ErrorNoInternetTitle, "Retry"},
      {"unreadable answer", Mode::Garbage, LoginConstants::ErrorRegistrationAlreadyRegisteredTitle, "Login"},
  };
  EnterEmail("new.one@example.org");
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::NewUser));
  app().StepSeconds(0.5f);
  // One tick lasts for all cases, since the handler clears the agreement only when it returns to
  // the e-mail panel.
  app().Tap(*app().Find("AgreeCheckBox"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->SetMode("/api/user/register/", c.mode);
    Type("NewPasswordField", "pw-5678");
    Type("ConfirmPasswordField", "pw-5678");
    app().Tap(*app().Find("SubmitButton"));
    ASSERT_TRUE(WaitForDialog(c.title));
    EXPECT_EQ(DialogButton(), c.button);
    EXPECT_FALSE(PlayerPrefsHandler::GetLoginStatus());
    if (std::string(c.button) == "Login") break;
    TapDialogButton();
    // Once the dialog is closed, touch must be free again so that the child can correct the form
    // or try once more.
    EXPECT_TRUE(TouchBlockHandler::Instance()->IsTouchEnabled());
  }
  // "Login" of the already-registered answer goes to the sign-in panel.
  TapDialogButton();
  ASSERT_TRUE(OnPanel(LoginHandler::Panels::ExistingUser));
  // The address entered at the beginning is still there, so only the password is left to type.
  EXPECT_EQ(FieldText("LoginEmailField"), "new.one@example.org");
}

}  // namespace
}  // namespace Zentaly::Screens
