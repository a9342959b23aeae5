#pragma once
// A head-aiming component: while automatic aiming is on it turns its head part towards the
// nearest target in its forward cone, and switches the manual aiming components off (on again
// when automatic aiming is switched off). It does not fire.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shared/TransformRef.h"

namespace game::weapons {

class AutoLook : public eng::Component {
 public:
  TransformRef HeadBase;
  std::vector<std::string> TargetTag{"Enemy"};
  float Distance = 1000;
  float Smooth = 3;             // turn rate factor
  float AimDirection = 0.8f;    // least dot product with the own forward
  std::vector<eng::Ref<eng::Component>> MouseComponent;  // manual aiming
  float timeAIattack = 0;

  void Awake() override { SetIsAuto(true); }
  void Update() override;

  bool isAuto() const { return _isAuto; }
  void SetIsAuto(bool value);
  eng::GameObject* target() const { return _target.get(); }

 private:
  bool _isAuto = false;
  eng::Ref<eng::GameObject> _target;
};

}  // namespace game::weapons
