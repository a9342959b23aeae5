#pragma once
// Which collider pairs touch, step to step, and the enter/stay/exit callbacks that follow.
// Internal to engine/physics.
//
// After each step the touching pairs are read from Bullet's contact manifolds, sorted by the
// serial numbers of their colliders and merged with the previous step's list: new pairs enter,
// kept pairs stay, missing pairs exit. Events are only made when some component listens, and
// are delivered after the whole list is built. A solid pair exits one step after it was last
// seen touching (see Gather).

#include <cstdint>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btPersistentManifold;

namespace eng {
class Collider;
}

namespace eng::physics {

class BulletScene;
struct ColliderState;

class ContactTracker {
 public:
  // After a step: finds what touches and queues the events.
  void Gather(BulletScene& scene);
  // Delivers the queued events.
  void Dispatch(BulletScene& scene);
  // A collider is leaving the world: its pairs end now. Exit callbacks for pairs whose enter
  // was delivered are returned, to be delivered once the collider is fully gone.
  struct Exit {
    bool trigger;
    Ref<Collider> a, b;
  };
  std::vector<Exit> Forget(ColliderState& leaving);
  // Delivers such exits now, or, while an event is being delivered, right after it has reached
  // both sides (so that the other side of a contact hears its enter before any exit).
  void Exits(std::vector<Exit> exits);

  int pairCount() const { return static_cast<int>(pairs_.size()); }

 private:
  struct Pair {
    uint64_t key = 0;  // serial of a (the earlier) << 32 | serial of b
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    bool trigger = false;
    bool entered = false;  // its enter was delivered, or nobody listened
    bool missed = false;   // solid pair not seen in the last step (see Gather)
  };
  // One manifold's (or one compound contact point's) share of a pair.
  struct Touch {
    uint64_t key;
    uint32_t order;  // discovery order, for a stable sort
    ColliderState* a;
    ColliderState* b;
    bool trigger;
    bool swapped;  // a is the manifold's second body
    const btPersistentManifold* manifold;
    int point;  // contact index, or -1 for all touching points
  };
  enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
  struct Event {
    Kind kind;
    uint64_t key;
    uint32_t order;  // queued as the order-th event of its step
    Ref<Collider> a, b;
    uint32_t firstPoint = 0, pointCount = 0;  // in points_, seen from a
    Vec3 velocityOfBRelativeToA{0.0f};
  };

  void CollectTouches(BulletScene& scene);
  void Queue(Kind kind, const Pair& pair, size_t touchBegin, size_t touchEnd, BulletScene& scene);
  void CopyPoints(size_t touchBegin, size_t touchEnd, Event& event);
  static bool Listens(const ColliderState& s, Callback c);
  void FlushDeferredExits();
  // Keeps an emptied exit list's room for the next collider that leaves with contacts.
  void Recycle(std::vector<Exit> exits);
  void DeliverExit(const Exit& exit);
  void Deliver(Kind kind, Collider& self, Collider& other, const ContactPoint* points, uint32_t count, bool flip,
               const Vec3& relativeVelocity);
  Pair* Find(uint64_t key);

  std::vector<Pair> pairs_;     // touching after the last step, sorted by key
  std::vector<Pair> merged_;    // scratch
  std::vector<Touch> touches_;  // scratch
  std::vector<Event> events_;
  bool dispatching_ = false;
  std::vector<Exit> deferredExits_;
  std::vector<std::vector<Exit>> spareExitLists_;
  std::vector<ContactPoint> points_;
  std::vector<Event> deliveringEvents_;         // the events of the step being delivered
  std::vector<ContactPoint> deliveringPoints_;  // and their points
  Collision collision_;                         // what a collision callback is handed
  bool delivering_ = false;
};

}  // namespace eng::physics
