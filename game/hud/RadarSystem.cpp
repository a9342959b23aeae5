#include "game/hud/RadarSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/RunRef.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/PlayerController.h"
#include "game/shared/SetShown.h"

namespace game::radar {
namespace {
eng::RunRef<RadarSystem> latest;

// UI icons are placed by their rectangle; anything else by its local position.
void PlaceLocal(eng::GameObject& icon, const eng::Vec2& at) {
  if (auto* rect = icon.GetComponent<eng::RectTransform>()) rect->anchoredPosition = at;
  else icon.transform().SetLocalPosition({at.x, at.y, 0});
}

}  // namespace

RadarSystem* RadarSystem::runtime() { return latest.get(); }

void RadarSystem::Awake() {
  latest = this;
  eng::StateReport::Add("radar", [] {
    const RadarSystem* radar = runtime();
    return radar ? radar->State() : nlohmann::ordered_json();
  });
  EnemyList.reserve(64);
  camera_ = gameObject().GetComponent<eng::Camera>();
  if (!PlayerCamera) {
    if (eng::Camera* main = eng::Camera::main(world())) PlayerCamera = &main->gameObject();
  }
}

void RadarSystem::OnDestroy() {
  latest.ForgetIf(this);
  for (Entry& e : EnemyList) {
    if (e.notifier) e.notifier->OnDestroyAction.Remove(e.subscription);
  }
  EnemyList.clear();
}

const EnemyMap* RadarSystem::IconsOf(const eng::GameObject& enemy) const {
  for (const Entry& e : EnemyList) {
    if (e.enemy.get() == &enemy) return &e.icons;
  }
  return nullptr;
}

const radar::RadarTypeInfo* RadarSystem::InfoOf(RadarTargetType type) const {
  for (const radar::RadarTypeInfo& info : RadarTypeInfo) {
    if (info.Type == type) return &info;
  }
  return RadarTypeInfo.empty() ? nullptr : &RadarTypeInfo.front();
}

eng::GameObject* RadarSystem::SpawnIcon(const eng::TemplateRef& icon, const eng::Sprite& sprite) {
  eng::GameObject* copy = world().Instantiate(icon, eng::Vec3(0.0f), eng::math::kIdentity, Root ? &Root->transform() : nullptr);
  if (!copy) return nullptr;
  copy->transform().SetLocalPosition(eng::Vec3(0.0f));
  if (auto* image = copy->GetComponent<eng::Image>()) image->sprite = sprite;
  copy->SetActive(false);
  return copy;
}

void RadarSystem::AddTarget(RadarItem* item) {
  if (item) AddTarget(&item->gameObject(), item->TargetType);
}

void RadarSystem::AddTarget(eng::GameObject* enemy, RadarTargetType type) {
  if (!enemy || IconsOf(*enemy)) return;
  auto* notifier = enemy->GetComponent<AdventureBehaviour>();
  if (!notifier) {
    eng::Log::Warning("RadarSystem: " + enemy->name + " has no AdventureBehaviour (a RadarItem); it is not shown");
    return;
  }
  const radar::RadarTypeInfo* info = InfoOf(type);
  if (!info) {
    eng::Log::Warning("RadarSystem: no RadarTypeInfo entries; " + enemy->name + " is not shown");
    return;
  }
  Entry entry;
  entry.enemy = enemy;
  entry.type = type;
  entry.icons.EnemyArrow = SpawnIcon(EnemyTarget, info->ArrowIcon);
  entry.icons.EnemyPoint = SpawnIcon(EnemyPoint, info->Icon);
  entry.notifier = notifier;
  entry.subscription = notifier->OnDestroyAction.Add([this](AdventureBehaviour& gone) { RemoveTarget(gone); });
  EnemyList.push_back(std::move(entry));
}

void RadarSystem::RemoveTarget(AdventureBehaviour& destroyed) {
  const auto it = std::find_if(EnemyList.begin(), EnemyList.end(),
                               [&](const Entry& e) { return e.enemy.get() == &destroyed.gameObject(); });
  if (it == EnemyList.end()) return;
  destroyed.OnDestroyAction.Remove(it->subscription);
  if (eng::GameObject* blip = it->icons.EnemyPoint.get()) world().Destroy(*blip);
  if (eng::GameObject* arrow = it->icons.EnemyArrow.get()) world().Destroy(*arrow);
  EnemyList.erase(it);
}

nlohmann::ordered_json RadarSystem::State() const {
  nlohmann::ordered_json state;
  state["hero"] = PlayerTarget ? PlayerTarget->name : "";
  state["typeInfos"] = RadarTypeInfo.size();
  state["marks"] = Backgroung && Compass && PlayerView && Root;
  nlohmann::ordered_json targets = nlohmann::ordered_json::array();
  for (const Entry& e : EnemyList) {
    const eng::GameObject* enemy = e.enemy.get();
    if (!enemy) continue;
    targets.push_back({{"name", enemy->name},
                       {"type", static_cast<int>(e.type)},
                       {"blip", e.icons.EnemyPoint && e.icons.EnemyPoint->activeSelf()},
                       {"arrow", e.icons.EnemyArrow && e.icons.EnemyArrow->activeSelf()}});
  }
  state["targets"] = std::move(targets);
  return state;
}

void RadarSystem::SetParentActive(bool active) {
  if (eng::Transform* parent = transform().parent()) parent->gameObject().SetActive(active);
}

void RadarSystem::SetPlayer(PlayerController& player) {
  SetParentActive(true);
  PlayerTarget = &player.gameObject();
}

void RadarSystem::DeletePlayer(PlayerController& player) {
  if (PlayerTarget.get() != &player.gameObject()) return;  // bound to another hero meanwhile
  SetParentActive(false);
  PlayerTarget = nullptr;
}

void RadarSystem::FixedUpdate() {
  const eng::GameObject* hero = PlayerTarget.get();
  if (!hero) {
    if (!reportedNoHero_) eng::Log::Warning("RadarSystem: no hero (PlayerTarget) is set; the radar shows nothing");
    reportedNoHero_ = true;
    return;
  }
  const eng::Transform& heroPose = hero->transform();
  const float heroYaw = heroPose.eulerAngles().y;
  eng::Transform& radar = transform();
  // 1. Looking straight down, turned with the hero.
  radar.SetEulerAngles({90, heroYaw, 0});
  // Above the hero even with no target to draw, so that the view follows it.
  const eng::Vec3 at = heroPose.position();
  radar.SetPosition({at.x, at.y + RadarDistance, at.z});
  // 2. and 3. The view mark and the compass.
  if (PlayerView) {
    const float cameraYaw = PlayerCamera ? PlayerCamera->transform().eulerAngles().y : heroYaw;
    PlayerView->transform().SetLocalRotation(eng::math::AngleAxis(cameraYaw - heroYaw, {0, 0, -1}));
  }
  if (Compass) Compass->transform().SetLocalRotation(eng::math::AngleAxis(radar.eulerAngles().y, {0, 0, 1}));
  // 4. The lower-left 200 x 200 pixels.
  if (camera_) {
    const eng::Application& app = world().app();
    camera_->rect = {0, 0, kViewportPixels / static_cast<float>(std::max(1, app.screenWidth)),
                     kViewportPixels / static_cast<float>(std::max(1, app.screenHeight))};
  }
  // 5. Every target, drawn from the same height above it.
  for (Entry& entry : EnemyList) Draw(entry, heroPose, heroYaw);
}

void RadarSystem::Draw(Entry& entry, const eng::Transform& hero, float heroYaw) {
  const eng::GameObject* enemy = entry.enemy.get();
  if (!enemy) return;
  eng::Transform& radar = transform();
  const eng::Vec3 target = enemy->transform().position();
  const eng::Vec3 from = hero.position();
  radar.SetPosition({from.x, target.y + RadarDistance, from.z});
  const float d = eng::math::Distance(radar.position(), target);
  if (d < RadarDistance * kBlipRange) {
    const eng::Vec3 s = camera_ ? camera_->WorldToScreenPoint(target) : eng::Vec3(0.0f);
    const float w = Backgroung && Backgroung->rectTransform() ? Backgroung->rectTransform()->rect().width : 0.0f;
    if (eng::GameObject* blip = entry.icons.EnemyPoint.get()) PlaceLocal(*blip, {(s.x - w) * 0.5f, (s.y - w) * 0.5f});
    SetShown(entry.icons.EnemyPoint, true);
    SetShown(entry.icons.EnemyArrow, false);
    return;
  }
  const eng::Vec3 kept = radar.eulerAngles();
  radar.LookAt(target);
  const float towards = radar.eulerAngles().y;
  if (eng::GameObject* arrow = entry.icons.EnemyArrow.get()) {
    arrow->transform().SetLocalRotation(eng::math::AngleAxis(towards - heroYaw, {0, 0, -1}));
  }
  radar.SetEulerAngles(kept);
  SetShown(entry.icons.EnemyArrow, true);
  SetShown(entry.icons.EnemyPoint, false);
}

}  // namespace game::radar
