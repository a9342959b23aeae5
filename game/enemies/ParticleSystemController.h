#pragma once
// Removes an effect object (or only switches it off) once its particles have died out, checking
// every checkFrequency seconds.

#include "engine/core/Component.h"

namespace game {

class ParticleSystemController : public eng::Component {
 public:
  float checkFrequency = 0.5f;  // seconds of game time
  bool OnlyDeactivate = false;

  void OnEnable() override;

 private:
  eng::Routine CheckIfAlive();
};

}  // namespace game
