#pragma once
// Dust stirred up on the ground below the flying hero: shown at the ground point while the craft
// is lower than MaxDustDistance, thicker the lower it is and the harder the engine runs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class DustAirController : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> DustParticleSystem;
  float MaxDustDistance = 10;  // metres above ground
  eng::Color color = eng::Color::White();  // base colour; its alpha is Intensity
  float engine = 0;            // the last engine value given

  float Intensity() const { return _intensity; }
  void SetIntensity(float value);
  float Sensitive() const { return _sensitive; }
  void SetSensitive(float value) { _sensitive = eng::math::Clamp01(value); }

  void Start() override;
  void ProgressEngineValue(float value) { engine = value; }
  void VisualizeDustGround(float distance, const eng::Vec3& point);

 private:
  float _intensity = 1;
  float _sensitive = 0.2f;
};

}  // namespace game
