/*
 * Plays the parental gate as a user would, by tapping its buttons in a headless app, and checks
 * the slots, the sounds, the panel and the action that runs in the end. The fixture loads a scene
 * holding the gate, opens it with an action that counts its runs, and types a year digit by digit.
 * Time passes only when a test steps it, so each check falls between the slide-in, the answer and
 * the slide-out. The last test needs no app and asks the age rule directly.
 */
#include "screens/gate/parental_gate.h"

#include <gtest/gtest.h>

#include <ctime>

#include "core/scenes/touch_block_handler.h"
#include "engine/ui/text.h"
#include "screens/gate/gate_test_support.h"

namespace Zentaly::Screens {
namespace {

using MainApp::ParentalGate::ParentalGateHandler;

// tm_year counts from 1900, so 2026 is held as 126.
int UtcYearNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc.tm_year + 1900;
}

class ParentalGateTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  ParentalGateHandler* gate = nullptr;
  int granted = 0;

  // The skip returns from SetUp before the scene is loaded, so gate stays null, and gtest then
  // leaves out the test body.
  void SetUp() override {
    if (!engine::Catalogue::Get().isOpen()) GTEST_SKIP() << "no built catalogue";
    app.engine().RegisterScene(1, "MainScene", PanelsTesting::BuildPanelsScene);
    app.engine().LoadScene(1);
    app.Step(2);
    gate = ParentalGateHandler::Instance();
    ASSERT_NE(gate, nullptr);
  }

  void Open() {
    gate->ShowParentalGate([this] { ++granted; });
    app.StepSeconds(0.7f);  // the slide-in, with touch blocked while it moves
  }

  // Looks up one button per character, so 2008 taps Digit2, Digit0, Digit0 and Digit8. The year
  // must not be negative, as there is no button for a minus sign.
  void TypeYear(int year) {
    std::string digits = std::to_string(year);
    for (char c : digits) {
      engine::Object* button = app.Find(std::string("Digit") + c);
      ASSERT_NE(button, nullptr) << c;
      app.Tap(*button);
    }
  }

  // Joins the slot texts in their stored order; an empty slot reads as a dash.
  std::string Slots() const {
    std::string s;
    for (auto& t : gate->inputTexts) s += t->text();
    return s;
  }

  bool GateShown() const { return gate->parentalGatePanel->activeInHierarchy(); }
};

TEST_F(ParentalGateTest, AdultsFrom18To110PassEveryoneElseHearsTheBuzzer) {
  const int year = UtcYearNow();
  struct Case {
    int age;
    bool passes;
  };
  // Both edges are tried from each side. In 2026, ages 18 and 110 type 2008 and 1916, ages 17 and
  // 111 type 2009 and 1915, and age -1 types next year, 2027.
  const Case cases[] = {{18, true},   {110, true}, {45, true}, {17, false},
                        {111, false}, {0, false},  {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("age " + std::to_string(c.age));
    // All cases share one gate and one sound record, so both results are cleared first; otherwise
    // the buzzer of age 17 would still be heard at age 111.
    granted = 0;
    app.audio().ClearRecord();
    Open();
    ASSERT_TRUE(GateShown());
    TypeYear(year - c.age);
    app.StepSeconds(0.3f);
    EXPECT_EQ(PanelsTesting::Heard(app, "Buzzer"), !c.passes);
    EXPECT_EQ(granted, 0) << "the action waits for the slide-out";
    app.StepSeconds(1.2f);
    EXPECT_EQ(granted, c.passes ? 1 : 0);
    EXPECT_FALSE(GateShown()) << "the gate closes after every complete answer";
    EXPECT_TRUE(TouchBlockHandler::Instance()->IsTouchEnabled());
    if (!c.passes) {
      EXPECT_EQ(Slots(), "----") << "a wrong answer resets the slots";
    }
  }
  EXPECT_TRUE(app.missingAssets().empty()) << app.missingAssets().front();
}

TEST_F(ParentalGateTest, DigitsFillTheSlotsInReadingOrder) {
  Open();
  EXPECT_EQ(Slots(), "----");
  app.Tap(*app.Find("Digit1"));
  app.Tap(*app.Find("Digit9"));
  EXPECT_EQ(Slots(), "19--");
  EXPECT_TRUE(PanelsTesting::Heard(app, "ButtonClick"));
  app.Screenshot(PanelsTesting::ScreenshotPath("parental_gate"));
  EXPECT_TRUE(GateShown()) << "a partial year keeps the gate open";
}

TEST_F(ParentalGateTest, CloseButtonClosesWithoutRunningTheAction) {
  Open();
  TypeYear(1);  // one digit typed, then the adult changes their mind
  app.Tap(*app.Find("CloseButton"));
  app.StepSeconds(1.5f);
  EXPECT_FALSE(GateShown());
  EXPECT_EQ(granted, 0);

  // Opening again starts from empty slots with the new action only.
  int second = 0;
  gate->ShowParentalGate([&second] { ++second; });
  app.StepSeconds(0.7f);
  EXPECT_EQ(Slots(), "----");
  // A full valid year now runs only the second action, which shows that closing dropped the first.
  TypeYear(UtcYearNow() - 30);
  app.StepSeconds(1.5f);
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(second, 1);
}

TEST(ParentalGateAge, OnlyWholeYearsParse) {
  // The current year is passed in as 2026, so these edges hold whatever the clock says.
  const std::pair<const char*, bool> cases[] = {{"2008", true},   {"1916", true},  {"2009", false},
                                                {"1915", false},  {"", false},     {"20x8", false},
                                                {" 2008", false}, {"-2008", false}};
  for (auto& [typed, adult] : cases) EXPECT_EQ(ParentalGateHandler::IsAdultYear(typed, 2026), adult) << typed;
}

}  // namespace
}  // namespace Zentaly::Screens
