#include "game/hero/LocomotionPlayer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/physics/Physics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "game/hero/JoystickToEvents.h"
#include "game/hero/MechControll.h"

namespace game {

void LocomotionPlayer::Start() {
  // The callback holds a Ref instead of a bare this, so a report asked for after the robot is gone
  // yields an empty object rather than reading a dead component.
  eng::StateReport::Add("robot", [self = eng::Ref<LocomotionPlayer>(this)]() {
    return self ? self->Report() : nlohmann::ordered_json();
  });
  animator = gameObject().GetComponent<eng::Animator>();
  if (!animator) return;
  locomotion = std::make_unique<Locomotion>(*animator);
  WarnOfMissingStates();
}

// Only the first layer is checked, since Locomotion reads layer 0. Its hashes are made from full
// paths, so layer and state names are joined first: layer "Locomotion" with state "Idle" must give
// "Locomotion.Idle".
void LocomotionPlayer::WarnOfMissingStates() const {
  // The robot still reads the stick and sets its parameters; it only walks less well.
  const eng::AnimatorController* controller = animator->runtimeAnimatorController().get();
  if (!controller || controller->layers.empty()) return;
  const eng::AnimatorLayer& layer = controller->layers.front();
  for (const char* state : kLocomotionStates) {
    bool found = false;
    for (const eng::AnimatorState& s : layer.states) found = found || layer.name + "." + s.name == state;
    if (!found) eng::Log::Warning(name() + ": the animator has no state " + state);
  }
}

MechControll* LocomotionPlayer::mech() const {
  eng::GameObject* m = currentMech.get();
  return m ? m->GetComponent<MechControll>() : nullptr;
}

void LocomotionPlayer::SetRootMotion(bool on) {
  if (animator) animator->applyRootMotion = on;
}

void LocomotionPlayer::Update() {
  const eng::Input& input = eng::Input::Of(world());
  eng::Camera* camera = eng::Camera::main(world());
  // Without a main camera the stick has no frame of reference, so steering and mounting both
  // pause. The leave check stands outside this block and works without a camera.
  if (animator && locomotion && camera) {
    JoystickToEvents::Do(input, transform(), camera->transform(), speed, direction);
    // The stick values are scaled to the animator's ranges: speed 0.5 becomes 3, and direction
    // -0.5 becomes -90 degrees.
    locomotion->Do(speed * kSpeedScale, direction * kDirectionScale, time().deltaTime);
    if (canMountMech && !drivingMech && MountPressed(input)) TryMount();
  }
  // getOnMech sets switchCam as its last step, 6.5 s after E (4.5 + 2), while drivingMech is
  // already set when the climb starts.
  if (drivingMech && LeaveHeld(input) && switchCam) {
    SetRootMotion(true);
    if (MechControll* m = mech()) {
      m->canControll = false;
      m->activated = false;
    }
    StartCoroutine(getOffMech());
  }
}

// E, or the controller's and the on-screen "MountMech" button where the input table has it.
bool LocomotionPlayer::MountPressed(const eng::Input& input) {
  return input.GetKeyDown(eng::KeyCode::E) || (input.HasAxis(kMountButton) && input.GetButtonDown(kMountButton));
}

// F held, or the "LeaveMech" button held.
bool LocomotionPlayer::LeaveHeld(const eng::Input& input) {
  return input.GetKey(eng::KeyCode::F) || (input.HasAxis(kLeaveButton) && input.GetButton(kLeaveButton));
}

void LocomotionPlayer::TryMount() {
  // A trigger named "MountPoint" on something that is not a mech: the sequences would have no
  // seat to put the robot in, so the climb does not start.
  if (!mech() || !mountPoint) {
    eng::Log::Warning(name() + ": \"" + (currentMech ? currentMech->name : std::string("(gone)")) +
                      "\" has no MechControll; cannot mount it");
    return;
  }
  // mech() returned non-null above, which proves that currentMech is alive and can be dereferenced
  // here.
  RideInside(*currentMech);
  const eng::Transform& at = mountPoint->transform();
  transform().SetPositionAndRotation(at.position(), at.rotation());
  eng::Log::Info(name() + " climbs into " + currentMech->name);
  StartCoroutine(getOnMech());
  // This blocks a second mount from Update, and FixedUpdate passes it to the animator to start the
  // climb-in clip.
  drivingMech = true;
}

void LocomotionPlayer::RideInside(eng::GameObject& mechObject) {
  // The robot climbs into the mech's body and sits there: the mech's solid shapes must not
  // push against the robot's (its mount trigger still sees the robot).
  for (eng::Collider* own : gameObject().GetComponentsInChildren<eng::Collider>()) {
    for (eng::Collider* theirs : mechObject.GetComponentsInChildren<eng::Collider>()) {
      if (!theirs->isTrigger) eng::Physics::IgnoreCollision(*own, *theirs);
    }
  }
}

nlohmann::ordered_json LocomotionPlayer::Report() const {
  const eng::Vec3 at = transform().position();
  // Rounding is done in double so that the JSON stays short: 3.14159 prints as 3.14, where a float
  // widened afterwards would print as 3.140000104904175.
  auto round2 = [](float v) { return std::round(double(v) * 100) / 100; };
  return {{"position", {round2(at.x), round2(at.y), round2(at.z)}},
          {"heading", std::round(double(transform().eulerAngles().y) * 10) / 10},
          {"currentMech", currentMech ? currentMech->name : ""},
          {"canMountMech", canMountMech},
          {"drivingMech", drivingMech},
          {"switchCam", switchCam}};
}

void LocomotionPlayer::FixedUpdate() {
  if (animator) animator->SetBool("MountMech", drivingMech);
}

void LocomotionPlayer::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& trigger = other.gameObject();
  if (trigger.name != kMountPointName) return;
  // The mech is taken to be the trigger's direct parent. A trigger without a parent leaves both
  // references null while canMountMech is still set; TryMount then warns and refuses.
  eng::Transform* parent = trigger.transform().parent();
  currentMech = parent ? &parent->gameObject() : nullptr;
  canMountMech = true;
  eng::Transform* point = parent ? parent->Find(kMountPointName) : nullptr;
  mountPoint = point ? &point->gameObject() : nullptr;
}

