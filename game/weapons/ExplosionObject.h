#pragma once
// Debris: throws Num copies of a piece around its position with random rotations and pushes, each
// gone after LifeTimeObject seconds, and plays one of its sounds.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Math.h"

namespace game::weapons {

class ExplosionObject : public eng::Component {
 public:
  eng::Vec3 Force{0.0f};           // largest random push per axis
  eng::TemplateRef Prefab;         // one piece
  int Num = 0;
  int Scale = 20;                  // size of a piece; random in 1..Scale-1 with RandomScale
  std::vector<eng::AudioClipRef> Sounds;
  float LifeTimeObject = 2;        // seconds
  bool RandomScale = false;

  void Start() override;
};

}  // namespace game::weapons
