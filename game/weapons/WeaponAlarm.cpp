/*
 * Two independent lists, radar and rocket, each paired with its own alarm callback. Each public
 * method passes its pair to the shared Begin or End, so both alarms follow the same rules.
 */
#include "game/weapons/WeaponAlarm.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::weapons {
namespace {

// Duplicates are kept, so an owner that starts twice must cancel twice, and listeners hear true on
// every start.
void Begin(std::vector<eng::Ref<eng::GameObject>>& owners, CallbackList<bool>& alarm, eng::GameObject& owner) {
  owners.emplace_back(owner);
  alarm.Invoke(true);
}

void End(std::vector<eng::Ref<eng::GameObject>>& owners, CallbackList<bool>& alarm, eng::GameObject& owner) {
  auto it = std::find_if(owners.begin(), owners.end(), [&](const eng::Ref<eng::GameObject>& o) { return o.get() == &owner; });
  // A cancel without a matching start changes nothing and notifies nobody.
  if (it == owners.end()) return;
  owners.erase(it);
  // Followers that are gone without cancelling do not hold the alarm on.
  std::erase_if(owners, [](const eng::Ref<eng::GameObject>& o) { return !o; });
  if (owners.empty()) alarm.Invoke(false);
}

}  // namespace

void WeaponAlarm::StartFollowPlayer(eng::GameObject& owner) { Begin(radarOwners, OnRadarAlarm, owner); }
void WeaponAlarm::CancelFollowPlayer(eng::GameObject& owner) { End(radarOwners, OnRadarAlarm, owner); }
void WeaponAlarm::StartRocketFollowPlayer(eng::GameObject& owner) { Begin(rocketOwners, OnRocketAlarm, owner); }
void WeaponAlarm::CancelRocketFollowPlayer(eng::GameObject& owner) { End(rocketOwners, OnRocketAlarm, owner); }

}  // namespace game::weapons
