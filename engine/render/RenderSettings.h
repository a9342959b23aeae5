#pragma once
// Scene-wide look: fog, ambient light, sky. Held by the RenderWorld; each scene's recipe sets
// what it needs, and the values return to these defaults when the active scene unloads.

#include "engine/render/Color.h"

namespace eng {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;          // exponential modes, per scene unit
  float fogStartDistance = 0.0f;     // linear mode, scene units from the camera
  float fogEndDistance = 300.0f;
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  float ambientIntensity = 1.0f;
  Color skyColor{0.45f, 0.62f, 0.85f, 1.0f};      // zenith of the procedural sky
  Color horizonColor{0.80f, 0.86f, 0.92f, 1.0f};
  Color groundColor{0.37f, 0.35f, 0.32f, 1.0f};  // below the horizon
  int pixelLightCount = 4;           // lights beyond this many per object may be skipped
};

}  // namespace eng
