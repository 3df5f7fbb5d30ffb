/*
 * Checks the feedback screen through a headless app, by taps and typed text, and the mail helpers
 * by direct calls. Opened links end up in a recorder instead of a mail app, so the tests can read
 * the exact command. The recorder and the support address setting outlive a single test, which is
 * why tests clear the first before use and unset the second afterwards.
 */
#include "screens/feedback/feedback_screen.h"

#include <gtest/gtest.h>

#include "core/scenes/touch_block_handler.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/platform/system.h"
#include "engine/ui/rect_transform.h"
#include "screens/feedback/email_handler.h"
#include "screens/feedback/feedback_handler.h"
#include "screens/feedback/system_information.h"
#include "screens/gate/gate_test_support.h"

namespace Zentaly::Screens {
namespace {

using FeedBack::EmailHandler;
using FeedBack::FeedbackHandler;
using FeedBack::SystemInformation;

// Undoes percent-encoding, to compare a link's body with the text it carries.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // The bound keeps both hex digits inside the string; a "%" too near the end is copied as it
    // is.
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

class FeedbackScreenTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  engine::system::RecordingOpener* recorder = nullptr;
  int keyboard = 0;  // the on-screen keyboard's height the form sees

  void SetUp() override {
    // The screen takes its sprites from the catalogue, so without a built one these tests are
    // skipped, not failed.
    if (!engine::Catalogue::Get().isOpen()) GTEST_SKIP() << "no built catalogue";
    engine::Settings::Instance().Set(engine::Settings::kSupportEmail, "help@example.org");
    recorder = engine::system::Recorder();
    ASSERT_NE(recorder, nullptr);
    recorder->runs.clear();
    app.engine().RegisterScene(2, "CategorySelectionScene",
                               [](engine::Scene&) { PanelsTesting::AddCamera(); });
    app.engine().RegisterScene(7, "FeedBackScene", [](engine::Scene& scene) {
      PanelsTesting::EnsureAppServices();
      BuildFeedbackScene(scene);
    });
    app.engine().LoadScene(7);
    app.Step(2);
    feedback = app.FindComponent<FeedbackHandler>();
    ASSERT_NE(feedback, nullptr);
    // Replaces the default that Start put in. The lambda reads the member on every call, so a test
    // moves the keyboard just by assigning a number.
    feedback->keyboardHeight = [this](const engine::RectTransform&) { return keyboard; };
  }
  void TearDown() override { engine::Settings::Instance().Unset(engine::Settings::kSupportEmail); }

  // The tap gives the field the focus, which the injected text needs; the steps let the change
  // reach the handler.
  void Type(const std::string& text) {
    app.Tap(*app.Find("MessageField"));
    engine::Input::InjectText(text);
    app.Step(2);
  }
  float PanelY() { return feedback->mainPanelRectTransform->anchoredPosition().y; }

