#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletScene.h"

namespace eng {

// Defined here because the header only forward-declares ColliderState, and the unique_ptr members
// need the complete type.
Collider::Collider() = default;

Collider::~Collider() {
  // OnDisable normally took it out already; this only guards against a stale entry.
  if (state_) state_->scene->RemoveCollider(*this, false);
}

void Collider::OnEnable() { physics::Internals::Scene(world().system<PhysicsWorld>()).AddCollider(*this); }

void Collider::OnDisable() {
  if (state_) state_->scene->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!state_) return nullptr;
  // A state still marked unbound has the scene settled first, so attached is read after that work.
  if (state_->unbound) state_->scene->Settle();
  return state_ ? state_->attached : nullptr;
}

Bounds Collider::bounds() const {
  if (!state_) return Bounds{transform().position(), Vec3(0.0f)};
  if (state_->unbound) state_->scene->Settle();
  return state_->scene->BoundsOf(*state_);
}

namespace physics {

BulletScene& Internals::Scene(PhysicsWorld& physics) { return *physics.scene_; }
ColliderState* Internals::State(const Collider& c) { return c.state_.get(); }
BodyState* Internals::State(const Rigidbody& r) { return r.state_.get(); }
std::unique_ptr<ColliderState>& Internals::Slot(Collider& c) { return c.state_; }
std::unique_ptr<BodyState>& Internals::Slot(Rigidbody& r) { return r.state_; }
std::unique_ptr<ColliderState>& Internals::Parked(Collider& c) { return c.parked_; }
std::unique_ptr<BodyState>& Internals::Parked(Rigidbody& r) { return r.parked_; }
Vec3& Internals::StoredVelocity(Rigidbody& r) { return r.velocity_; }
Vec3& Internals::StoredAngularVelocity(Rigidbody& r) { return r.angularVelocity_; }
void Internals::ReleaseHeldForces(Rigidbody& r, bool dynamic) { r.ReleaseHeldForces(dynamic); }

}  // namespace physics
}  // namespace eng
