#pragma once

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"

namespace engine {

// Keys the app reacts to. Back is Escape on desktop and the back key on Android.
enum class Key {
  None,
  Back,
  Return,
  Backspace,
  Tab,
  Space,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 deltaPosition;  // movement during this frame
  TouchPhase phase = TouchPhase::Began;
};

// Raw input and pointer dispatch of one engine, made on first use and gone with it.
//
// Raw events (from the backend or a test) queue up and are applied at the next
// frame's Poll phase, so a test injects and then steps. Per-frame state (button and
// key downs and ups, the typed text, touch phases) holds for that whole frame.
//
// Pointer dispatch runs in the Input phase, in the order the events came:
// - the hit is the topmost of Raycasters::All (UI above the world); a hit with no
//   handler swallows the press, which is how full-screen blocking panels work;
// - the receiver of each kind of event is the nearest object from the press hit up
//   through its ancestors with an enabled component of that kind, on an active object;
// - PointerDown goes to the down receiver; PointerUp to the up receiver of the press,
//   wherever the finger is on release, and is dropped if that object is gone;
//   PointerClick when the release hit's nearest click receiver is the press's;
// - once the pointer has moved more than `dragThreshold` pixels from where it went
//   down, BeginDrag and Drag go to the nearest drag receiver of the press hit, then Drag
//   on every move and EndDrag on release (after Up and Click). When the drag receiver
//   is not the object that took the press, that press ends there: its PointerUp is sent
//   at once and no click follows (a scroll view taking over from a button);
// - Enter and Exit follow the object under the pointer, from it up to the first
//   ancestor shared with the previous one;
// - a scene load cancels every press and drag without telling the old scene.
// With multi-touch off (the default: the app takes one finger at a time) only the
// first finger down counts until it lifts; its events drive the mouse state too.
// Handlers see the first finger (or the mouse) as pointer 0 whatever its finger id;
// with multi-touch on, any other finger is pointer fingerId + 1.
class InputSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem& Get();
  static InputSystem* TryGet();

  // --- raw input ---
  void InjectPointerDown(int fingerId, Vec2 screen);
  void InjectPointerMove(int fingerId, Vec2 screen);
  void InjectPointerUp(int fingerId, Vec2 screen);
  void InjectKey(Key key, bool down);
  void InjectText(std::string utf8);
  // The window was closed or the system asked the app to end; seen at once.
  void InjectQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void ClearQuit() { quitRequested_ = false; }

  // --- settings ---
  bool multiTouchEnabled = false;
  float dragThreshold = 10.0f;  // pixels
  // A lifted finger hovers nothing (touch screens); a mouse keeps hovering (desktop).
  bool releaseEndsHover = false;

  // --- this frame's state ---
  Vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
  bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch GetTouch(int index) const;
  bool GetKey(Key key) const { return held_.count(key) != 0; }
  bool GetKeyDown(Key key) const { return pressed_.count(key) != 0; }
  bool GetKeyUp(Key key) const { return released_.count(key) != 0; }
  bool anyKeyDown() const { return !pressed_.empty() || mouseDown_; }
  const std::string& inputString() const { return text_; }

  // Whether the topmost thing under the pointer is UI.
  bool IsPointerOverUI(int pointerId = 0) const;
  // Ends every press and drag without sending anything; scene loads call it.
  void CancelPointers();

 private:
  struct RawEvent {
    enum Type { Down, Move, Up, KeyChange, Text } type;
    int id = 0;
    Vec2 pos;
    Key key = Key::None;
    bool down = false;
    std::string text;
  };
  struct Pointer {
    bool down = false;
    bool cancelled = false;  // pressed before a scene load: ignored until it lifts
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 position, pressPosition, delta;
    Handle<Object> pressObject, downObject, upObject, clickObject, dragObject, hovered;
  };
  struct FrameEvent {
    RawEvent::Type type;
    int id;
    Vec2 pos;
  };

  void Poll();
  void Dispatch();
  void OnDown(Pointer& p, int id, Vec2 pos);
  void OnMove(Pointer& p, int id, Vec2 pos);
  void OnUp(Pointer& p, int id, Vec2 pos);
  void Hover(Pointer& p, int id, Object* hit);
  PointerEvent MakeEvent(const Pointer& p, int id, Object* hit) const;
  static Object* TopHit(Vec2 screen);
  Touch* FindTouch(int id);
  int PointerIdOf(int fingerId) const {
    if (fingerId == primary_) return 0;
    return fingerId >= 0 && fingerId < std::numeric_limits<int>::max() ? fingerId + 1 : fingerId;
  }

  Engine& engine_;
  int pollHook_ = 0, dispatchHook_ = 0;
  uint64_t sceneListener_ = 0;
  std::vector<RawEvent> queue_;
  std::vector<FrameEvent> frameEvents_;
  std::map<int, Pointer> pointers_;
  std::vector<Touch> touches_;
  int primary_ = -1;  // the finger that drives the mouse state
  Vec2 mousePosition_;
  bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  std::set<Key> held_, pressed_, released_;
  std::string text_;
  bool quitRequested_ = false;
};

// The current engine's input, in the shape components read it:
// `if (engine::Input::GetKeyDown(engine::Key::Back)) ...`.
struct Input {
  static void InjectPointerDown(int fingerId, Vec2 screen) {
    InputSystem::Get().InjectPointerDown(fingerId, screen);
  }
  static void InjectPointerMove(int fingerId, Vec2 screen) {
    InputSystem::Get().InjectPointerMove(fingerId, screen);
  }
  static void InjectPointerUp(int fingerId, Vec2 screen) {
    InputSystem::Get().InjectPointerUp(fingerId, screen);
  }
  static void InjectKey(Key key, bool down) { InputSystem::Get().InjectKey(key, down); }
  static void InjectText(std::string utf8) { InputSystem::Get().InjectText(std::move(utf8)); }
  static void InjectQuit() { InputSystem::Get().InjectQuit(); }
  static bool quitRequested() { return InputSystem::Get().quitRequested(); }

  static Vec2 mousePosition() { return InputSystem::Get().mousePosition(); }
  static bool GetMouseButton(int button) { return InputSystem::Get().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return InputSystem::Get().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return InputSystem::Get().GetMouseButtonUp(button); }
  static int touchCount() { return InputSystem::Get().touchCount(); }
  static Touch GetTouch(int index) { return InputSystem::Get().GetTouch(index); }
  static bool GetKey(Key key) { return InputSystem::Get().GetKey(key); }
  static bool GetKeyDown(Key key) { return InputSystem::Get().GetKeyDown(key); }
  static bool GetKeyUp(Key key) { return InputSystem::Get().GetKeyUp(key); }
  static bool anyKeyDown() { return InputSystem::Get().anyKeyDown(); }
  static std::string inputString() { return InputSystem::Get().inputString(); }
  static bool multiTouchEnabled() { return InputSystem::Get().multiTouchEnabled; }
  static void SetMultiTouchEnabled(bool on) { InputSystem::Get().multiTouchEnabled = on; }
  static bool IsPointerOverUI() { return InputSystem::Get().IsPointerOverUI(); }
};

}  // namespace engine
