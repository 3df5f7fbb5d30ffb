/*
 * Keeps the registry of colliders and bodies and turns their shapes into contacts. Each fixed step
 * moves the bodies, rebuilds the shapes, finds touching pairs with a sweep along x, compares them
 * with the previous step's pairs and sends exits, enters and stays. contacts_ stays sorted by pair
 * key and contactKeys_ holds the same keys for quick lookup; both must change together, since
 * callbacks may remove colliders in the middle of a step. Contact questions answer from the last
 * step, while the overlap queries rebuild shapes on the spot, and picking ranks the result of a
 * point query.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/camera.h"
#include "engine/core/sorting.h"

namespace engine {

namespace {

// The drawing order of an object: its Sortable's, else its nearest ancestor's.
std::pair<int, int> SortingOf(const Object& obj) {
  for (const Object* o = &obj; o; o = o->parent())
    for (auto& c : o->components())
      if (!c->destroyed())
        if (auto* s = dynamic_cast<const Sortable*>(c.get()))
          return {s->sortingLayerValue(), s->sortingOrder()};
  // Nothing up the chain sorts, so the object ranks as order 0 on the default layer.
  return {SortingLayers::Value("Default"), 0};
}

// Where an object sits in the tree, as sibling indices from its scene's root list;
// a descendant sorts after its ancestors, a later sibling after an earlier one.
std::vector<int> TreePath(const Object& obj, const Scene* persistent) {
  // Built from the object up and then reversed, so that comparing two vectors compares the
  // outermost level first. The third child of a scene's first root gives {0, 0, 2}; its parent
  // gives {0, 0}, a prefix, which compares as smaller.
  std::vector<int> path;
  const Object* root = &obj;
  for (const Object* o = &obj; o; o = o->parent()) {
    path.push_back(o->GetSiblingIndex());
    root = o;
  }
  path.push_back(root->scene() == persistent ? 1 : 0);  // kept objects draw over the scene's
  std::reverse(path.begin(), path.end());
  return path;
}

// A layer outside 0 to 31 has no bit in the mask and passes every one; the range test also keeps
// the shift valid. Layer 3 passes a mask of 8 (1 << 3) but not one of 4.
bool InMask(const Collider2D& c, int layerMask) {
  int layer = c.object().layer;
  return layer < 0 || layer > 31 || (layerMask & (1 << layer)) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Fixed, [this] { Step(); });
  Raycasters::Add(this);
}

PhysicsWorld::~PhysicsWorld() {
  Raycasters::Remove(this);
  engine_.RemoveHook(hook_);
  // Colliders can outlive the world, and a set world_ means registered, so the pointer must not be
  // left behind.
  for (Collider2D* c : colliders_) c->world_ = nullptr;
}

// Creates the world as a service of the current engine on first use; TryGet below never creates
// one and also copes with there being no engine.
PhysicsWorld& PhysicsWorld::Get() {
  Engine& e = Engine::Current();
  if (auto* w = e.Service<PhysicsWorld>()) return *w;
  return e.SetService(std::make_unique<PhysicsWorld>(e));
}

PhysicsWorld* PhysicsWorld::TryGet() {
  Engine* e = Engine::TryCurrent();
  return e ? e->Service<PhysicsWorld>() : nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider2D& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  // Ids only grow and new colliders go to the back, so colliders_ stays in id order. A collider
  // that is enabled again gets a new id, and with it new pair keys, so it cannot be mistaken for
  // its earlier registration.
  c.id_ = nextId_++;
  colliders_.push_back(&c);
}

// The collider leaves the lists before any exit is sent, so a callback that asks about contacts
// already sees it gone. The removed contacts are copied to `gone` because callbacks may change
// contacts_ again. Raising removals_ tells a Send that is still running to check its pair.
void PhysicsWorld::Remove(Collider2D& c, bool sendExits) {
  ++removals_;
  std::erase(colliders_, &c);
  c.world_ = nullptr;
  std::vector<Contact> gone;
  std::erase_if(contacts_, [&](const Contact& k) {
    bool mine = (k.key >> 32) == c.id_ || (k.key & 0xffffffffu) == c.id_;
    if (mine) {
      gone.push_back(k);
      contactKeys_.erase(k.key);
    }
    return mine;
  });
  // At shutdown nothing is told: the components' surroundings may already be gone.
  if (!sendExits || engine_.shuttingDown()) return;
  for (const Contact& k : gone) {
    bool iAmA = (k.key >> 32) == c.id_;
    Collider2D* other = iAmA ? k.b.Get() : k.a.Get();
    if (!other) continue;
    // Only a side that was told of the pair hears that it ended; when a callback breaks a pair
    // before the second side was told, that side gets no exit.
    if (iAmA ? k.toldA : k.toldB) Send(c, *other, k.trigger, Kind::Exit, k.key);
    if (iAmA ? k.toldB : k.toldA) Send(*other, c, k.trigger, Kind::Exit, k.key);
  }
}

void PhysicsWorld::AddBody(Rigidbody2D& b) {
  // A body listed twice would be moved twice in one step.
  if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& b) { std::erase(bodies_, &b); }

// The test the queries share: registered here, active, and not on a body that is switched off. A
// collider without a body passes.
bool PhysicsWorld::Takes(const Collider2D& c) const {
  if (c.world_ != this || !c.isActiveAndEnabled()) return false;
  Rigidbody2D* body = BodyOf(c);
  return !body || body->simulated;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step() {
  // Bodies move before the shapes are rebuilt, so contacts describe where things stand at the end
  // of the motion.
  float dt = engine_.fixedDeltaTime();
  for (Rigidbody2D* b : std::vector<Rigidbody2D*>(bodies_))
    if (b->simulated && b->bodyType != RigidbodyType2D::Static && b->isActiveAndEnabled()) b->ApplyMotion(dt);

  proxies_.clear();
  for (Collider2D* c : colliders_) {
    Rigidbody2D* body = BodyOf(*c);
    if ((body && !body->simulated) || !c->isActiveAndEnabled()) continue;
    c->RefreshShape();
    // A collider without a shape makes no pairs, so contacts it had in the last step come out as
    // exits below.
    if (c->shape_.empty()) continue;
    // The owner address is only compared, never followed, which lets a body or a plain object
    // stand for the group whose colliders do not pair.
    proxies_.push_back({c, body ? static_cast<const void*>(body) : static_cast<const void*>(&c->object())});
  }

  // Sweep along x: only boxes whose x ranges meet are tested further.
  order_.resize(proxies_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  std::sort(order_.begin(), order_.end(), [this](int a, int b) {
    return proxies_[a].c->shape_.box.min.x < proxies_[b].c->shape_.box.min.x;
  });
  std::vector<Contact> next;
  for (size_t i = 0; i < order_.size(); ++i) {
    const Proxy& p = proxies_[order_[i]];
    const geom2d::WorldShape& sp = p.c->shape_;
    for (size_t j = i + 1; j < order_.size(); ++j) {
      const Proxy& q = proxies_[order_[j]];
      const geom2d::WorldShape& sq = q.c->shape_;
      // Boxes are ordered by their left edge, so once one starts beyond p's right edge, all later
      // ones do too. With p ending at x = 2, a box starting at 3 ends the search.
      if (sq.box.min.x > sp.box.max.x + kContactTolerance) break;
      if (p.owner == q.owner) continue;
      if (!geom2d::Touch(sp, sq, kContactTolerance)) continue;
      // The lower id must be `a`: Remove and GetContacts read the upper half of the key as a's id
      // and the lower half as b's.
      bool pFirst = p.c->id_ < q.c->id_;
      Collider2D* a = pFirst ? p.c : q.c;
      Collider2D* b = pFirst ? q.c : p.c;
      next.push_back(
          {Key(a->id_, b->id_), Handle<Collider2D>(a), Handle<Collider2D>(b), a->isTrigger || b->isTrigger});
    }
  }
  // Both the merge below and the binary search in Find need the contacts in key order; it also
  // fixes the order in which pairs are told.
  std::sort(next.begin(), next.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

  std::vector<Contact> exits, enters, stays;
  // Walks two sorted lists side by side. Old keys {1, 3} against new keys {3, 4} give 1 as an
  // exit, 3 as a stay and 4 as an enter.
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next.size()) {
    if (j == next.size() || (i < contacts_.size() && contacts_[i].key < next[j].key)) {
      exits.push_back(contacts_[i++]);
    } else if (i == contacts_.size() || next[j].key < contacts_[i].key) {
      enters.push_back(next[j++]);
    } else {
      // The new contact is a fresh record, so what each side has already heard must be carried
      // over, or a later exit would not reach it.
      next[j].toldA = contacts_[i].toldA;
      next[j].toldB = contacts_[i].toldB;
      stays.push_back(next[j]);
      ++i;
      ++j;
    }
  }
  // The new state is in place before the first callback. Callbacks that ask about touching see
  // this step's pairs, and a Remove from inside one edits contacts_ while the loops below run over
  // their own lists. An exiting pair is already gone from contacts_, so such a Remove cannot send
  // its exit twice.
  contacts_ = std::move(next);
  contactKeys_.clear();
  for (const Contact& k : contacts_) contactKeys_.insert(k.key);

  // Callbacks may move, disable or destroy colliders: each pair is checked before it is told.
  for (const Contact& k : exits) {
    Collider2D* a = k.a.Get();
    Collider2D* b = k.b.Get();
    if (!a || !b) continue;
    // The exit uses the trigger flag stored when the pair was last found, so it matches the kind
    // of callback sent then even if isTrigger has changed since.
    if (k.toldA) Send(*a, *b, k.trigger, Kind::Exit, k.key);
    if (k.toldB) Send(*b, *a, k.trigger, Kind::Exit, k.key);
  }
  for (auto* list : {&enters, &stays}) {
    Kind kind = list == &enters ? Kind::Enter : Kind::Stay;
    for (const Contact& k : *list) {
      Collider2D* a = k.a.Get();
      Collider2D* b = k.b.Get();
      if (a && b) SendBoth(*a, *b, k.trigger, kind, k.key);
    }
  }
}

// The pointer is good only until contacts_ changes, so it must not be kept across a callback.
PhysicsWorld::Contact* PhysicsWorld::Find(uint64_t key) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                             [](const Contact& k, uint64_t v) { return k.key < v; });
  return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void PhysicsWorld::SendBoth(Collider2D& a, Collider2D& b, bool trigger, Kind kind, uint64_t key) {
  // Each side is marked as told before it hears the enter, so a callback that ends the
  // pair sends the exit to exactly the sides that heard it.
  if (Contact* k = Find(key)) {
    k->toldA = true;
    Send(a, b, trigger, kind, key);
  }
  // Looked up afresh because a's callbacks may have removed contacts, which shifts the entries, or
  // ended this very pair, in which case b is told nothing.
  if (Contact* k = Find(key)) {
    k->toldB = true;
    Send(b, a, trigger, kind, key);
  }
}

void PhysicsWorld::Send(Collider2D& self, Collider2D& other, bool trigger, Kind kind, uint64_t key) {
  Object* receivers[2] = {&self.object(), nullptr};
  // A body on the collider's own object adds no second receiver, so its components do not hear the
  // same event twice.
  if (Rigidbody2D* body = BodyOf(self))
    if (&body->object() != receivers[0]) receivers[1] = &body->object();
  uint64_t seen = removals_;
  for (Object* o : receivers) {
    if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
    // Callbacks may add or destroy components, which would upset a loop over the object's own
    // list; the handles are read one at a time and skipped when they yield nothing.
    std::vector<Handle<Component>> comps;
    for (auto& c : o->components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
      // An enter or stay is not told once the pair has come apart inside a callback.
      if (kind != Kind::Exit && removals_ != seen) {
        // The key lookup is needed only after some collider has been removed since the last check.
        // Exits skip it, because their pair has already left contactKeys_ and would never be told.
        if (!contactKeys_.count(key)) return;
        seen = removals_;
      }
      Component* c = h.Get();
      // Asked just before each call, since an earlier callback in this loop may have switched the
      // component off.
      if (!c || !c->isActiveAndEnabled()) continue;
      switch (kind) {
        case Kind::Enter:
          trigger ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(other);
          break;
        case Kind::Stay:
          trigger ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(other);
          break;
        case Kind::Exit:
          trigger ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(other);
          break;
      }
    }
  }
}

// ---------------------------------------------------------------- contacts

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // Ids are numbered by each world, so a collider of another world could carry the same number;
  // the world test has to come first.
  if (a.world_ != this || b.world_ != this || &a == &b) return false;
  return contactKeys_.count(Key(a.id_, b.id_)) != 0;
}

bool PhysicsWorld::IsTouching(const Collider2D& a) const {
  if (a.world_ != this) return false;
  for (const Contact& k : contacts_)
    if ((k.key >> 32) == a.id_ || (k.key & 0xffffffffu) == a.id_) return true;
  return false;
}

// Contacts are in key order, so the others come back with rising ids: for collider 5, the pairs
// (2, 5) and (5, 7) give 2 and then 7.
std::vector<Collider2D*> PhysicsWorld::GetContacts(const Collider2D& a) const {
  std::vector<Collider2D*> out;
  if (a.world_ != this) return out;
  for (const Contact& k : contacts_) {
    Collider2D* other = nullptr;
    if ((k.key >> 32) == a.id_)
      other = k.b.Get();
    else if ((k.key & 0xffffffffu) == a.id_)
      other = k.a.Get();
    if (other) out.push_back(other);
  }
  return out;
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 p, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_) {
    if (!Takes(*c) || !InMask(*c, layerMask)) continue;
    // The object may have moved since the last step, so the shape is brought up to date before it
    // is tested. The same holds in the queries below.
    c->RefreshShape();
    if (geom2d::Contains(c->shape_, p, 1e-6f)) out.push_back(c);
  }
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapShapeAll(const geom2d::WorldShape& shape, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_) {
    if (!Takes(*c) || !InMask(*c, layerMask)) continue;
    c->RefreshShape();
    // Zero tolerance still counts shapes that exactly share an edge or a corner, because only a
    // real gap separates them.
    if (geom2d::Touch(shape, c->shape_, 0.0f)) out.push_back(c);
  }
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  geom2d::WorldShape s;
  s.verts.push_back(center);
  // A circle is a single point grown by its radius; a negative radius counts as its size, and zero
  // makes a plain point test.
  s.AddPiece(0, 1, std::fabs(radius));
  // Touch rejects by bounding box first, so without this the default box at the origin would hide
  // real overlaps.
  s.ComputeBox();
  return OverlapShapeAll(s, layerMask);
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
  // Turns the corners counter-clockwise about the center by an angle in degrees. For size (2, 1)
  // and 90 degrees, the corner (1, 0.5) lands at (-0.5, 1).
  float rad = angle * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  geom2d::WorldShape s;
  for (Vec2 corner : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}})
    s.verts.push_back(center + Vec2{corner.x * cs - corner.y * sn, corner.x * sn + corner.y * cs});
  s.AddPiece(0, 4, 0);
  s.ComputeBox();
  return OverlapShapeAll(s, layerMask);
}

// The asking collider may itself be disabled or unregistered, since only the others must pass
// Takes. It uses the step's tolerance but not its owner rule, so colliders on the same body are
// reported too.
std::vector<Collider2D*> PhysicsWorld::OverlapCollider(const Collider2D& c, int layerMask) {
  c.RefreshShape();
  geom2d::WorldShape shape = c.shape_;
  std::vector<Collider2D*> out;
  for (Collider2D* other : colliders_) {
    if (other == &c || !Takes(*other) || !InMask(*other, layerMask)) continue;
    other->RefreshShape();
    if (geom2d::Touch(shape, other->shape_, kContactTolerance)) out.push_back(other);
  }
  return out;
}

// ---------------------------------------------------------------- picking

void PhysicsWorld::Raycast(Vec2 screenPosition, std::vector<RaycastHit>& out) {
  // Several worlds can be registered as raycasters; only the one of the current engine answers.
  if (Engine::TryCurrent() != &engine_) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  std::vector<Collider2D*> under = OverlapPointAll(cam->ScreenToWorldPoint(screenPosition).xy());
  if (under.empty()) return;
  struct Ranked {
    Collider2D* c;
    std::pair<int, int> sorting;
    std::vector<int> path;
  };
  std::vector<Ranked> ranked;
  for (Collider2D* c : under)
    ranked.push_back({c, SortingOf(c->object()), TreePath(c->object(), &engine_.persistentScene())});
  // Sorts from bottom to top: layer and order first, then tree position, then the later-enabled
  // collider. Colliders of one object tie on the first two, so the last of them stands for the
  // object in the loop below.
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
    if (x.sorting != y.sorting) return x.sorting < y.sorting;
    if (x.path != y.path) return x.path < y.path;
    return x.c->id_ < y.c->id_;
  });
  for (size_t i = 0; i < ranked.size(); ++i) {
    // One hit per object: the best of its colliders.
    if (i + 1 < ranked.size() && &ranked[i + 1].c->object() == &ranked[i].c->object()) continue;
    RaycastHit h;
    h.object = &ranked[i].c->object();
    h.rank[0] = 0;
    h.rank[1] = ranked[i].sorting.first;
    h.rank[2] = ranked[i].sorting.second;
    // The position in the sorted list carries tree order and id as one number. If entries 0 and 1
    // share an object and 2 is another, the hits get 1 and 2; the gap does not affect the order.
    h.rank[3] = static_cast<int64_t>(i);
    out.push_back(h);
  }
}

// ---------------------------------------------------------------- Physics2D

namespace Physics2D {
namespace {
// Query results come in registration order, so this picks the earliest-enabled match, not the
// nearest or topmost; null when nothing matched.
Collider2D* First(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }
}  // namespace
bool IsTouching(const Collider2D& a, const Collider2D& b) { return PhysicsWorld::Get().IsTouching(a, b); }
Collider2D* OverlapPoint(Vec2 p, int layerMask) {
  return First(PhysicsWorld::Get().OverlapPointAll(p, layerMask));
}
std::vector<Collider2D*> OverlapPointAll(Vec2 p, int layerMask) {
  return PhysicsWorld::Get().OverlapPointAll(p, layerMask);
}
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask) {
  return First(PhysicsWorld::Get().OverlapCircleAll(center, radius, layerMask));
}
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  return PhysicsWorld::Get().OverlapCircleAll(center, radius, layerMask);
}
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
  return First(PhysicsWorld::Get().OverlapBoxAll(center, size, angle, layerMask));
}
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
  return PhysicsWorld::Get().OverlapBoxAll(center, size, angle, layerMask);
}
std::vector<Collider2D*> OverlapCollider(const Collider2D& c, int layerMask) {
  return PhysicsWorld::Get().OverlapCollider(c, layerMask);
}
// Measured by the colliders themselves from their current shapes, so unlike the calls above it
// does not fetch the world here.
float Distance(const Collider2D& a, const Collider2D& b) { return a.Distance(b); }
}  // namespace Physics2D

}  // namespace engine
