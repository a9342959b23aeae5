/*
 * Registers the robot, the car and the water volume as templates whose builders run when an object
 * is made. Robot and car share EnemyBody for tag and collider and HitPointBar for the slider their
 * health scripts read, and scale their boxes from the catalogue row's size. The builders keep
 * references to the rows, so the catalogue must hand out rows that last, while materials are made
 * once and shared by all copies.
 */
#include "content/templates/enemies/EnemyTemplates.h"

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Weapons.h"
#include "content/templates/Materials.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/enemies/BaseCarHealth.h"
#include "game/enemies/RoboHealth.h"
#include "game/enemies/WaterDamage.h"
#include "game/shared/Tags.h"

namespace content::templates {
namespace {

// A bar that only holds the hit points (the robot's own, not drawn on the HUD).
eng::Slider& HitPointBar(ObjectBuilder& body, float hitPoints) {
  eng::Slider& bar = body.Child("HealthBar").Add<eng::Slider>();
  // The maximum goes first, so that the value is within the range when it is set.
  bar.SetMaxValue(hitPoints);
  bar.SetValue(hitPoints);
  return bar;
}

// An enemy standing on the ground: tagged "Enemy", with a solid box of the row's size from its
// feet up, which the hero's projectiles hit.
void EnemyBody(ObjectBuilder& enemy, const catalog::EnemyRow& row) {
  enemy.Tag(std::string(game::tags::Enemy));
  enemy.With<eng::BoxCollider>([&row](eng::BoxCollider& box) {
    box.size = row.size;
    box.center = {0, row.size.y / 2, 0};
  });
}

void RegisterRobot(eng::World& world) {
  const catalog::EnemyRow& row = catalog::EnemyRobot();
  const auto armour = Coloured("RobotArmour", row.color);
  const auto visor = Coloured("RobotVisor", eng::Color(1, 0.85f, 0.2f, 1));
  world.templates().Add(row.templateName, [&row, armour, visor](eng::GameObject& root) {
    ObjectBuilder robot(root);
    EnemyBody(robot, row);
    robot.Child("Body", [&](ObjectBuilder& body) {
      // The body fills the lower 80% of the height and the head the rest: at a height of 2 the
      // body spans 0 to 1.6 and the head 1.6 to 2, the top of the collider.
      body.At({0, row.size.y * 0.4f, 0});
      body.Add<eng::MeshRenderer>(eng::Mesh::Box({row.size.x, row.size.y * 0.8f, row.size.z})).SetSharedMaterial(armour);
    });
    robot.Child("Head", [&](ObjectBuilder& head) {
      head.At({0, row.size.y * 0.9f, 0.3f});
      head.Add<eng::MeshRenderer>(eng::Mesh::Box({row.size.x * 0.6f, row.size.y * 0.2f, row.size.z * 0.7f})).SetSharedMaterial(visor);
    });
    game::RoboHealth& health = robot.Add<game::RoboHealth>();
    // The slider and the health field both start from the row's hit points and must agree.
    health.healthBar = HitPointBar(robot, row.hitPoints);
    health.health = row.hitPoints;
    health.explosive.name = "Explosion";
  });
}

void RegisterCar(eng::World& world) {
  const catalog::EnemyRow& row = catalog::EnemyCar();
  const auto paint = Coloured("CarPaint", row.color);
  const auto tyre = Coloured("Tyre", eng::Color(0.08f, 0.08f, 0.08f, 1));
  world.templates().Add(row.templateName, [&row, paint, tyre](eng::GameObject& root) {
    ObjectBuilder car(root);
    EnemyBody(car, row);
    car.Child("Body", [&](ObjectBuilder& body) {
      // The box spans 25% to 85% of the height, which leaves room for the wheels below.
      body.At({0, row.size.y * 0.55f, 0}).Add<eng::MeshRenderer>(eng::Mesh::Box({row.size.x, row.size.y * 0.6f, row.size.z}))
          .SetSharedMaterial(paint);
    });
    for (float x : {-1.0f, 1.0f}) {
      for (float z : {-1.0f, 1.0f}) {
        car.Child("Wheel", [&](ObjectBuilder& wheel) {
          // The hub height equals the tyre's 0.35, so the two change together. A length of 4 puts
          // the axles at z -1.28 and 1.28.
          wheel.At({x * row.size.x / 2, 0.35f, z * row.size.z * 0.32f}).Euler({0, 0, 90});
          wheel.Add<eng::MeshRenderer>(eng::Mesh::Cylinder(0.35f, 0.3f)).SetSharedMaterial(tyre);
        });
      }
    }
    game::BaseCarHealth& health = car.Add<game::BaseCarHealth>();
    health.health = row.hitPoints;
    health.healthSlider = HitPointBar(car, row.hitPoints);
    health.explosive.name = "Explosion";
  });
}

void RegisterWater(eng::World& world) {
  world.templates().Add("WaterVolume", [](eng::GameObject& root) {
    ObjectBuilder water(root);
    water.With<eng::BoxCollider>([](eng::BoxCollider& box) {
      // The box is centred on the object, so the volume is placed by its middle, not by its
      // surface.
      box.size = catalog::kRiverSize;
      box.isTrigger = true;
    });
    water.Add<game::WaterDamage>();
  });
}

}  // namespace

void RegisterEnemyTemplates(eng::World& world) {
  RegisterRobot(world);
  RegisterCar(world);
  RegisterWater(world);
}

}  // namespace content::templates
