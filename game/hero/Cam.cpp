/*
 * Measures the offset once, then eases towards target plus offset each frame.
 */
#include "game/hero/Cam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Cam::Start() {
  if (target) pos = transform().position() - target->transform().position();
}

void Cam::Update() {
  if (!target) return;
  const eng::Vec3 wanted = target->transform().position() + pos;
  // A 0.02 s frame closes 0.02 * 0.5 = 1% of the gap.
  transform().SetPosition(eng::math::Lerp(transform().position(), wanted, time().deltaTime * kFollowRate));
}

}  // namespace game
