#pragma once
// A small flight scene: a ground box, an input controller fed by a scripted model, and a flying
// hero built as the eagle is (rigid body, helicopter player, its flight model on a child).

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Log.h"
#include "game/hero/HelicopterPhysicsModel.h"
#include "game/hero/HelicopterPlayerController.h"
#include "game/hero/InputController.h"

namespace game::test {

// Reports the codes the test holds down, every physics step.
class ScriptedInput : public InputModel {
 public:
  void ProcessingInput(ActionList& list) override { list = held; }
  ActionList held;
};

class FlightFixture : public ::testing::Test {
 protected:
  FlightFixture() {
    eng::GameObject& ground = world_.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().size = {400, 1, 400};
    eng::GameObject& input = world_.CreateObject("Input");
    scripted_ = &input.AddComponent<ScriptedInput>();
    controller_ = &input.AddComponent<InputController>();
    controller_->InputModel = scripted_;
  }

  HelicopterPlayerController& Craft(const eng::Vec3& at, float mass = 2) {
    eng::GameObject& craft = world_.CreateObject("Craft");
    craft.transform().SetPosition(at);
    craft.AddComponent<eng::BoxCollider>().size = {2, 1, 3};
    eng::Rigidbody& body = craft.AddComponent<eng::Rigidbody>();
    body.mass = mass;
    body.useGravity = false;
    eng::GameObject& model = world_.CreateObject("FlightModel", &craft.transform());
    settings_ = &model.AddComponent<HelicopterPhysicSettings>();
    model_ = &model.AddComponent<HelicopterPhysicsModel>();
    model_->PhysicSettings = settings_;
    HelicopterPlayerController& player = craft.AddComponent<HelicopterPlayerController>();
    player.PhysicsModel = model_;
    return player;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world_.Step(0.02);
  }
  void Hold(ActionList codes) { scripted_->held = std::move(codes); }

  eng::World world_;
  eng::PhysicsWorld& physics_ = world_.system<eng::PhysicsWorld>();
  eng::LogCapture log_;
  ScriptedInput* scripted_ = nullptr;
  InputController* controller_ = nullptr;
  HelicopterPhysicSettings* settings_ = nullptr;
  HelicopterPhysicsModel* model_ = nullptr;
};

}  // namespace game::test
