/*
 * Puts a category's picture, title and click action on one list button and plays its title
 * animation. Each call goes through a handle first and does nothing when that is empty, so a
 * partly wired button is tolerated.
 */
#include "screens/categories/category_button_handler.h"

#include "engine/animator/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Zentaly::MainApp::CategorySelection {

void CategoryButtonHandler::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Button* b = button.Get())
    if (auto* image = b->GetComponent<engine::Image>()) image->sprite = std::move(sprite);
}

void CategoryButtonHandler::SetTitle(const std::string& text) {
  if (engine::Text* t = title.Get()) t->SetText(text);
}

void CategoryButtonHandler::OnButtonClick(std::function<void()> action) {
  if (engine::Button* b = button.Get()) b->onClick.Add(*this, std::move(action));
}

void CategoryButtonHandler::ShowTitle() {
  // The flag, not the animator, decides: a second ShowTitle before HideTitle plays nothing, so
  // "Show" does not restart.
  if (_titleShown) return;
  _titleShown = true;
  if (engine::Animator* a = titleAnimator.Get()) a->Play("Show");
}

void CategoryButtonHandler::HideTitle() {
  if (!_titleShown) return;
  _titleShown = false;
  if (engine::Animator* a = titleAnimator.Get()) a->Play("Hide");
}

}  // namespace Zentaly::MainApp::CategorySelection
