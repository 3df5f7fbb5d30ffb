/*
 * Shows or hides one shared panel that blocks touches, and lets animation events do the same by
 * name. The transition's events reach the panel through the registered instance, and do nothing
 * while there is none.
 */
#include "core/scenes/touch_block_handler.h"

namespace Zentaly {

void TouchBlockHandler::Start() {
  instance_ = this;
  BlockTouch(false);
}

void TouchBlockHandler::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void TouchBlockHandler::BlockTouch(bool status) {
  if (engine::Object* p = touchBlockPanel.Get()) p->SetActive(status);
}

bool TouchBlockHandler::IsTouchEnabled() const {
  engine::Object* p = touchBlockPanel.Get();
  // Without a panel nothing can be blocked, so touch counts as enabled.
  return !p || !p->activeSelf();
}

void SceneChangeAnimHandler::DisableTouch() {
  if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(true);
}

void SceneChangeAnimHandler::EnableTouch() {
  if (auto* t = TouchBlockHandler::Instance()) t->BlockTouch(false);
}

void SceneChangeAnimHandler::OnAnimationEvent(std::string_view name) {
  if (name == "DisableTouch")
    DisableTouch();
  else if (name == "EnableTouch")
    EnableTouch();
}

}  // namespace Zentaly
