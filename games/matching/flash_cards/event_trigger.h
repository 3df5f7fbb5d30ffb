#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace Zentaly::Games::Matching {

// Pointer bindings kept with a template, each listener under the name of the method it
// calls and with the object it passes, so that a game can switch one binding off and on
// by name while the object stays tappable.
class EventTrigger : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class EventTriggerType { PointerClick };

  struct PersistentListener {
    std::string methodName;
    std::function<void(engine::Object&)> call;
    engine::Handle<engine::Object> argument;
    bool enabled = true;
  };
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::vector<PersistentListener> listeners;
  };

  std::vector<Entry> triggers;

  void AddListener(EventTriggerType eventID, std::string methodName,
                   std::function<void(engine::Object&)> call, engine::Handle<engine::Object> argument);
  void OnPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace Zentaly::Games::Matching
