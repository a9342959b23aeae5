#pragma once
// The vehicle game controller: holds the current vehicle player and binds it to the scene's
// player ghosts (the weapons HUD, the camera rig, the radar) and to the input controller. A
// player's destruction unbinds that player only: a second hero bound meanwhile keeps the HUD and
// the rig. The latest controller created is `runtime`.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "game/hero/FollowTargetCamera.h"
#include "game/hero/InputController.h"
#include "game/hero/PlayerController.h"
#include "game/hud/UIGameController.h"
#include "game/shared/CallbackList.h"
#include "game/shared/IPlayerGhost.h"

namespace game {

class GameController : public eng::Component {
 public:
  // The most recently created controller, or null.
  static GameController* runtime();

  eng::TemplateRef PlayerPrefab;                    // what CreateNewPlayer builds
  eng::Ref<eng::GameObject> PlayerInstancePosition;  // where (its transform); this object when unset
  eng::Ref<PlayerController> playerController;      // the current player
  CallbackList<PlayerController&> OnAddPlayer;
  CallbackList<PlayerController&> OnDestroyPlayer;
  eng::Ref<game::UIGameController> UiGameController;  // the weapons HUD
  eng::Ref<game::InputController> InputController;
  eng::Ref<game::FollowTargetCamera> FollowTargetCamera;

  void Awake() override { Initialize(); }
  void OnDestroy() override;

  void Initialize();
  void CreateNewPlayer();
  void SetPlayer(PlayerController* player);
  void DestroyPlayer(PlayerController& player);

  // Every ghost bound to the current player: the HUD, the rig, then the others of the scene.
  const std::vector<eng::Ref<IPlayerGhost>>& ghosts() const { return ghosts_; }

 private:
  struct Subscription {
    eng::Ref<PlayerController> player;
    CallbackId id = 0;
  };
  void CollectGhosts();
  // What the snapshot names: the hero's object, or the form it has switched to.
  const eng::GameObject* FormInPlay(const PlayerController& player) const;
  nlohmann::ordered_json Report() const;
  bool initialised_ = false;
  std::vector<eng::Ref<IPlayerGhost>> ghosts_;
  std::vector<Subscription> subscriptions_;  // one per player this controller was given
};

}  // namespace game
