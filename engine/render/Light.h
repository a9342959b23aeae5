#pragma once
// A light source. Enabled lights on active objects are listed in the RenderWorld; the backend
// lights the scene with them (directional lights by their object's forward axis).

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace eng {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1.0f;     // multiplier of colour; 0 is dark
  float range = 10.0f;        // scene units; point and spot lights reach no further
  float spotAngle = 30.0f;    // degrees, full cone angle of a spot light
  LightShadows shadows = LightShadows::None;
};

}  // namespace eng
