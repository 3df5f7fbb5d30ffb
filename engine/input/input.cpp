/*
 * Turns injected pointer, key and text input into per-frame state and into calls on handler
 * components. The Inject functions only append to a queue; Poll drains it in the engine's Poll
 * phase, updating touches, mouse and keys and listing the pointer events that Dispatch replays in
 * the Input phase. Dispatch keeps one record per pointer: a press stores its receivers there, and
 * later moves and the release go to those receivers and not to whatever is then under the pointer.
 * Receivers are held as handles because a handler may destroy them between events.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/camera.h"

namespace engine {

namespace {

template <class H>
bool HasHandler(const Object& o) {
  for (auto& c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The nearest object from `from` up through its ancestors with a live handler of kind H.
template <class H>
Object* Nearest(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (o->activeInHierarchy() && !o->destroyed() && HasHandler<H>(*o)) return o;
  return nullptr;
}

// One object receives the whole drag, so having any one of the three drag interfaces is enough to
// be chosen.
Object* NearestDrag(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if (o->activeInHierarchy() && !o->destroyed() &&
        (HasHandler<DragHandler>(*o) || HasHandler<BeginDragHandler>(*o) || HasHandler<EndDragHandler>(*o)))
      return o;
  return nullptr;
}

// Calls `method` on every enabled handler of kind H on `o`; handlers may destroy
// anything, so each is looked up again before it is called.
template <class H>
void Deliver(Object* o, void (H::*method)(const PointerEvent&), const PointerEvent& e) {
  if (!o || o->destroyed() || !o->activeInHierarchy()) return;
  // Collected before the first call, since a handler that adds or removes components would change
  // the list being walked.
  std::vector<Handle<Component>> comps;
  for (auto& c : o->components()) comps.emplace_back(c.get());
  for (auto& h : comps) {
    Component* c = h.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (H* handler = dynamic_cast<H*>(c)) (handler->*method)(e);
  }
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  pollHook_ = engine_.AddHook(Phase::Poll, [this] { Poll(); });
  dispatchHook_ = engine_.AddHook(Phase::Input, [this] { Dispatch(); });
  sceneListener_ = engine_.sceneLoaded.Add([this](Scene&) { CancelPointers(); });
}

// The hooks and the listener capture this, so they must be removed before the object goes away.
InputSystem::~InputSystem() {
  engine_.RemoveHook(pollHook_);
  engine_.RemoveHook(dispatchHook_);
  engine_.sceneLoaded.Remove(sceneListener_);
}

// Creates the service on first use, while TryGet returns null when there is no engine or no input
// system yet.
InputSystem& InputSystem::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.Service<InputSystem>()) return *s;
  return e.SetService(std::make_unique<InputSystem>(e));
}

InputSystem* InputSystem::TryGet() {
  Engine* e = Engine::TryCurrent();
  return e ? e->Service<InputSystem>() : nullptr;
}

// ---------------------------------------------------------------- raw input

void InputSystem::InjectPointerDown(int id, Vec2 s) { queue_.push_back({RawEvent::Down, id, s}); }
void InputSystem::InjectPointerMove(int id, Vec2 s) { queue_.push_back({RawEvent::Move, id, s}); }
void InputSystem::InjectPointerUp(int id, Vec2 s) { queue_.push_back({RawEvent::Up, id, s}); }
void InputSystem::InjectKey(Key key, bool down) {
  RawEvent e{RawEvent::KeyChange};
  e.key = key;
  e.down = down;
  queue_.push_back(std::move(e));
}
void InputSystem::InjectText(std::string utf8) {
  RawEvent e{RawEvent::Text};
  e.text = std::move(utf8);
  queue_.push_back(std::move(e));
}

// Finished touches stay listed until the next Poll but are skipped here, so a finger can go down,
// up and down again within one Poll and leave two entries, one Ended and one Began.
Touch* InputSystem::FindTouch(int id) {
  for (Touch& t : touches_)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[index];
}

void InputSystem::Poll() {
  mouseDown_ = mouseUp_ = false;
  pressed_.clear();
  released_.clear();
  text_.clear();
  frameEvents_.clear();
  // Ended touches were visible for one whole frame and are dropped now, before new events come in.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  auto events = std::move(queue_);
  queue_.clear();
  for (RawEvent& e : events) {
    switch (e.type) {
      case RawEvent::Down: {
        if (FindTouch(e.id)) break;                      // already down
        if (!multiTouchEnabled && primary_ >= 0) break;  // one finger at a time
        touches_.push_back({e.id, e.pos, {}, TouchPhase::Began});
        // The first finger down also drives the mouse state until it lifts. A second finger still
        // held then does not take over; the next new press does.
        if (primary_ < 0) {
          primary_ = e.id;
          mouseDown_ = mouseHeld_ = true;
          mousePosition_ = e.pos;
        }
        frameEvents_.push_back({e.type, PointerIdOf(e.id), e.pos});
        break;
      }
      case RawEvent::Move: {
        if (Touch* t = FindTouch(e.id)) {
          // Several moves in one Poll add up: from x = 10 to 14 and then 20 gives a delta of 10.
          t->deltaPosition += e.pos - t->position;
          t->position = e.pos;
          // A touch that began in this frame keeps Began even when it has moved, so its start is
          // not missed.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
          if (e.id == primary_) mousePosition_ = e.pos;
          frameEvents_.push_back({e.type, PointerIdOf(e.id), e.pos});
        } else if (primary_ < 0) {
          // A mouse moving with no button held: it hovers.
          mousePosition_ = e.pos;
          frameEvents_.push_back({e.type, 0, e.pos});
        }
        break;
      }
      case RawEvent::Up: {
        Touch* t = FindTouch(e.id);
        // The release of a press that was ignored above has no touch and is dropped as well.
        if (!t) break;
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
        t->phase = TouchPhase::Ended;
        frameEvents_.push_back({e.type, PointerIdOf(e.id), e.pos});
        if (e.id == primary_) {
          primary_ = -1;
          // A press and release in the same Poll leave both mouseDown_ and mouseUp_ set, with
          // mouseHeld_ false.
          mouseUp_ = true;
          mouseHeld_ = false;
          mousePosition_ = e.pos;
        }
        break;
      }
      case RawEvent::KeyChange:
        // A repeated down for a held key inserts nothing, so it is not reported as pressed again;
        // likewise an up counts only for a key that was held.
        if (e.down && held_.insert(e.key).second) pressed_.insert(e.key);
        if (!e.down && held_.erase(e.key)) released_.insert(e.key);
        break;
      case RawEvent::Text:
        text_ += e.text;
        break;
    }
  }
  // A held finger or key is input going on (a hold that turns into a drag after a delay,
  // the last frame's releases still to be seen): frames keep coming.
  if (!touches_.empty() || !held_.empty() || !events.empty()) engine_.RequestFrame();
}

// ---------------------------------------------------------------- dispatch

Object* InputSystem::TopHit(Vec2 screen) {
  auto hits = Raycasters::All(screen);
  return hits.empty() ? nullptr : hits.front().object;
}

PointerEvent InputSystem::MakeEvent(const Pointer& p, int id, Object* hit) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = p.position;
  e.pressPosition = p.pressPosition;
  e.delta = p.delta;
  Camera* cam = Camera::main();
  // Without a main camera the screen position itself serves as the world position.
  e.worldPosition = cam ? cam->ScreenToWorldPoint(p.position) : Vec3(p.position);
  e.pressObject = p.pressObject.Get();
  e.hitObject = hit;
  e.dragging = p.dragging;
  return e;
}

void InputSystem::Dispatch() {
  // Walks a copy, so the loop stays valid if a handler causes frameEvents_ to change.
  for (const FrameEvent& fe : std::vector<FrameEvent>(frameEvents_)) {
    Pointer& p = pointers_[fe.id];
    switch (fe.type) {
      case RawEvent::Down:
        OnDown(p, fe.id, fe.pos);
        break;
      case RawEvent::Move:
        OnMove(p, fe.id, fe.pos);
        break;
      case RawEvent::Up:
        OnUp(p, fe.id, fe.pos);
        break;
      default:
        break;
    }
  }
  frameEvents_.clear();
}

void InputSystem::OnDown(Pointer& p, int id, Vec2 pos) {
  // The hovered object survives the reset, so that Hover can still send its exit events.
  Handle<Object> hovered = p.hovered;
  p = Pointer{};
  p.hovered = hovered;
  p.down = true;
  p.position = p.pressPosition = pos;
  Object* hit = TopHit(pos);
  Hover(p, id, hit);
  Object* down = Nearest<PointerDownHandler>(hit);
  Object* up = Nearest<PointerUpHandler>(hit);
  Object* click = Nearest<PointerClickHandler>(hit);
  p.downObject = down;
  p.upObject = up;
  p.clickObject = click;
  p.dragObject = NearestDrag(hit);
  // Decides who owns the press: the down receiver first, then the click receiver, then the up
  // receiver. OnMove compares this with the drag receiver.
  p.pressObject = down ? down : (click ? click : up);
  p.eligibleForClick = click != nullptr;
  Deliver(down, &PointerDownHandler::OnPointerDown, MakeEvent(p, id, hit));
}

void InputSystem::OnMove(Pointer& p, int id, Vec2 pos) {
  p.delta = pos - p.position;
  p.position = pos;
  Object* hit = TopHit(pos);
  Hover(p, id, hit);
  // Hovering is updated for every move, but dragging needs a press that has not been cancelled.
  if (!p.down || p.cancelled) return;
  if (!p.dragging) {
    Object* drag = p.dragObject.Get();
    // Measured from the press point, not the last position, and the limit itself does not count:
    // with a threshold of 10, a press at x = 100 starts dragging at 111 but not at 110.
    if (!drag || Vec2::Distance(pos, p.pressPosition) <= dragThreshold) return;
    p.dragging = true;
    // When the same object receives both press and drag, the stored up and click receivers stay,
    // so a release over the click receiver still clicks after a drag.
    if (p.pressObject.Get() != drag) {
      // The drag takes over the press: it ends here, without a click.
      Deliver(p.upObject.Get(), &PointerUpHandler::OnPointerUp, MakeEvent(p, id, hit));
      p.upObject.Reset();
      p.clickObject.Reset();
      p.pressObject.Reset();
      p.eligibleForClick = false;
    }
    Deliver(p.dragObject.Get(), &BeginDragHandler::OnBeginDrag, MakeEvent(p, id, hit));
  }
  // The move that starts the drag also sends OnDrag. The receiver is fetched again because
  // OnBeginDrag may have destroyed it.
  Deliver(p.dragObject.Get(), &DragHandler::OnDrag, MakeEvent(p, id, hit));
}

void InputSystem::OnUp(Pointer& p, int id, Vec2 pos) {
  p.delta = pos - p.position;
  p.position = pos;
  Object* hit = TopHit(pos);
  if (p.down && !p.cancelled) {
    PointerEvent e = MakeEvent(p, id, hit);
    Deliver(p.upObject.Get(), &PointerUpHandler::OnPointerUp, e);
    Object* click = p.clickObject.Get();
    // The release may land on another child, as long as its nearest click handler is the object
    // found at the press. The order is up, click, end of drag.
    if (p.eligibleForClick && click && Nearest<PointerClickHandler>(hit) == click)
      Deliver(click, &PointerClickHandler::OnPointerClick, MakeEvent(p, id, hit));
    if (p.dragging) Deliver(p.dragObject.Get(), &EndDragHandler::OnEndDrag, MakeEvent(p, id, hit));
  }
  Handle<Object> hovered = p.hovered;
  Vec2 at = p.position;
  p = Pointer{};
  p.hovered = hovered;
  p.position = at;
  // With releaseEndsHover, passing null makes the hovered object and its ancestors get their exit
  // events.
  Hover(p, id, releaseEndsHover ? nullptr : hit);
}

void InputSystem::Hover(Pointer& p, int id, Object* hit) {
  Object* old = p.hovered.Get();
  if (old == hit) return;
  // The first ancestor of the new object that was under the pointer before stays entered.
  Object* common = nullptr;
  // Moving from A to its sibling B under a shared parent P finds P here: A is exited and B
  // entered, while P gets neither event.
  for (Object* o = hit; o && !common; o = o->parent())
    if (old && old->IsChildOf(o)) common = o;
  p.hovered = hit;
  // Both exit and enter events carry the new object as hitObject.
  PointerEvent e = MakeEvent(p, id, hit);
  for (Object* o = old; o && o != common; o = o->parent()) Deliver(o, &PointerExitHandler::OnPointerExit, e);
  for (Object* o = hit; o && o != common; o = o->parent())
    Deliver(o, &PointerEnterHandler::OnPointerEnter, e);
}

// Forgets receivers and hover without sending up, end-of-drag or exit events. A pointer still held
// stays down but cancelled, so the rest of its press is not delivered and its release resets the
// record.
void InputSystem::CancelPointers() {
  for (auto& [id, p] : pointers_) {
    bool down = p.down;
    Vec2 at = p.position;
    p = Pointer{};
    p.position = at;
    p.down = down;
    p.cancelled = down;
  }
}

// An id with no record falls back to the mouse position. Only the nearest hit decides, so UI
// behind a world object does not count.
bool InputSystem::IsPointerOverUI(int pointerId) const {
  Vec2 pos = mousePosition_;
  auto it = pointers_.find(pointerId);
  if (it != pointers_.end()) pos = it->second.position;
  auto hits = Raycasters::All(pos);
  return !hits.empty() && hits.front().rank[0] == 1;
}

}  // namespace engine
