#include "engine/physics/internal/BulletScene.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/services/Log.h"

namespace eng::physics {

namespace {

// Bodies slower than this for two seconds fall asleep (Bullet's own 0.8 m/s puts slowly rolling
// things to sleep).
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s

// The one collider that can answer for the whole participant. Null for a compound body, which has
// to be judged child by child, and for a body with no solids.
const ColliderState* SingleCollider(const Participant& p) {
  if (p.kind == Participant::Kind::Collider) return static_cast<const ColliderState*>(&p);
  const auto& body = static_cast<const BodyState&>(p);
  return body.compoundShape() || body.solids.empty() ? nullptr : body.solids.front();
}

Rigidbody* AttachedOf(const Participant& p) {
  if (p.kind == Participant::Kind::Collider) return static_cast<const ColliderState&>(p).attached;
  return static_cast<const BodyState&>(p).rigidbody;
}

// A body is not a trigger itself: Resolve keeps trigger colliders out of its solids and gives them
// objects of their own.
bool IsTrigger(const Participant& p) {
  return p.kind == Participant::Kind::Collider && static_cast<const ColliderState&>(p).trigger();
}

// Bullet consults this when two boxes begin to overlap and then keeps the pair, so a later change
// of layer, ignore list or motion has no effect until RefreshPairs makes it ask again.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const BulletScene& scene) : scene_(scene) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* a = static_cast<const Participant*>(o0->getUserPointer());
    const auto* b = static_cast<const Participant*>(o1->getUserPointer());
    if (!a || !b) return true;
    return scene_.ShouldPair(*a, *b);
  }

 private:
  const BulletScene& scene_;
};

// Compound bodies are filtered child by child: each child shape carries its collider.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  // Both pointers are ColliderStates, put on the shapes in AddCollider and ShapeChanged. A shape
  // without one is let through.
  const auto* a = static_cast<const ColliderState*>(s0->getUserPointer());
  const auto* b = static_cast<const ColliderState*>(s1->getUserPointer());
  if (!a || !b) return true;
  return a->scene->Allowed(*a, *b);
}

// Bullet asks this for each new contact point of an object flagged for custom materials; the
// wrappers name the touching part (a compound child, or a triangle of a mesh below it).
const ColliderState* PartOf(const btCollisionObjectWrapper* w) {
  // A mesh triangle's temporary shape carries no pointer, so the walk goes up through the parents
  // to the first shape that does.
  for (const btCollisionObjectWrapper* at = w; at; at = at->m_parent) {
    if (const void* p = at->getCollisionShape()->getUserPointer()) return static_cast<const ColliderState*>(p);
  }
  return ColliderOf(w->getCollisionObject(), -1);
}

// Bullet calls this when either of the two objects carries the custom flag, so the other side may
// well have the default material. Both coefficients are combined here from the colliders' own
// materials, replacing what Bullet derived from the objects.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  const ColliderState* a = PartOf(w0);
  const ColliderState* b = PartOf(w1);
  const PhysicMaterial ma = a ? a->appliedMaterial : PhysicMaterial{};
  const PhysicMaterial mb = b ? b->appliedMaterial : PhysicMaterial{};
  // 10 is also the ceiling Bullet puts on friction when it does the combining itself.
  cp.m_combinedFriction =
      std::clamp(PhysicMaterial::Combine(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine), 0.0f, 10.0f);
  cp.m_combinedRestitution = PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

