#include "game/shared/DamageInfo.h"

#include "engine/core/GameObject.h"

namespace game {

DamageInfo::DamageInfo(float amount) : amount(amount) {}

DamageInfo::DamageInfo(DamageType type, float amount) : type(type), amount(amount) {}

DamageInfo::DamageInfo(DamageType type, float amount, const eng::Vec3& fromDirection)
    : type(type), amount(amount), direction(fromDirection) {}

DamageInfo::DamageInfo(DamageType type, float amount, const eng::Vec3& fromDirection, const eng::RaycastHit& hitInfo)
    : type(type), amount(amount), point(hitInfo.point), normal(hitInfo.normal), direction(fromDirection) {}

DamageInfo::DamageInfo(DamageType type, float amount, const eng::Vec3& fromDirection, const eng::RaycastHit& hitInfo,
                       eng::GameObject* attacker)
    : DamageInfo(type, amount, fromDirection, hitInfo) {
  instigator = attacker;
}

}  // namespace game
