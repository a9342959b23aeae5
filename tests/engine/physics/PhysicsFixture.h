#pragma once
// Small physics scenes for tests: a world, ground, boxes and spheres, and a component that
// writes down every contact callback it hears.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Log.h"

namespace eng::test {

// Writes "Enter:Other", "Exit:Other", ... for trigger callbacks and "CollisionEnter:Other", ...
// for collision callbacks, naming the other collider's object.
class ContactRecorder : public Component {
 public:
  std::vector<std::string> log;
  std::vector<Collision> collisions;  // copies of what OnCollisionEnter heard

  void OnTriggerEnter(Collider& other) override { log.push_back("Enter:" + other.gameObject().name); }
  void OnTriggerExit(Collider& other) override { log.push_back("Exit:" + other.gameObject().name); }
  void OnCollisionEnter(const Collision& c) override {
    log.push_back("CollisionEnter:" + c.gameObject->name);
    collisions.push_back(c);
  }
  void OnCollisionExit(const Collision& c) override { log.push_back("CollisionExit:" + c.gameObject->name); }

  int count(const std::string& line) const {
    int n = 0;
    for (const auto& l : log) n += l == line;
    return n;
  }
};

struct PhysicsScene {
  World world;
  PhysicsWorld& physics = world.system<PhysicsWorld>();

  // A static box whose top face is at y = 0.
  GameObject& Ground(float size = 50.0f) {
    GameObject& g = world.CreateObject("Ground");
    g.transform().SetPosition({0, -0.5f, 0});
    g.AddComponent<BoxCollider>().size = Vec3(size, 1, size);
    return g;
  }
  GameObject& Box(const std::string& name, const Vec3& at, bool body = true, const Vec3& size = Vec3(1.0f)) {
    GameObject& g = world.CreateObject(name);
    g.transform().SetPosition(at);
    g.AddComponent<BoxCollider>().size = size;
    if (body) g.AddComponent<Rigidbody>();
    return g;
  }
  GameObject& Sphere(const std::string& name, const Vec3& at, bool body = true, float radius = 0.5f) {
    GameObject& g = world.CreateObject(name);
    g.transform().SetPosition(at);
    g.AddComponent<SphereCollider>().radius = radius;
    if (body) g.AddComponent<Rigidbody>();
    return g;
  }
  GameObject& Trigger(const std::string& name, const Vec3& at, const Vec3& size) {
    GameObject& g = world.CreateObject(name);
    g.transform().SetPosition(at);
    auto& box = g.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return g;
  }
  // Physics steps of 0.02 s, one per frame.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(world.time().fixedDeltaTime);
  }
};

}  // namespace eng::test
