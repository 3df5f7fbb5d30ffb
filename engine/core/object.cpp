/*
 * Maintains the object tree, derives world placement from it, and fires component callbacks as
 * objects become active or inactive. A parent owns its children and a scene owns its roots, so
 * changing parent moves a unique_ptr between two lists. Activity changes run through
 * RefreshActiveFrom, which recomputes the state from parent to child, while Attach and SetEnabled
 * handle a single component. Delayed calls and routines are passed on to the current Engine.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// ---------------------------------------------------------------- Transform

Affine Transform::localToWorld() const {
  // Nothing is cached: each call walks up to the root, so the cost grows with depth, but no stale
  // matrix can remain after an ancestor moves.
  Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
  if (Object* p = owner_->parent()) return p->transform().localToWorld() * local;
  return local;
}

Vec3 Transform::position() const {
  // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  if (Object* p = owner_->parent()) return p->transform().localToWorld().Point(localPosition_);
  return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  if (Object* p = owner_->parent())
    localPosition_ = p->transform().worldToLocal().Point(world);
  else
    localPosition_ = world;
}

Quat Transform::rotation() const {
  if (Object* p = owner_->parent()) return (p->transform().rotation() * localRotation_).Normalized();
  return localRotation_;
}

void Transform::SetRotation(Quat world) {
  // World rotation is parent * local, so local is inverse(parent) * world.
  if (Object* p = owner_->parent())
    localRotation_ = (p->transform().rotation().Inverse() * world).Normalized();
  else
    localRotation_ = world.Normalized();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Object* p = owner_->parent(); p; p = p->parent()) s = Vec3::Scale(s, p->transform().localScale());
  return s;
}

// ---------------------------------------------------------------- Object

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

Object::~Object() {
  // Children first, then components, so nothing below outlives what it hangs from.
  children_.clear();
  components_.clear();
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

Object* Object::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  // Goes down one name per round: "CardBack/Image" looks for CardBack here, then for Image below
  // it. The first match in sibling order wins, inactive objects are found too, and an empty path
  // returns this object.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

int Object::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  // Clamping is what lets SetAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == cur) return;
  auto self = std::move(list[cur]);
  list.erase(list.begin() + cur);
  // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
  // C, A, D.
  list.insert(list.begin() + index, std::move(self));
}

bool Object::IsChildOf(const Object* ancestor) const {
  // Starts at the object itself, so it counts as its own ancestor and SetParent also refuses an
  // object as its own parent.
  for (const Object* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (destroyed_ || newParent == parent_) {
    if (newParent == parent_ && !destroyed_) SetAsLastSibling();
    return;
  }
  if (newParent && newParent->IsChildOf(this)) {
    log::Error("SetParent: an object cannot become a child of its own descendant");
    return;
  }
  // Read before the links change, because these values are derived through the old parent.
  Vec3 worldPos = transform_.position();
  Quat worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  std::unique_ptr<Object> self;
  for (size_t i = 0; i < from.size(); ++i)
    if (from[i].get() == this) {
      self = std::move(from[i]);
      from.erase(from.begin() + static_cast<long>(i));
      break;
    }
  parent_ = newParent;
  if (newParent) {
    // Each descendant stores its own scene pointer, so the whole subtree has to be updated.
    if (newParent->scene_ != scene_) SetSceneTree(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::One();
    // Under a parent scaled to zero no local scale can restore the old size; 0 keeps the value
    // finite.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    transform_.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                              div(worldScale.z, parentScale.z)});
  }
  // Comes last, so callbacks fired by the new parent's state see the finished tree and placement.
  RefreshActive();
}

void Object::SetSceneTree(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->SetSceneTree(s);
}

void Object::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

bool Object::ParentActive() const { return parent_ ? parent_->activeInHierarchy_ : true; }

void Object::RefreshActive() { RefreshActiveFrom(ParentActive()); }

void Object::RefreshActiveFrom(bool parentActive) {
  bool now = parentActive && activeSelf_ && !suspended_ && !destroyed_;
  if (now != activeInHierarchy_) {
    // Stored before any callback runs, so a handler that reads the state or calls SetActive works
    // from the new value.
    activeInHierarchy_ = now;
    if (now) {
      // Wake in component order: Awake then OnEnable for each, as it was attached.
      for (size_t i = 0; i < components_.size(); ++i) {
        // Fetched by index each round, since a callback may attach components and reallocate the
        // vector. Attach wakes such newcomers itself, and their flags stop this loop from doing it
        // twice.
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
          // Set before the call, so a nested refresh from inside Awake cannot run it again.
          c->awoken_ = true;
          c->Awake();
        }
        if (!activeInHierarchy_) return;  // Awake switched us off again
        // A disabled component still gets Awake, but its OnEnable waits for SetEnabled(true). The
        // flags are read after Awake because it may change them.
        if (c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
          c->enableCalled_ = true;
          c->OnEnable();
        }
      }
    } else {
      for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enableCalled_ && !c->destroyed_) {
          c->enableCalled_ = false;
          c->OnDisable();
        }
        // Routines stop when their object goes inactive, as they did in the design's engine.
        if (Engine* e = Engine::TryCurrent()) e->StopRoutines(*c);
      }
    }
  }
  // Walk a copy: handlers may re-parent or destroy children.
  for (Object* c : children()) {
    // A child that a handler moved elsewhere was already refreshed by its own SetParent.
    if (c->destroyed_ || c->parent_ != this) continue;
    // Passes the field and not the local value, as a handler may have changed it meanwhile. Nodes
    // whose state stays the same fire nothing.
    c->RefreshActiveFrom(activeInHierarchy_);
  }
}

Component& Object::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // Must be set before Awake, which may already use object() or transform().
  ref.object_ = this;
  components_.push_back(std::move(c));
  if (Engine* e = Engine::TryCurrent()) e->Register(ref);
  // On an inactive object nothing fires here; RefreshActiveFrom wakes the component when the
  // object first becomes active.
  if (activeInHierarchy_) {
    ref.awoken_ = true;
    ref.Awake();
    if (ref.enabled_ && !ref.enableCalled_ && !ref.destroyed_ && activeInHierarchy_) {
      ref.enableCalled_ = true;
      ref.OnEnable();
    }
  }
  return ref;
}

// ---------------------------------------------------------------- Component

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and RefreshActiveFrom reads it on activation.
  if (!object_->activeInHierarchy()) return;
  if (enabled && !enableCalled_) {
    // Reached when an earlier component's Awake enables this one before the wake loop has come to
    // it.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    enableCalled_ = true;
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::ScheduleCall(std::string name, float delay, float period, std::function<void()> fn) {
  Engine::Current().ScheduleCall(*this, std::move(name), delay, period, std::move(fn));
}
// A null name selects the calls of every name; the overload below passes one name to match.
void Component::CancelInvoke() { Engine::Current().CancelCalls(*this, nullptr); }
void Component::CancelInvoke(std::string_view name) { Engine::Current().CancelCalls(*this, &name); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Current().HasCalls(*this, &name); }
bool Component::IsInvoking() const { return Engine::Current().HasCalls(*this, nullptr); }

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this); }

}  // namespace engine
