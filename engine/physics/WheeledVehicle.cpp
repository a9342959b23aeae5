// The wheeled vehicle on Bullet's raycast vehicle: an action of the dynamics world that casts one
// suspension ray per wheel each step. Internal state lives in VehicleState so that the header
// shows no Bullet type.
#include "engine/physics/WheeledVehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/State.h"
#include "engine/services/Log.h"

namespace eng::physics {
namespace {

// Suspension rays: the nearest solid that is neither a trigger nor the chassis.
class GroundRaycaster : public btVehicleRaycaster {
 public:
  GroundRaycaster(btDynamicsWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
      Nearest(const btVector3& a, const btVector3& b, const btCollisionObject* self)
          : ClosestRayResultCallback(a, b), self_(self) {}
      // Rejecting an object here, before its shape is tested, lets the ray go on to the ground
      // behind it. A check after the cast would be too late, as the chassis could already be the
      // nearest hit.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self_ || (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject* self_;
    } nearest(from, to, &chassis_);
    world_.rayTest(from, to, nearest);
    // A null result tells the vehicle that this wheel hangs in the air.
    if (!nearest.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(nearest.m_collisionObject);
    result.m_hitPointInWorld = nearest.m_hitPointWorld;
    result.m_hitNormalInWorld = nearest.m_hitNormalWorld.normalized();
    // Bullet gets the suspension length from this fraction. Its ray is rest length plus radius
    // long, so with 0.3 and 0.4 a fraction of 0.9 means 0.63 m, less the radius: 0.23 m.
    result.m_distFraction = nearest.m_closestHitFraction;
    // The vehicle wants a rigid body to push against; static ground has a fixed one.
    return body ? const_cast<btRigidBody*>(body) : &btTypedConstraint::getFixedBody();
  }

 private:
  btDynamicsWorld& world_;
  const btRigidBody& chassis_;
};

}  // namespace

struct VehicleState {
  btDynamicsWorld* world = nullptr;
  btRigidBody* chassis = nullptr;  // the body it was built on; rebuilt when the body is replaced
  std::unique_ptr<GroundRaycaster> raycaster;
  // Declared after the raycaster so that it is destroyed first; the vehicle keeps a plain pointer
  // to the raycaster.
  std::unique_ptr<btRaycastVehicle> vehicle;

  ~VehicleState() {
    // The world holds only a raw pointer to the action, so it must be taken out before the vehicle
    // is freed. The world has to outlive this state.
    if (world && vehicle) world->removeAction(vehicle.get());
  }
};

}  // namespace eng::physics

namespace eng {
namespace {

// NaN is caught before the clamp because comparisons with it are false and it could slip through.
// With limits of -1 and 1, 1.7 gives 1.
float Fraction(float v, float lo, float hi) { return std::isnan(v) ? 0.0f : math::Clamp(v, lo, hi); }

}  // namespace

WheeledVehicle::WheeledVehicle() = default;
WheeledVehicle::~WheeledVehicle() = default;

// Only stores the fractions. FixedUpdate applies them on every step until the next call, so a
// throttle set once stays on.
void WheeledVehicle::SetControls(float throttle, float steer, float brake) {
  throttle_ = Fraction(throttle, -1, 1);
  steer_ = Fraction(steer, -1, 1);
  brake_ = Fraction(brake, 0, 1);
}

// Makes state_ match the current Bullet body, and returns false when there is none. Called at the
// start of each FixedUpdate, so a vehicle appears with its body and is rebuilt when that is
// replaced.
bool WheeledVehicle::EnsureVehicle() {
  Rigidbody* rigidbody = gameObject().GetComponent<Rigidbody>();
  physics::BodyState* body = rigidbody ? physics::Internals::State(*rigidbody) : nullptr;
  btRigidBody* chassis = body ? body->body.get() : nullptr;
  if (!chassis) {
    if (!reportedNoBody_) Log::Warning("WheeledVehicle on " + gameObject().name + ": no simulated Rigidbody on the object; it does not drive");
    // Keeps the warning to one per component, as this path can run every step.
    reportedNoBody_ = true;
    Release();
    return false;
  }
  // Tuning, connection points and radii are read only during a build, so later changes to them
  // wait for the next one.
  if (state_ && state_->chassis == chassis) return true;
  Release();
  btDiscreteDynamicsWorld& dynamics = physics::Internals::Scene(world().system<PhysicsWorld>()).dynamics();
  auto state = std::make_unique<physics::VehicleState>();
  state->world = &dynamics;
  state->chassis = chassis;
  state->raycaster = std::make_unique<physics::GroundRaycaster>(dynamics, *chassis);
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = suspensionStiffness;
  tuning.m_suspensionCompression = dampingCompression;
  tuning.m_suspensionDamping = dampingRelaxation;
  tuning.m_frictionSlip = frictionSlip;
  state->vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, state->raycaster.get());
  // Axis indices for right, up and forward: x, y, z.
  state->vehicle->setCoordinateSystem(0, 1, 2);
  // Bullet takes a wheel's forward direction as up cross axle: (0, 1, 0) x (-1, 0, 0) = (0, 0, 1).
  // An axle of +x would turn it to -z.
  const btVector3 down(0, -1, 0), axle(-1, 0, 0);
  for (const Wheel& w : wheels) {
    btWheelInfo& info = state->vehicle->addWheel(physics::ToBt(w.connection), down, axle, suspensionRestLength, w.radius,
                                                  tuning, w.steered);
    info.m_suspensionStiffness = suspensionStiffness;
    info.m_wheelsDampingCompression = dampingCompression;
    info.m_wheelsDampingRelaxation = dampingRelaxation;
    info.m_frictionSlip = frictionSlip;
    // Bullet's tuning struct has no field for this, so it can only be set on the wheel.
    info.m_rollInfluence = rollInfluence;
  }
  // Engine force is merely stored in the wheels and wakes nothing, so a chassis that fell asleep
  // would not answer the throttle.
  chassis->setActivationState(DISABLE_DEACTIVATION);
  dynamics.addAction(state->vehicle.get());
  state_ = std::move(state);
  return true;
}

