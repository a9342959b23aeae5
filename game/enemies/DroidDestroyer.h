#pragma once
// A droid's debris: takes the dead droid's place and pose, tumbles, burns ("_BurnLevel" up to 1),
// switches its parts over to the burnt look, fades ("_Visibility" down to 0) and is removed. A
// hero flying out of its trigger volume removes it at once.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
class Material;
}

namespace game {

class DroidDestroyer : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody> _rigidbody;               // the debris's own body; looked up when not set
  eng::Ref<eng::GameObject> effect;                  // switched on when burning starts
  std::vector<eng::Ref<eng::GameObject>> partsToDestroy;  // switched off when burning ends
  std::vector<eng::Ref<eng::GameObject>> burnEffects;     // switched on when burning ends
  bool deactivateOnly = false;
  float destructionDelay = 0;  // not consulted
  float destructionSpeed = 1;  // burn level per second
  bool addTorque = false;
  float torqueScale = 1;
  eng::ForceMode mode = eng::ForceMode::Force;
  std::shared_ptr<eng::Material> burnMaterial;  // the fading look

  void OnEnable() override;
  void OnTriggerExit(eng::Collider& other) override;

  void SetTarget(eng::Transform& target);
  // Copies the world pose of each namesake transform of `target` onto this hierarchy's transforms.
  static void AlignToTransform(eng::Transform& target, eng::Transform& ragdoll);

  bool finished() const { return finished_; }
  const std::shared_ptr<eng::Material>& material() const { return material_; }

 private:
  eng::Routine Destruction();

  std::shared_ptr<eng::Material> material_;
  eng::RoutineId destruction_ = 0;
  bool finished_ = false;
};

}  // namespace game
