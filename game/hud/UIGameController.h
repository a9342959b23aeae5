#pragma once
// The vehicle hero's HUD: the current weapon's icon and ammunition, the reload gauge, the hit
// points as a number and a gauge, and the radar and rocket lamps. Bound to a hero with SetPlayer
// (it finds the hero's weapon controller, alarm and hit points; binding another hero lets go of
// the previous one) and unbound with DeletePlayer or its own destruction.
// The four flight readouts are written by the vehicle itself. The latest HUD created is `runtime`.
// Its state is in the snapshot under "weaponsHud".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/hero/FlightReadouts.h"
#include "game/hero/HeroAim.h"
#include "game/shared/CallbackList.h"
#include "game/shared/IPlayerGhost.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/WeaponAlarm.h"
#include "game/weapons/WeaponController.h"

namespace game {

class UIGameController : public eng::Component, public IPlayerGhost, public FlightReadoutDisplay {
 public:
  // The most recently created HUD, or null.
  static UIGameController* runtime();

  eng::Ref<eng::GameObject> PlayerUI;  // shown while a hero is bound
  eng::Ref<eng::Text> UpDragView;      // lift readout
  eng::Ref<eng::Text> HeigthUpView;    // distance to ground
  eng::Ref<eng::Text> HeigthView;      // height
  eng::Ref<eng::Text> EngineForceView; // engine; hidden while the info panel shows
  eng::Ref<weapons::WeaponController> WeaponController;  // found in the bound hero
  eng::Ref<eng::Image> WeaponIcon;
  eng::Ref<eng::Text> BulletCount;
  eng::Ref<eng::Image> ReloadProcess;  // fill 0..1
  std::vector<eng::Sprite> WeaponIcons;  // by the icon table; at least 6 entries
  eng::Ref<weapons::WeaponAlarm> WeaponAlarm;  // found in the bound hero
  eng::Ref<eng::GameObject> EnemyRadarAlarm;
  eng::Ref<eng::GameObject> RocketAlarm;
  eng::Ref<weapons::PlayerDamageManager> PlayerDamageManager;  // found in the bound hero
  eng::Ref<eng::Text> HpValueText;
  eng::Ref<eng::Image> HpIcon;         // fill 0..1

  UIGameController();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetPlayer(PlayerController& player) override;
  FlightReadoutViews ReadoutViews() const override { return {HeigthUpView, EngineForceView, UpDragView, HeigthView}; }
  void DeletePlayer(PlayerController& player) override;
  void PlayerHPChanged(float percent);
  void OnChangeCurrentWeapon();
  void SetRadarAlarm(bool isActivate);
  void SetRocketAlarm(bool isActivate);
  void SwitchUpWeapon();
  void ShowInfo() { ShowInfoPanel(true); }
  void HideInfo() { ShowInfoPanel(false); }
  void ShowInfoPanel(bool isShow);

  // The entry of WeaponIcons for a weapon type, or -1 for a type outside the table.
  static int IconIndex(weapons::WeaponType type);

 // Shots of the hero's weapons since this HUD was made (one a round, the level's HUD).
  int shotsFired() const { return shotsFired_; }
  // What the hero's guns hold in their aim, or null.
  const eng::GameObject* aimTarget() const;

 private:
  // Takes this HUD off the bound hero's notifications (each id is 0 when not subscribed).
  void Unsubscribe();
  // The counter follows every shot and reload of the current weapon; written only when it changes.
  void ShowAmmo(const weapons::WeaponLauncher& current);
  CallbackId weaponChange_ = 0, hpChange_ = 0, radar_ = 0, rocket_ = 0, shotFired_ = 0;
  eng::Ref<HeroAim> aim_;  // the bound hero's aim
  int shotsFired_ = 0;
  int shownAmmo_ = -1, shownAmmoMax_ = -1;
  bool reportedIcon_ = false;
};

}  // namespace game
