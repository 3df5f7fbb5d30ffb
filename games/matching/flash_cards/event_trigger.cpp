/*
 * Stores named click listeners grouped by event type and, on a click, calls the enabled ones in
 * the order they were added.
 */
#include "games/matching/flash_cards/event_trigger.h"

namespace Zentaly::Games::Matching {

void EventTrigger::AddListener(EventTriggerType eventID, std::string methodName,
                               std::function<void(engine::Object&)> call,
                               engine::Handle<engine::Object> argument) {
  for (auto& entry : triggers)
    if (entry.eventID == eventID) {
      // Names are not checked for duplicates: two listeners under one name are both called and are
      // switched together.
      entry.listeners.push_back({std::move(methodName), std::move(call), argument, true});
      return;
    }
  triggers.push_back({eventID, {{std::move(methodName), std::move(call), argument, true}}});
}

void EventTrigger::OnPointerClick(const engine::PointerEvent&) {
  // A copy: a listener may switch the bindings while they are being called.
  std::vector<PersistentListener> calls;
  // Enabled is read here, so a switch made by a listener takes effect from the next click.
  for (auto& entry : triggers)
    if (entry.eventID == EventTriggerType::PointerClick)
      for (auto& l : entry.listeners)
        if (l.enabled && l.call) calls.push_back(l);
  for (auto& l : calls)
    if (engine::Object* arg = l.argument.Get()) l.call(*arg);
}

}  // namespace Zentaly::Games::Matching
