/*
 * Turns the head towards a held target for 3 seconds, then drops it; without one, it eases the
 * head back to its rest pose and searches in the same frame.
 */
#include "game/weapons/AutoLook.h"

#include "engine/core/World.h"

namespace game::weapons {

void AutoLook::SetIsAuto(bool value) {
  // Manual aiming gets the opposite state, so that the two do not both steer the head.
  _isAuto = value;
  for (const auto& manual : MouseComponent) {
    if (eng::Component* c = manual.get()) c->SetEnabled(!value);
  }
}

void AutoLook::Update() {
  eng::Transform* head = HeadBase.get();
  if (!_isAuto || !head) return;
  const float t = time().deltaTime * Smooth;
  if (eng::GameObject* held = _target.get()) {
    const eng::Quat look = eng::math::LookRotation(held->transform().position() - head->position());
    head->SetRotation(eng::math::Lerp(head->rotation(), look, t));
    if (time().time > timeAIattack + 3.0f) _target = nullptr;
    return;
  }
  head->SetLocalEulerAngles(eng::math::Slerp(head->localEulerAngles(), eng::Vec3(0.0f), t));
  const eng::Vec3 at = transform().position();
  const eng::Vec3 forward = transform().forward();
  for (const std::string& tag : TargetTag) {
    float best = Distance;
    for (eng::GameObject* candidate : world().FindGameObjectsWithTag(tag)) {
      const eng::Vec3 to = candidate->transform().position() - at;
      const float d = eng::math::Magnitude(to);
      // The cone is measured from this object, not from the head: 0.8 allows about 37 degrees off
      // its forward.
      if (d < best && eng::math::Dot(eng::math::Normalized(to), forward) >= AimDirection) {
        _target = candidate;
        timeAIattack = time().time;
        best = d;
      }
    }
  }
}

}  // namespace game::weapons
