#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A list of listeners, like a delegate field. A listener added with an owner is
// dropped once the owner is destroyed; one added as a bare callable lives until removed.
template <class... A>
class Event {
 public:
  template <class C>
  uint64_t Add(C& owner, void (C::*method)(A...)) {
    Handle<C> h(&owner);
    return Push(Handle<Component>(&owner), true, KeyOf(owner, method), [h, method](A... args) {
      if (C* p = h.Get()) (p->*method)(args...);
    });
  }
  // A callable that runs only while `owner` lives.
  uint64_t Add(Component& owner, std::function<void(A...)> fn) {
    return Push(Handle<Component>(&owner), true, {}, std::move(fn));
  }
  uint64_t Add(std::function<void(A...)> fn) { return Push({}, false, {}, std::move(fn)); }

  template <class C>
  void Remove(C& owner, void (C::*method)(A...)) {
    std::string key = KeyOf(owner, method);
    for (auto& l : listeners_)
      if (!l.removed && l.key == key) {
        l.removed = true;
        break;
      }
    Compact();
  }
  void Remove(uint64_t id) {
    for (auto& l : listeners_)
      if (l.id == id) l.removed = true;
    Compact();
  }
  void Clear() {
    for (auto& l : listeners_) l.removed = true;
    Compact();
  }
  bool empty() const {
    for (auto& l : listeners_)
      if (Live(l)) return false;
    return true;
  }
  int count() const {
    int n = 0;
    for (auto& l : listeners_) n += Live(l) ? 1 : 0;
    return n;
  }

  // Calls every live listener in the order added. Listeners added while it runs wait
  // for the next call; listeners removed while it runs are skipped.
  void Invoke(A... args) {
    ++depth_;
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      if (!Live(listeners_[i])) continue;
      auto fn = listeners_[i].fn;  // the listener may remove itself
      fn(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Listener {
    uint64_t id;
    Handle<Component> owner;
    bool bound;
    std::string key;
    std::function<void(A...)> fn;
    bool removed = false;
  };
  static bool Live(const Listener& l) { return !l.removed && (!l.bound || l.owner); }

  template <class C, class M>
  static std::string KeyOf(C& owner, M method) {
    std::string key(reinterpret_cast<const char*>(&method), sizeof(method));
    const Entity* e = static_cast<const Entity*>(&owner);
    key.append(reinterpret_cast<const char*>(&e), sizeof(e));
    return key;
  }
  uint64_t Push(Handle<Component> owner, bool bound, std::string key, std::function<void(A...)> fn) {
    uint64_t id = ++nextId_;
    listeners_.push_back({id, owner, bound, std::move(key), std::move(fn)});
    return id;
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return !Live(l); });
  }

  std::vector<Listener> listeners_;
  uint64_t nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
