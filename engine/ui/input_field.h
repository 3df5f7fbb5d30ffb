#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// A one-line (or multi-line) text entry. A tap focuses it; while focused it takes the
// text typed this frame (engine::Input's typed text), Backspace deletes the last
// character and Return ends the edit of a one-line field; a press anywhere else ends it
// too. Characters the content type does not allow are refused as they are typed, and
// passwords and PINs show one asterisk per character.
class InputField : public Clonable<InputField, Selectable>, public PointerClickHandler {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
  };
  enum class InputType { Standard, AutoCorrect, Password };
  enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress, Digits };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  Handle<Text> textComponent;   // shows the (masked) text
  Handle<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;       // 0: no limit; counted in characters, not bytes
  char asteriskChar = '*';
  InputType inputType = InputType::Standard;
  CharacterValidation characterValidation = CharacterValidation::None;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  ContentType contentType() const { return contentType_; }
  // Sets the input type and validation that go with the content type.
  void SetContentType(ContentType type);

  const std::string& text() const { return text_; }
  // Replaces the text (kept to the limit and the allowed characters) and reports it.
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // What the text component shows: the text, or asterisks for passwords.
  std::string displayText() const;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Appends typed text as if it came from the keyboard (tests, on-screen keyboards).
  void AppendTyped(std::string_view utf8);
  void Backspace();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

  std::unique_ptr<Component> Clone() const override { return CloneWithRefs(*this); }
  template <class F>
  void Refs(F f) {
    f(targetGraphic);
    f(textComponent);
    f(placeholder);
  }

 protected:
  void RelinkClonedRefs() override { RelinkRefs(*this); }
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  template <class D>
  friend std::unique_ptr<Component> CloneWithRefs(const D&);
  template <class D>
  friend void RelinkRefs(D&);
  void Set(std::string text, bool notify);
  bool Accepts(const std::string& current, std::string_view ch) const;
  std::string Filter(std::string_view text) const;
  void ShowText();

  std::string text_;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
  uint64_t pressFrame_ = 0;
};

}  // namespace engine