void WheeledVehicle::Release() { state_.reset(); }

void WheeledVehicle::OnDisable() { Release(); }
void WheeledVehicle::OnDestroy() { Release(); }

void WheeledVehicle::FixedUpdate() {
  if (!EnsureVehicle()) return;
  btRaycastVehicle& vehicle = *state_->vehicle;
  CountContacts();  // as the last step left them
  int driven = 0;
  for (const Wheel& w : wheels) driven += w.driven ? 1 : 0;
  // Half throttle with 4000 N and two driven wheels gives 1000 N each. With no driven wheel the
  // division is skipped.
  const float force = driven > 0 ? throttle_ * maxEngineForce / static_cast<float>(driven) : 0.0f;
  // A positive angle about the up axis turns forward (+z) towards +x, the right.
  const float steer = steer_ * maxSteerAngle * math::kDeg2Rad;
  // Vehicle wheel i is entry i of the list, by the order of building. The list must keep at least
  // that many entries while the vehicle exists.
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    const Wheel& w = wheels[static_cast<size_t>(i)];
    // Bullet keeps the last value per wheel, so zeros are written too; otherwise a wheel no longer
    // driven would keep pulling.
    vehicle.applyEngineForce(w.driven ? force : 0.0f, i);
    vehicle.setBrake(brake_ * maxBrakeForce, i);
    vehicle.setSteeringValue(w.steered ? steer : 0.0f, i);
  }
}

void WheeledVehicle::Update() {
  if (!state_) return;
  btRaycastVehicle& vehicle = *state_->vehicle;
  // Placing the wheels clears their contact flags: read them first.
  CountContacts();
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    GameObject* visual = wheels[static_cast<size_t>(i)].visual.get();
    if (!visual) continue;
    // True places the wheel from the chassis's motion state, if it has one, instead of the raw
    // simulation pose.
    vehicle.updateWheelTransform(i, true);
    const btTransform& pose = vehicle.getWheelInfo(i).m_worldTransform;
    visual->transform().SetPosition(physics::ToVec3(pose.getOrigin()));
    visual->transform().SetRotation(physics::ToQuat(pose.getRotation()));
  }
}

// Bullet reports km/h, refreshed when the vehicle is stepped: 36 becomes 10 m/s.
float WheeledVehicle::forwardSpeed() const { return state_ ? state_->vehicle->getCurrentSpeedKmHour() / 3.6f : 0.0f; }

void WheeledVehicle::CountContacts() {
  int n = 0;
  for (int i = 0; i < state_->vehicle->getNumWheels(); ++i) n += state_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
  wheelsOnGround_ = n;
}

// The stored count outlives the vehicle, so it is reported only while one exists.
int WheeledVehicle::wheelsOnGround() const { return state_ ? wheelsOnGround_ : 0; }

}  // namespace eng
