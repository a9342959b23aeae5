#include "game/hud/CombatFeedback.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/StateReport.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/shared/Session.h"
#include "game/shared/Tags.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponLauncher.h"

namespace game {
namespace {

// The feedback the snapshot reports: the latest one created (a new world starts without one).
struct ReportedHolder {
  eng::Ref<CombatFeedback> feedback;
};
eng::Ref<CombatFeedback>& Reported() { return eng::RunState::Current().Get<ReportedHolder>().feedback; }

double Round3(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

nlohmann::ordered_json Describe(const CombatFeedback& f) {
  nlohmann::ordered_json indicators = nlohmann::ordered_json::array();
  const auto& slots = f.indicators().slots();
  for (int i = 0; i < DamageIndicators::kSlots; ++i) {
    if (!slots[static_cast<size_t>(i)].active) continue;
    indicators.push_back({{"angle", Round3(slots[static_cast<size_t>(i)].angle)}, {"alpha", Round3(f.indicators().Alpha(f.tuning, i))}});
  }
  nlohmann::ordered_json out;
  out["hitMark"] = Round3(f.hitMarkTime());
  out["killMark"] = Round3(f.killMarkTime());
  out["hits"] = f.hits();
  out["kills"] = f.kills();
  out["damageIndicators"] = std::move(indicators);
  out["shakeAmplitude"] = Round3(f.shake().amplitude());
  out["flashAlpha"] = Round3(f.shake().flashAlpha());
  out["blastsFelt"] = f.blastsFelt();
  out["flashes"] = f.flashes();
  out["healthFraction"] = Round3(f.healthFraction());
  out["lowHealthWarning"] = f.lowHealthWarning();
  out["lowHealthBeeps"] = f.beeps();
  return out;
}

void ShowGroup(eng::CanvasGroup* group, float alpha) {
  if (!group) return;
  const bool shown = alpha > 0;
  if (group->gameObject().activeSelf() != shown) group->gameObject().SetActive(shown);
  group->alpha = alpha;
}

}  // namespace

CombatFeedback::CombatFeedback() {
  Reported() = this;
  eng::StateReport::Add("feedback", [] {
    const CombatFeedback* f = Reported().get();
    return f ? Describe(*f) : nlohmann::ordered_json();
  });
}

void CombatFeedback::OnDestroy() {
  ReleaseCamera();
  if (Reported().get() != this) return;  // a newer scene's feedback reports now
  Reported() = nullptr;
  eng::StateReport::Remove("feedback");
}

void CombatFeedback::OnEnable() {
  combat::Events& events = combat::Of();
  hitId_ = events.enemyHit.Add([this](const combat::EnemyHit& hit) { OnEnemyHit(hit); });
  hurtId_ = events.heroHurt.Add([this](const combat::HeroHurt& hurt) { OnHeroHurt(hurt); });
  blastId_ = events.blast.Add([this](const combat::Blast& blast) { OnBlast(blast); });
}

void CombatFeedback::OnDisable() {
  combat::Events& events = combat::Of();
  events.enemyHit.Remove(hitId_);
  events.heroHurt.Remove(hurtId_);
  events.blast.Remove(blastId_);
  ReleaseCamera();
}

void CombatFeedback::OnEnemyHit(const combat::EnemyHit& hit) {
  PlaceAtCrosshair(HitMark.get());
  PlaceAtCrosshair(KillMark.get());
  if (hit.killed) {
    ++kills_;
    killTime_ = tuning.killMarkSeconds;
    hitTime_ = 0;  // the kill's mark says it all
  } else {
    ++hits_;
    if (killTime_ <= 0) hitTime_ = tuning.hitMarkSeconds;
  }
}

void CombatFeedback::OnHeroHurt(const combat::HeroHurt& hurt) {
  healthFraction_ = eng::math::Clamp01(hurt.healthFraction);
  if (hurt.amount <= 0 || !hurt.hasSource) return;
  const Viewpoint view = View();
  if (view.found) indicators_.Add(tuning, hurt.source, view.hero, view.heading);
}

void CombatFeedback::OnBlast(const combat::Blast& blast) {
  const Viewpoint view = View();
  if (!view.found) return;
  const float distance = eng::math::Distance(view.hero, blast.at);
  blastsFelt_ += ScreenShake::AmplitudeFor(tuning, distance, blast.radius) > 0 ? 1 : 0;
  flashes_ += ScreenShake::FlashFor(tuning, distance) > 0 ? 1 : 0;
  shake_.AddBlast(tuning, distance, blast.radius);
}

// Over the current weapon's crosshair, which follows the aim point rather than the screen's centre;
// at the centre when no crosshair has been drawn yet.
void CombatFeedback::PlaceAtCrosshair(eng::CanvasGroup* mark) {
  eng::RectTransform* rect = mark ? mark->gameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return;
  eng::Vec2 at(0.5f, 0.5f);
  const eng::GameObject* hero = Hero();
  const auto* weaponSet = hero ? hero->GetComponentInChildren<weapons::WeaponController>() : nullptr;
  const weapons::WeaponLauncher* gun = weaponSet ? weaponSet->GetCurrentWeapon() : nullptr;
  const eng::Application& app = world().app();
  if (gun && gun->ShowCrosshair && app.screenWidth > 0 && app.screenHeight > 0 &&
      (gun->crosshairPos.x != 0 || gun->crosshairPos.y != 0)) {
    at = {eng::math::Clamp01(gun->crosshairPos.x / static_cast<float>(app.screenWidth)),
          eng::math::Clamp01(gun->crosshairPos.y / static_cast<float>(app.screenHeight))};
  }
  rect->SetAnchors(at);
  rect->anchoredPosition = {0, 0};
}

eng::GameObject* CombatFeedback::Hero() {
  const eng::GameObject* kept = hero_.get();
  if (!kept || !kept->activeInHierarchy() || !kept->CompareTag(tags::Player)) hero_ = world().FindWithTag(tags::Player);
  return hero_.get();
}

CombatFeedback::Viewpoint CombatFeedback::View() {
  Viewpoint view;
  const eng::GameObject* hero = Hero();
  const eng::Camera* camera = eng::Camera::main(world());
  if (!hero && !camera) return view;
  view.found = true;
  view.hero = hero ? hero->transform().position() : camera->transform().position();
  view.heading = camera ? camera->transform().forward() : hero->transform().forward();
  return view;
}

void CombatFeedback::Update() {
  const float dt = time().deltaTime;  // game time: everything holds while the game is paused
  hitTime_ = std::max(0.0f, hitTime_ - dt);
  killTime_ = std::max(0.0f, killTime_ - dt);
  if (indicators_.activeCount() > 0) {
    const Viewpoint view = View();
    indicators_.Step(dt, view.hero, view.heading);
  }
  shake_.Step(tuning, dt);
  UpdateWarning(dt);
  ShowMarks();
  ShowIndicators();
  ApplyShake();
}

// 1. On while the hero lives below the threshold in a running, unpaused level. 2. A beep at once,
// then one per interval of game time. 3. The cue pulses once a beep interval.
void CombatFeedback::UpdateWarning(float dt) {
  const ISession& session = Session();
  const bool running = !session.LevelHalted() && !session.LevelLost() && time().timeScale > 0;
  const bool on = running && healthFraction_ > 0 && healthFraction_ < tuning.lowHealthFraction;
  if (on && !warning_) nextBeep_ = 0;
  warning_ = on;
  if (!warning_) {
    ShowGroup(LowHealthCue.get(), 0);
    return;
  }
  nextBeep_ -= dt;
  if (nextBeep_ <= 0) {
    nextBeep_ += std::max(tuning.lowHealthBeepSeconds, 0.05f);
    pulse_ = 0;
    ++beeps_;
    if (eng::AudioSource* speaker = Speaker.get()) speaker->PlayOneShot(LowHealthBeep);
  }
  pulse_ += dt;
  const float period = std::max(tuning.lowHealthBeepSeconds, 0.05f);
  ShowGroup(LowHealthCue.get(), 0.45f + 0.55f * (1 - eng::math::Clamp01(pulse_ / period)));
}

void CombatFeedback::ShowMarks() {
  ShowGroup(HitMark.get(), tuning.hitMarkSeconds > 0 ? eng::math::Clamp01(hitTime_ / tuning.hitMarkSeconds) : 0);
  ShowGroup(KillMark.get(), tuning.killMarkSeconds > 0 ? eng::math::Clamp01(killTime_ / tuning.killMarkSeconds) : 0);
  if (eng::Image* flash = Flash.get()) {
    const float alpha = shake_.flashAlpha();
    if (flash->gameObject().activeSelf() != (alpha > 0)) flash->gameObject().SetActive(alpha > 0);
    flash->color.a = alpha;
  }
}

// Each mark sits on the ring at its angle (0 at the top, clockwise), a bar turned to lie along it.
void CombatFeedback::ShowIndicators() {
  const auto& slots = indicators_.slots();
  for (int i = 0; i < DamageIndicators::kSlots; ++i) {
    eng::Image* mark = Indicators[static_cast<size_t>(i)].get();
    if (!mark) continue;
    const float alpha = indicators_.Alpha(tuning, i);
    if (mark->gameObject().activeSelf() != (alpha > 0)) mark->gameObject().SetActive(alpha > 0);
    if (alpha <= 0) continue;
    mark->color.a = alpha;
    eng::RectTransform* rect = mark->rectTransform();
    if (!rect) continue;
    const float radians = slots[static_cast<size_t>(i)].angle * eng::math::kDeg2Rad;
    const float x = std::sin(radians), y = std::cos(radians);
    rect->anchoredPosition = {x * tuning.indicatorRingRadius, y * tuning.indicatorRingRadius};
    mark->transform().SetLocalRotation(eng::math::AngleAxis(slots[static_cast<size_t>(i)].angle, {0, 0, -1}));
  }
}

void CombatFeedback::ApplyShake() {
  eng::Camera* camera = eng::Camera::main(world());
  if (camera != shaken_.get()) ReleaseCamera();
  if (!camera) return;
  shaken_ = camera;
  camera->shakeOffset = shake_.Offset();
  camera->shakeRollDegrees = shake_.RollDegrees(tuning);
}

void CombatFeedback::ReleaseCamera() {
  if (eng::Camera* camera = shaken_.get()) {
    camera->shakeOffset = eng::Vec3(0.0f);
    camera->shakeRollDegrees = 0;
  }
  shaken_ = nullptr;
}

}  // namespace game
