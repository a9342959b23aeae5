#pragma once
// Small combat scenes built in code: a world with physics, bodies and triggers, a receiver that
// writes down every "ApplyDamage" it gets and one that writes down every damage record.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameFixture.h"
#include "game/shared/IHealth.h"

namespace game::test {

class HitRecorder : public eng::Component {
 public:
  HitRecorder() {
    OnMessage("ApplyDamage", &HitRecorder::ApplyDamage);
    OnMessage("OnDead", &HitRecorder::Died);
  }
  void ApplyDamage(int amount) { amounts.push_back(amount); }
  void Died() { ++deaths; }
  std::vector<int> amounts;
  int deaths = 0;
};

class HealthRecorder : public eng::Component, public IHealth {
 public:
  bool Dead() const override { return dead; }
  void SetDead(bool d) override { dead = d; }
  void OnDamage(const DamageInfo& damage) override { records.push_back(damage); }
  bool dead = false;
  std::vector<DamageInfo> records;
};

class CombatFixture : public GameFixture {
 protected:
  eng::GameObject& Box(const std::string& name, const eng::Vec3& at, bool body = false, const eng::Vec3& size = eng::Vec3(1.0f)) {
    eng::GameObject& g = world_.CreateObject(name);
    g.transform().SetPosition(at);
    g.AddComponent<eng::BoxCollider>().size = size;
    if (body) g.AddComponent<eng::Rigidbody>().useGravity = false;
    return g;
  }
  eng::GameObject& Sphere(const std::string& name, const eng::Vec3& at, float radius = 0.5f, bool body = true) {
    eng::GameObject& g = world_.CreateObject(name);
    g.transform().SetPosition(at);
    g.AddComponent<eng::SphereCollider>().radius = radius;
    if (body) g.AddComponent<eng::Rigidbody>().useGravity = false;
    return g;
  }
  // A contact as the physics reports it to the receiving side.
  static eng::Collision ContactWith(eng::GameObject& other) {
    eng::Collision c;
    c.gameObject = &other;
    c.transform = &other.transform();
    return c;
  }
  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) world_.Step(dt);
  }

  eng::PhysicsWorld& physics_ = world_.system<eng::PhysicsWorld>();
};

}  // namespace game::test
