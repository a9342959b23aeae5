#pragma once
// On the hero: who is following it. Aiming guns start and cancel the radar alarm, seeking missiles
// the rocket alarm, each passing its own object; the HUD listens to both. The alarm goes off only
// when the last follower has cancelled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shared/CallbackList.h"

namespace game::weapons {

class WeaponAlarm : public eng::Component {
 public:
  CallbackList<bool> OnRadarAlarm;
  CallbackList<bool> OnRocketAlarm;
  std::vector<eng::Ref<eng::GameObject>> radarOwners;   // an owner may appear more than once
  std::vector<eng::Ref<eng::GameObject>> rocketOwners;

  void StartFollowPlayer(eng::GameObject& owner);
  void CancelFollowPlayer(eng::GameObject& owner);
  void StartRocketFollowPlayer(eng::GameObject& owner);
  void CancelRocketFollowPlayer(eng::GameObject& owner);
};

}  // namespace game::weapons
