#include "engine/ui/input_field.h"

#include <cstring>

#include "engine/input/input.h"

namespace engine {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

void InputField::SetContentType(ContentType type) {
  contentType_ = type;
  switch (type) {
    case ContentType::Standard:
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::None;
      break;
    case ContentType::Autocorrected:
      inputType = InputType::AutoCorrect;
      characterValidation = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber:
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Integer;
      break;
    case ContentType::DecimalNumber:
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Decimal;
      break;
    case ContentType::Alphanumeric:
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Alphanumeric;
      break;
    case ContentType::Name:
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::Name;
      break;
    case ContentType::EmailAddress:
      inputType = InputType::Standard;
      characterValidation = CharacterValidation::EmailAddress;
      break;
    case ContentType::Password:
      inputType = InputType::Password;
      characterValidation = CharacterValidation::None;
      break;
    case ContentType::Pin:
      inputType = InputType::Password;
      characterValidation = CharacterValidation::Digits;
      break;
    case ContentType::Custom:
      break;
  }
  // Text set before keeps only what the new type allows.
  Set(text_, false);
}

bool InputField::Accepts(const std::string& cur, std::string_view ch) const {
  if (ch.empty()) return false;
  char c = ch[0];
  bool multiByte = ch.size() > 1;
  if (!multiByte && static_cast<unsigned char>(c) < 0x20)
    return c == '\n' && lineType == LineType::MultiLineNewline;
  switch (characterValidation) {
    case CharacterValidation::None:
      return true;
    case CharacterValidation::Digits:
      return !multiByte && IsDigit(c);
    case CharacterValidation::Integer:
      return !multiByte && (IsDigit(c) || (c == '-' && cur.empty()));
    case CharacterValidation::Decimal:
      if (multiByte) return false;
      if (IsDigit(c)) return true;
      if (c == '-') return cur.empty();
      if (c == '.' || c == ',') return cur.find_first_of(".,") == std::string::npos;
      return false;
    case CharacterValidation::Alphanumeric:
      return !multiByte && (IsLetter(c) || IsDigit(c));
    case CharacterValidation::Name:
      if (multiByte) return true;  // letters of other alphabets
      if (IsLetter(c)) return true;
      if (c == ' ' || c == '\'' || c == '-') return !cur.empty() && cur.back() != ' ' && cur.back() != c;
      return false;
    case CharacterValidation::EmailAddress: {
      if (multiByte) return false;
      if (IsLetter(c) || IsDigit(c)) return true;
      if (c == '@') return cur.find('@') == std::string::npos;
      if (c == '.') return !cur.empty() && cur.back() != '.';
      return std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
    }
  }
  return true;
}

std::string InputField::Filter(std::string_view in) const {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < in.size();) {
    size_t n = Utf8CharLength(in, i);
    std::string_view ch = in.substr(i, n);
    i += n;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!Accepts(out, ch)) continue;
    out.append(ch);
    ++count;
  }
  return out;
}

void InputField::Set(std::string text, bool notify) {
  std::string filtered = Filter(text);
  if (filtered == text_) {
    ShowText();
    return;
  }
  text_ = std::move(filtered);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::displayText() const {
  if (inputType != InputType::Password) return text_;
  return std::string(Utf8Length(text_), asteriskChar);
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) {
    // Masked text must never be read as markup: "<b>" typed into a password stays hidden.
    t->supportRichText = false;
    t->SetText(displayText());
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::AppendTyped(std::string_view utf8) {
  if (readOnly || utf8.empty()) return;
  std::string next = text_;
  size_t count = Utf8Length(next);
  for (size_t i = 0; i < utf8.size();) {
    size_t n = Utf8CharLength(utf8, i);
    std::string_view ch = utf8.substr(i, n);
    i += n;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!Accepts(next, ch)) continue;
    next.append(ch);
    ++count;
  }
  Set(std::move(next), true);
}

void InputField::Backspace() {
  if (readOnly || text_.empty()) return;
  std::string next = text_;
  Utf8PopBack(next);
  Set(std::move(next), true);
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  if (Engine* e = Engine::TryCurrent()) pressFrame_ = e->frameCount();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (Engine* en = Engine::TryCurrent()) pressFrame_ = en->frameCount();
}

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  InputSystem* in = InputSystem::TryGet();
  if (!in) return;
  // A press that did not land on this field ends the edit.
  if (in->GetMouseButtonDown(0) && pressFrame_ != Engine::Current().frameCount()) {
    DeactivateInputField();
    return;
  }
  const std::string& typed = in->inputString();
  if (!typed.empty()) AppendTyped(typed);
  if (in->GetKeyDown(Key::Backspace)) Backspace();
  if (in->GetKeyDown(Key::Return)) {
    if (lineType == LineType::MultiLineNewline) {
      AppendTyped("\n");
    } else {
      onSubmit.Invoke(text_);
      DeactivateInputField();
    }
  }
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  ShowText();
}

}  // namespace engine
