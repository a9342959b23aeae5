#pragma once
// Return of a fixed gun droid: power down at once and keep turning the head back to its rest pose,
// in every state.

#include "game/shared/TransformRef.h"
#include "engine/math/Math.h"
#include "game/enemies/AIBehaviour.h"

namespace game {

class StaticReturnController : public AIBehaviour {
 public:
  float rotationSpeed = 1;
  TransformRef head;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  eng::Quat defaultRotation_{eng::math::kIdentity};
};

}  // namespace game
