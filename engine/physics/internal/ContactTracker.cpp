/*
 * Turns the contact manifolds Bullet holds into enter, stay and exit callbacks on components.
 * Gather collects the touching pairs, merges them by key with the pairs it kept from the previous
 * call and queues events; Dispatch then delivers what was queued, while receivers may change the
 * world. Both lean on pairs_ staying sorted by key, and each collider's contactCount follows the
 * number of pairs it is in. When a collider leaves, Forget drops its pairs and returns the exits
 * owed, which Exits delivers at once or, during a dispatch, holds until the next event boundary.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"

namespace eng::physics {

namespace {

// Solid shapes count as touching within this gap (metres), as resting contacts hover about 0.
constexpr float kContactOffset = 0.01f;

// The first argument's serial fills the high half, so callers pass the lower serial first to give
// a pair one key whichever way round Bullet reports it. Serials 3 and 7 give (3 << 32) | 7, which
// sorts by 3 and then by 7.
uint64_t KeyOf(const ColliderState& a, const ColliderState& b) {
  return (static_cast<uint64_t>(a.serial) << 32) | b.serial;
}

// A trigger pair needs one side that is not static, so a kinematic collider entering a static
// trigger is reported. A solid pair needs a dynamic side: kinematic against static or kinematic
// yields no event.
bool Reported(const ColliderState& a, const ColliderState& b, bool trigger) {
  if (trigger) return a.motion != Motion::Static || b.motion != Motion::Static;
  return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

Callback CallbackOf(int kind) {
  // Indexed by the numeric value of Kind, so this order has to match that enum.
  static constexpr Callback kMap[] = {Callback::OnTriggerEnter,   Callback::OnTriggerStay,   Callback::OnTriggerExit,
                                      Callback::OnCollisionEnter, Callback::OnCollisionStay, Callback::OnCollisionExit};
  return kMap[kind];
}

// The objects whose components hear about a collider: its own and its rigid body's.
int ReceiversOf(Collider& c, GameObject* out[2]) {
  int n = 0;
  out[n++] = &c.gameObject();
  if (Rigidbody* rb = c.attachedRigidbody()) {
    // When collider and body share a GameObject it is listed once; otherwise its components would
    // get each callback twice.
    if (&rb->gameObject() != out[0]) out[n++] = &rb->gameObject();
  }
  return n;
}

}  // namespace

bool ContactTracker::Listens(const ColliderState& s, Callback cb) {
  GameObject* objects[2];
  const int n = ReceiversOf(*s.collider, objects);
  for (int i = 0; i < n; ++i) {
    // Inactive objects do not count as listeners. Deliver tests this again, since activity can
    // change between queueing and delivery.
    if (!objects[i]->activeInHierarchy()) continue;
    for (const auto& c : objects[i]->components()) {
      if (c->Overrides(cb)) return true;
    }
  }
  return false;
}

// Fills touches_ with one entry per touching manifold, or per touching point where a compound body
// is involved, sorted so that all entries of a pair lie side by side for Gather's merge.
void ContactTracker::CollectTouches(BulletScene& scene) {
  touches_.clear();
  btDispatcher& dispatcher = *scene.dynamics().getDispatcher();
  const int manifolds = dispatcher.getNumManifolds();
  uint32_t order = 0;
  auto add = [&](ColliderState* c0, ColliderState* c1, const btPersistentManifold* m, int point) {
    if (!c0 || !c1 || c0 == c1) return;
    const bool trigger = c0->trigger() || c1->trigger();
    if (!Reported(*c0, *c1, trigger)) return;
    // Remembers that the manifold's first body became the pair's b, which CopyPoints needs to
    // orient the normal.
    const bool swapped = c1->serial < c0->serial;
    ColliderState* a = swapped ? c1 : c0;
    ColliderState* b = swapped ? c0 : c1;
    touches_.push_back({KeyOf(*a, *b), order++, a, b, trigger, swapped, m, point});
  };
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    // Bullet keeps manifolds for objects whose bounding boxes overlap even when the shapes have no
    // contact points.
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const auto* p0 = static_cast<const Participant*>(o0->getUserPointer());
    const auto* p1 = static_cast<const Participant*>(o1->getUserPointer());
    if (!p0 || !p1) continue;
    const bool compound = (p0->kind == Participant::Kind::Body && static_cast<const BodyState*>(p0)->compoundShape()) ||
                          (p1->kind == Participant::Kind::Body && static_cast<const BodyState*>(p1)->compoundShape());
    // Without a compound shape, each object stands for a single collider, so one touch with point
    // -1 covers the whole manifold.
    if (!compound) {
      ColliderState* c0 = ColliderOf(o0, -1);
      ColliderState* c1 = ColliderOf(o1, -1);
      if (!c0 || !c1) continue;
      // Triggers need zero gap or real overlap, while solids get the contact offset: at a distance
      // of 0.004 a solid pair touches and a trigger pair does not.
      const float gap = (c0->trigger() || c1->trigger()) ? 0.0f : kContactOffset;
      for (int j = 0; j < n; ++j) {
        if (m->getContactPoint(j).getDistance() <= gap) {
          add(c0, c1, m, -1);
          break;
        }
      }
      continue;
    }
    // In a compound, each point can belong to a different child collider, found through the
    // point's child index. Four points split evenly over two children become two touches for each
    // of two pairs.
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderState* c0 = ColliderOf(o0, pt.m_index0);
      ColliderState* c1 = ColliderOf(o1, pt.m_index1);
      if (!c0 || !c1) continue;
      const float gap = (c0->trigger() || c1->trigger()) ? 0.0f : kContactOffset;
      if (pt.getDistance() <= gap) add(c0, c1, m, j);
    }
  }
  // The order field makes keys with equal values sort the same way each time, as std::sort alone
  // is not stable.
  std::sort(touches_.begin(), touches_.end(),
            [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
}

// Walks the old pairs and the new touches together, both in key order. With old keys 5 and 9 and
// new keys 7 and 9, pair 5 is missed or ends, 7 enters and 9 stays.
void ContactTracker::Gather(BulletScene& scene) {
  CollectTouches(scene);
  events_.clear();
  points_.clear();
  merged_.clear();
  size_t oldIndex = 0;
  size_t t = 0;
  // An exit is queued only for a pair whose enter was delivered or had no listener, so receivers
  // do not hear the end of a contact whose beginning was dropped.
  auto endOld = [&](const Pair& old) {
    --old.a->contactCount;
    --old.b->contactCount;
    if (old.entered) Queue(old.trigger ? Kind::TriggerExit : Kind::CollisionExit, old, 0, 0, scene);
  };
  while (t < touches_.size() || oldIndex < pairs_.size()) {
    // A list that has run out reports the largest key, so the other one drains first.
    const uint64_t newKey = t < touches_.size() ? touches_[t].key : UINT64_MAX;
    const uint64_t oldKey = oldIndex < pairs_.size() ? pairs_[oldIndex].key : UINT64_MAX;
    if (oldKey < newKey) {
      Pair old = pairs_[oldIndex++];
      if (!old.trigger && !old.missed) {
        // Bullet drops a resting compound part's contact for single steps now and then; a
        // solid contact ends only when it is gone for two steps running.
        old.missed = true;
        // The missed pair stays in pairs_ and keeps its contactCount, but gets no stay event for
        // this step. If it touches again next step it goes on as a stay; if not, it ends then.
        merged_.push_back(old);
      } else {
        endOld(old);
      }
      continue;
    }
    size_t runEnd = t;
    while (runEnd < touches_.size() && touches_[runEnd].key == newKey) ++runEnd;
    const Touch& first = touches_[t];
    Pair pair{newKey, first.a, first.b, first.trigger, false};
    bool kept = false;
    if (oldKey == newKey) {
      const Pair& old = pairs_[oldIndex++];
      // If a collider switched between trigger and solid, the old contact ends with its own kind
      // of exit and a new one enters.
      if (old.trigger == pair.trigger) {
        kept = true;
        pair.entered = old.entered;
      } else {
        endOld(old);
      }
    }
    if (kept) {
      Queue(pair.trigger ? Kind::TriggerStay : Kind::CollisionStay, pair, t, runEnd, scene);
    } else {
      ++pair.a->contactCount;
      ++pair.b->contactCount;
      const Kind enter = pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
      if (Listens(*pair.a, CallbackOf(static_cast<int>(enter))) ||
          Listens(*pair.b, CallbackOf(static_cast<int>(enter)))) {
        Queue(enter, pair, t, runEnd, scene);
      } else {
        // No event will reach Dispatch to set this flag, and without it a component that listens
        // only for exits would not get one.
        pair.entered = true;  // nobody to tell
      }
    }
    merged_.push_back(pair);
    t = runEnd;
  }
  // The merge wrote its output in key order, which the next Gather and the binary search in Find
  // depend on.
  pairs_.swap(merged_);
  // Queue order breaks ties, as a stable sort would, without the buffer such a sort allocates.
  std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
    if (x.kind != y.kind) return x.kind < y.kind;
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });
}

void ContactTracker::Queue(Kind kind, const Pair& pair, size_t touchBegin, size_t touchEnd, BulletScene& scene) {
  const Callback cb = CallbackOf(static_cast<int>(kind));
  // Gather has already checked the listeners of enter events, so only stays and exits are tested
  // here.
  if (kind != Kind::TriggerEnter && kind != Kind::CollisionEnter) {
    if (!Listens(*pair.a, cb) && !Listens(*pair.b, cb)) return;
  }
  Event e{kind, pair.key, static_cast<uint32_t>(events_.size()), Ref<Collider>(pair.a->collider),
          Ref<Collider>(pair.b->collider)};
  // Exits arrive with an empty touch range and so carry no points or velocity.
  if (!pair.trigger && touchEnd > touchBegin) {
    CopyPoints(touchBegin, touchEnd, e);
    // Dispatch hands this to a's side and its negation to b's. With a at rest and b falling at (0,
    // -3, 0), a's receivers get (0, -3, 0) and b's get (0, 3, 0).
    e.velocityOfBRelativeToA = scene.VelocityOf(*pair.b) - scene.VelocityOf(*pair.a);
  }
  events_.push_back(std::move(e));
}

// Copies the points out of Bullet's manifolds, so that delivery does not depend on manifolds that
// callbacks may change. The event refers to them by index because points_ may reallocate as it
// grows.
void ContactTracker::CopyPoints(size_t touchBegin, size_t touchEnd, Event& event) {
  event.firstPoint = static_cast<uint32_t>(points_.size());
  for (size_t i = touchBegin; i < touchEnd; ++i) {
    const Touch& touch = touches_[i];
    // A point of -1 spans the whole manifold, from 0 to its contact count; a point of 2 spans just
    // 2 to 3.
    const int from = touch.point < 0 ? 0 : touch.point;
    const int to = touch.point < 0 ? touch.manifold->getNumContacts() : touch.point + 1;
    for (int j = from; j < to; ++j) {
      const btManifoldPoint& pt = touch.manifold->getContactPoint(j);
      // A whole-manifold touch is recorded as soon as one point is close enough, so its other
      // points may still be too far apart.
      if (pt.getDistance() > kContactOffset) continue;
      ContactPoint cp;
      cp.point = ToVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from the manifold's second body to its first.
      const Vec3 towardsFirst = ToVec3(pt.m_normalWorldOnB);
      // Unswapped, the first body is a, so the normal already points towards a; swapped, it points
      // towards b and is negated. Stored normals thus point towards thisCollider.
      cp.normal = touch.swapped ? -towardsFirst : towardsFirst;
      cp.separation = pt.getDistance();
      cp.thisCollider = touch.a->collider;
      cp.otherCollider = touch.b->collider;
      points_.push_back(cp);
    }
  }
  event.pointCount = static_cast<uint32_t>(points_.size()) - event.firstPoint;
}

// Binary search, valid only while pairs_ is sorted. The returned pointer lasts until pairs_ next
// changes; null means the pair has ended.
ContactTracker::Pair* ContactTracker::Find(uint64_t key) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::Dispatch(BulletScene&) {
  // Receivers may change anything; events are re-checked one by one. The lists trade buffers
  // with the delivery lists instead of giving theirs away, so that no step allocates them anew.
  std::vector<Event>& events = deliveringEvents_;
  events.clear();
  events.swap(events_);
  std::vector<ContactPoint>& points = deliveringPoints_;
  points.clear();
  points.swap(points_);
  // While this is set, Exits defers its callbacks instead of running them in the middle of an
  // event's delivery.
  dispatching_ = true;
  for (const Event& e : events) {
    // Exits caused by the previous event's callbacks go out before the next event.
    FlushDeferredExits();
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    const bool exit = e.kind == Kind::TriggerExit || e.kind == Kind::CollisionExit;
    // Gather has already removed the pairs of exit events from pairs_, so looking them up would
    // wrongly drop those events.
    if (!exit) {
      Pair* pair = Find(e.key);
      if (!pair) continue;  // ended (collider disabled) since the step
      // Set before delivery, so that if a callback removes the collider, Forget sees an entered
      // pair and owes it an exit.
      if (e.kind == Kind::TriggerEnter || e.kind == Kind::CollisionEnter) pair->entered = true;
    }
    const ContactPoint* p = e.pointCount ? &points[e.firstPoint] : nullptr;
    Deliver(e.kind, *a, *b, p, e.pointCount, false, e.velocityOfBRelativeToA);
    // The first side's callbacks may have destroyed either collider.
    if (!e.b.get() || !e.a.get()) continue;
    Deliver(e.kind, *b, *a, p, e.pointCount, true, -e.velocityOfBRelativeToA);
  }
  FlushDeferredExits();
  dispatching_ = false;
  events.clear();  // drops the Refs now
}

void ContactTracker::Exits(std::vector<Exit> exits) {
  if (dispatching_) {
    deferredExits_.insert(deferredExits_.end(), exits.begin(), exits.end());
  } else {
    for (const Exit& exit : exits) DeliverExit(exit);
  }
  Recycle(std::move(exits));
}

void ContactTracker::Recycle(std::vector<Exit> exits) {
  // A few lists cover exits delivered from inside other exits' callbacks.
  constexpr size_t kSpareLists = 8;
  // A list without capacity has no buffer worth keeping.
  if (exits.capacity() == 0 || spareExitLists_.size() >= kSpareLists) return;
  exits.clear();
  spareExitLists_.push_back(std::move(exits));
}

// Takes the whole list before delivering, because callbacks may defer further exits while this one
// is being walked; the loop repeats until none are left. The spare list swapped in is empty and
// hands deferredExits_ its buffer.
void ContactTracker::FlushDeferredExits() {
  while (!deferredExits_.empty()) {
    std::vector<Exit> exits;
    if (!spareExitLists_.empty()) {
      exits.swap(spareExitLists_.back());
      spareExitLists_.pop_back();
    }
    exits.swap(deferredExits_);
    for (const Exit& exit : exits) DeliverExit(exit);
    Recycle(std::move(exits));
  }
}

// Calls the matching callback on each component of self's receivers that overrides it. Points and
// velocity are stored from a's point of view; flip turns the points round for b, while the caller
// negates the velocity.
void ContactTracker::Deliver(Kind kind, Collider& self, Collider& other, const ContactPoint* points, uint32_t count,
                             bool flip, const Vec3& relativeVelocity) {
  const Callback cb = CallbackOf(static_cast<int>(kind));
  GameObject* objects[2];
  const int n = ReceiversOf(self, objects);
  const bool trigger = kind == Kind::TriggerEnter || kind == Kind::TriggerStay || kind == Kind::TriggerExit;
  // The tracker's own Collision keeps its contact list's room from event to event; a delivery
  // that starts inside another (an exit delivered from a callback) gets one of its own.
  Collision nested;
  Collision& collision = delivering_ ? nested : collision_;
  const bool outermost = !delivering_;
  delivering_ = true;
  // Clears the flag on every way out, including the early return below, but only for the outermost
  // delivery, so a nested one does not release the shared Collision while it is in use.
  struct Done {
    bool& flag;
    bool clear;
    ~Done() {
      if (clear) flag = false;
    }
  } done{delivering_, outermost};
  collision.contacts.clear();
  bool built = false;
  Ref<Collider> otherRef(other);
  for (int i = 0; i < n; ++i) {
    GameObject* go = objects[i];
    // A callback may destroy its own GameObject; the loop condition tests this before touching the
    // pointer again.
    Ref<GameObject> alive(go);
    // Index loop: receivers may add components.
    for (size_t k = 0; alive && go->activeInHierarchy() && k < go->components().size(); ++k) {
      Component* c = go->components()[k].get();
      if (!c->Overrides(cb) || c->isDestroyed()) continue;
      // Once other is destroyed the reference to it is dead, so the remaining receivers are
      // skipped.
      if (!otherRef) return;
      if (trigger) {
        switch (kind) {
          case Kind::TriggerEnter: c->OnTriggerEnter(other); break;
          case Kind::TriggerStay: c->OnTriggerStay(other); break;
          default: c->OnTriggerExit(other); break;
        }
        continue;
      }
      // Built at the first listener and reused for the rest, so a side without listeners costs no
      // copying.
      if (!built) {
        built = true;
        collision.contacts.clear();
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.relativeVelocity = relativeVelocity;
        for (uint32_t j = 0; j < count; ++j) {
          ContactPoint cp = points[j];
          // From b's side a normal of (0, 1, 0) becomes (0, -1, 0) and the two colliders trade
          // places.
          if (flip) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
          }
          collision.contacts.push_back(cp);
        }
      }
      switch (kind) {
        case Kind::CollisionEnter: c->OnCollisionEnter(collision); break;
        case Kind::CollisionStay: c->OnCollisionStay(collision); break;
        default: c->OnCollisionExit(collision); break;
      }
    }
  }
}

// Removes the leaving collider's pairs and returns the exits owed, for the caller to pass to
// Exits. Nothing is delivered here, so no callback runs while pairs_ is being compacted.
std::vector<ContactTracker::Exit> ContactTracker::Forget(ColliderState& leaving) {
  std::vector<Exit> exits;
  if (leaving.contactCount == 0) return exits;
  if (!spareExitLists_.empty()) {
    exits.swap(spareExitLists_.back());
    spareExitLists_.pop_back();
  }
  size_t out = 0;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.a != &leaving && p.b != &leaving) {
      // Survivors slide down in place, which keeps them in key order.
      pairs_[out++] = p;
      continue;
    }
    ColliderState* other = p.a == &leaving ? p.b : p.a;
    --p.a->contactCount;
    --p.b->contactCount;
    // What rested on it must notice that it is gone.
    if (other->attached) {
      if (BodyState* body = Internals::State(*other->attached); body && body->inWorld) body->body->activate(true);
    }
    // A pair whose enter is still queued leaves without an exit; Dispatch will not find its key
    // and drops the enter too.
    if (p.entered) exits.push_back({p.trigger, Ref<Collider>(p.a->collider), Ref<Collider>(p.b->collider)});
  }
  pairs_.resize(out);
  return exits;
}

// Tells both sides, with no points and zero velocity. Both references are looked up again for the
// second side, as the first side's callbacks may have destroyed either collider.
void ContactTracker::DeliverExit(const Exit& exit) {
  const Kind kind = exit.trigger ? Kind::TriggerExit : Kind::CollisionExit;
  if (Collider* a = exit.a.get(); a && exit.b.get()) Deliver(kind, *a, *exit.b.get(), nullptr, 0, false, Vec3(0.0f));
  if (Collider* b = exit.b.get(); b && exit.a.get()) Deliver(kind, *b, *exit.a.get(), nullptr, 0, true, Vec3(0.0f));
}

}  // namespace eng::physics
