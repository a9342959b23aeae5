#include "game/flow/GameController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunRef.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/flow/Eagle_GameController.h"
#include "game/hero/HelicopterPhysicsModel.h"

namespace game {
namespace {

eng::RunRef<GameController> latest;

}  // namespace

GameController* GameController::runtime() { return latest.get(); }

void GameController::Initialize() {
  initialised_ = true;
  latest = this;
  if (!UiGameController) UiGameController = world().FindObjectOfType<UIGameController>();
  if (!InputController) InputController = world().FindObjectOfType<game::InputController>();
  if (!FollowTargetCamera) FollowTargetCamera = world().FindObjectOfType<game::FollowTargetCamera>();
  if (!PlayerInstancePosition) PlayerInstancePosition = &gameObject();
  CollectGhosts();
  eng::StateReport::Add("vehiclePlayer", [self = eng::Ref<GameController>(this)]() { return self ? self->Report() : nlohmann::ordered_json(); });
}

const eng::GameObject* GameController::FormInPlay(const PlayerController& player) const {
  // While the hero switch has the police car out, the eagle waits hidden: the car is what plays.
  const eng::GameObject* hero = &player.gameObject();
  const Eagle_GameController* heroSwitch = world().FindObjectOfType<Eagle_GameController>();
  if (!heroSwitch || heroSwitch->eagle.get() != hero) return hero;
  const eng::GameObject* form = heroSwitch->formInPlay();
  return form ? form : hero;
}

nlohmann::ordered_json GameController::Report() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  const PlayerController* player = playerController.get();
  if (!player) {
    out["player"] = "";
    return out;
  }
  const eng::GameObject& form = *FormInPlay(*player);
  out["player"] = form.name;
  const eng::Vec3 at = form.transform().position();
  out["position"] = {std::round(double(at.x) * 100) / 100, std::round(double(at.y) * 100) / 100, std::round(double(at.z) * 100) / 100};
  out["heading"] = std::round(double(form.transform().eulerAngles().y) * 10) / 10;
  if (&form != &player->gameObject()) return out;  // the flight model belongs to the hidden eagle
  if (const auto* flight = dynamic_cast<const HelicopterPhysicsModel*>(player->PhysicsModel.get())) {
    out["engineForce"] = flight->EngineForce();
    out["heightSetting"] = flight->CurrentHeightForce();
    out["distanceToGround"] = flight->DistanceToGround();
  }
  return out;
}

void GameController::OnDestroy() {
  eng::StateReport::Remove("vehiclePlayer");
  latest.ForgetIf(this);
  // The players outlive their subscriptions to a controller that is gone.
  for (const Subscription& s : subscriptions_) {
    if (s.player) s.player->OnDestroyAction.Remove(s.id);
  }
  subscriptions_.clear();
}

void GameController::CollectGhosts() {
  ghosts_.clear();
  if (UiGameController) ghosts_.emplace_back(UiGameController.get());
  if (FollowTargetCamera) ghosts_.emplace_back(FollowTargetCamera.get());
  for (IPlayerGhost* ghost : world().FindObjectsOfType<IPlayerGhost>(true)) {
    // Other follow rigs (the police car's) keep the targets the scene gave them.
    if (dynamic_cast<game::FollowTargetCamera*>(ghost)) continue;
    const bool known = std::any_of(ghosts_.begin(), ghosts_.end(), [ghost](const auto& g) { return g.get() == ghost; });
    if (!known) ghosts_.emplace_back(ghost);
  }
}

void GameController::CreateNewPlayer() {
  const eng::Transform& at = PlayerInstancePosition ? PlayerInstancePosition->transform() : transform();
  eng::GameObject* copy = world().Instantiate(PlayerPrefab, at.position(), at.rotation());
  if (!copy) {
    eng::Log::Error("GameController: PlayerPrefab \"" + PlayerPrefab.name + "\" is not a template");
    return;
  }
  if (copy->transform().childCount() > 0) copy->transform().GetChild(0)->SetLocalScale({2, 2, 2});
  SetPlayer(copy->GetComponent<PlayerController>());
}

void GameController::SetPlayer(PlayerController* player) {
  if (!player) return;
  // A hero spawned while the scene wakes may come before this controller's own creation.
  if (!initialised_) Initialize();
  playerController = player;
  const CallbackId id = player->OnDestroyAction.Add([this](AdventureBehaviour& destroyed) {
    DestroyPlayer(static_cast<PlayerController&>(destroyed));
  });
  subscriptions_.push_back({player, id});
  player->InputController = InputController;
  for (const auto& ghost : ghosts_) {
    if (ghost) ghost->SetPlayer(*player);
  }
  OnAddPlayer.Invoke(*player);
}

void GameController::DestroyPlayer(PlayerController& player) {
  for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
    if (it->player.get() != &player) continue;
    player.OnDestroyAction.Remove(it->id);
    subscriptions_.erase(it);
    break;
  }
  // Only the destroyed player is let go of: a player bound after it keeps its ghosts.
  if (playerController.get() != &player) return;
  for (const auto& ghost : ghosts_) {
    if (ghost) ghost->DeletePlayer(player);
  }
  playerController = nullptr;
  OnDestroyPlayer.Invoke(player);
}

}  // namespace game
