#pragma once
// Droids built in code for the brain, body and health tests: a brain animator that powers up and
// down in a set time, a hero to hunt, and a droid whose motor and weapon write down what the brain
// asks of them.

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/AI.h"
#include "game/enemies/AIActivator.h"
#include "game/enemies/AISight.h"
#include "game/enemies/IMovementMotor.h"
#include "game/shared/IWeapon.h"
#include "game/weapons/CombatFixture.h"

namespace game::test {

// "active" asks for activity; the power-up and power-down take `seconds` each.
inline std::shared_ptr<const eng::AnimatorController> BrainController(float seconds = 0.1f) {
  auto brain = std::make_shared<eng::AnimatorController>("TestBrain");
  brain->AddParameter("active", eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& base = brain->AddLayer("Base Layer");
  base.AddState("Inactive").AddTransition("Active").When(eng::AnimatorConditionMode::If, "active").Duration(seconds);
  base.AddState("Active").AddTransition("Inactive").When(eng::AnimatorConditionMode::IfNot, "active").Duration(seconds);
  return brain;
}

class RecordingMotor : public eng::Component, public IMovementMotor {
 public:
  eng::Vec3 movementDirection() const override { return move; }
  void SetMovementDirection(const eng::Vec3& d) override { move = d; }
  eng::Vec3 movementTarget() const override { return target; }
  void SetMovementTarget(const eng::Vec3& t) override { target = t; }
  eng::Vec3 facingDirection() const override { return facing; }
  void SetFacingDirection(const eng::Vec3& d) override { facing = d; }
  eng::Vec3 move{0.0f}, target{0.0f}, facing{0.0f};
};

class RecordingWeapon : public eng::Component, public IWeapon {
 public:
  float fov() const override { return 180; }
  float rangeMin() const override { return 0; }
  float rangeMax() const override { return 1000; }
  bool CanFire() const override { return true; }
  bool IsInRange(eng::Transform&) override { return inRange; }
  void Fire() override { ++shots; }
  void Seek(eng::Transform&) override { ++seeks; }
  bool inRange = true;
  int shots = 0, seeks = 0;
};

class DroidFixture : public CombatFixture {
 protected:
  struct Droid {
    eng::GameObject* root;
    AI* ai;
    RecordingMotor* motor;
    RecordingWeapon* weapon;
  };

  eng::GameObject& Hero(const eng::Vec3& at) {
    eng::GameObject& hero = Sphere("Hero", at, 0.5f);
    hero.tag = "Player";
    hero.GetComponent<eng::Rigidbody>()->isKinematic = true;
    return hero;
  }

  // A droid root at `at` with a brain child; Attack and Return are the behaviour types.
  template <class Attack, class Return>
  Droid MakeDroid(const eng::Vec3& at, float powerUp = 0.1f) {
    eng::GameObject& root = Sphere("Droid", at, 0.4f);
    RecordingMotor& motor = root.AddComponent<RecordingMotor>();
    RecordingWeapon& weapon = root.AddComponent<RecordingWeapon>();
    eng::GameObject& brainObject = world_.CreateObject("Brain", &root.transform());
    brainObject.transform().SetLocalPosition(eng::Vec3(0.0f));
    brainObject.AddComponent<eng::Animator>(BrainController(powerUp));
    brainObject.AddComponent<AISight>();
    Attack& attack = brainObject.AddComponent<Attack>();
    Return& back = brainObject.AddComponent<Return>();
    AI& brain = brainObject.AddComponent<AI>();
    brain.behaviourOnSpotted = attack;
    brain.behaviourOnLostTrack = back;
    return {&root, &brain, &motor, &weapon};
  }

  void Seconds(double s) { Frames(static_cast<int>(s / 0.02 + 0.5)); }
};

}  // namespace game::test
