/*
 * Builds the parental gate's object tree in code: a canvas, a full-screen panel and a box with the
 * question, four digit slots and a keypad. The handler on the canvas gets the panel and the slot
 * texts, and the buttons call back into it. Checking the answer and showing or hiding the panel
 * are left to that handler.
 */
#include "screens/gate/parental_gate.h"

#include <array>
#include <string>

#include "core/ui/ui_builder.h"
#include "engine/assets/catalogue.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Zentaly::Screens {
namespace {

using MainApp::ParentalGate::ParentalGateHandler;

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
constexpr engine::Vec2 kBoxSize{1100, 900};
constexpr float kTitleY = 335, kPromptY = 255;
// Four slots: a year of birth.
constexpr std::array<float, 4> kSlotX = {-270, -90, 90, 270};
// Slots 150 wide, placed 180 apart, leave gaps of 30. The row spans -345 to 345, which fits the
// 720 wide parent.
constexpr float kSlotY = 115, kSlotSize = 150;
// Two rows of five digits, read left to right: 1 to 5, then 6 to 9 and 0.
constexpr std::array<float, 5> kDigitX = {-360, -180, 0, 180, 360};
constexpr std::array<float, 2> kDigitY = {-90, -260};
// Digit columns are 180 apart and rows 170, so this size leaves a gap of 20 both ways.
constexpr engine::Vec2 kDigitSize{160, 150};

std::shared_ptr<engine::Sprite> Sprite(const char* address) {
  return engine::Catalogue::Get().TemplateSprite(address);
}

}  // namespace

ParentalGateHandler& BuildParentalGate(engine::Object* parent) {
  engine::Object& canvas = Ui::MakeCanvas(parent, "ParentalGateCanvas", kParentalGateCanvasOrder);
  auto& gate = canvas.AddComponent<ParentalGateHandler>();

  // The full-screen panel swallows every touch meant for the screen behind it.
  engine::Object& panel = Ui::MakeStretched(canvas, "ParentalGatePanel");
  // Zero alpha and no sprite keep the image invisible; it is there to catch touches.
  Ui::AddImage(panel, nullptr, {0, 0, 0, 0});
  gate.parentalGatePanel = panel.handle();

  engine::Object& box = Ui::MakeRect(panel, "GateBox", {0.5f, 0.5f}, {0, 0}, kBoxSize);
  Ui::AddImage(box, Sprite("UI/Panels/Panel"), engine::Color::White());
  engine::Object& title = Ui::MakeRect(box, "Title", {0.5f, 0.5f}, {0, kTitleY}, {900, 130});
  Ui::AddText(title, "Ask a grown-up", 68, kInk);
  engine::Object& prompt = Ui::MakeRect(box, "Prompt", {0.5f, 0.5f}, {0, kPromptY}, {900, 80});
  Ui::AddText(prompt, "Please type your year of birth", 44, kInk);

  engine::Object& slots = Ui::MakeRect(box, "InputSlots", {0.5f, 0.5f}, {0, kSlotY}, {720, kSlotSize});
  for (size_t i = 0; i < kSlotX.size(); ++i) {
    engine::Object& slot = Ui::MakeRect(slots, "Slot" + std::to_string(i + 1), {0.5f, 0.5f}, {kSlotX[i], 0},
                                        {kSlotSize, kSlotSize});
    Ui::AddImage(slot, Sprite("UI/Frames/Slot"), engine::Color::White()).raycastTarget = false;
    engine::Object& digit = Ui::MakeStretched(slot, "Text");
    // The order of these calls is the reading order: the handler fills the first slot still
    // showing EmptySlot and joins the texts in this sequence. Slots must start with exactly that
    // text to count as free.
    gate.inputTexts.push_back(&Ui::AddText(digit, ParentalGateHandler::EmptySlot, 88, kInk));
  }

  engine::Object& keypad = Ui::MakeRect(box, "Keypad", {0.5f, 0.5f}, {0, 0}, {0, 0});
  for (int i = 0; i < 10; ++i) {
    // Turns position into digit: i = 0 gives 1, i = 8 gives 9 and i = 9 gives 0, which lands in
    // column 4 of row 1.
    int digit = (i + 1) % 10;
    auto& button = Ui::MakeButton(
        keypad, "Digit" + std::to_string(digit), {0.5f, 0.5f}, {kDigitX[i % 5], kDigitY[i / 5]}, kDigitSize,
        Sprite("UI/Buttons/Rounded_Blue"), engine::Color::White(), std::to_string(digit), 76);
    // `digit` is captured by value because it changes with each pass of the loop; the gate is
    // captured by reference and is also passed as the listener's owner.
    button.onClick.Add(gate, std::function<void()>([&gate, digit] { gate.OnButtonClicked(digit); }));
  }

  auto& close = Ui::MakeButton(box, "CloseButton", {1, 1}, {-40, -40}, {120, 120}, Sprite("UI/Buttons/Close"),
                               engine::Color::White());
  // Closes the gate without running the stored action.
  close.onClick.Add(gate, &ParentalGateHandler::HideParentalGate);
  return gate;
}

}  // namespace Zentaly::Screens
