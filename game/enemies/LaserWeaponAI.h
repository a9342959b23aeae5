#pragma once
// A droid laser: each shot switches its rays on; it may fire again only once the first ray has
// switched itself off and a further cooldown has passed. A ray that never switches off leaves the
// laser firing that one shot for good.

#include <vector>

#include "engine/core/TemplateRegistry.h"
#include "game/enemies/WeaponAI.h"

namespace game {

class LaserWeaponAI : public WeaponAI {
 public:
  std::vector<TransformRef> laserTransforms;
  eng::TemplateRef laserPrefab;

  void OnAwake() override;
  const std::vector<eng::Ref<eng::GameObject>>& laserRays() const { return laserRays_; }

 protected:
  void StartFireSequence() override;
  bool StepFireSequence() override;

 private:
  std::vector<eng::Ref<eng::GameObject>> laserRays_;
  float releaseAt_ = -1;  // game time firing clears, once the first ray is off
};

}  // namespace game
