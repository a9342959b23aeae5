// The wheeled vehicle: it stands on its suspension, drives forward and backward, steers to the
// side it is told, brakes, and leaves and rejoins the simulation with its object.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/services/Log.h"

namespace eng::test {
namespace {

// Builds a car on a wide floor whose top is at y = 0, with a trigger volume lying over it. The car
// faces +z and starts above its resting height, so tests first step the world to let it settle,
// then set controls and measure.
class WheeledVehicleTest : public ::testing::Test {
 protected:
  WheeledVehicleTest() {
    GameObject& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {500, 1, 500};
    GameObject& trigger = world.CreateObject("Trigger");  // the suspension rays pass through it
    trigger.transform().SetPosition({0, 0.5f, 0});
    auto& volume = trigger.AddComponent<BoxCollider>();
    volume.size = {20, 1, 20};
    volume.isTrigger = true;
    car = &world.CreateObject("Car");
    car->transform().SetPosition({0, 1.5f, 0});
    car->AddComponent<BoxCollider>().size = {2, 0.9f, 4.4f};
    Rigidbody& body = car->AddComponent<Rigidbody>();
    body.mass = 1200;
    vehicle = &car->AddComponent<WheeledVehicle>();
    vehicle->maxEngineForce = 6000;
    vehicle->frictionSlip = 3;
    for (int i = 0; i < 4; ++i) {
      GameObject& mesh = world.CreateObject("Wheel", &car->transform());
      // The first two wheels are at the front (z = 1.35), the last two at the rear, and even ones
      // have negative x. For i = 2 this gives (-0.85, -0.2, -1.35) with the flags false and true.
      vehicle->wheels.push_back({{i % 2 == 0 ? -0.85f : 0.85f, -0.2f, i < 2 ? 1.35f : -1.35f}, 0.42f, i < 2, i >= 2, &mesh});
    }
  }
  void Steps(int n) {
    // Fifty steps make one second.
    for (int i = 0; i < n; ++i) world.Step(0.02);
  }
  Vec3 at() const { return car->transform().position(); }

  World world;
  // Has to stay below world, because members are initialised in the order they are declared.
  PhysicsWorld& physics = world.system<PhysicsWorld>();
  GameObject* car = nullptr;
  WheeledVehicle* vehicle = nullptr;
};

TEST_F(WheeledVehicleTest, StandsOnItsFourWheelsAboveTheGround) {
  Steps(150);
  EXPECT_EQ(vehicle->wheelsOnGround(), 4);
  // Wheel centre 0.42 above the ground, the mount 0.2 above it plus the compressed travel.
  EXPECT_GT(at().y, 0.7f);
  // The wheel radius and mount offset add up to 0.62; the rest, between 0.08 and 0.38, is left for
  // the suspension.
  EXPECT_LT(at().y, 1.0f);
  EXPECT_NEAR(vehicle->forwardSpeed(), 0, 0.05f);
  EXPECT_NEAR(vehicle->wheels[0].visual->transform().position().y, 0.42f, 0.05f);
}

// Two seconds of throttle, three of braking, two of reverse. The controls persist between steps,
// so each phase sets all three anew.
TEST_F(WheeledVehicleTest, ThrottleDrivesForwardAndBackAndTheBrakesStopIt) {
  Steps(100);
  vehicle->SetControls(1, 0, 0);
  Steps(100);
  EXPECT_GT(vehicle->forwardSpeed(), 3);
  EXPECT_GT(at().z, 3);
  EXPECT_NEAR(at().x, 0, 0.3f);
  vehicle->SetControls(0, 0, 1);
  Steps(150);
  EXPECT_NEAR(vehicle->forwardSpeed(), 0, 0.2f);
  // Reversing is measured from here, since the car need not get back past its starting point in
  // two seconds.
  const float stopped = at().z;
  vehicle->SetControls(-1, 0, 0);
  Steps(100);
  EXPECT_LT(vehicle->forwardSpeed(), -1);
  EXPECT_LT(at().z, stopped);
}

TEST_F(WheeledVehicleTest, PositiveSteerTurnsRightAndNaNControlsCountAsNone) {
  Steps(100);
  vehicle->SetControls(1, 1, 0);
  Steps(150);
  EXPECT_GT(at().x, 2);  // right of where it started
  EXPECT_GT(car->transform().eulerAngles().y, 10);
  EXPECT_FLOAT_EQ(vehicle->steerAngle(), vehicle->maxSteerAngle);
  // Steering 7 counts as 1, and the angle can be read without a step in between.
  vehicle->SetControls(std::nanf(""), 7, -3);
  EXPECT_FLOAT_EQ(vehicle->steerAngle(), vehicle->maxSteerAngle);  // clamped to full lock
}

// The car is moved while inactive, so it has to rejoin at the new place and not where the
// simulation last had it. It drops from y = 3 and must land on all four wheels near x = 10.
TEST_F(WheeledVehicleTest, HiddenAndShownAgainItRejoinsTheSimulation) {
  Steps(50);
  car->SetActive(false);
  Steps(5);
  EXPECT_EQ(vehicle->wheelsOnGround(), 0);
  car->transform().SetPosition({10, 3, 10});
  car->SetActive(true);
  Steps(150);
  EXPECT_EQ(vehicle->wheelsOnGround(), 4);
  EXPECT_NEAR(at().x, 10, 0.2f);
  world.Destroy(*car);
  Steps(2);
}

// The component is stepped five times with throttle on, yet the warning may appear just once.
TEST(WheeledVehicleAlone, WithoutARigidBodyItWarnsOnceAndDoesNothing) {
  World world;
  LogCapture log;
  GameObject& cart = world.CreateObject("Cart");
  cart.AddComponent<WheeledVehicle>().SetControls(1, 0, 0);
  for (int i = 0; i < 5; ++i) world.Step(0.02);
  EXPECT_EQ(log.count(LogLevel::Warning, "no simulated Rigidbody"), 1);
}

}  // namespace
}  // namespace eng::test
