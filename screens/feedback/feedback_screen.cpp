/*
 * Builds the feedback scene in code: camera, sky background, a centred panel with title, prompt,
 * message field and send button, and a back button in the corner. A FeedbackHandler on the canvas
 * is wired last, once the panel and the controls it listens to exist. From then on the field
 * reports each text change to it and the two buttons report their clicks.
 */
#include "screens/feedback/feedback_screen.h"

#include "core/ui/ui_builder.h"
#include "engine/assets/catalogue.h"
#include "engine/core/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/feedback/feedback_handler.h"

namespace Zentaly::Screens {
namespace {

using FeedBack::FeedbackHandler;

const engine::Color kInk = engine::Color::Hex(0x2B2B3A);
const engine::Color kPlaceholderInk = engine::Color::Hex(0x9A9AAA);
// The panel's children are anchored to its centre, so the Y values below are offsets from there:
// the title at 325 is near the top, the send button at -240 is below the middle.
constexpr engine::Vec2 kPanelSize{1400, 860};
constexpr float kTitleY = 325, kPromptY = 245;
constexpr engine::Vec2 kFieldSize{1200, 340};
constexpr float kFieldY = 20;
constexpr float kFieldPadding = 30;
constexpr float kSendY = -240;
// A long mail link is still opened whole by every mail app.
constexpr int kMessageLimit = 2000;

std::shared_ptr<engine::Sprite> Sprite(const char* address) {
  return engine::Catalogue::Get().TemplateSprite(address);
}

// Stretches a child over its parent with an even margin. The upper offsets are negative because
// they are measured inwards from the top right corner: a 1200 by 340 field leaves 1140 by 280 for
// text.
engine::Object& Padded(engine::Object& parent, std::string name) {
  engine::Object& obj = Ui::MakeStretched(parent, std::move(name));
  auto& rect = engine::RectTransform::Of(obj);
  rect.SetOffsetMin({kFieldPadding, kFieldPadding});
  rect.SetOffsetMax({-kFieldPadding, -kFieldPadding});
  return obj;
}

}  // namespace

void BuildFeedbackScene(engine::Scene&) {
  engine::Object& camObj = engine::NewObject("Main Camera");
  camObj.transform().SetPosition({0, 0, -10});
  camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Hex(0xBFE0F7);

  engine::Object& canvas = Ui::MakeCanvas(nullptr, "FeedbackCanvas", 0);
  engine::Object& background = Ui::MakeStretched(canvas, "Background");
  // The background covers the whole canvas and has no action of its own, so it is kept out of hit
  // testing.
  Ui::AddImage(background, Sprite("Common/Backgrounds/Sky"), engine::Color::White()).raycastTarget = false;

  engine::Object& panel = Ui::MakeRect(canvas, "MainPanel", {0.5f, 0.5f}, {0, 0}, kPanelSize);
  Ui::AddImage(panel, Sprite("UI/Panels/Panel"), engine::Color::White());
  engine::Object& title = Ui::MakeRect(panel, "Title", {0.5f, 0.5f}, {0, kTitleY}, {1100, 130});
  Ui::AddText(title, "Feedback", 76, kInk);
  engine::Object& prompt = Ui::MakeRect(panel, "Prompt", {0.5f, 0.5f}, {0, kPromptY}, {1200, 80});
  Ui::AddText(prompt, "Tell us what you think of the app", 46, kInk);

  engine::Object& fieldObj = Ui::MakeRect(panel, "MessageField", {0.5f, 0.5f}, {0, kFieldY}, kFieldSize);
  Ui::AddImage(fieldObj, nullptr, engine::Color::Hex(0xF4F7FB));
  engine::Object& textObj = Padded(fieldObj, "Text");
  auto& text = Ui::AddText(textObj, "", 44, kInk);
  text.alignment = engine::TextAnchor::UpperLeft;
  // Same padding, size and alignment as the typed text, so the hint stands exactly where the first
  // typed letter will appear.
  engine::Object& placeholderObj = Padded(fieldObj, "Placeholder");
  auto& placeholder = Ui::AddText(placeholderObj, "Type your message here", 44, kPlaceholderInk);
  placeholder.alignment = engine::TextAnchor::UpperLeft;
  auto& field = fieldObj.AddComponent<engine::InputField>();
  field.textComponent = &text;
  field.placeholder = &placeholder;
  // Return adds a line break instead of ending the input; the mail link later carries such breaks
  // percent-encoded.
  field.lineType = engine::InputField::LineType::MultiLineNewline;
  field.characterLimit = kMessageLimit;

  auto& send = Ui::MakeButton(panel, "SendButton", {0.5f, 0.5f}, {0, kSendY}, {380, 140},
                              Sprite("UI/Buttons/Rounded_Green"), engine::Color::White(), "Send", 56);
  // A child of the canvas, not of the panel, so it stays in the top left corner while the panel
  // rises with the keyboard.
  auto& back = Ui::MakeButton(canvas, "BackButton", {0, 1}, {110, -110}, {150, 150},
                              Sprite("UI/Buttons/Back"), engine::Color::White());

  // The handler must sit on the canvas object: Start takes the rect of its own object as the
  // canvas to measure the keyboard in.
  auto& feedback = canvas.AddComponent<FeedbackHandler>();
  feedback.mainPanelRectTransform = &engine::RectTransform::Of(panel);
  // Sending reads the handler's stored copy, not the field, so without this binding every message
  // would count as empty.
  field.onValueChanged.Add(feedback, &FeedbackHandler::SaveUserMessage);
  send.onClick.Add(feedback, &FeedbackHandler::OnSendClick);
  back.onClick.Add(feedback, &FeedbackHandler::OnBackPressed);
}

}  // namespace Zentaly::Screens
