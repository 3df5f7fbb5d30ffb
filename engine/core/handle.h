#pragma once

#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Entity;

namespace detail {

// The table behind every handle: a slot per live object or component and a
// generation that changes when the thing dies, so a stale handle never reaches a
// later tenant of the same slot.
class EntityTable {
 public:
  static EntityTable& Get();
  uint32_t Add(Entity* e);
  void Kill(uint32_t slot);     // handles read empty from now on; the slot stays reserved
  void Release(uint32_t slot);  // the memory is gone; the slot may be reused
  Entity* Lookup(uint32_t slot, uint32_t gen) const {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return (s.gen == gen && s.alive) ? s.ptr : nullptr;
  }
  uint32_t Generation(uint32_t slot) const { return slots_[slot].gen; }

 private:
  struct Slot {
    Entity* ptr = nullptr;
    uint32_t gen = 0;
    bool alive = false;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace detail

// Base of objects and components: it owns a slot in the entity table.
class Entity {
 public:
  // A copy is a new thing with an identity of its own (used when objects are cloned).
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();
  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return gen_; }
  // False from the moment Destroy is called on it.
  bool alive() const { return detail::EntityTable::Get().Lookup(slot_, gen_) == this; }

 protected:
  Entity();
  void KillHandles() { detail::EntityTable::Get().Kill(slot_); }

 private:
  uint32_t slot_;
  uint32_t gen_;
};

// A checked reference to an object or component that may be destroyed while it is held.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT
  Handle(T* p) {             // NOLINT: taking a handle of a live thing is the common case
    if (p) {
      const Entity* e = static_cast<const Entity*>(p);
      slot_ = e->slot();
      gen_ = e->generation();
    }
  }
  Handle(T& r) : Handle(&r) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.Get())) {}  // NOLINT

  T* Get() const {
    if (gen_ == 0) return nullptr;
    Entity* e = detail::EntityTable::Get().Lookup(slot_, gen_);
    return e ? static_cast<T*>(e) : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferencing an empty handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }
  void Reset() { slot_ = gen_ = 0; }
  bool operator==(const Handle& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }
  bool operator!=(const Handle& o) const { return !(*this == o); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;  // 0 is never issued, so a default handle is empty
};

}  // namespace engine
