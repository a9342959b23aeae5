/*
 * Builds a level in which a robot can mount a mech, and gives tests the means to run it. All time
 * passes through Frames, which steps the world by a fixed 0.02 s; Seconds, PressE and Mount rest
 * on it. Input is set on the shared input system and takes effect with the next frame. The
 * constructor runs one frame itself, so a test begins with started components and a clock that is
 * not at zero.
 */
#pragma once
// A small robot level: a main camera, a robot with its locomotion animator and LocomotionPlayer,
// and a mech (MechControll, a seat and a "MountPoint" trigger) standing 5 m ahead of it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "game/hero/LocomotionPlayer.h"
#include "game/hero/MechControll.h"

namespace game::test {

// The robot's layer 0 as content has it, without root motion (the tests place nothing by it).
inline std::shared_ptr<eng::AnimatorController> TestRobotController() {
  auto c = std::make_shared<eng::AnimatorController>("TestRobot");
  for (const char* f : {"Speed", "AngularSpeed", "Direction"}) c->AddParameter(f, eng::AnimatorParameterType::Float);
  c->AddParameter("MountMech", eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& layer = c->AddLayer("Locomotion");
  // The states have no transitions, so changing a parameter does not move the animator to another
  // state.
  for (const char* s : {"Idle", "WalkRun", "TurnOnSpot", "PlantNTurnLeft", "PlantNTurnRight"}) layer.AddState(s);
  return c;
}

// A single state is enough, since the tests read back the parameters that the mech writes and not
// the state.
inline std::shared_ptr<eng::AnimatorController> TestMechController() {
  auto c = std::make_shared<eng::AnimatorController>("TestMech");
  c->AddParameter("Speed", eng::AnimatorParameterType::Float);
  c->AddParameter("Strafe", eng::AnimatorParameterType::Float);
  c->AddParameter("controll", eng::AnimatorParameterType::Bool);
  c->AddParameter("Shoot", eng::AnimatorParameterType::Bool);
  c->AddLayer("Base Layer").AddState("Idle");
  return c;
}

// The raw pointers refer to objects owned by world_, so a test must not use one after its object
// has been destroyed.
class RobotFixture : public ::testing::Test {
 protected:
  RobotFixture() {
    eng::GameObject& ground = world_.CreateObject("Ground");
    // The box is 1 m high and centred at −0.5, which puts its top at height 0.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().size = {200, 1, 200};

    eng::GameObject& camera = world_.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 2, -4});
    camera_ = &camera.AddComponent<eng::Camera>();

    eng::GameObject& robot = world_.CreateObject("Robot");
    robot.tag = "Player";
    robotAnimator_ = &robot.AddComponent<eng::Animator>(TestRobotController());
    robot_ = &robot.AddComponent<LocomotionPlayer>();

    mechObject_ = &world_.CreateObject("Mech");
    mechObject_->transform().SetPosition({0, 0, 5});
    mechObject_->transform().SetEulerAngles({0, 30, 0});
    mechAnimator_ = &mechObject_->AddComponent<eng::Animator>(TestMechController());
    eng::CharacterController& body = mechObject_->AddComponent<eng::CharacterController>();
    body.center = {0, 1.1f, 0};
    mech_ = &mechObject_->AddComponent<MechControll>();
    eng::GameObject& seat = world_.CreateObject("Seat", &mechObject_->transform());
    seat.transform().SetLocalPosition({0, 2.5f, 0});
    mech_->sitPoint = &seat;
    mountPoint_ = &world_.CreateObject("MountPoint", &mechObject_->transform());
    // With the mech turned 30 degrees, 2 m behind it is about (−1, 0, 3.27) in the world. The
    // robot at the origin is therefore outside the trigger.
    mountPoint_->transform().SetLocalPosition({0, 0, -2});
    eng::BoxCollider& trigger = mountPoint_->AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1.5f, 2, 1.5f};
    mountTrigger_ = &trigger;
    Frames(1);  // everyone has started
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not lose
  // one.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  void Key(eng::KeyCode key, bool down) { input_.SetKey(key, down); }
  // Presses E for one frame while the robot stands in the mount trigger.
  void PressE() {
    Key(eng::KeyCode::E, true);
    Frames(1);
    // The release is set without a step, so it is seen in the next frame that a test runs.
    Key(eng::KeyCode::E, false);
  }
  // Calls the robot's handler directly instead of walking it into the box.
  void EnterMountTrigger() { robot_->OnTriggerEnter(*mountTrigger_); }
  // Mounted and driving: 6.5 s after E, plus a frame.
  void Mount() {
    // The robot has to know of the trigger before E is pressed, so this order matters.
    EnterMountTrigger();
    PressE();
    Seconds(LocomotionPlayer::kClimbInSeconds + LocomotionPlayer::kSeatingSeconds + 0.05);
  }

  static constexpr double kFrame = 0.02;

  eng::World world_;
  eng::LogCapture log_;
  // Initialised from world_, which must therefore stay declared above it.
  eng::Input& input_ = eng::Input::Of(world_);
  eng::Camera* camera_ = nullptr;
  eng::Animator* robotAnimator_ = nullptr;
  LocomotionPlayer* robot_ = nullptr;
  eng::GameObject* mechObject_ = nullptr;
  eng::Animator* mechAnimator_ = nullptr;
  MechControll* mech_ = nullptr;
  eng::GameObject* mountPoint_ = nullptr;
  eng::Collider* mountTrigger_ = nullptr;
};

}  // namespace game::test
