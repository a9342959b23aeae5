#include "game/flow/Eagle_GameController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/channel/ClientIde.h"
#include "game/channel/ClientIdeSystem.h"
#include "game/flow/GameManager.h"
#include "game/hud/RadarSystem.h"
#include "game/shared/MinimapMarkers.h"
#include "game/shared/SetShown.h"
#include "game/shared/Tags.h"

namespace game {
namespace {
// An index past the end gives null, just as an empty entry does. SetShown and SetControlSet both
// accept null, so a switch carries on without the missing piece.
eng::GameObject* At(const std::vector<eng::Ref<eng::GameObject>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

void Eagle_GameController::Awake() {
  // The switch is drawn every frame the device allows, unless the player asked for vertical sync
  // (the settings own vSyncCount).
  world().time().targetFrameRate = 300;
  // The callback holds a Ref instead of a bare this and tests it on each call; a null one yields
  // an empty object. OnDestroy removes the entry under the same name.
  eng::StateReport::Add("heroSwitch", [self = eng::Ref<Eagle_GameController>(this)]() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (const Eagle_GameController* c = self.get()) {
      out["player"] = c->player;
      out["eagle"] = c->eagle ? c->eagle->name : "";
      out["eagleActive"] = c->eagle && c->eagle->activeSelf();
      out["policeCarActive"] = c->policeCar && c->policeCar->activeSelf();
      if (const eng::GameObject* car = c->policeCar.get()) {
        const eng::Vec3 at = car->transform().position();
        // Rounded to two decimals: 12.3456 is reported as 12.35.
        out["policeCarPosition"] = {std::round(double(at.x) * 100) / 100, std::round(double(at.y) * 100) / 100,
                                    std::round(double(at.z) * 100) / 100};
      }
      const eng::GameObject* followed = c->minMap ? c->minMap->target() : nullptr;
      out["minimapTarget"] = followed ? followed->name : "";
    }
    return out;
  });
}

void Eagle_GameController::OnDestroy() { eng::StateReport::Remove("heroSwitch"); }

void Eagle_GameController::Start() {
  // Kept one lower than the manager's number, so its level 1 is 0 here.
  currentLevel = GameManager::Instance().CurrentLevel - 1;
  if (eng::Button* button = playerToogle ? playerToogle->GetComponent<eng::Button>() : nullptr) {
    button->onClick.AddListener([this] { SwitchToPoliceCar(); });
  } else {
    eng::Log::Warning("Eagle_GameController: playerToogle has no button; the hero cannot switch");
  }
  // The hero wiring has usually named the eagle already (the last hero spawned); the hero tagged
  // "Player" stands in when it has not.
  if (!eagle) eagle = world().FindWithTag(tags::Player);
  if (minMap) minMap->SetTarget(eagle.get());
  // Enemies that die take their dots off this minimap.
  minimap::SetMarkerRemover([map = minMap](eng::GameObject& enemy) {
    if (map) map->RemoveMarker(enemy);
  });
}

// Hides a set through its canvas group and leaves the object active. Alpha alone would leave an
// invisible set taking input, so the other two flags change with it.
void Eagle_GameController::SetControlSet(int index, bool visible) {
  eng::GameObject* set = At(UI, static_cast<size_t>(index));
  eng::CanvasGroup* group = set ? set->GetComponent<eng::CanvasGroup>() : nullptr;
  if (!group) return;
  group->alpha = visible ? 1.0f : 0.0f;
  group->interactable = visible;
  group->blocksRaycasts = visible;
}

void Eagle_GameController::HideControlSets() {
  SetControlSet(1, false);
  SetControlSet(0, false);
}

void Eagle_GameController::RebindSwitch(void (Eagle_GameController::*onClick)(), const eng::Sprite& icon) {
  eng::GameObject* toggle = playerToogle.get();
  if (!toggle) return;
  if (auto* image = toggle->GetComponent<eng::Image>()) image->sprite = icon;
  if (auto* button = toggle->GetComponent<eng::Button>()) {
    // The old listener has to go first, or one press would run both switch methods.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, onClick] { (this->*onClick)(); });
  }
}

void Eagle_GameController::ReportSwitch() {
  ClientIdeSystem::Control(ClientIde::Native, "108");
  ClientIdeSystem::Control(ClientIde::Native, "101", true);
}

void Eagle_GameController::SwitchToPoliceCar() {
  player = 1;
  HideControlSets();
  SetShown(At(cameras, 0), false);
  SetShown(eagle, false);
  RebindSwitch(&Eagle_GameController::SwitchToEagle, Eagle);
  StartCameraAndCanvas();
  ReportSwitch();
  eng::Log::Info("切换成车");
}

void Eagle_GameController::SwitchToEagle() {
  player = 0;
  HideControlSets();
  SetShown(At(cameras, 1), false);
  SetShown(policeCar, false);
  RebindSwitch(&Eagle_GameController::SwitchToPoliceCar, Car);
  StartCameraAndCanvas();
  ReportSwitch();
  eng::Log::Info("切换机器人");
}

void Eagle_GameController::StartCameraAndCanvas() {
  eng::GameObject* flyer = eagle.get();
  eng::GameObject* car = policeCar.get();
  if (player == 1) {
    SetShown(At(cameras, 1), true);
    SetShown(eagle, false);
    eng::Log::Info("Gadi tu manga dae ");
    if (car) {
      // Always at height 10, whatever the ground below: the car drops onto its wheels.
      if (flyer) {
        // The eagle is already inactive here, but its transform still gives the place: an eagle at
        // (5, 40, 7) puts the car at x 5, z 7.
        const eng::Vec3 from = flyer->transform().position();
        car->transform().SetPosition({from.x, kCarHeight, from.z});
      }
      // Activated only once it has been placed, so the car does not show up first where it was
      // last left.
      car->SetActive(true);
    }
    if (minMap) minMap->SetTarget(car);
    FollowOnRadar(car);
    SetControlSet(1, true);
  } else if (player == 0) {
    SetShown(At(cameras, 0), true);
    SetShown(policeCar, false);
    if (flyer) {
      if (car) {
        const eng::Vec3 from = car->transform().position();
        // Unlike the car's fixed height, the eagle's follows the car: with the car at y 3 it
        // appears at 3 + kEagleAboveCar.
        flyer->transform().SetPosition({from.x, from.y + kEagleAboveCar, from.z});
      }
      flyer->SetActive(true);
    }
    if (minMap) minMap->SetTarget(flyer);
    FollowOnRadar(flyer);
    SetControlSet(0, true);
  }
}

void Eagle_GameController::FollowOnRadar(eng::GameObject* form) {
  radar::RadarSystem* radar = radar::RadarSystem::runtime();
  // Only a target that is already set gets replaced: a radar without one is left as it is, and a
  // null form keeps the old target.
  if (radar && radar->PlayerTarget && form) radar->PlayerTarget = form;
}

void Eagle_GameController::StartVideo() {
  eng::Log::Info("StartVideo");
  SetShown(At(cameras, 0), false);
  SetShown(At(cameras, 1), false);
  StartCoroutine(WaitAfterVideoStart());
}

eng::Routine Eagle_GameController::WaitAfterVideoStart() { co_await eng::WaitForSeconds(0.25f); }

}  // namespace game
