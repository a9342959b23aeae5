#pragma once
// The exhaust of the flying hero: its particle systems run while the engine runs.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class ExhaustController : public eng::Component {
 public:
  std::vector<eng::Ref<eng::ParticleSystem>> Exhaust;

  void VisualizeExhaustAir(float engineValue);
};

}  // namespace game