// Exact comparison is intended: the second pose is a copy of what was last read from the same
// transform, so any difference at all means that something moved it.
bool SamePose(const Vec3& p, const Quat& q, const Vec3& p2, const Quat& q2) {
  return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

// Bullet's damping multiplies velocity by (1 - d)^dt; ours by (1 - drag * dt) per step.
float BulletDamping(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  const float keep = 1.0f - std::min(1.0f, drag * dt);
  // Drag so strong that one step eats all the speed: drag 60 at dt 0.02 gives 1.2, held to 1, so
  // keep is 0 and the body stops in a single step.
  if (keep <= 0.0f) return 1.0f;
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Bullet multiplies velocity changes by these factors per axis, so 0 freezes an axis. With just
// the y bit set the result is (1, 0, 1).
btVector3 FreezeFactors(uint32_t constraints, uint32_t xBit, uint32_t yBit, uint32_t zBit) {
  return btVector3((constraints & xBit) ? 0.0f : 1.0f, (constraints & yBit) ? 0.0f : 1.0f,
                   (constraints & zBit) ? 0.0f : 1.0f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

BulletScene::BulletScene(World& world) : world_(world) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  // The default configuration leaves sphere against box to its general convex routine. Bullet
  // looks algorithms up by the ordered pair of types, so both orders are registered, and m_swapped
  // tells the second that the box comes first.
  sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_->m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
  pairs_ = std::make_unique<PairCache>();
  broadphase_ = std::make_unique<btDbvtBroadphase>(pairs_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // Bullet takes plain pointers to these parts and owns none of them, so they have to exist before
  // the world and outlive it.
  dynamics_ =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  filter_ = std::make_unique<PairFilter>(*this);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  // Static colliders get their boxes updated when they move, not every step.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->setGravity(ToBt(gravity_));
  // These three callbacks are globals in Bullet, shared by every scene in the process. That is why
  // ChildPairAllowed finds its scene through the collider and CombineMaterials needs none.
  gCompoundChildShapePairCallback = &ChildPairAllowed;
  gContactAddedCallback = &CombineMaterials;
  gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
  // Row a holds one bit per layer b; with all of them set, every layer collides with every other
  // until SetLayersCollide clears a bit.
  layerCollides_.fill(0xFFFFFFFFu);
}

BulletScene::~BulletScene() {
  // The world tears scenes down before its systems, so nothing should be left; if something is,
  // cut it loose so its component never reaches back into a dead world.
  for (BodyState* b : bodies_) {
    // Bullet's world must let go of the objects before the states that own them are destroyed by
    // the slot resets below.
    if (b->inWorld) dynamics_->removeRigidBody(b->body.get());
    b->inWorld = false;
  }
  for (ColliderState* s : colliders_) {
    if (s->object) dynamics_->removeCollisionObject(s->object.get());
  }
  // Walks a copy, so the loop does not depend on what happens to the member list while the states
  // are destroyed.
  for (BodyState* b : std::vector<BodyState*>(bodies_)) Internals::Slot(*b->rigidbody).reset();
  for (ColliderState* s : std::vector<ColliderState*>(colliders_)) Internals::Slot(*s->collider).reset();
}

// ---------------------------------------------------------------------------------------------
// Colliders

namespace {

// Simple shapes come out of BuildShape the same every time; meshes are built again (they are
// seldom switched off and on, and a faulty one says so each time it joins).
bool ReusableShape(const ColliderState& s, const ColliderShape& desc, const Vec3& scale) {
  const bool simple = desc.kind == ColliderShape::Kind::Box || desc.kind == ColliderShape::Kind::Sphere ||
                      desc.kind == ColliderShape::Kind::Capsule;
  return simple && s.built.shape && desc == s.appliedShape && scale == s.appliedScale;
}

}  // namespace

// Registers the collider and gives it a shape, but no place in Bullet's world yet: it waits on
// pending_ until Settle finds its body or makes it an object of its own. A second call for a
// registered collider does nothing. A state parked by RemoveCollider is taken up again with its
// shape and spare object.
void BulletScene::AddCollider(Collider& c) {
  auto& slot = Internals::Slot(c);
  if (slot) return;
  if (auto& parked = Internals::Parked(c)) {
    slot = std::move(parked);
    slot->scene = this;
    slot->Rejoin(++nextSerial_);
  } else {
    slot = std::make_unique<ColliderState>(*this, c, ++nextSerial_);
  }
  ColliderState& s = *slot;
  s.isController = dynamic_cast<CharacterController*>(&c) != nullptr;
  // The state's own position in colliders_, which lets RemoveCollider take it out without a
  // search.
  s.index = colliders_.size();
  colliders_.push_back(&s);
  ColliderShape desc = c.shape();
  const Vec3 scale = c.transform().lossyScale();
  if (!ReusableShape(s, desc, scale)) {
    s.built = BuiltShape{};  // the old shape goes before the new one is made, as it did with a new state
    s.appliedShape = std::move(desc);
    s.appliedScale = scale;
    s.built = BuildShape(s.appliedShape, s.appliedScale, s.isController);
  }
  // Needed for reused shapes as well as new ones: compound children and contact callbacks get from
  // the shape to the collider through this pointer.
  s.built.shape->setUserPointer(&s);
  s.appliedLayer = LayerOf(s);
  s.appliedMaterial = c.material;
  pending_.push_back(&s);
}

// Finds a place for the colliders that have none, then rebuilds the bodies this touched. Several
// colliders joining one body therefore cost a single rebuild.
void BulletScene::Settle() {
  if (!pending_.empty()) {
    // The lists trade buffers, so that pooled objects coming and going allocate nothing.
    std::vector<ColliderState*>& waiting = settling_;
    waiting.clear();
    waiting.swap(pending_);
    for (ColliderState* s : waiting) {
      // An entry can be out of date: RemoveBody queues its members and may then resolve them at
      // once, which clears unbound.
      if (!s->unbound) continue;
      // Scale, shape, layer and material may have changed since the collider was queued, so they
      // are read again before it is placed.
      ShapeChanged(*s);
      s->appliedLayer = LayerOf(*s);
      s->appliedMaterial = s->collider->material;
      Resolve(*s);
    }
  }
  RebuildDirtyBodies();
}

// Takes a collider out of its body, Bullet's world and the scene's lists, then parks its state for
// reuse. The order matters: facts that need the old links are read first, and exits are reported
// last, once the lists are consistent again.
void BulletScene::RemoveCollider(Collider& c, bool notify) {
  auto& slot = Internals::Slot(c);
  if (!slot) return;
  ColliderState& s = *slot;
  // Has to be read here, because DetachFromBody clears s.body.
  const bool leaving = s.body && !s.body->rigidbody->isActiveAndEnabled();
  std::vector<ContactTracker::Exit> exits = contacts_.Forget(s);
  // Ignore lists are mirrored, so the other side holds a pointer to this state that must go too.
  for (ColliderState* other : s.ignoring) {
    auto& list = other->ignoring;
    list.erase(std::remove(list.begin(), list.end(), &s), list.end());
  }
  s.ignoring.clear();
  DetachFromBody(s);
  if (s.object) {
    dynamics_->removeCollisionObject(s.object.get());
    // Out of the world but not freed, so that EnsureOwnObject can use the memory again.
    s.spareObject = std::move(s.object);
  }
  if (s.attached) {
    if (BodyState* b = Internals::State(*s.attached)) {
      b->riders.erase(std::remove(b->riders.begin(), b->riders.end(), &s), b->riders.end());
    }
  }
  pending_.erase(std::remove(pending_.begin(), pending_.end(), &s), pending_.end());
  // Keep the list dense; the last collider takes the free place.
  ColliderState* last = colliders_.back();
  // When s is itself the last entry, these two lines write it onto itself and pop_back removes it.
  colliders_[s.index] = last;
  last->index = s.index;
  colliders_.pop_back();
  // A body whose object is being switched off leaves right after its colliders: rebuilt now, it
  // would join Bullet's world without them only to leave it again. It waits (out of the world)
  // and is rebuilt at the next Settle if it stays after all.
  if (!leaving) RebuildDirtyBodies();
  // Kept for when it joins again (freed with the component).
  Internals::Parked(c) = std::move(slot);
  if (notify) contacts_.Exits(std::move(exits));
}

// The nearest Rigidbody at or above the collider that has a state in the scene. One without a
// state is passed over and the search goes on upwards; null means the collider belongs to no body.
Rigidbody* BulletScene::FindBody(Collider& c) const {
  for (Transform* t = &c.transform(); t; t = t->parent()) {
    t->gameObject().GetComponents<Rigidbody>(foundBodies_);
    for (Rigidbody* rb : foundBodies_) {
      if (Internals::State(*rb)) return rb;
    }
  }
  return nullptr;
}

// The body leaves Bullet's world along with the collider and comes back at the next rebuild, since
// its current shape may still contain this one.
void BulletScene::DetachFromBody(ColliderState& s) {
  if (!s.body) return;
  BodyState& b = *s.body;
  b.solids.erase(std::remove(b.solids.begin(), b.solids.end(), &s), b.solids.end());
  s.body = nullptr;
  MarkDirty(b);
}

// Queues a body for rebuilding and takes it out of the world at once. The dirty flag keeps it from
// being queued twice.
void BulletScene::MarkDirty(BodyState& b) {
  if (!b.dirty) {
    b.dirty = true;
    dirtyBodies_.push_back(&b);
  }
  // Until the rebuild the body must not point at a shape that may go away.
  if (b.inWorld) {
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
}

// Decides what a collider is in Bullet. A controller gets a kinematic object of its own, a trigger
// under a body gets its own object and rides along, a solid collider under a body joins that
// body's shape, and one with no body becomes a static object. It may be called again at any time,
// and an unchanged solid causes no rebuild.
void BulletScene::Resolve(ColliderState& s) {
  Collider& c = *s.collider;
  Rigidbody* rb = s.isController ? nullptr : FindBody(c);
  BodyState* body = rb ? Internals::State(*rb) : nullptr;
  const bool solid = body && !c.isTrigger;

  // True when the collider changed bodies, lost its body or became a trigger. A solid that stays
  // with the same body keeps its place.
  if (s.body && s.body != (solid ? body : nullptr)) DetachFromBody(s);
  // Taken off the riders even if the body stays the same, because a rider is added again below and
  // would otherwise be listed twice.
  if (s.attached) {
    if (BodyState* old = Internals::State(*s.attached)) {
      old->riders.erase(std::remove(old->riders.begin(), old->riders.end(), &s), old->riders.end());
    }
  }
  s.attached = rb;
  // SyncBody and SyncOwn compare these two with the component to notice that this choice has to be
  // made again.
  s.appliedTrigger = c.isTrigger;
  s.resolvedParent = c.transform().parent();
  s.unbound = false;
  s.motion = s.isController ? Motion::Kinematic : (body ? body->motion : Motion::Static);
  if (body && !solid) body->riders.push_back(&s);

  if (solid) {
    // From here on the body's object stands for this collider; with its own still in the world, it
    // would collide twice.
    if (s.object) {
      dynamics_->removeCollisionObject(s.object.get());
      s.spareObject = std::move(s.object);
    }
    if (!s.body) {
      body->solids.push_back(&s);
      s.body = body;
      MarkDirty(*body);
    }
  } else {
    EnsureOwnObject(s);
  }
}

// Gives the collider its own object in the world or, if it has one, brings flags and pairs up to
// date after a change of motion or trigger state.
void BulletScene::EnsureOwnObject(ColliderState& s) {
  if (!s.object) {
    if (s.spareObject) {
      // The memory of the object it had, made anew: exactly what a new object would be.
      s.object = std::move(s.spareObject);
      // Clears leftover flags, activation state and broadphase handle. This relies on spare
      // objects having been removed from the world before they were set aside, as each place that
      // fills spareObject does.
      std::destroy_at(s.object.get());
      new (s.object.get()) btCollisionObject();
    } else {
      s.object = std::make_unique<btCollisionObject>();
    }
    s.object->setUserPointer(static_cast<Participant*>(&s));
    s.object->setCollisionShape(s.built.shape.get());
    const Transform& t = s.collider->transform();
    s.syncedPosition = t.position();
    s.syncedRotation = t.rotation();
    s.object->setWorldTransform(ShapePose(s));
    // With both poses equal, Bullet sees no movement from an earlier place.
    s.object->setInterpolationWorldTransform(s.object->getWorldTransform());
    ConfigureOwnObject(s);
    ApplyMaterial(s.object.get());
    // Added last, since the broadphase may ask PairFilter about the object right away, and that
    // reads its user pointer, motion and trigger state.
    dynamics_->addCollisionObject(s.object.get(), static_cast<int>(LayersOf(s)), btBroadphaseProxy::AllFilter);
    return;
  }
  ConfigureOwnObject(s);
  RefreshPairs(s.object.get());
}

// Sets the static, kinematic and no-response flags from the collider's motion and trigger state,
// and leaves the others alone, such as the one for custom materials.
void BulletScene::ConfigureOwnObject(ColliderState& s) {
  btCollisionObject& o = *s.object;
  int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (s.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (s.motion == Motion::Static) {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    // forceActivationState is needed because setActivationState refuses to leave
    // DISABLE_DEACTIVATION, the state of an object that was kinematic until now.
    o.forceActivationState(ISLAND_SLEEPING);
  } else {
    // Triggers riding on a body and character controllers: moved by us, never by the solver.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.forceActivationState(DISABLE_DEACTIVATION);
  }
}

// Bullet throws the proxy away and makes a new one with the same group and mask, so the overlaps
// are found and filtered afresh. An object outside the world has no proxy and is skipped.
void BulletScene::RefreshPairs(btCollisionObject* object) {
  if (object && object->getBroadphaseHandle()) dynamics_->refreshBroadphaseProxy(object);
}

// Turns on the contact callback just for objects with at least one material that differs from the
// defaults; the rest spare Bullet the call. A compound can hold several materials, so its object
// gets the default values and CombineMaterials picks the right child per contact.
void BulletScene::ApplyMaterial(btCollisionObject* object) {
  if (!object) return;
  const auto* p = static_cast<const Participant*>(object->getUserPointer());
  if (!p) return;
  const PhysicMaterial defaults;
  bool custom = false;
  const ColliderState* single = nullptr;
  if (p->kind == Participant::Kind::Collider) {
    single = static_cast<const ColliderState*>(p);
    custom = !(single->appliedMaterial == defaults);
  } else {
    const auto& body = static_cast<const BodyState&>(*p);
    for (const ColliderState* s : body.solids) custom = custom || !(s->appliedMaterial == defaults);
    if (!body.compoundShape() && !body.solids.empty()) single = body.solids.front();
  }
  const PhysicMaterial& m = single ? single->appliedMaterial : defaults;
  object->setFriction(m.friction);
  object->setRestitution(m.bounciness);
  const int flags = object->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  object->setCollisionFlags(custom ? flags | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : flags);
}

// The filter group is free for this: pairing goes through our own filter callback, and Bullet's
// sweeps for continuous bodies only ask that it be non-zero, which any object with a collider is.
void BulletScene::StampLayers(btCollisionObject* object) {
  // Changes the group on the existing proxy without filtering anything again, so a layer change
  // calls RefreshPairs afterwards, which carries the new group over.
  if (!object || !object->getBroadphaseHandle()) return;
  const auto* p = static_cast<const Participant*>(object->getUserPointer());
  object->getBroadphaseHandle()->m_collisionFilterGroup = p ? static_cast<int>(LayersOf(*p)) : 0;
}

// A body reports the layers of all its solids joined together; with no solids the result is 0.
uint32_t BulletScene::LayersOf(const Participant& p) {
  if (p.kind == Participant::Kind::Collider) return LayerBit(static_cast<const ColliderState&>(p));
  uint32_t bits = 0;
  for (const ColliderState* s : static_cast<const BodyState&>(p).solids) bits |= LayerBit(*s);
  return bits;
}

// Null while the collider is unbound or its body is out of the world waiting for a rebuild.
// StampLayers, RefreshPairs and ApplyMaterial accept that.
btCollisionObject* BulletScene::ObjectOf(const ColliderState& s) const {
  if (s.object) return s.object.get();
  if (s.body && s.body->inWorld) return s.body->body.get();
  return nullptr;
}

// World pose of the shape's centre. Scale is missing because BuildShape has already worked it in.
// A controller's shape stays upright, though its offset still turns with the transform.
btTransform BulletScene::ShapePose(const ColliderState& s) {
  const Transform& t = s.collider->transform();
  const Quat q = s.isController ? math::kIdentity : t.rotation();
  const Vec3 origin = t.position() + t.rotation() * s.built.offset;
  return ToBt(origin, q);
}

// The mask keeps the result within 0..31, which LayersCollide and the bit masks rely on; layer 33
// would count as 1.
int BulletScene::LayerOf(const ColliderState& s) { return s.collider->gameObject().layer & 31; }

namespace {

// Wakes the sleeping dynamic bodies whose boxes overlap a box.
class WakeInBox : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const auto* p = static_cast<const Participant*>(object->getUserPointer());
    if (p && p->kind == Participant::Kind::Body && p->motion == Motion::Dynamic && !object->isActive()) {
      object->activate(true);
    }
    return true;
  }
};

}  // namespace

// Teleports an object the solver does not move. Setting both poses leaves no apparent velocity.
void BulletScene::MoveOwnObject(ColliderState& s, const btTransform& pose) {
  if (!s.object) return;
  s.object->setWorldTransform(pose);
  s.object->setInterpolationWorldTransform(pose);
  // Needed because boxes of inactive objects are not refreshed by the step (see
  // setForceUpdateAllAabbs in the constructor).
  dynamics_->updateSingleAabb(s.object.get());
  if (s.motion == Motion::Static) {
    // Static objects and sleeping bodies never meet in Bullet: a static collider moved by code
    // onto a body that sleeps must wake it.
    btVector3 lo, hi;
    s.object->getCollisionShape()->getAabb(pose, lo, hi);
    WakeInBox wake;
    broadphase_->aabbTest(lo, hi, wake);
  }
}

// ---------------------------------------------------------------------------------------------
// Bodies

void BulletScene::AddBody(Rigidbody& r) {
  auto& slot = Internals::Slot(r);
  if (slot) return;
  // No motion state is given, as SyncBody and WriteBack carry the poses themselves. The mass of 1
  // lasts until ApplyBodySettings sets the real one.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, nullptr);
  if (auto& parked = Internals::Parked(r)) {
    slot = std::move(parked);
    slot->scene = this;
    slot->Rejoin();
    // The memory of the body it had, made anew: exactly what a new body would be.
    info.m_collisionShape = &slot->empty;
    std::destroy_at(slot->body.get());
    new (slot->body.get()) btRigidBody(info);
  } else {
    slot = std::make_unique<BodyState>(*this, r);
    info.m_collisionShape = &slot->empty;
    slot->body = std::make_unique<btRigidBody>(info);
  }
  BodyState& b = *slot;
  b.index = bodies_.size();
  bodies_.push_back(&b);
  b.body->setUserPointer(static_cast<Participant*>(&b));
  const Transform& t = r.transform();
  b.syncedPosition = t.position();
  b.syncedRotation = t.rotation();
  b.body->setWorldTransform(ToBt(b.syncedPosition, b.syncedRotation));
  b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
  b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
  // Provisional: ApplyBodySettings makes the body kinematic after all if one of its solids is
  // concave.
  b.motion = r.isKinematic ? Motion::Kinematic : Motion::Dynamic;
  // RemoveBody stored these, so a body switched off and on again goes on with the velocity it had.
  b.body->setLinearVelocity(ToBt(Internals::StoredVelocity(r)));
  b.body->setAngularVelocity(ToBt(Internals::StoredAngularVelocity(r)));
  // Queued even without colliders, so that an empty body also enters the world at the next
  // rebuild.
  MarkDirty(b);
  // Colliders on this object and below that were static, or part of a body further up, join it.
  r.gameObject().GetComponentsInChildren<Collider>(joiningColliders_);
  // Resolve looks for the nearest body, so colliders below another Rigidbody further down stay
  // with that one.
  for (Collider* c : joiningColliders_) {
    ColliderState* s = Internals::State(*c);
    if (s && !s->unbound) Resolve(*s);  // the unbound ones find it when they settle
  }
}

// Takes the body out and frees its colliders for a new place. With settle set, the still active
// ones are placed at once; otherwise they wait on pending_ for the next Settle.
void BulletScene::RemoveBody(Rigidbody& r, bool settle) {
  auto& slot = Internals::Slot(r);
  if (!slot) return;
  BodyState& b = *slot;
  // Kept on the component, because AddBody makes the Bullet body anew and would lose them.
  Internals::StoredVelocity(r) = ToVec3(b.body->getLinearVelocity());
  Internals::StoredAngularVelocity(r) = ToVec3(b.body->getAngularVelocity());
  if (b.inWorld) {
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  // The scene's list, so that a pooled body leaving allocates nothing (nothing below removes
  // another body).
  std::vector<ColliderState*>& members = leavingMembers_;
  members.assign(b.solids.begin(), b.solids.end());
  members.insert(members.end(), b.riders.begin(), b.riders.end());
  // Cleared by hand: DetachFromBody would mark this leaving body dirty and put it back on the
  // rebuild list.
  for (ColliderState* s : b.solids) s->body = nullptr;
  b.solids.clear();
  b.riders.clear();
  // A body that has left must not be rebuilt, as that would put it back into the world.
  dirtyBodies_.erase(std::remove(dirtyBodies_.begin(), dirtyBodies_.end(), &b), dirtyBodies_.end());
  BodyState* last = bodies_.back();
  bodies_[b.index] = last;
  last->index = b.index;
  bodies_.pop_back();
  b.compound.reset();
  // Its colliders stay registered; they become static or join a body further up.
  for (ColliderState* s : members) {
    s->attached = nullptr;
    // Riders have objects of their own whose motion came from this body, so they too start over.
    if (s->object) {
      dynamics_->removeCollisionObject(s->object.get());
      s->spareObject = std::move(s->object);
    }
    // A member that is already unbound is on pending_ and must not be queued twice.
    if (!s->unbound) pending_.push_back(s);
    s->unbound = true;
  }
  // Kept for when it joins again (freed with the component).
  Internals::Parked(r) = std::move(slot);
  if (!settle) return;
  // Those about to leave anyway (their object is being deactivated) wait, and usually never
  // need a place again.
  for (ColliderState* s : members) {
    if (s->collider->isActiveAndEnabled()) Resolve(*s);
  }
  RebuildDirtyBodies();
}

// The list is swapped out before it is walked, so a body marked dirty meanwhile lands on the fresh
// list and the outer loop picks it up. The flag is cleared before Rebuild for the same reason:
// marking the body again then queues it again.
void BulletScene::RebuildDirtyBodies() {
  while (!dirtyBodies_.empty()) {
    std::vector<BodyState*>& dirty = rebuilding_;
    dirty.clear();
    dirty.swap(dirtyBodies_);
    for (BodyState* b : dirty) {
      b->dirty = false;
      Rebuild(*b);
    }
  }
}

// Picks the body's shape from its solids and puts it back into the world through
// ApplyBodySettings. No solids gives the empty shape; one solid on the body's own object with no
// offset is used directly; anything else needs a compound.
void BulletScene::Rebuild(BodyState& b) {
  ++rebuilds_;
  if (b.inWorld) {
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  const GameObject& own = b.rigidbody->gameObject();
  const btTransform bodyPose = b.body->getWorldTransform();
  b.concave = false;
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &b.empty;
  for (ColliderState* s : b.solids) b.concave = b.concave || s->built.concave;
  // Without an offset the shape's centre is the body's origin, so no compound is needed, and
  // SingleCollider can then answer for the whole body.
  if (b.solids.size() == 1 && &b.solids.front()->collider->gameObject() == &own &&
      b.solids.front()->built.offset == Vec3(0.0f)) {
    shape = b.solids.front()->built.shape.get();
    b.solids.front()->localInBody = btTransform::getIdentity();
  } else if (!b.solids.empty()) {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (ColliderState* s : b.solids) {
      if (&s->collider->gameObject() == &own) {
        // On the body's own object the offset alone is the local pose; going through world space
        // would just add rounding.
        s->localInBody = btTransform(btQuaternion::getIdentity(), ToBt(s->built.offset));
      } else {
        // The collider's world pose seen from the body: with an unrotated body at (1, 0, 0) and a
        // child shape centred at (1, 2, 0), the local origin is (0, 2, 0).
        s->localInBody = bodyPose.inverse() * ShapePose(*s);
      }
      compound->addChildShape(s->localInBody, s->built.shape.get());
    }
    shape = compound.get();
  }
  // The body gets the new shape before the next line frees the old compound, which it may still
  // point at.
  b.body->setCollisionShape(shape);
  b.compound = std::move(compound);
  b.applied = {};  // forces ApplyBodySettings to set everything
  ApplyBodySettings(b);
}

void BulletScene::ApplyBodySettings(BodyState& b) {
  Rigidbody& r = *b.rigidbody;
  if (b.inWorld) {
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  if (b.concave && !r.isKinematic && b.applied.mass < 0) {
    Log::Warning("Rigidbody on \"" + r.gameObject().name +
                 "\" has a MeshCollider: concave meshes cannot be simulated, the body acts as kinematic");
  }
  const bool kinematic = r.isKinematic || b.concave;
  const float mass = std::max(r.mass, 1e-7f);
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0.0f, btVector3(0, 0, 0));
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (b.solids.empty()) {
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // as a ball of radius 0.5
    } else {
      body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
    // Gyroscopic torque is w x Iw, nothing at all when the inertia is the same about every axis
    // (balls, cubes); skipping its solve saves a twentieth of a step for piles of them.
    int bodyFlags = body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    if (inertia.x() == inertia.y() && inertia.y() == inertia.z()) bodyFlags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(bodyFlags);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
  }
  body.updateInertiaTensor();
  body.setDamping(BulletDamping(r.drag, stepLength_), BulletDamping(r.angularDrag, stepLength_));
  body.setLinearFactor(FreezeFactors(r.constraints, RigidbodyConstraints::FreezePositionX,
                                     RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(FreezeFactors(r.constraints, RigidbodyConstraints::FreezeRotationX,
                                      RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
  const bool continuous = r.collisionDetectionMode == CollisionDetectionMode::Continuous;
  if (continuous && !kinematic) {
    // Sweep a sphere well inside the body whenever it moves more than half its size in a step.
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    const float smallest = std::max(1e-3f, std::min({size.x(), size.y(), size.z()}));
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.4f);
  } else {
    body.setCcdMotionThreshold(0.0f);
  }
  if (r.useGravity)
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

  const Motion motion = kinematic ? Motion::Kinematic : Motion::Dynamic;
  const bool motionChanged = motion != b.motion;
  b.motion = motion;
  b.applied.mass = r.mass;
  b.applied.drag = r.drag;
  b.applied.angularDrag = r.angularDrag;
  b.applied.useGravity = r.useGravity;
  b.applied.isKinematic = r.isKinematic;
  b.applied.constraints = r.constraints;
  b.applied.continuous = continuous;
  b.applied.stepLength = stepLength_;

  ApplyMaterial(&body);
  dynamics_->addRigidBody(&body, static_cast<int>(LayersOf(b)), btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  body.setGravity(r.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
  for (ColliderState* s : b.solids) s->motion = motion;
  // Back in the simulation with its mass and inertia: what was added while it was away acts now.
  Internals::ReleaseHeldForces(r, motion == Motion::Dynamic);
  if (motionChanged) {
    for (ColliderState* s : b.riders) {
      s->motion = motion;
      if (s->object) {
        ConfigureOwnObject(*s);
        RefreshPairs(s->object.get());
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Keeping Bullet in step with the scene

bool BulletScene::ShapeChanged(ColliderState& s) {
  const ColliderShape desc = s.collider->shape();
  const Vec3 scale = s.collider->transform().lossyScale();
  if (desc == s.appliedShape && scale == s.appliedScale) return false;
  s.appliedShape = desc;
  s.appliedScale = scale;
  // Built while the old shape is still alive, because Bullet's object or the body may be pointing
  // at that one.
  BuiltShape fresh = BuildShape(desc, scale, s.isController);
  fresh.shape->setUserPointer(&s);
  if (s.object) {
    // The object switches to the new shape first; the assignment below then frees the old one.
    s.object->setCollisionShape(fresh.shape.get());
    s.built = std::move(fresh);
    // A new shape can bring a new offset, which moves the object's pose even though the transform
    // stood still.
    s.object->setWorldTransform(ShapePose(s));
    RefreshPairs(s.object.get());
  } else {
    // A body's shape points at this one: out with the body until it is rebuilt.
    if (s.body) MarkDirty(*s.body);
    s.built = std::move(fresh);
  }
  return true;
}

void BulletScene::SyncBody(BodyState& b, std::vector<ColliderState*>& toResolve) {
  Rigidbody& r = *b.rigidbody;
  btRigidBody& body = *b.body;
  bool rebuild = false;
  for (ColliderState* s : b.solids) {
    if (s->collider->isTrigger != s->appliedTrigger || s->collider->transform().parent() != s->resolvedParent) {
      toResolve.push_back(s);
      continue;
    }
    if (ShapeChanged(*s)) rebuild = true;
    if (LayerOf(*s) != s->appliedLayer) {
      s->appliedLayer = LayerOf(*s);
      // The order counts: RefreshPairs copies the group stamped here to the new proxy.
      StampLayers(ObjectOf(*s));
      RefreshPairs(ObjectOf(*s));
    }
    if (!(s->collider->material == s->appliedMaterial)) {
      s->appliedMaterial = s->collider->material;
      ApplyMaterial(ObjectOf(*s));
    }
  }
  if (rebuild) return;  // marked dirty; settings and pose follow at the rebuild, before the step
  const auto& a = b.applied;
  if (a.mass != r.mass || a.drag != r.drag || a.angularDrag != r.angularDrag || a.useGravity != r.useGravity ||
      a.isKinematic != r.isKinematic || a.constraints != r.constraints || a.stepLength != stepLength_ ||
      a.continuous != (r.collisionDetectionMode == CollisionDetectionMode::Continuous)) {
    ApplyBodySettings(b);
  }

  // Code moved the transform: teleport, keeping the velocity.
  const Transform& t = r.transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (!SamePose(p, q, b.syncedPosition, b.syncedRotation)) {
    const btTransform pose = ToBt(p, q);
    // The interpolation pose is set too, so the jump is not taken for a movement with a velocity
    // of its own.
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
    dynamics_->updateSingleAabb(&body);
    b.syncedPosition = p;
    b.syncedRotation = q;
  }
  if (b.movePosition || b.moveRotation) {
    ApplyMove(b);  // again: a teleport above may have moved the starting point
    b.movePosition.reset();
    b.moveRotation.reset();
    // Tells WriteBack to copy the pose to the transform, which it otherwise skips for a kinematic
    // body.
    b.movedByCode = true;
  } else if (b.motion == Motion::Kinematic) {
    // Not moved this step: at rest, as the step itself will find.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }

  // Child colliders that moved relative to the body (animated parts).
  if (b.compound) {
    const btTransform inverse = body.getWorldTransform().inverse();
    const GameObject& own = r.gameObject();
    // Child i of the compound is solids[i], since Rebuild adds them in that order; a change to the
    // solids leads to a new compound.
    for (size_t i = 0; i < b.solids.size(); ++i) {
      ColliderState& s = *b.solids[i];
      // Shapes on the body's own object move with it and keep their local pose.
      if (&s.collider->gameObject() == &own) continue;
      const btTransform local = inverse * ShapePose(s);
      if (local.getOrigin() == s.localInBody.getOrigin() && local.getRotation() == s.localInBody.getRotation())
        continue;
      s.localInBody = local;
      b.compound->updateChildTransform(static_cast<int>(i), local, true);
    }
  }

  if (b.motion == Motion::Dynamic) {
    const btVector3 w = body.getAngularVelocity();
    const float limit = std::max(0.0f, r.maxAngularVelocity);
    // Scales the spin down and keeps its axis: with a limit of 7 and a speed of 14 the factor is
    // 0.5. A body at rest fails the test above even with limit 0, so there is no division by zero.
    if (w.length2() > limit * limit) body.setAngularVelocity(w * (limit / w.length()));
  }
  // The step changes velocities as it resolves collisions; VelocityOf hands out this earlier value
  // instead.
  b.velocityBeforeStep = ToVec3(body.getLinearVelocity());
}

// The counterpart of SyncBody for colliders with their own object. Here a changed shape needs no
// rebuild, as ShapeChanged swaps it on the object directly.
void BulletScene::SyncOwn(ColliderState& s, std::vector<ColliderState*>& toResolve) {
  Collider& c = *s.collider;
  if (c.isTrigger != s.appliedTrigger || c.transform().parent() != s.resolvedParent) {
    toResolve.push_back(&s);
    return;
  }
  ShapeChanged(s);
  if (LayerOf(s) != s.appliedLayer) {
    s.appliedLayer = LayerOf(s);
    StampLayers(s.object.get());
    RefreshPairs(s.object.get());
  }
  if (!(c.material == s.appliedMaterial)) {
    s.appliedMaterial = c.material;
    ApplyMaterial(s.object.get());
  }
  const Transform& t = c.transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (!SamePose(p, q, s.syncedPosition, s.syncedRotation)) {
    s.syncedPosition = p;
    s.syncedRotation = q;
    MoveOwnObject(s, ShapePose(s));
  }
}

// Brings Bullet up to date with the components before a step. Bodies go first, then colliders with
// their own objects, and changes of membership are carried out once both walks are over.
void BulletScene::Sync() {
  Settle();
  const uint64_t rebuildsBefore = rebuilds_;
  std::vector<ColliderState*> toResolve;
  for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i], toResolve);
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i]->object) SyncOwn(*colliders_[i], toResolve);
  }
  for (ColliderState* s : toResolve) Resolve(*s);
  RebuildDirtyBodies();
  // SyncBody returns early for a body it marks for rebuilding, and a new member can change a body
  // as well. Hence one more pass, whose own leftovers are settled right below.
  if (rebuilds_ != rebuildsBefore) {
    // Bodies rebuilt just now still need their poses and velocities checked.
    std::vector<ColliderState*> later;
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i], later);
    for (ColliderState* s : later) Resolve(*s);
    RebuildDirtyBodies();
  }
}

// Puts the body at the requested pose, leaving out whichever of position and rotation was not
// asked for. A dynamic body jumps there; a kinematic one gets a velocity that fits the move, so it
// can push and carry what it touches.
void BulletScene::ApplyMove(BodyState& b) {
  btRigidBody& body = *b.body;
  btTransform target = body.getWorldTransform();
  if (b.movePosition) target.setOrigin(ToBt(*b.movePosition));
  if (b.moveRotation) target.setRotation(ToBt(glm::normalize(*b.moveRotation)));
  body.setWorldTransform(target);
  if (b.motion == Motion::Dynamic) {
    body.setInterpolationWorldTransform(target);
  } else {
    SetMoveVelocity(b);
  }
  body.activate(true);
  dynamics_->updateSingleAabb(&body);
}

// From the pose at the last step (which Bullet keeps as the interpolation pose of a kinematic
// body) to the target, over one step: what Bullet itself will find when the step begins.
void BulletScene::SetMoveVelocity(BodyState& b) {
  // The interpolation pose is not changed here, so repeating a move gives the same velocity and
  // not a doubled one. Going from x = 0 to x = 0.1 with dt 0.02 gives 5 m/s.
  btRigidBody& body = *b.body;
  // Falls back to the last step length when the fixed step is zero or less, as the velocity is a
  // division by dt.
  const float dt = world_.time().fixedDeltaTime > 0.0f ? world_.time().fixedDeltaTime : stepLength_;
  btVector3 linear, angular;
  btTransformUtil::calculateVelocity(body.getInterpolationWorldTransform(), body.getWorldTransform(), dt, linear,
                                     angular);
  body.setLinearVelocity(linear);
  body.setAngularVelocity(angular);
}

// Shows a requested move in Bullet's world before the step. The request itself is kept, and
// SyncBody applies and clears it. A body waiting for its rebuild is settled first.
void BulletScene::PreviewMove(BodyState& b) {
  if (!b.inWorld) Settle();
  if (b.inWorld) ApplyMove(b);
}

// Brings one collider's own object up to date with its transform and shape outside a step. It does
// nothing for a collider that is part of a body.
void BulletScene::PrepareMover(ColliderState& s) {
  Settle();
  if (!s.object) return;
  ShapeChanged(s);
  const Transform& t = s.collider->transform();
  const Vec3 p = t.position();
  const Quat q = t.rotation();
  if (!SamePose(p, q, s.syncedPosition, s.syncedRotation)) {
    s.syncedPosition = p;
    s.syncedRotation = q;
    MoveOwnObject(s, ShapePose(s));
  }
}

void BulletScene::WriteBack(BodyState& b) {
  if (!b.inWorld) return;
  const btRigidBody& body = *b.body;
  // A sleeping dynamic body has not moved, and a kinematic one moves just when a move was
  // requested, so the other transforms are left untouched.
  const bool moved = b.motion == Motion::Dynamic ? body.isActive() : b.movedByCode;
  b.movedByCode = false;
  if (!moved) return;
  const btTransform& pose = body.getWorldTransform();
  Transform& t = b.rigidbody->transform();
  t.SetPositionAndRotation(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()));
  // Read back from the transform and not from the pose: rounding on the way through a parent would
  // otherwise look like a move by code, and SyncBody would teleport and wake the body at every
  // step.
  b.syncedPosition = t.position();
  b.syncedRotation = t.rotation();
}

void BulletScene::Step(float seconds) {
  if (seconds <= 0.0f) return;
  // Set before Sync, since the damping conversion uses it.
  stepLength_ = seconds;
  Sync();
  // Zero substeps makes Bullet advance once by exactly this length, with no leftover time and no
  // interpolation.
  dynamics_->stepSimulation(seconds, 0, seconds);
  for (size_t i = 0; i < bodies_.size(); ++i) WriteBack(*bodies_[i]);
  // Runs after the write-back, so the transforms already hold the new poses when contacts are
  // dispatched.
  contacts_.Gather(*this);
  contacts_.Dispatch(*this);
}

// ---------------------------------------------------------------------------------------------
// Rules

void BulletScene::SetGravity(const Vec3& g) {
  gravity_ = g;
  dynamics_->setGravity(ToBt(g));
  // Bullet's own setGravity passes over sleeping bodies, so they are given the new value here and
  // woken. Bodies out of the world get gravity_ when they are added.
  for (BodyState* b : bodies_) {
    if (b->rigidbody->useGravity && b->inWorld) {
      b->body->setGravity(ToBt(g));
      b->body->activate(true);
    }
  }
}

// A layer outside 0..31 has no row in the table and counts as colliding.
bool BulletScene::LayersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return (layerCollides_[static_cast<size_t>(a)] >> b) & 1u;
}

void BulletScene::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + " and " + std::to_string(b) +
               ")");
    return;
  }
  if (LayersCollide(a, b) == collide) return;
  // Both halves are written to keep the table symmetrical: for layers 2 and 5, bit 5 of row 2 and
  // bit 2 of row 5.
  auto set = [&](int x, int y) {
    if (collide)
      layerCollides_[static_cast<size_t>(x)] |= 1u << y;
    else
      layerCollides_[static_cast<size_t>(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
  // Rare (set-up time): let every pair be judged again.
  for (ColliderState* s : colliders_) RefreshPairs(s->object.get());
  for (BodyState* body : bodies_) {
    if (body->inWorld) RefreshPairs(body->body.get());
  }
}

// Keeps the two lists mirrored: Ignored searches just one of them, and RemoveCollider uses them to
// find who still points at it. Asking for the state that already holds changes nothing.
void BulletScene::SetIgnored(ColliderState& a, ColliderState& b, bool ignore) {
  if (&a == &b || Ignored(a, b) == ignore) return;
  if (ignore) {
    a.ignoring.push_back(&b);
    b.ignoring.push_back(&a);
  } else {
    a.ignoring.erase(std::remove(a.ignoring.begin(), a.ignoring.end(), &b), a.ignoring.end());
    b.ignoring.erase(std::remove(b.ignoring.begin(), b.ignoring.end(), &a), b.ignoring.end());
  }
  RefreshPairs(ObjectOf(a));
  RefreshPairs(ObjectOf(b));
}

bool BulletScene::Ignored(const ColliderState& a, const ColliderState& b) {
  // Either list would give the answer, so the shorter one is searched for the other collider.
  const auto& shorter = a.ignoring.size() <= b.ignoring.size() ? a.ignoring : b.ignoring;
  const ColliderState* other = &shorter == &a.ignoring ? &b : &a;
  return std::find(shorter.begin(), shorter.end(), other) != shorter.end();
}

bool BulletScene::Allowed(const ColliderState& a, const ColliderState& b) const {
  if (!LayersCollide(LayerOf(a), LayerOf(b))) return false;
  if ((!a.ignoring.empty() || !b.ignoring.empty()) && Ignored(a, b)) return false;
  return true;
}

// The first filter, for whole objects. It turns down pairs that cannot matter before the layer and
// ignore rules are looked at, and lets compounds through so that ChildPairAllowed can judge their
// children.
bool BulletScene::ShouldPair(const Participant& a, const Participant& b) const {
  const Rigidbody* ra = AttachedOf(a);
  // The null check matters: two colliders without a body both report null and would otherwise
  // count as parts of the same one.
  if (ra && ra == AttachedOf(b)) return false;
  if (a.motion == Motion::Static && b.motion == Motion::Static) return false;
  const bool triggers = IsTrigger(a) || IsTrigger(b);
  // Without a dynamic side there is nothing for the solver to push. Triggers are exempt, since
  // their overlaps still have to be found.
  if (!triggers && a.motion != Motion::Dynamic && b.motion != Motion::Dynamic) return false;
  if (a.kind == Participant::Kind::Body && static_cast<const BodyState&>(a).solids.empty()) return false;
  if (b.kind == Participant::Kind::Body && static_cast<const BodyState&>(b).solids.empty()) return false;
  const ColliderState* ca = SingleCollider(a);
  const ColliderState* cb = SingleCollider(b);
  if (ca && cb) return Allowed(*ca, *cb);
  return true;  // compound bodies: judged child by child
}

// ---------------------------------------------------------------------------------------------
// Helpers

Vec3 BulletScene::VelocityOf(const ColliderState& s) const {
  // A controller has no body (Resolve passes it over), so it reports its own velocity.
  if (s.isController) return static_cast<const CharacterController*>(s.collider)->velocity();
  if (!s.attached) return Vec3(0.0f);
  const BodyState* b = Internals::State(*s.attached);
  return b ? b->velocityBeforeStep : Vec3(0.0f);
}

Bounds BulletScene::BoundsOf(const ColliderState& s) const {
  btVector3 lo, hi;
  // Worked out from the transform as it is now, so it also holds for a collider with no object in
  // the world.
  s.built.shape->getAabb(ShapePose(s), lo, hi);
  return Bounds::FromMinMax(ToVec3(lo), ToVec3(hi));
}

// Finds the collider behind a Bullet object. The child index matters just for bodies, where
// ColliderAt picks the solid; an object of its own leads straight to its collider.
ColliderState* ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  auto* p = static_cast<Participant*>(object->getUserPointer());
  if (!p) return nullptr;
  if (p->kind == Participant::Kind::Collider) return static_cast<ColliderState*>(p);
  return static_cast<BodyState*>(p)->ColliderAt(childIndex);
}

}  // namespace eng::physics
