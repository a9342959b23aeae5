#include "game/enemies/WaterDamage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "game/shared/Session.h"
#include "game/shared/Tags.h"

namespace game {

void WaterDamage::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag != tags::Player) return;
  eng::Log::Info("Water Death");
  Session().GameLoose(LossReason::Drowned);
}

}  // namespace game
