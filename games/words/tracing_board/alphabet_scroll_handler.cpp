/*
 * Builds the bar of buttons for the board's game, scrolls it and marks the button in use. Awake
 * reads Gametype from AlphabetSetup, so the board must have woken first; it then picks styles and
 * pictures and lays the buttons out under Content. Holding a side button sets flags that Update
 * turns into steps of horizontalNormalizedPosition, and ApplyScroll moves Content to match. A
 * press on a letter button goes to the board, which calls back to move the highlight.
 */
#include "games/words/tracing_board/alphabet_scroll_handler.h"

#include <algorithm>

#include "core/touch/click_handler.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_mesh.h"
#include "games/words/tracing_board/alphabet_setup.h"

namespace Zentaly::Games::Words {

namespace {
constexpr float TallerBy = 0.5f;  // world units a highlighted button grows
}

// ---------------------------------------------------------------- the bar

void AlphabetScrollHandler::Awake() {
  instance_ = engine::Handle<AlphabetScrollHandler>(this);
  AlphabetSetup* board = AlphabetSetup::Instance();
  std::string type = board ? board->Gametype : std::string();
  alphabetStartValue = 0;
  const ScrollImgs* images = nullptr;
  const auto& styles = alphabetBgAndBtn.bgAndButtonSpriteSet;
  if (type == "Capital Letters") {
    alphabetStartValue = 65;
    currentBgButtonSet.insert(currentBgButtonSet.end(), styles.capitalLetters.begin(),
                              styles.capitalLetters.end());
    images = &alphabetBgAndBtn.scrollImages.capitalLetterScroll;
  } else if (type == "Small Letters") {
    alphabetStartValue = 97;
    currentBgButtonSet.insert(currentBgButtonSet.end(), styles.smallLetters.begin(),
                              styles.smallLetters.end());
    images = &alphabetBgAndBtn.scrollImages.smallLetterScroll;
  } else if (type == "Numbers") {
    currentBgButtonSet.insert(currentBgButtonSet.end(), styles.numbers.begin(), styles.numbers.end());
    images = &alphabetBgAndBtn.scrollImages.numberScroll;
  }
  if (images) {
    auto set = [](const engine::Handle<engine::Object>& obj, const CommonData::SpriteRef& sprite) {
      if (auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr) r->sprite = sprite;
    };
    set(scrollBgObj, images->scrollBg);
    set(leftBtn, images->leftScrollBtnImg);
    set(rightBtn, images->rightScrollBtnImg);
  }
  if (type == "Capital Letters" || type == "Small Letters") AlphabetsValue(alphabetStartValue);
  if (type == "Numbers")
    for (int n = 0; n <= 9; ++n) {
      engine::Object* made = alphabetScroll.Instantiate(std::nullopt, Content.Get());
      auto* button = made ? made->GetComponent<AlphabetButton>() : nullptr;
      if (!button) continue;
      button->Number = n;
      if (auto* label = made->Find("AlphabetName"))
        label->GetComponent<engine::TextMesh>()->text = std::to_string(n);
      SetScroll(*button);
    }
  // ApplyScroll clamps this to 0, so the bar opens with its first button at the left of the view.
  horizontalNormalizedPosition = -0.1f;
  ApplyScroll();
}

void AlphabetScrollHandler::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

void AlphabetScrollHandler::AlphabetsValue(int startValue) {
  for (int c = startValue; c < startValue + 26; ++c) {
    engine::Object* made = alphabetScroll.Instantiate(std::nullopt, Content.Get());
    auto* button = made ? made->GetComponent<AlphabetButton>() : nullptr;
    if (!button) continue;
    button->AlphabetName = static_cast<char>(c);
    if (auto* label = made->Find("AlphabetName"))
      label->GetComponent<engine::TextMesh>()->text = std::string(1, static_cast<char>(c));
    SetScroll(*button);
  }
}

void AlphabetScrollHandler::SetScroll(AlphabetButton& button) {
  if (currentBgButtonSet.empty()) return;
  const SetDetails& style = currentBgButtonSet[count];
  button.background = style.bgImg;
  engine::Color c;
  if (engine::ParseHtmlColor(style.btnColorHexValue, c)) button.color = c;
  // The button is already a child of Content, so it is the last one: the third has index 2 and
  // sits at 2 * 1.5 = 3.0.
  int index = Content->childCount() - 1;
  button.transform().SetLocalPosition({index * ButtonGap, 0, 0});
  if (auto* r = button.GetComponent<engine::SpriteRenderer>()) r->sprite = style.btnImg;
  // With five styles the sixth button takes style 0 again.
  if (++count >= currentBgButtonSet.size()) count = 0;
}

int AlphabetScrollHandler::buttonCount() const { return Content ? Content->childCount() : 0; }

AlphabetButton* AlphabetScrollHandler::Button(int index) const {
  if (!Content || index < 0 || index >= Content->childCount()) return nullptr;
  return Content->GetChild(index)->GetComponent<AlphabetButton>();
}

AlphabetButton* AlphabetScrollHandler::CurrectActiveButton() const { return active_.Get(); }

void AlphabetScrollHandler::Highlight(AlphabetButton& button) {
  button.IncreaseButtonSize();
  active_ = engine::Handle<AlphabetButton>(&button);
}

void AlphabetScrollHandler::CheckIfAnyButtonPressed() {
  // active_ stays set after the reset, so CurrectActiveButton still returns this button until the
  // next Highlight.
  if (AlphabetButton* button = active_.Get()) button->ResetButtonSize();
}

void AlphabetScrollHandler::LeftButtonPressed() {
  mouseDown = true;
  leftButton = true;
}

void AlphabetScrollHandler::RightButtonPressed() {
  mouseDown = true;
  rightButton = true;
}

// One fixed step of the bar per frame while a side button is held, so the speed follows
// the frame rate.
void AlphabetScrollHandler::Update() {
  if (!mouseDown) return;
  // The second test ends the scroll even if the frame of the release was missed; otherwise the bar
  // would go on moving with no finger down.
  if (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0)) {
    mouseDown = leftButton = rightButton = false;
    return;
  }
  horizontalNormalizedPosition += leftButton ? -ScrollStep : ScrollStep;
  ApplyScroll();
}

