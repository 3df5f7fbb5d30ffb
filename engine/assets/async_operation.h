#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

template <class T>
class AsyncOperation;
class Catalogue;

namespace detail {

// What every load shares, whatever it produces.
struct AsyncStateBase {
  virtual ~AsyncStateBase() = default;
  AsyncStatus status = AsyncStatus::None;
  bool released = false;
  std::string error;
  std::string request;                // what was asked for, for messages
  std::vector<std::string> heldKeys;  // cache entries this operation holds a reference to
  Handle<Object> instance;            // instantiation: the tree that a release destroys
};

template <class T>
struct AsyncState : AsyncStateBase {
  struct Listener {
    Handle<Component> owner;
    bool bound;
    std::function<void(AsyncOperation<T>)> fn;
  };
  T result{};
  std::vector<Listener> listeners;
};

}  // namespace detail

// A releasable handle to one load; copies share it. Hand it to Catalogue::Release when
// the asset is no longer needed.
class AsyncHandle {
 public:
  AsyncHandle() = default;
  // False for a default handle and after the handle was released.
  bool IsValid() const { return state_ && !state_->released; }
  bool isDone() const { return state_ && state_->status != AsyncStatus::None; }
  AsyncStatus status() const { return state_ ? state_->status : AsyncStatus::None; }
  bool succeeded() const { return status() == AsyncStatus::Succeeded; }
  // Why the load failed (empty while it runs and after a success).
  const std::string& error() const {
    static const std::string none;
    return state_ ? state_->error : none;
  }
  bool operator==(const AsyncHandle& o) const { return state_ == o.state_; }

 protected:
  friend class Catalogue;
  explicit AsyncHandle(std::shared_ptr<detail::AsyncStateBase> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::AsyncStateBase> state_;
};

// A load that completes on the main thread on a later frame, never inside the call that
// started it. Completion callbacks are bound to an owner component and are dropped when
// the owner is gone; a callback added after completion runs on the next frame.
template <class T>
class AsyncOperation : public AsyncHandle {
 public:
  AsyncOperation() = default;

  // The loaded value; a default value until the load succeeded.
  const T& result() const {
    static const T none{};
    return state_ ? typed().result : none;
  }

  template <class C, class Arg>
  AsyncOperation& Completed(C& owner, void (C::*method)(Arg)) {
    static_assert(std::is_base_of_v<Component, C>);
    Handle<C> h(&owner);
    return Listen(Handle<Component>(&owner), true, [h, method](AsyncOperation<T> op) {
      if (C* p = h.Get()) (p->*method)(op);
    });
  }
  AsyncOperation& Completed(Component& owner, std::function<void(AsyncOperation<T>)> fn) {
    return Listen(Handle<Component>(&owner), true, std::move(fn));
  }
  // Not bound to anything: for tests and tools that outlive every component.
  AsyncOperation& Completed(std::function<void(AsyncOperation<T>)> fn) {
    return Listen({}, false, std::move(fn));
  }

 private:
  friend class Catalogue;
  explicit AsyncOperation(std::shared_ptr<detail::AsyncState<T>> s) : AsyncHandle(std::move(s)) {}
  detail::AsyncState<T>& typed() const { return static_cast<detail::AsyncState<T>&>(*state_); }

  AsyncOperation& Listen(Handle<Component> owner, bool bound, std::function<void(AsyncOperation<T>)> fn) {
    if (!state_ || !fn) return *this;
    if (!isDone()) {
      typed().listeners.push_back({owner, bound, std::move(fn)});
    } else if (Engine* e = Engine::TryCurrent()) {
      // Already complete: still never inside this call, as the callers expect.
      AsyncOperation self = *this;
      e->PostNextFrame([self, owner, bound, fn = std::move(fn)] {
        if (bound && !owner) return;
        if (self.state_->released) return;
        fn(self);
      });
    }
    return *this;
  }

  // Sets the outcome and tells the listeners that are still wanted.
  void Finish(AsyncStatus status, std::string error, T result) {
    auto& s = typed();
    s.status = status;
    s.error = std::move(error);
    s.result = std::move(result);
    auto listeners = std::move(s.listeners);
    s.listeners.clear();
    for (auto& l : listeners) {
      if (s.released) break;
      if (l.bound && !l.owner) continue;
      l.fn(*this);
    }
  }
};

// Waits inside a routine until the load has completed (successfully or not).
inline detail::WaitAwaiter WaitFor(AsyncHandle op) {
  return WaitUntil([op] { return op.isDone() || !op.IsValid(); });
}

}  // namespace engine
