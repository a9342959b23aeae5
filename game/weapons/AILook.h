#pragma once
// An aiming component: picks the nearest object with one of its target tags, turns its own object
// towards it, fires a randomly chosen weapon of its weapon controller whenever it points at the
// target, and gives the target up after 3 seconds to choose again. The target it holds has its
// radar alarm on; dropping or replacing the target lowers it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::weapons {

class WeaponController;

class AILook : public eng::Component {
 public:
  std::vector<std::string> TargetTag{"Enemy"};
  float Distance = 1000;
  eng::Ref<game::weapons::WeaponController> WeaponController;
  int indexWeapon = 0;
  float timeAIattack = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  eng::GameObject* target() const { return _target.get(); }
  // Holding a new target raises its alarm; the one given up (for none or another) has it lowered.
  void SetTarget(eng::GameObject* value);

 private:
  void Choose();
  eng::Ref<eng::GameObject> _target;
};

}  // namespace game::weapons
