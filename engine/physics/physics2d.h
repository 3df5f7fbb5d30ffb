#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// The 2D collision world of one engine, made by the first collider or query and gone
// with the engine. It computes the contacts at each fixed step from the transforms of
// that moment (so an object moved or made now gains its contacts at the next step),
// sends the contact callbacks (rule in collider2d.h), answers the queries and picks
// colliders under the pointer.
class PhysicsWorld : public Raycaster {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world, made on first use.
  static PhysicsWorld& Get();
  static PhysicsWorld* TryGet();

  // Shapes closer than this count as touching, so pieces laid edge to edge touch.
  static constexpr float kContactTolerance = 1e-4f;

  // One fixed step: body motion, then contacts and their callbacks.
  void Step();

  // --- contacts of the last step ---
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  bool IsTouching(const Collider2D& a) const;
  std::vector<Collider2D*> GetContacts(const Collider2D& a) const;
  int contactCount() const { return static_cast<int>(contacts_.size()); }

  // --- queries on the current transforms; layerMask tests bit (1 << object.layer) ---
  // Colliders come in the order they were enabled.
  std::vector<Collider2D*> OverlapPointAll(Vec2 p, int layerMask = ~0);
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = ~0);
  // A box of `size` centred on `center`, turned by `angle` degrees.
  std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask = ~0);
  std::vector<Collider2D*> OverlapShapeAll(const geom2d::WorldShape& shape, int layerMask = ~0);
  std::vector<Collider2D*> OverlapCollider(const Collider2D& c, int layerMask = ~0);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  // Picking: the enabled colliders under a screen point (through the main camera),
  // ranked {0, sorting layer, order in layer, tree order} so that later siblings and
  // later-made colliders win ties. The sorting comes from a Sortable on the
  // collider's object or its nearest ancestor, else the "Default" layer, order 0.
  void Raycast(Vec2 screenPosition, std::vector<RaycastHit>& out) override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct Contact {
    uint64_t key;
    Handle<Collider2D> a, b;  // a has the smaller id
    bool trigger;
    // Which sides heard the enter: an exit goes only to a side that heard it.
    bool toldA = false, toldB = false;
  };
  enum class Kind { Enter, Stay, Exit };

  void Add(Collider2D& c);
  void Remove(Collider2D& c, bool sendExits);
  void AddBody(Rigidbody2D& b);
  void RemoveBody(Rigidbody2D& b);
  bool Takes(const Collider2D& c) const;  // enabled, active, its body simulated
  // The collider's body; skips the search while no body has woken.
  Rigidbody2D* BodyOf(const Collider2D& c) const {
    return bodiesAwake_ > 0 ? c.attachedRigidbody() : nullptr;
  }
  static uint64_t Key(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
  }
  void Send(Collider2D& self, Collider2D& other, bool trigger, Kind kind, uint64_t key);
  void SendBoth(Collider2D& a, Collider2D& b, bool trigger, Kind kind, uint64_t key);
  Contact* Find(uint64_t key);

  Engine& engine_;
  int hook_ = 0;
  uint32_t nextId_ = 1;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;  // enabled ones, for their motion
  int bodiesAwake_ = 0;
  uint64_t removals_ = 0;  // counts Remove calls, so callbacks that end pairs are noticed               //
                           // every body that has woken and is not destroyed
  std::vector<Contact> contacts_;  // sorted by key
  std::unordered_set<uint64_t> contactKeys_;

  // Scratch reused by each step.
  struct Proxy {
    Collider2D* c;
    const void* owner;
  };
  std::vector<Proxy> proxies_;
  std::vector<int> order_;
};

// Queries on the current engine's world.
namespace Physics2D {
bool IsTouching(const Collider2D& a, const Collider2D& b);
Collider2D* OverlapPoint(Vec2 p, int layerMask = ~0);
std::vector<Collider2D*> OverlapPointAll(Vec2 p, int layerMask = ~0);
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = ~0);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = ~0);
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = ~0);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask = ~0);
std::vector<Collider2D*> OverlapCollider(const Collider2D& c, int layerMask = ~0);
float Distance(const Collider2D& a, const Collider2D& b);
}  // namespace Physics2D

}  // namespace engine
