/*
 * Drives toggles, sliders and input fields through injected pointer, text and key input, and
 * checks their state and the events they raise. WidgetsTest adds a canvas, builders for a toggle
 * and a slider, and a tap to the shared fixture; InputFieldTest extends it with a wired field and
 * recorders for its events. Injected input is followed by a Step, since the widgets react to it
 * when the engine runs a frame. Pointer positions are screen pixels on a 1920 x 1080 screen, so
 * (960, 540) is the centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

class WidgetsTest : public UiTest {
 protected:
  // The base fixture is fully built before this initialiser runs, so MakeCanvas can already use
  // its engine and screen size.
  WidgetsTest() : canvas(&MakeCanvas()) {}

  // Press and release get a frame each, so the widgets see them as two separate steps.
  void Tap(Vec2 p) {
    auto& in = InputSystem::Get();
    in.InjectPointerDown(0, p);
    Step();
    in.InjectPointerUp(0, p);
    Step();
  }

  // targetGraphic is not assigned here, yet the clone test expects to find it on the toggle's own
  // object, which is why that object needs an Image.
  Toggle& MakeToggle(const std::string& name, Vec2 pos) {
    RectTransform& r = MakeRect(name, canvas->object(), pos, {80, 80});
    r.object().AddComponent<Image>();
    // The check mark is a child of its own, so hiding it leaves the toggle's background alone. It
    // has to stay the first child, because the clone test fetches it with GetChild(0).
    RectTransform& mark = MakeRect(name + "Check", r.object(), {0, 0}, {60, 60});
    auto& t = r.object().AddComponent<Toggle>();
    t.graphic = &mark.object().AddComponent<Image>();
    return t;
  }

  // A 400-wide track centred on the screen (x 760..1160) with a fill and a handle.
  Slider& MakeSlider() {
    RectTransform& r = MakeRect("Slider", canvas->object(), {0, 0}, {400, 40});
    r.object().AddComponent<Image>();
    // Fill and handle stretch over the track's height (y anchors 0 to 1) and start with both x
    // anchors at 0. The slider shows its value by moving x anchors: at a quarter, the fill's
    // anchorMax.x and the handle's anchorMin.x are 0.25.
    RectTransform& fill = MakeRect("Fill", r.object(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill.object().AddComponent<Image>();
    RectTransform& handle = MakeRect("Handle", r.object(), {0, 0}, {0, 1}, {0, 0}, {20, 0});
    handle.object().AddComponent<Image>();
    auto& s = r.object().AddComponent<Slider>();
    s.fillRect = &fill;
    s.handleRect = &handle;
    return s;
  }

  Canvas* canvas;
};

TEST_F(WidgetsTest, ToggleSetWithoutNotifyChangesLookButNotListeners) {
  Toggle& t = MakeToggle("Music", {0, 0});
  std::vector<bool> heard;
  t.onValueChanged.Add([&](bool on) { heard.push_back(on); });
  Graphic* check = t.graphic.Get();

  // The check mark has to follow at once, without a Step in between.
  t.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(check->enabled());
  EXPECT_TRUE(heard.empty());

  t.SetIsOn(false);
  EXPECT_FALSE(check->enabled());
  EXPECT_EQ(heard, std::vector<bool>{false});
  t.SetIsOn(false);  // no change, no event
  EXPECT_EQ(heard.size(), 1u);

  // The tap lands on the centre of the 80 x 80 toggle and flips it from off to on, with one more
  // event.
  Tap({960, 540});
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));

  // With interactable off the tap is ignored; otherwise it would switch the toggle off.
  t.interactable = false;
  Tap({960, 540});
  EXPECT_TRUE(t.isOn());
}

TEST_F(WidgetsTest, ToggleGroupKeepsExactlyOneOn) {
  auto& group = canvas->object().AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("A", {-200, 0});
  Toggle& b = MakeToggle("B", {200, 0});
  a.SetGroup(&group);
  b.SetGroup(&group);
  // Switched on before the listeners are added, so heard records the taps alone.
  a.SetIsOn(true);
  std::vector<std::string> heard;
  a.onValueChanged.Add([&](bool on) { heard.push_back(std::string("a") + (on ? "+" : "-")); });
  b.onValueChanged.Add([&](bool on) { heard.push_back(std::string("b") + (on ? "+" : "-")); });

  // B is centred 200 to the right of the screen's centre. The order of the events matters here: A
  // reports going off before B reports going on.
  Tap({960 + 200, 540});
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  EXPECT_EQ(heard, (std::vector<std::string>{"a-", "b+"}));
  Tap({960 + 200, 540});  // the only one on stays on
  EXPECT_TRUE(b.isOn());
}

TEST_F(WidgetsTest, SliderSetWithoutNotifyClampsAndMovesTheHandleSilently) {
  Slider& s = MakeSlider();
  s.SetMaxValue(120);
  std::vector<float> heard;
  s.onValueChanged.Add([&](float v) { heard.push_back(v); });

  // 30 in a range of 0 to 120 is 0.25 of the track, and both anchors go there.
  s.SetValueWithoutNotify(30);
  EXPECT_FLOAT_EQ(s.value(), 30);
  EXPECT_FLOAT_EQ(s.handleRect->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(s.fillRect->anchorMax().x, 0.25f);
  // Values past the maximum are clamped to it, here from 500 to 120, still without an event.
  s.SetValueWithoutNotify(500);
  EXPECT_FLOAT_EQ(s.value(), 120);
  EXPECT_TRUE(heard.empty());

  s.SetValue(60);
  EXPECT_EQ(heard, std::vector<float>{60});
  s.SetMaxValue(40);  // the range shrinks under the value: it follows, and says so
  EXPECT_FLOAT_EQ(s.value(), 40);
  EXPECT_EQ(heard, (std::vector<float>{60, 40}));
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragInWholeNumbers) {
  Slider& s = MakeSlider();
  s.SetMaxValue(10);
  s.wholeNumbers = true;
  std::vector<float> heard;
  s.onValueChanged.Add([&](float v) { heard.push_back(v); });
  Step();

  auto& in = InputSystem::Get();
  in.InjectPointerDown(0, {760 + 0.42f * 400, 540});  // 4.2 rounds to 4
  Step();
  EXPECT_FLOAT_EQ(s.value(), 4);
  // 0.9 of the track in a range up to 10 gives 9.
  in.InjectPointerMove(0, {760 + 0.9f * 400, 540});
  Step();
  // The track ends at x 1160, so the drag is clamped to 10. The release at the same point changes
  // nothing, which leaves three events in all.
  in.InjectPointerMove(0, {2000, 540});  // past the end of the track
  Step();
  in.InjectPointerUp(0, {2000, 540});
  Step();
  EXPECT_FLOAT_EQ(s.value(), 10);
  EXPECT_EQ(heard, (std::vector<float>{4, 9, 10}));
}

TEST_F(WidgetsTest, EventTriggerBesideASliderHearsPressAndReleaseInOrder) {
  Slider& s = MakeSlider();
  auto& trigger = s.object().AddComponent<EventTrigger>();
  std::vector<std::string> heard;
  trigger.onPointerDown.Add([&](PointerEvent) { heard.push_back("down " + std::to_string(s.value())); });
  trigger.onPointerUp.Add([&](PointerEvent) { heard.push_back("up " + std::to_string(s.value())); });
  s.onValueChanged.Add([&](float v) { heard.push_back("value " + std::to_string(v)); });
  // This is the middle of the 400-wide track, so 0.5 in the default range. The value has changed
  // before the trigger's press listener reads it, and the release adds no second value event.
  // std::to_string prints six decimals, hence 0.500000.
  Tap({760 + 200, 540});
  EXPECT_EQ(heard, (std::vector<std::string>{"value 0.500000", "down 0.500000", "up 0.500000"}));
}

TEST_F(WidgetsTest, ClonedControlsUseTheirOwnParts) {
  Toggle& original = MakeToggle("Original", {-300, 0});
  ToggleGroup& group = canvas->object().AddComponent<ToggleGroup>();
  // Lets the group have no toggle on, so the original, which is not switched on here, can stay
  // off.
  group.allowSwitchOff = true;
  original.SetGroup(&group);  // outside the toggle: the copy shares it
  Step();
  Object& copyObj = engine.Clone(original.object(), &canvas->object(), false);
  auto* copy = copyObj.GetComponent<Toggle>();
  ASSERT_NE(copy, nullptr);
  // References to parts inside the cloned object have to point at the copy's own parts. If they
  // still led to the original, switching the copy on below would show the original's check mark.
  EXPECT_EQ(&copy->graphic->object(), copyObj.GetChild(0));
  EXPECT_EQ(&copy->targetGraphic->object(), &copyObj);
  EXPECT_EQ(copy->group(), &group);

  copy->SetIsOn(true);
  EXPECT_TRUE(copy->graphic->enabled());
  EXPECT_FALSE(original.graphic->enabled());  // the original's check mark is untouched
}

class InputFieldTest : public WidgetsTest {
 protected:
  // Label and placeholder are children stretched over the whole 400 x 60 field (anchors 0 to 1, no
  // size delta). The field sits at the screen's centre, so a tap at (960, 540) focuses it.
  InputFieldTest() {
    RectTransform& r = MakeRect("Field", canvas->object(), {0, 0}, {400, 60});
    r.object().AddComponent<Image>();
    RectTransform& label = MakeRect("Text", r.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& hint = MakeRect("Placeholder", r.object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    field = &r.object().AddComponent<InputField>();
    field->textComponent = &label.object().AddComponent<Text>();
    field->placeholder = &hint.object().AddComponent<Text>();
    // The event carries the field's full text after the change, not the piece just typed, so
    // changes is a history of whole values.
    field->onValueChanged.Add([this](std::string s) { changes.push_back(s); });
    field->onEndEdit.Add([this](std::string s) { ended.push_back(s); });
  }

  // The whole string is injected ahead of a single Step, so typing two characters gives one change
  // event, not two.
  void Type(const std::string& s) {
    InputSystem::Get().InjectText(s);
    Step();
  }
  // Key down and key up get a frame each, so one Press is one keystroke and a Backspace removes
  // one character.
  void Press(Key k) {
    InputSystem::Get().InjectKey(k, true);
    Step();
    InputSystem::Get().InjectKey(k, false);
    Step();
  }

  InputField* field;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
  // Text typed without focus is dropped, not kept for later: it does not turn up after the tap
  // below.
  Type("lost");
  EXPECT_EQ(field->text(), "");
  Tap({960, 540});
  EXPECT_TRUE(field->isFocused());
  Type("ab");
  Type("c");
  Press(Key::Backspace);
  EXPECT_EQ(field->text(), "ab");
  // The adjacent literals join into the single entry ab, so three changes are expected, one for
  // each Type and one for the Backspace.
  EXPECT_EQ(changes, (std::vector<std::string>{"a"
                                               "b",
                                               "abc", "ab"}));
  EXPECT_FALSE(field->placeholder->enabled());
  // Return gives up the focus and reports the final text once; what is typed afterwards is ignored
  // again.
  Press(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"ab"});
  Type("zz");
  EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  Tap({960, 540});
  Type("hi");
  // This point is well outside the field, which spans x 760..1160 and y 510..570. The edit ends
  // with its text kept and reported, just as with Return.
  Tap({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"hi"});
}

// One row of input and outcome: text is the value kept after filtering, shown is what the label
// displays. A limit of 0 means no limit.
struct ContentCase {
  InputField::ContentType type;
  int limit;
  std::string typed;
  std::string text;
  std::string shown;
};

// The number and address types depend on what is already there, not just on the character. In
// -12-3x the leading minus stays while the second minus and the x go; 3.1.4 keeps its first point;
// the address loses its space, its second @ and the repeated dot.
TEST_F(InputFieldTest, ContentTypeFiltersAndMasks) {
  const ContentCase cases[] = {
      {InputField::ContentType::Standard, 0, "Hi <b>you</b>", "Hi <b>you</b>", "Hi <b>you</b>"},
      {InputField::ContentType::Password, 0, "s3cret!", "s3cret!", "*******"},
      {InputField::ContentType::Password, 0, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9",
       "***"},  // one star per character
      {InputField::ContentType::Password, 4, "abcdef", "abcd", "****"},
      {InputField::ContentType::Pin, 0, "12a3-4", "1234", "****"},
      {InputField::ContentType::IntegerNumber, 0, "-12-3x", "-123", "-123"},
      {InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14", "3.14"},
      {InputField::ContentType::EmailAddress, 0, "a b@c@d..e", "ab@cd.e", "ab@cd.e"},
      {InputField::ContentType::Alphanumeric, 0, "R2-D2!", "R2D2", "R2D2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // All rows share one field, so the text left by the previous row is cleared first, without an
    // event.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    field->characterLimit = c.limit;
    Tap({960, 540});
    Type(c.typed);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->displayText(), c.shown);
    EXPECT_EQ(field->textComponent->text(), c.shown);
    // Ends the edit, so that the next row's tap focuses the field afresh.
    field->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, SetTextKeepsToTheLimitAndCanStaySilent) {
  field->SetContentType(InputField::ContentType::Password);
  field->characterLimit = 3;
  // The limit holds for text set from code too: the first three characters stay, and the masked
  // label is updated without a Step.
  field->SetTextWithoutNotify("abcdef");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(field->textComponent->text(), "***");
  // Unlike the silent call above, this one raises an event, and it does so for an empty text as
  // well.
  field->SetText("");
  EXPECT_EQ(changes, std::vector<std::string>{""});
  // The placeholder is checked after a frame has run, whereas the label's text above is expected
  // at once.
  Step();
  EXPECT_TRUE(field->placeholder->enabled());
}

}  // namespace
}  // namespace engine::uitest
