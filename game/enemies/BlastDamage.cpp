#include "game/enemies/BlastDamage.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/DealDamage.h"
#include "game/enemies/DroidHealth.h"
#include "game/shared/CombatEvents.h"
#include "game/shared/PoolWarmUp.h"

namespace game {

void BlastDamage::Update() {
  if (reported_) return;
  reported_ = true;
  combat::ReportBlast(transform().position(), radius);
}

void BlastDamage::OnEnable() {
  if (PoolWarmUp::Running()) return;  // a copy being made where its pool keeps it: no blast
  reported_ = false;
  const eng::Vec3 at = transform().position();
  const eng::SphereQuery sphere{.center = at, .radius = radius, .layerMask = layers,
                                .triggers = eng::QueryTriggerInteraction::Ignore};
  const int count = std::min(world().system<eng::PhysicsWorld>().OverlapSphere(sphere, found_), static_cast<int>(found_.size()));
  int hurtCount = 0;
  // Where the harm comes from: what set the blast off when it says so (a shot's flight), else here.
  const combat::DamageSource* setOff = combat::CurrentDamageSource();
  const eng::Vec3 from = setOff ? setOff->position : at;
  for (int i = 0; i < count; ++i) {
    eng::Collider* c = found_[static_cast<size_t>(i)];
    eng::Rigidbody* body = c->attachedRigidbody();
    eng::GameObject& target = body ? body->gameObject() : c->gameObject();
    const auto end = hurt_.begin() + hurtCount;
    if (std::find(hurt_.begin(), end, &target) != end) continue;  // a body of several colliders is hurt once
    hurt_[static_cast<size_t>(hurtCount++)] = &target;
    if (!hurtsDroids && target.GetComponent<DroidHealth>()) continue;
    DealDamage(target, DamageInfo(DamageType::Explosion, damage, eng::math::Normalized(target.transform().position() - at)), from);
  }
}

}  // namespace game
