#pragma once
// One laser ray: a timed animation whose normalised time drives its colour and width, and which
// every frame casts from its position along its forward, draws its line to the hit (or 100 units),
// sits a hit effect on what it hits and hurts it at most once per damageInterval. When its time is
// up it runs its end action; HideGameObject switches the ray off, which ends the laser's shot.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Color.h"

namespace eng {
class LineRenderer;
class PhysicsWorld;
}  // namespace eng

namespace game {

enum class OnAnimationEnd { DoNothing = 0, Loop = 1, DisableScript = 2, HideGameObject = 3, DestroyGameObject = 4 };

class LaserRayFX : public eng::Component {
 public:
  float animationTime = 0.5f;  // seconds
  OnAnimationEnd onAnimationEnd = OnAnimationEnd::HideGameObject;
  float length = 10;
  float width = 0.1f;
  float damage = 5;
  float damageInterval = 0.2f;
  eng::TemplateRef hitPrefab;
  eng::Color startColor = eng::Color(1, 0.2f, 0.1f, 1);
  eng::Color endColor = eng::Color(1, 0.6f, 0.2f, 0);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  float animationTimeElapsed() const { return time_; }

 private:
  void CastAndHurt();
  void End();

  float time_ = 0;
  float nextDamageTime_ = 0;
  eng::Ref<eng::GameObject> hitEffect_;
  eng::Ref<eng::LineRenderer> line_;
  eng::PhysicsWorld* physics_ = nullptr;
};

}  // namespace game
