#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Component;
class Scene;
class Collider2D;

// Place of an object relative to its parent. World values are derived on demand.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { localRotation_ = Quat::Euler(deg); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  // World scale as the product of the scales up the chain (exact without skew).
  Vec3 lossyScale() const;

  Affine localToWorld() const;
  Affine worldToLocal() const { return localToWorld().SafeInverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorld().Point(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().Point(p); }
  Vec3 TransformVector(Vec3 v) const { return localToWorld().Vector(v); }
  Vec3 InverseTransformVector(Vec3 v) const { return worldToLocal().Vector(v); }
  void Translate(Vec3 d) { SetPosition(position() + d); }

  Object& object() const { return *owner_; }

 private:
  Object* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
};

// A node of the scene tree: name, active flag, parent and ordered children, a
// transform and components. Made with engine::NewObject, freed at the end of the
// frame in which engine::Destroy is called.
class Object final : public Entity {
 public:
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  // Moves this object under `parent` (null: top level of its scene) as its last child.
  // With worldPositionStays the world placement is kept, otherwise the local one.
  void SetParent(Object* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* GetChild(int index) const;
  // A copy of the child list, safe to walk while children are added or removed.
  std::vector<Object*> children() const;
  // A direct child by name, or a path of names ("CardBack/Image").
  Object* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Object* ancestor) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object and then its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Scene* scene() const { return scene_; }
  bool destroyed() const { return destroyed_; }
  Handle<Object> handle() { return Handle<Object>(this); }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  Object(std::string name, Scene* scene);

  Component& Attach(std::unique_ptr<Component> c);
  void RefreshActive();             // recomputes activeInHierarchy here and below, firing events
  void RefreshActiveFrom(bool parentActive);
  bool ParentActive() const;
  void SetSceneTree(Scene* s);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool suspended_ = false;  // under construction: counts as inactive, fires nothing
  bool destroyed_ = false;
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
};

// Behaviour attached to an object. Lifecycle: Awake and OnEnable when the object is
// first active, Start once before its first Update, then Update / LateUpdate every
// frame while enabled and active, OnDisable and OnDestroy at the end.
class Component : public Entity {
 public:
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && !destroyed_; }
  bool destroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return object_->GetComponentInChildren<T>(includeInactive);
  }

  // Named delayed calls: several of one name may be pending; calls due at the same
  // time run in the order they were scheduled; a call scheduled with delay 0 from a
  // callback runs on the next frame. They run while this component lives.
  template <class C>
  void Invoke(std::string name, float delay, void (C::*method)()) {
    ScheduleCall(std::move(name), delay, -1, BindMethod(method));
  }
  void Invoke(std::string name, float delay, std::function<void()> fn) {
    ScheduleCall(std::move(name), delay, -1, std::move(fn));
  }
  template <class C>
  void InvokeRepeating(std::string name, float delay, float period, void (C::*method)()) {
    ScheduleCall(std::move(name), delay, period, BindMethod(method));
  }
  void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
    ScheduleCall(std::move(name), delay, period, std::move(fn));
  }
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Runs `routine` up to its first wait now, then each frame as its waits allow.
  // It stops when this component is destroyed or its object deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // A callable that calls `method` on this component while it lives, and does nothing after.
  template <class C, class R, class... A>
  std::function<R(A...)> Bind(R (C::*method)(A...)) {
    Handle<C> self(static_cast<C*>(this));
    return [self, method](A... args) -> R {
      if (C* p = self.Get()) return (p->*method)(std::forward<A>(args)...);
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
  // Wraps any callable so it runs only while this component lives.
  template <class F>
  auto BindFn(F fn) {
    Handle<Component> self(this);
    return [self, fn = std::move(fn)](auto&&... args) mutable {
      if (self) fn(std::forward<decltype(args)>(args)...);
    };
  }

  // Copy used when an object is cloned; components without one are left out of the clone.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // Contacts and triggers from the 2D physics step.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(Collider2D&) {}
  virtual void OnCollisionStay2D(Collider2D&) {}
  virtual void OnCollisionExit2D(Collider2D&) {}
  // A particle of an emitter hit this object's collider.
  virtual void OnParticleCollision(Object&) {}
  // A renderer of this object came into or left the camera's view.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Engine;

  template <class C>
  std::function<void()> BindMethod(void (C::*method)()) {
    Handle<C> self(static_cast<C*>(this));
    return [self, method]() {
      if (C* p = self.Get()) (p->*method)();
    };
  }
  void ScheduleCall(std::string name, float delay, float period, std::function<void()> fn);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran more recently than OnDisable
  bool started_ = false;
  bool destroyed_ = false;
};

// Copies a component with its copy constructor when its object is cloned.
template <class Derived, class Base = Component>
class Clonable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (!c->destroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& c : children_)
    if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  auto mine = GetComponents<T>();
  out.insert(out.end(), mine.begin(), mine.end());
  for (auto& c : children_) {
    auto sub = c->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
