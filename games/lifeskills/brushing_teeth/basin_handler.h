#pragma once

#include <functional>

#include "engine/animator/animator.h"
#include "engine/core/engine.h"
#include "games/lifeskills/brushing_teeth/scene_instance.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// The tap over the basin: one tap per arming turns it on or off and reports once.
class BasinHandler : public SceneInstance<BasinHandler> {
 public:
  // Template fields.
  engine::Handle<engine::Object> tap;
  engine::Handle<engine::Animator> tapAnimator;

  void SetTapActive(bool status, std::function<void()> callBack);
  void OnTapClicked();
  void OpenTap();
  void CloseTap();
  void CallBack();
  bool isTapOpen() const { return _isTapOpen; }

 protected:
  void Start() override;

 private:
  bool _isTapOpen = false;
  std::function<void()> _callBack;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
