// Connecting a spawned hero to the scene that serves it: the weapons HUD (which the vehicle game
// controller will bind once the flying hero exists), the fire button, the health bar. The hero
// switch and the minimap have no part on the stand-in hero yet.
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "game/flow/Nimbo_GameController.h"
#include "game/hero/PlayerController.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/UIGameController.h"
#include "game/weapons/WeaponController.h"

namespace game {

void Nimbo_GameController::WireHero(eng::GameObject& hero) {
  PlayerController* player = hero.GetComponentInChildren<PlayerController>();
  if (player) {
    if (UIGameController* hud = UIGameController::runtime()) hud->SetPlayer(*player);
  }
  eng::Log::Info(hero.name);
  if (fireButton) {
    for (weapons::WeaponController* weapons : hero.GetComponentsInChildren<weapons::WeaponController>()) {
      fireButton->onClick.AddListener([target = eng::Ref<weapons::WeaponController>(weapons)] {
        if (target) target->LaunchWeapon();
      });
    }
  }
  if (auto* hitPoints = hero.GetComponentInChildren<weapons::PlayerDamageManager>()) {
    if (health) hitPoints->healthSlider = health;
  }
}

}  // namespace game
