#include "game/hero/DustAirController.h"

#include "engine/core/GameObject.h"

namespace game {

void DustAirController::SetIntensity(float value) {
  _intensity = eng::math::Clamp01(value);
  color.a = _intensity;
}

void DustAirController::Start() {
  if (!DustParticleSystem) return;
  color = DustParticleSystem->startColor;
  color.a = _intensity;
}

void DustAirController::VisualizeDustGround(float distance, const eng::Vec3& point) {
  if (!DustParticleSystem) return;
  eng::GameObject& dust = DustParticleSystem->gameObject();
  dust.SetActive(distance < MaxDustDistance);
  if (!dust.activeSelf()) return;
  dust.transform().SetPosition(point);
  // Thickest at the ground (as strong as the engine), thinnest at the top of the range.
  const float t = eng::math::Clamp01(distance / MaxDustDistance);
  const float alpha = eng::math::Lerp(color.a * engine, color.a * _sensitive, t);
  DustParticleSystem->startColor = eng::Color(color.r, color.g, color.b, alpha);
}

}  // namespace game
