#pragma once
// What the physics world keeps per collider and per rigid body. Internal to engine/physics.
//
// Every Bullet collision object carries a Participant as its user pointer, which says whether
// it belongs to one collider (static colliders, triggers, character controllers, bodies with a
// single plain shape) or to a rigid body made of several colliders (a compound shape whose child
// i is solids[i]).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace eng {
class Collider;
class PhysicsWorld;
class Rigidbody;
class Transform;
}  // namespace eng

namespace eng::physics {

class BulletScene;
struct BodyState;

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

struct Participant {
  enum class Kind : uint8_t { Collider, Body };
  Participant(Kind k, BulletScene& s) : kind(k), scene(&s) {}
  Kind kind;
  Motion motion = Motion::Static;
  BulletScene* scene;
};

struct ColliderState : Participant {
  ColliderState(BulletScene& s, Collider& c, uint32_t serialNumber)
      : Participant(Kind::Collider, s), collider(&c), serial(serialNumber) {}

  Collider* collider;
  uint32_t serial;  // order of joining the world: sorts contact reports
  bool isController = false;
  size_t index = 0;  // in BulletScene::colliders_

  BuiltShape built;
  ColliderShape appliedShape;
  Vec3 appliedScale{1.0f};
  bool appliedTrigger = false;
  int appliedLayer = 0;
  PhysicMaterial appliedMaterial;

  Rigidbody* attached = nullptr;              // the body it is part of or moves with
  BodyState* body = nullptr;                  // set when it is a solid part of `attached`
  std::unique_ptr<btCollisionObject> object;  // its own object otherwise
  Transform* resolvedParent = nullptr;        // parent when attachment was decided
  bool unbound = true;                        // attachment to be decided (new, or its body left)

  Vec3 syncedPosition{0.0f};  // transform pose when last pushed to Bullet
  Quat syncedRotation{math::kIdentity};
  btTransform localInBody = btTransform::getIdentity();  // solids: pose relative to the body

  int contactCount = 0;                  // tracked touching pairs
  std::vector<ColliderState*> ignoring;  // IgnoreCollision partners

  // Kept while the collider is out of the world (see Internals::Parked): the memory of its own
  // object, made anew in place when it is needed again.
  std::unique_ptr<btCollisionObject> spareObject;

  // A parked state joining again: as a new one would be, keeping its shape (when the collider's
  // still matches, which the caller checks) and the room of its lists.
  void Rejoin(uint32_t serialNumber) {
    motion = Motion::Static;
    serial = serialNumber;
    isController = false;
    index = 0;
    appliedTrigger = false;
    appliedLayer = 0;
    appliedMaterial = PhysicMaterial{};
    attached = nullptr;
    body = nullptr;
    resolvedParent = nullptr;
    unbound = true;
    syncedPosition = Vec3(0.0f);
    syncedRotation = math::kIdentity;
    localInBody = btTransform::getIdentity();
    contactCount = 0;
    ignoring.clear();
  }

  bool trigger() const { return appliedTrigger && !isController; }
};

struct BodyState : Participant {
  BodyState(BulletScene& s, Rigidbody& r) : Participant(Kind::Body, s), rigidbody(&r) {}

  Rigidbody* rigidbody;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // when not a single plain shape
  btEmptyShape empty;
  std::vector<ColliderState*> solids;  // compound child order
  std::vector<ColliderState*> riders;  // attached triggers
  size_t index = 0;                    // in BulletScene::bodies_
  bool inWorld = false;
  bool concave = false;  // has a mesh part: forced kinematic
  bool dirty = false;    // waiting in BulletScene::dirtyBodies_

  struct Applied {
    float mass = -1, drag = -1, angularDrag = -1, stepLength = -1;
    bool useGravity = true, isKinematic = false, continuous = false;
    uint32_t constraints = 0;
  } applied;

  Vec3 syncedPosition{0.0f};
  Quat syncedRotation{math::kIdentity};
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  bool movedByCode = false;  // MovePosition applied this step: write back even if kinematic
  Vec3 velocityBeforeStep{0.0f};

  // A parked state joining again: as a new one would be, keeping the memory of its Bullet body
  // (made anew in place by the caller) and the room of its lists.
  void Rejoin() {
    motion = Motion::Static;
    compound.reset();
    solids.clear();
    riders.clear();
    index = 0;
    inWorld = false;
    concave = false;
    dirty = false;
    applied = Applied{};
    syncedPosition = Vec3(0.0f);
    syncedRotation = math::kIdentity;
    movePosition.reset();
    moveRotation.reset();
    movedByCode = false;
    velocityBeforeStep = Vec3(0.0f);
  }

  bool compoundShape() const { return compound != nullptr; }
  // The collider a contact or ray hit on this body's shape belongs to.
  ColliderState* ColliderAt(int childIndex) const {
    if (solids.empty()) return nullptr;
    if (!compound) return solids.front();
    return childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size() ? solids[static_cast<size_t>(childIndex)]
                                                                              : nullptr;
  }
};

// Friend of Collider and Rigidbody: the physics internals' door to their state.
struct Internals {
  static BulletScene& Scene(PhysicsWorld& physics);
  static ColliderState* State(const Collider& c);
  static BodyState* State(const Rigidbody& r);
  static std::unique_ptr<ColliderState>& Slot(Collider& c);
  static std::unique_ptr<BodyState>& Slot(Rigidbody& r);
  // The state a component had when it last left the world, kept for when it joins again, so
  // that pooled objects switched off and on allocate nothing.
  static std::unique_ptr<ColliderState>& Parked(Collider& c);
  static std::unique_ptr<BodyState>& Parked(Rigidbody& r);
  static Vec3& StoredVelocity(Rigidbody& r);
  static Vec3& StoredAngularVelocity(Rigidbody& r);
  // The body is back in the simulation: what was added to it while it was away acts now.
  static void ReleaseHeldForces(Rigidbody& r, bool dynamic);
};

// The collider behind a Bullet object and a child index (compound child, or -1), or null.
ColliderState* ColliderOf(const btCollisionObject* object, int childIndex);

}  // namespace eng::physics
