#pragma once
// Base of every part of the weapon set (warheads, launchers, projectiles): who fired it, what it
// may target and which tags it never damages.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"

namespace game::weapons {

class BaseWeapon : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Owner;     // the object that fired; set by the launcher
  std::vector<std::string> TargetTag;  // tags that may be targeted
  std::vector<std::string> IgnoreTag;  // tags that take no damage from this part

  // Called once before the first frame. Subclasses with a start of their own replace OnStart.
  virtual void Initialize() {}
  void Start() override { EnsureStarted(); }

  // A pooled projectile is taken for a new flight: its start runs again before its next update.
  void Rearm() { started_ = false; }

  // False when the object's tag is one of IgnoreTag (exact comparison).
  bool DoDamageCheck(const eng::GameObject& gob) const;

 protected:
  // What runs before the first frame of each flight; Initialize unless a subclass says otherwise.
  virtual void OnStart() { Initialize(); }
  // Parts call this at the top of their updates, so that a reused one re-arms before it acts.
  void EnsureStarted() {
    if (started_) return;
    started_ = true;
    OnStart();
  }

 private:
  bool started_ = false;
};

// A part that deals damage: the warhead and the chained projectile.
class DamageBase : public BaseWeapon {
 public:
  eng::TemplateRef Effect;  // spawned on detonation
  int Damage = 20;
};

}  // namespace game::weapons
