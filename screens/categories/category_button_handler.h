#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine {
class Animator;
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace Zentaly::MainApp::CategorySelection {

// One category button of the list: its picture, its title and its click action.
class CategoryButtonHandler : public engine::Component {
 public:
  // Template fields.
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Animator> titleAnimator;  // states "Show" and "Hide"; may be empty

  void SetImage(std::shared_ptr<engine::Sprite> sprite);
  void SetTitle(const std::string& text);
  void OnButtonClick(std::function<void()> action);
  void ShowTitle();
  void HideTitle();

 private:
  bool _titleShown = false;
};

}  // namespace Zentaly::MainApp::CategorySelection
