#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"

namespace eng {

using physics::ToBt;
using physics::ToQuat;
using physics::ToVec3;

namespace {

// The body when it is simulated and dynamic; forces only act on those. A body enabled this
// frame joins the simulation here if nothing made it join yet.
btRigidBody* Dynamic(const physics::BodyState* s) {
  // Settling may change inWorld, so the next line tests it again. A caller that gets a non-null
  // body also knows that its state_ is set.
  if (s && !s->inWorld) s->scene->Settle();
  return s && s->inWorld && s->motion == physics::Motion::Dynamic ? s->body.get() : nullptr;
}

}  // namespace

// Defined here because the header only forward declares BodyState, and the unique_ptr members need
// the complete type.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // OnDisable normally took it out already; this only guards against a stale entry.
  if (state_) state_->scene->RemoveBody(*this, false);
}

void Rigidbody::OnEnable() { physics::Internals::Scene(world().system<PhysicsWorld>()).AddBody(*this); }

void Rigidbody::OnDisable() {
  if (state_) state_->scene->RemoveBody(*this);
}

Vec3 Rigidbody::velocity() const { return state_ ? ToVec3(state_->body->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const Vec3& v) {
  if (btRigidBody* b = Dynamic(state_.get())) {
    b->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so the new velocity would have no effect until
    // something else woke it.
    b->activate(true);
  } else if (!state_) {
    // A simulated kinematic body reaches neither branch: its value is dropped, not kept for later.
    velocity_ = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  return state_ ? ToVec3(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (btRigidBody* b = Dynamic(state_.get())) {
    b->setAngularVelocity(ToBt(w));
    b->activate(true);
  } else if (!state_) {
    angularVelocity_ = w;
  }
}

Vec3 Rigidbody::position() const {
  return state_ ? ToVec3(state_->body->getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
  return state_ ? ToQuat(state_->body->getWorldTransform().getRotation()) : transform().rotation();
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  // Linear velocity plus spin cross arm: a spin of (0, 2, 0) with an arm of (3, 0, 0) adds (0, 0,
  // -6).
  if (!state_) return velocity_ + math::Cross(angularVelocity_, worldPoint - transform().position());
  return ToVec3(state_->body->getVelocityInLocalPoint(ToBt(worldPoint - position())));
}

bool Rigidbody::IsSleeping() const { return Dynamic(state_.get()) && !state_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Dynamic(state_.get())) b->activate(true);
}

void Rigidbody::Sleep() {
  if (btRigidBody* b = Dynamic(state_.get())) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet ignores this call on a body set to DISABLE_DEACTIVATION, as a vehicle's chassis is;
    // such a body only loses its velocity.
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!state_) {
    // Out of the simulation (a wreck switched off while it is put in place): kept for its return.
    heldForce_[static_cast<int>(mode)] += force;
    holding_ = true;
    return;
  }
  btRigidBody* b = Dynamic(state_.get());
  if (!b) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f / b->getInvMass()); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!state_) {
    heldTorque_[static_cast<int>(mode)] += torque;
    holding_ = true;
    return;
  }
  btRigidBody* b = Dynamic(state_.get());
  if (!b) return;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: {
      // dw = a * dt over the coming step, whatever the inertia.
      const float dt = state_->applied.stepLength > 0 ? state_->applied.stepLength : world().time().fixedDeltaTime;
      b->setAngularVelocity(b->getAngularVelocity() + t * dt * b->getAngularFactor());
      break;
    }
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (!state_) {
    // A push at a point is a push at the centre and a turn about it. The turn of the two modes that
    // ignore the mass is the push of the mass that is set now.
    const Vec3 turn = math::Cross(worldPoint - position(), force);
    const float kilograms = std::max(mass, 1e-7f);
    AddForce(force, mode);
    switch (mode) {
      case ForceMode::Force: AddTorque(turn, ForceMode::Force); break;
      case ForceMode::Acceleration: AddTorque(turn * kilograms, ForceMode::Force); break;
      case ForceMode::Impulse: AddTorque(turn, ForceMode::Impulse); break;
      case ForceMode::VelocityChange: AddTorque(turn * kilograms, ForceMode::Impulse); break;
    }
    return;
  }
  btRigidBody* b = Dynamic(state_.get());
  if (!b) return;
  const btVector3 arm = ToBt(worldPoint - position());
  const btVector3 f = ToBt(force);
  const float mass = 1.0f / b->getInvMass();
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, arm); break;
    case ForceMode::Acceleration: b->applyForce(f * mass, arm); break;
    case ForceMode::Impulse: b->applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * mass, arm); break;
  }
  b->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!Dynamic(state_.get())) return;
  const Vec3 com = worldCenterOfMass();
  // Distance to the body's nearest point, so a large body near the blast gets its share.
  Vec3 nearest = com;
  if (!state_->solids.empty()) {
    Bounds box = state_->scene->BoundsOf(*state_->solids.front());
    for (const physics::ColliderState* s : state_->solids) box.Encapsulate(state_->scene->BoundsOf(*s));
    nearest = box.ClosestPoint(center);
  }
  const float distance = math::Distance(center, nearest);
  if (radius > 0.0f && distance > radius) return;
  // With a radius of 10, a distance of 4 leaves 0.6 of the force. The radius test also keeps a
  // zero radius out of the division.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Seen from a centre lowered by the modifier, the body lies higher: the push lifts it.
  Vec3 direction = math::Normalized(com - (center - Vec3(0.0f, upwardsModifier, 0.0f)));
  // The centre of mass coincides with the lowered centre, so no direction exists; push straight
  // up.
  if (direction == Vec3(0.0f)) direction = math::kUp;
  AddForce(direction * (force * falloff), mode);
}

void Rigidbody::ReleaseHeldForces(bool dynamic) {
  if (!holding_) return;
  holding_ = false;
  for (int mode = 0; mode < 4; ++mode) {
    const Vec3 force = std::exchange(heldForce_[mode], Vec3(0.0f));
    const Vec3 torque = std::exchange(heldTorque_[mode], Vec3(0.0f));
    if (!dynamic) continue;
    if (force != Vec3(0.0f)) AddForce(force, static_cast<ForceMode>(mode));
    if (torque != Vec3(0.0f)) AddTorque(torque, static_cast<ForceMode>(mode));
  }
}

void Rigidbody::MovePosition(const Vec3& p) {
  if (!state_) return;
  // Store the target first: PreviewMove is handed nothing but the state.
  state_->movePosition = p;
  state_->scene->PreviewMove(*state_);
}

void Rigidbody::MoveRotation(const Quat& q) {
  if (!state_) return;
  state_->moveRotation = q;
  state_->scene->PreviewMove(*state_);
}

}  // namespace eng
