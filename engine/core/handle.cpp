/*
 * Gives each entity a numbered slot and moves the slot's generation at birth and at death, so a
 * handle matches only the tenant it was taken from.
 */
#include "engine/core/handle.h"

namespace engine {
namespace detail {

EntityTable& EntityTable::Get() {
  static EntityTable table;
  return table;
}

uint32_t EntityTable::Add(Entity* e) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[slot];
  s.ptr = e;
  s.gen += 1;
  // Generation 0 means an empty handle, so a counter that wraps skips it.
  if (s.gen == 0) s.gen = 1;
  s.alive = true;
  return slot;
}

void EntityTable::Kill(uint32_t slot) {
  Slot& s = slots_[slot];
  if (!s.alive) return;
  s.alive = false;
  s.gen += 1;  // a kill also moves the generation, so handles taken before never match again
  if (s.gen == 0) s.gen = 1;
}

void EntityTable::Release(uint32_t slot) {
  Slot& s = slots_[slot];
  s.alive = false;
  s.ptr = nullptr;
  free_.push_back(slot);
}

}  // namespace detail

// slot_ is declared before gen_, so it is already set when Generation reads it.
Entity::Entity() : slot_(detail::EntityTable::Get().Add(this)), gen_(detail::EntityTable::Get().Generation(slot_)) {}

Entity::~Entity() {
  auto& t = detail::EntityTable::Get();
  t.Kill(slot_);
  t.Release(slot_);
}

}  // namespace engine
