#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;       // Seconds: game time at which it may resume
  uint64_t frame = 0;     // NextFrame / Seconds: the frame in which the wait began
  std::function<bool()> condition;  // Until
  bool sameFrame = false;           // EndOfFrame: may resume in the frame it began
};

// A coroutine run by the engine on behalf of the component that started it
// (Component::StartRoutine is the only way to run one). It starts lazily: the body
// runs up to its first wait when StartRoutine is called.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;   // a nested routine being awaited
    std::coroutine_handle<promise_type> parent;  // set while this one is awaited
    bool done = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(HandleType h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  HandleType Release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

  // `co_await SomeRoutine()` runs the nested routine to its end before going on.
  bool await_ready() const noexcept { return !h_ || h_.promise().done; }
  bool await_suspend(HandleType caller);
  void await_resume() noexcept {}

 private:
  HandleType h_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h);
  void await_resume() noexcept {}
};
}  // namespace detail

// Waits `seconds` of game time; 0 (or less) resumes on the next frame.
detail::WaitAwaiter Wait(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
// Resumes on the first frame (checked from the frame after the wait began) where `condition` holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

// Identifies one started routine, for StopRoutine.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
