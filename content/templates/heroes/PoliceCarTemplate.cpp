// The police car, built from boxes and cylinders: a white body with a dark-blue band, a cabin
// with windows, a light bar with a red and a blue lamp, head and tail lights and four wheels.
#include "content/templates/heroes/PoliceCarTemplate.h"

#include <memory>
#include <string>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Heroes.h"
#include "content/templates/Materials.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/PoliceCarDriver.h"

namespace content::templates {
namespace {

using Mat = std::shared_ptr<eng::Material>;

// Filled by position in RegisterPoliceCarTemplate. The fields share one type, so a new one must go
// in at the same place in both lists.
struct CarLook {
  Mat paint, trim, glass, tyre, hub, red, blue, head, tail;
};

void Body(ObjectBuilder& car, const catalog::PoliceCarRow& row, const CarLook& look) {
  const eng::Vec3 b = row.bodySize;
  car.MeshChild("Body", eng::Mesh::Box(b), look.paint, eng::Vec3(0.0f));
  car.MeshChild("Band", eng::Mesh::Box({b.x + 0.04f, 0.22f, b.z * 0.7f}), look.trim, {0, 0.05f, 0});
  car.MeshChild("Cabin", eng::Mesh::Box({b.x * 0.86f, 0.65f, b.z * 0.45f}), look.glass, {0, b.y * 0.5f + 0.3f, -0.2f});
  car.MeshChild("Roof", eng::Mesh::Box({b.x * 0.8f, 0.08f, b.z * 0.4f}), look.paint, {0, b.y * 0.5f + 0.66f, -0.2f});
  car.MeshChild("LightBar", eng::Mesh::Box({b.x * 0.55f, 0.12f, 0.3f}), look.trim, {0, b.y * 0.5f + 0.76f, -0.1f});
  car.MeshChild("RedLamp", eng::Mesh::Box({0.42f, 0.16f, 0.26f}), look.red, {-0.3f, b.y * 0.5f + 0.86f, -0.1f});
  car.MeshChild("BlueLamp", eng::Mesh::Box({0.42f, 0.16f, 0.26f}), look.blue, {0.3f, b.y * 0.5f + 0.86f, -0.1f});
  for (const float side : {-1.0f, 1.0f}) {
    car.MeshChild(side < 0 ? "HeadLightLeft" : "HeadLightRight", eng::Mesh::Box({0.4f, 0.18f, 0.06f}), look.head, {side * b.x * 0.33f, 0.1f, b.z * 0.5f});
    car.MeshChild(side < 0 ? "TailLightLeft" : "TailLightRight", eng::Mesh::Box({0.4f, 0.16f, 0.06f}), look.tail, {side * b.x * 0.33f, 0.1f, -b.z * 0.5f});
  }
  car.Child("Beacon", [&](ObjectBuilder& lamp) {
    lamp.At({0, b.y * 0.5f + 1.2f, 0}).With<eng::Light>([&row](eng::Light& light) {
      light.type = eng::LightType::Point;
      light.color = row.blueLight;
      light.intensity = 1.5f;
      light.range = 8;
    });
  });
}

// The four wheels on the raycast vehicle: front ones steer, rear ones drive, each mesh follows
// its wheel.
void Wheels(ObjectBuilder& car, const catalog::PoliceCarRow& row, const CarLook& look) {
  eng::WheeledVehicle& vehicle = car.Add<eng::WheeledVehicle>();
  vehicle.suspensionRestLength = row.suspensionRest;
  vehicle.suspensionStiffness = row.suspensionStiffness;
  vehicle.dampingCompression = row.suspensionDamping * 1.8f;
  vehicle.dampingRelaxation = row.suspensionDamping;
  vehicle.frictionSlip = row.wheelGrip;
  vehicle.maxEngineForce = row.engineForce;
  vehicle.maxBrakeForce = row.brakeForce;
  vehicle.maxSteerAngle = row.maxSteer;
  const char* names[] = {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"};
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * row.track;
    const float z = (i < 2 ? 0.5f : -0.5f) * row.wheelBase;
    const eng::Vec3 mount(x, -row.wheelMountHeight, z);
    car.Child(names[i], [&](ObjectBuilder& wheel) {
      wheel.At(mount - eng::Vec3(0, row.suspensionRest, 0));
      vehicle.wheels.push_back({mount, row.wheelRadius, i < 2, i >= 2, wheel.object()});
      wheel.MeshChild("Tyre", eng::Mesh::Cylinder(row.wheelRadius, row.wheelWidth), look.tyre, eng::Vec3(0.0f), {0, 0, 90});
      wheel.MeshChild("Hub", eng::Mesh::Cylinder(row.wheelRadius * 0.5f, row.wheelWidth + 0.02f), look.hub, eng::Vec3(0.0f), {0, 0, 90});
    });
  }
}

}  // namespace

// The spawn function copies the materials but refers to the row, which must therefore outlive the
// world's templates.
void RegisterPoliceCarTemplate(eng::World& world) {
  const catalog::PoliceCarRow& row = catalog::PoliceCar();
  const CarLook look{Coloured("CarPaint", row.paint),        Coloured("CarTrim", row.trim),
                     Coloured("CarGlass", row.glass),        Coloured("CarTyre", row.tyre),
                     Coloured("CarHub", eng::Color(0.7f, 0.7f, 0.72f, 1)), Coloured("CarRedLamp", row.redLight),
                     Coloured("CarBlueLamp", row.blueLight), Coloured("CarHeadLight", eng::Color(1, 0.97f, 0.8f, 1)),
                     Coloured("CarTailLight", eng::Color(0.8f, 0.05f, 0.05f, 1))};
  world.templates().Add(row.templateName, [&row, look](eng::GameObject& root) {
    ObjectBuilder car(root);
    car.Tag(row.tag);
    Body(car, row, look);
    Wheels(car, row, look);
    // The box covers the body alone; the cabin, roof and light bar rise above it without
    // colliders.
    car.With<eng::BoxCollider>([&row](eng::BoxCollider& box) {
      box.size = row.bodySize;
      box.center = {0, 0, 0};
    });
    car.With<eng::Rigidbody>([&row](eng::Rigidbody& body) {
      body.mass = row.mass;
      body.drag = 0.1f;
      body.angularDrag = 0.5f;
    });
    car.Add<game::PoliceCarDriver>();
  });
}

}  // namespace content::templates