  FeedbackHandler* feedback = nullptr;
};

TEST_F(FeedbackScreenTest, SendOpensTheMailLinkWithTheMessageAndTheDeviceBlock) {
  Type("Hello there + more & ok?");
  app.Screenshot(PanelsTesting::ScreenshotPath("feedback"));
  app.Tap(*app.Find("SendButton"));
  ASSERT_EQ(recorder->runs.size(), 1u);
  const std::vector<std::string>& argv = recorder->runs[0];
  // The link is a single argument after the program name, so no shell gets to interpret its "&" or
  // "?".
  ASSERT_EQ(argv.size(), 2u);
  EXPECT_EQ(argv[0], "xdg-open");
  const std::string prefix = "mailto:help@example.org?subject=FeedBack-Zentaly&body=";
  const std::string& link = argv[1];
  ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
  std::string body = link.substr(prefix.size());
  // The typed plus arrives as "%2B" and the spaces as "%20"; the first of the added line breaks
  // follows directly.
  EXPECT_EQ(body.rfind("Hello%20there%20%2B%20more%20%26%20ok%3F%0D%0A", 0), 0u) << body;
  EXPECT_EQ(body.find_first_of(" +&?\r\n"), std::string::npos) << "the body is one escaped query value";

  std::string breaks;
  // The literal 11 is deliberate: using BodyLineBreaks here would let a changed constant pass
  // unnoticed.
  for (int i = 0; i < 11; ++i) breaks += "\r\n";
  EXPECT_EQ(Unescape(body), "Hello there + more & ok?" + breaks + SystemInformation::GetSystemInfo());
}

TEST_F(FeedbackScreenTest, AnEmptyMessageSendsNothing) {
  // Two ways to be empty: here the field was never touched, and below a letter is typed and
  // erased, so the stored message must follow the field back to empty.
  app.Tap(*app.Find("SendButton"));
  Type("x");
  app.Tap(*app.Find("MessageField"));
  engine::Input::InjectKey(engine::Key::Backspace, true);
  app.Step();
  engine::Input::InjectKey(engine::Key::Backspace, false);
  app.Step();
  app.Tap(*app.Find("SendButton"));
  EXPECT_TRUE(recorder->runs.empty());
}

TEST_F(FeedbackScreenTest, FormRisesByHalfTheKeyboardAndComesBack) {
  EXPECT_FLOAT_EQ(PanelY(), 0);
  keyboard = 301;  // halved in whole units: 150
  app.StepSeconds(0.1f);
  EXPECT_GT(PanelY(), 0);
  // After 0.1 seconds the panel must be on its way, and after 0.3 more it must have arrived, so
  // the move has to take longer than the first span and no longer than both.
  EXPECT_LT(PanelY(), 150) << "the form moves, it does not jump";
  app.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(PanelY(), 150);
  keyboard = 0;
  app.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(PanelY(), 0);
}

TEST_F(FeedbackScreenTest, BackReturnsToTheCategoryList) {
  app.Tap(*app.Find("BackButton"));
  // The switch may take a while, so the test waits up to 5 seconds for the scene's name.
  EXPECT_TRUE(app.RunUntil([&] { return app.activeSceneName() == "CategorySelectionScene"; }, 5));
}

TEST(SupportMail, DeviceBlockLinesAndEnding) {
  engine::system::DeviceInfo device;
  device.model = "Acme Box 3";
  device.processor = "Example CPU @ 2.0GHz";
  device.operatingSystem = "Debian GNU/Linux 13 (Linux 6.1)";
  device.memoryMB = 15872;
  EXPECT_EQ(SystemInformation::Format("Zentaly", "1.2.3", device),
            "~~~~~ SUPPORT INFORMATION ~~~~~\r\n"
            "Application: Zentaly\r\n"
            "App Version: 1.2.3\r\n"
            "Device Model: Acme Box 3\r\n"
            "Architecture: Example CPU @ 2.0GHz\r\n"
            "OS: Debian GNU/Linux 13 (Linux 6.1)\r\n"
            "Memory: 15872\r\n"
            "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
            "\r\n");
}

TEST(SupportMail, EscapingKeepsOnlyUnreservedCharacters) {
  // The two-byte "é" shows that encoding works per byte, and "%" itself must be escaped or
  // decoding would be ambiguous.
  const std::pair<const char*, const char*> cases[] = {
      {"a b", "a%20b"},         {"a+b", "a%2Bb"},       {"\r\n", "%0D%0A"}, {"x&y=z", "x%26y%3Dz"},
      {"A-z_0.9~", "A-z_0.9~"}, {"\xC3\xA9", "%C3%A9"}, {"%", "%25"},       {"", ""}};
  for (auto& [text, escaped] : cases) EXPECT_EQ(EmailHandler::EscapeQueryValue(text), escaped) << text;
}

TEST(SupportMail, AnAddressWithLinkSyntaxIsRefused) {
  engine::system::RecordingOpener* recorder = engine::system::Recorder();
  ASSERT_NE(recorder, nullptr);
  recorder->runs.clear();
  // The first two lack an "@"; the others have one but carry "?", "&" or a space, which could add
  // fields to the link or break it.
  for (const char* address : {"", "nobody", "a@b.org?cc=x@y.org", "a@b.org&body=x", "a b@c.org"}) {
    engine::Settings::Instance().Set(engine::Settings::kSupportEmail, address);
    EXPECT_FALSE(EmailHandler::SendEmail("hi")) << address;
  }
  // Without the override the setting falls back to its default, which the last two checks use to
  // show that a normal send still opens one link.
  engine::Settings::Instance().Unset(engine::Settings::kSupportEmail);
  EXPECT_TRUE(recorder->runs.empty());
  EXPECT_TRUE(EmailHandler::SendEmail("hi")) << "the default address is a plain one";
  EXPECT_EQ(recorder->runs.size(), 1u);
}

}  // namespace
}  // namespace Zentaly::Screens
