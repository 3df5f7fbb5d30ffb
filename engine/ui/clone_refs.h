#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Object cloning copies components field by field, so a copied handle still points into
// the original tree. Controls keep handles to parts of themselves (a button's image, a
// toggle's check mark, a scroll view's content); CloneRefs re-points those at the matching
// parts of the copy. Handles to things outside the control's own object and children are
// left alone.
class CloneRefs {
 public:
  // While cloning: remembers where `h` points, relative to the original `owner`.
  template <class T>
  void Record(const Object& owner, const Handle<T>& h) {
    Entry e;
    T* target = h.Get();
    if (target) {
      const Object* o = &static_cast<const Component*>(target)->object();
      std::vector<int> path;
      while (o && o != &owner) {
        path.insert(path.begin(), o->GetSiblingIndex());
        o = o->parent();
      }
      if (o == &owner) {
        e.local = true;
        e.path = std::move(path);
        auto all = static_cast<const Component*>(target)->object().template GetComponents<T>();
        for (size_t i = 0; i < all.size(); ++i)
          if (all[i] == target) e.index = static_cast<int>(i);
      }
    }
    entries_.push_back(std::move(e));
  }

  // In the copy's Awake: re-points `h` (the same fields in the same order as recorded).
  template <class T>
  void Apply(Object& owner, Handle<T>& h) {
    if (next_ >= entries_.size()) return;
    const Entry& e = entries_[next_++];
    if (!e.local) return;
    Object* o = &owner;
    for (int i : e.path) {
      if (!o || i < 0 || i >= o->childCount()) return;
      o = o->GetChild(i);
    }
    auto all = o->template GetComponents<T>();
    h = e.index >= 0 && e.index < static_cast<int>(all.size()) ? all[e.index] : nullptr;
  }

  bool empty() const { return entries_.empty(); }
  void Clear() {
    entries_.clear();
    next_ = 0;
  }

 private:
  struct Entry {
    bool local = false;
    std::vector<int> path;  // child indices from the owner down
    int index = -1;         // among the components of that type on the object
  };
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

// A copy of `self` whose part-handles are re-pointed when the copy wakes: `D` has a
// `template <class F> void Refs(F f)` calling f on each such handle and a CloneRefs
// member `cloneRefs_`, and calls RelinkRefs() first thing in Awake.
template <class D>
std::unique_ptr<Component> CloneWithRefs(const D& self) {
  auto copy = std::make_unique<D>(self);
  copy->cloneRefs_.Clear();
  const_cast<D&>(self).Refs([&](auto& h) { copy->cloneRefs_.Record(self.object(), h); });
  return copy;
}
template <class D>
void RelinkRefs(D& self) {
  if (self.cloneRefs_.empty()) return;
  self.Refs([&](auto& h) { self.cloneRefs_.Apply(self.object(), h); });
  self.cloneRefs_.Clear();
}

}  // namespace engine
