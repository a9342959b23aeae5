#include "game/hero/HeroAim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/hero/InputController.h"

namespace game {
namespace {

// Where a target is aimed at: the middle of its body when it has one, else its origin (a robot's
// origin is at its feet).
eng::Vec3 AimPointOf(const eng::GameObject& target) {
  if (const eng::Collider* body = target.GetComponentInChildren<eng::Collider>()) {
    if (!body->isTrigger) return body->bounds().center;
  }
  return target.transform().position();
}

}  // namespace

void HeroAim::Start() {
  heroBody_ = gameObject().GetComponentInParent<eng::Rigidbody>();
  if (!heroBody_) heroCollider_ = gameObject().GetComponentInParent<eng::Collider>();
  firstPointer_ = eng::Input::Of(world()).mousePosition();
  candidates_.reserve(64);
  for (int i = 0; i < transform().childCount(); ++i) {
    eng::Transform* gun = transform().GetChild(i);
    guns_.push_back({gun, gun->localRotation()});
  }
  aimPoint_ = transform().position() + transform().forward() * Distance;
}

eng::QueryIgnore HeroAim::OwnBody() const {
  if (const eng::Rigidbody* body = heroBody_.get()) return eng::QueryIgnore(*body);
  if (const eng::Collider* collider = heroCollider_.get()) return eng::QueryIgnore(*collider);
  return {};
}

eng::GameObject* HeroAim::target() const {
  eng::GameObject* held = target_.get();
  return held && Aimable(*held) ? held : nullptr;
}

bool HeroAim::Aimable(const eng::GameObject& candidate) const {
  if (!candidate.activeInHierarchy()) return false;  // gone back to its pool, or switched off
  return std::find(TargetTag.begin(), TargetTag.end(), candidate.tag) != TargetTag.end();
}

float HeroAim::AngleOff(const eng::Vec3& eye, const eng::Vec3& line, const eng::GameObject& candidate) const {
  const eng::Vec3 to = AimPointOf(candidate) - eye;
  const float distance = eng::math::Magnitude(to);
  if (distance > Distance || distance < 1e-3f) return 180;
  return eng::math::Angle(line, to);
}

// Seen from the guns, which the shots leave from: a thin post between the view and a target that
// the guns see past does not hide it.
bool HeroAim::InSight(const eng::GameObject& candidate) const {
  const eng::Vec3 guns = transform().position();
  const eng::Vec3 to = AimPointOf(candidate) - guns;
  eng::RayQuery sight{.origin = guns, .direction = to, .maxDistance = eng::math::Magnitude(to), .layerMask = AimLayers,
                      .triggers = eng::QueryTriggerInteraction::Ignore};
  sight.ignore = OwnBody();
  const auto hit = world().system<eng::PhysicsWorld>().Raycast(sight);
  // Nothing in between, or the first thing met is the target itself (any of its parts).
  return !hit || !hit->transform || hit->transform->IsChildOf(candidate.transform());
}

// 1. A held target stays while it can be aimed at, is in sight and within the wider cone.
// 2. Otherwise the target is the one nearest the line within the narrow cone that is in sight.
void HeroAim::Choose(const eng::Vec3& eye, const eng::Vec3& line) {
  if (eng::GameObject* held = target()) {
    if (AngleOff(eye, line, *held) <= HoldConeDegrees && InSight(*held)) return;
  }
  target_ = nullptr;
  float best = TakeConeDegrees;
  for (const std::string& tag : TargetTag) {
    world().FindGameObjectsWithTag(tag, candidates_);
    for (eng::GameObject* candidate : candidates_) {
      if (!Aimable(*candidate)) continue;
      const float off = AngleOff(eye, line, *candidate);
      if (off > best || !InSight(*candidate)) continue;
      best = off;
      target_ = candidate;
    }
  }
}

void HeroAim::LateUpdate() {
  eng::Camera* camera = AimCamera ? AimCamera.get() : eng::Camera::main(world());
  if (!camera) return;
  const eng::Input& input = eng::Input::Of(world());
  if (!pointerMoved_ && input.mousePosition() != firstPointer_) pointerMoved_ = true;
  const InputController* scheme = InputController::runtime();
  const bool mouseAims = pointerMoved_ && !(scheme && scheme->isMobile);
  const eng::Vec2 screen = mouseAims
                               ? input.mousePosition()
                               : eng::Vec2(RestPoint.x * camera->pixelWidth(), RestPoint.y * camera->pixelHeight());
  const eng::Ray line = camera->ScreenPointToRay(screen);
  Choose(line.origin, line.direction);

  const eng::Vec3 set = transform().position();
  if (const eng::GameObject* held = target()) {
    aimPoint_ = AimPointOf(*held);
  } else {
    eng::RayQuery sight{.origin = line.origin, .direction = line.direction, .maxDistance = Distance, .layerMask = AimLayers,
                        .triggers = eng::QueryTriggerInteraction::Ignore};
    sight.ignore = OwnBody();
    const auto hit = world().system<eng::PhysicsWorld>().Raycast(sight);
    // What the line meets before it reaches the hero (the ground under a low view) is behind the
    // guns: they keep to the line's direction then.
    const float heroAlong = eng::math::Dot(set - line.origin, line.direction);
    if (hit && hit->distance > heroAlong + 2) aimPoint_ = hit->point;
    else aimPoint_ = set + line.direction * Distance;
  }
  for (const Gun& gun : guns_) {
    eng::Transform* t = gun.transform.get();
    if (!t) continue;
    const eng::Vec3 toAim = aimPoint_ - t->position();
    if (eng::math::SqrMagnitude(toAim) > 1e-4f) t->SetRotation(eng::math::LookRotation(eng::math::Normalized(toAim)) * gun.rest);
  }
}

}  // namespace game
