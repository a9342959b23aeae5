// Connecting a spawned hero to the parts of the gameplay scene that serve it: the vehicle game
// controller (HUD, camera rig, input), the hero switch, the fire button, the health bar and the
// minimap. A hero without the parts this needs is a content error: the level does not start.
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/Eagle_GameController.h"
#include "game/flow/GameController.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/hero/PlayerController.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponController.h"

namespace game {

bool Nimbo_GameController::WireHero(eng::GameObject& hero) {
  auto* player = hero.GetComponentInChildren<PlayerController>();
  auto* damage = hero.GetComponentInChildren<weapons::PlayerDamageManager>();
  auto* heroSwitch = gameObject().GetComponent<Eagle_GameController>();
  if (!player || !damage || !heroSwitch) {
    eng::Log::Error("Hero " + hero.name + " cannot be wired:" + (player ? "" : " no PlayerController;") +
                    (damage ? "" : " no PlayerDamageManager;") +
                    (heroSwitch ? "" : " no Eagle_GameController next to the level controller;") +
                    " the level does not start");
    return false;
  }
  // 1. The vehicle game controller binds the HUD, the camera rig and the input to it.
  if (controll) controll->SetPlayer(player);
  else eng::Log::Warning("Nimbo_GameController: no vehicle GameController (controll); the hero is bound to no HUD or camera");
  // 2. The hero switch drives this hero as its eagle.
  heroSwitch->eagle = &hero;
  // 3. One press of the fire button fires every weapon controller, in the hero's order.
  const auto weaponSets = hero.GetComponentsInChildren<weapons::WeaponController>();
  eng::Log::Info(hero.name);
  if (eng::Button* button = fireButton.get()) {
    for (weapons::WeaponController* set : weaponSets) {
      button->onClick.AddListener([weapon = eng::Ref<weapons::WeaponController>(set)] {
        if (weapon) weapon->LaunchWeapon();
      });
    }
  }
  // 4. The damage model keeps the health bar from now on.
  damage->healthSlider = health;
  // 5. The minimap follows it.
  if (miniMap) miniMap->SetTarget(&hero);
  return true;
}

}  // namespace game
