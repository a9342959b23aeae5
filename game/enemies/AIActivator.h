#pragma once
// Keeps a droid switched off whole (physics, animation, scripts) while the hero is far away. It
// sits on a child of the droid's root with a sphere trigger; to sleep, it swaps places with the
// root (the root goes under it and is deactivated) so that its own trigger stays live. It wakes
// the droid when the hero enters the sphere and puts it back to sleep when the hero leaves a
// sphere 10% larger.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

namespace game {

class AIActivator : public eng::Component {
 public:
  eng::Ref<eng::GameObject> targetCharacter;  // the droid's root, from the parent on first enable
  eng::Ref<eng::SphereCollider> sphereCollider;
  float activeRadius = 0;  // the sphere's radius as found on first enable

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  void Activate();
  void Deactivate();
  // The droid's root is parked under this activator.
  bool asleep() const;

 private:
  bool initialised_ = false;
};

}  // namespace game