// currentMech and mountPoint are kept on leaving the trigger, because both sequences still use
// them after the robot has moved away from it.
void LocomotionPlayer::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().name == kMountPointName) canMountMech = false;
}

eng::Routine LocomotionPlayer::getOnMech() {
  SetRootMotion(true);  // the climb-in clip, entered through "MountMech", carries the robot
  co_await eng::WaitForSeconds(kClimbInSeconds);
  // The pointer is fetched after the wait and not carried across it, since the mech may have been
  // destroyed in those 4.5 seconds.
  MechControll* m = mech();
  if (!m) co_return;
  m->activated = true;
  // Root motion goes off before the robot is attached, or the animation would keep moving it away
  // from the seat.
  SetRootMotion(false);
  if (eng::GameObject* seat = m->sitPoint.get()) {
    eng::Transform& sit = seat->transform();
    // Being a child of the seat makes the robot travel with the mech. The raise is along the
    // vertical: a seat at height 2.0 puts the robot at 2.1.
    transform().SetParent(&sit);
    transform().SetPosition(sit.position() + eng::Vec3(0, kSeatRaise, 0));
    transform().SetRotation(sit.rotation());
  }
  co_await eng::WaitForSeconds(kSeatingSeconds);
  if ((m = mech())) m->canControll = true;
  switchCam = true;
  eng::Log::Info(name() + " drives " + (currentMech ? currentMech->name : std::string("(gone)")));
}

eng::Routine LocomotionPlayer::getOffMech() {
  // The counter keeps overlapping dismounts to one message at each end. With F held for three
  // frames it runs 1, 2, 3 and later 2, 1, 0; only the step from 0 and the step back to 0 are
  // logged.
  if (dismounts_++ == 0) eng::Log::Info(name() + " climbs out of " + (currentMech ? currentMech->name : std::string("(gone)")));
  co_await eng::WaitForSeconds(kClimbOutSeatedSeconds);
  drivingMech = false;  // "MountMech" drops at the next physics step: the climb-out clip plays
  transform().SetParent(nullptr);
  co_await eng::WaitForSeconds(kClimbOutFreeSeconds);
  if (mountPoint) transform().SetPosition(mountPoint->transform().position());
  if (eng::GameObject* m = currentMech.get()) {
    // Only the mech's heading is copied, so the robot stands upright even when the mech is tilted.
    transform().SetRotation(eng::math::AngleAxis(m->transform().eulerAngles().y, eng::math::kUp));
  }
  switchCam = false;
  if (--dismounts_ == 0) eng::Log::Info(name() + " is on foot");
}

}  // namespace game
