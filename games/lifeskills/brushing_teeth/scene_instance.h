#pragma once

#include "engine/core/engine.h"

namespace Zentaly::Games::SocialGames::BrushingTeeth {

// A prop or the controller that the others reach through a static `Instance`: set when it
// wakes, cleared when it goes.
template <class T>
class SceneInstance : public engine::Component {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  void Awake() override { instance_ = engine::Handle<T>(static_cast<T*>(this)); }
  void OnDestroy() override {
    if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
  }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace Zentaly::Games::SocialGames::BrushingTeeth