// The content slides so that the normalised position 0 shows the first button at the left
// of the view and 1 the last at its right; the buttons outside the view are hidden.
void AlphabetScrollHandler::ApplyScroll() {
  if (!Content) return;
  horizontalNormalizedPosition = std::clamp(horizontalNormalizedPosition, 0.0f, 1.0f);
  int n = Content->childCount();
  // For 26 buttons this is 25 * 1.5 - 2 * (4.6 - 0.75) = 29.8 units of travel, with the first
  // button at -3.85 for position 0 and the last at 3.85 for position 1. Buttons that all fit give
  // 0, and the bar stays put.
  float span = std::max(0.0f, (n - 1) * ButtonGap - 2 * (viewHalfWidth - ButtonGap / 2));
  float first = -viewHalfWidth + ButtonGap / 2;
  engine::Vec3 p = Content->transform().localPosition();
  Content->transform().SetLocalPosition({first - horizontalNormalizedPosition * span, p.y, p.z});
  for (int i = 0; i < n; ++i) {
    engine::Object* b = Content->GetChild(i);
    float x = Content->transform().localPosition().x + i * ButtonGap;
    // Tests the button's centre, with a small margin for rounding. With 26 buttons at position 0,
    // buttons 0 to 5 show (x from -3.85 to 3.65) and button 6, at 5.15, is hidden.
    b->SetActive(x >= -viewHalfWidth - 1e-3f && x <= viewHalfWidth + 1e-3f);
  }
}

// ---------------------------------------------------------------- one button

void AlphabetButton::Awake() {
  // Both sizes are worked out from these values, so growing twice does not add up and a reset is
  // exact.
  orgWidth = transform().localScale().x;
  orgHeight = transform().localScale().y;
  if (auto* click = GetComponent<ClickHandler>())
    click->SetAction(BindFn([this](engine::Object&) { OnButtonPress(); }));
}

void AlphabetButton::OnButtonPress() {
  if (AlphabetSetup* board = AlphabetSetup::Instance()) board->OnButtonPress(*this);
}

// 'C' is 67, so on the capital board it gives 67 - 65 = 2; a digit is its own index because the
// number templates start at 0.
int AlphabetButton::Index(const std::string& gameType) const {
  if (gameType == "Capital Letters") return AlphabetName - 65;
  if (gameType == "Small Letters") return AlphabetName - 97;
  return Number;
}

// Also puts the button's background into the bar's bgImg, so a highlight changes the scene as well
// as the size.
void AlphabetButton::IncreaseButtonSize() {
  if (AlphabetScrollHandler* bar = AlphabetScrollHandler::Instance())
    if (auto* bg = bar->bgImg.Get()) bg->sprite = background;
  auto* r = GetComponent<engine::SpriteRenderer>();
  float h = r && r->sprite ? r->sprite->size().y * orgHeight : 0;
  // Adds TallerBy to the height whatever the picture: a sprite 2.4 units high at scale 0.5 has h =
  // 1.2, so y = 0.5 * 1.7 / 1.2, about 0.71, and the button stands 1.7 high. Without a sprite h is
  // 0, and the scale stays as it was rather than dividing by it.
  float y = h > 0 ? orgHeight * (h + TallerBy) / h : orgHeight;
  transform().SetLocalScale({orgWidth, y, 1});
}

void AlphabetButton::ResetButtonSize() { transform().SetLocalScale({orgWidth, orgHeight, 1}); }

}  // namespace Zentaly::Games::Words
