#pragma once
// Where the hero's guns point: on the weapon set's object, each frame after the cameras have
// moved, it turns each of the set's launchers (from where it is mounted) towards the enemy nearest the crosshair within a cone round the line of
// sight through it (held while it stays alive, in sight and within a wider cone), and otherwise
// along that line of sight to what it meets. The launchers fire along their own forward axes, so a
// shot goes where the player aims, from the air at the ground as well as level ahead.
//
// The crosshair's line: through the mouse pointer on the desktop scheme once the mouse has moved
// in this level, else through a fixed point of the screen (the mobile scheme aims by the cone).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsQuery.h"
#include "game/shared/TransformRef.h"

namespace eng {
class Camera;
class Collider;
class Rigidbody;
}  // namespace eng

namespace game {

class HeroAim : public eng::Component {
 public:
  std::vector<std::string> TargetTag{"Enemy"};
  float Distance = 320;             // metres from the camera within which a target is taken
  float TakeConeDegrees = 12;       // a target is taken within this angle of the line of sight
  float HoldConeDegrees = 20;       // and let go beyond this one
  eng::Vec2 RestPoint{0.5f, 0.5f};  // the crosshair's place without the mouse, fractions of the screen
  uint32_t AimLayers = eng::kDefaultRaycastLayers;  // what the line of sight can meet
  eng::Ref<eng::Camera> AimCamera;  // the view aimed through; the main camera when unset

  void Start() override;
  void LateUpdate() override;

  // The enemy held in the aim, or null (never a destroyed, pooled or untagged one).
  eng::GameObject* target() const;
  // The world point the guns point at this frame.
  const eng::Vec3& aimPoint() const { return aimPoint_; }

 private:
  bool Aimable(const eng::GameObject& candidate) const;
  bool InSight(const eng::GameObject& candidate) const;
  // What a line of sight passes: the hero's own body (a rigid body, or the robot's capsule).
  eng::QueryIgnore OwnBody() const;
  float AngleOff(const eng::Vec3& eye, const eng::Vec3& line, const eng::GameObject& candidate) const;
  void Choose(const eng::Vec3& eye, const eng::Vec3& line);

  // A launcher of the set and its resting turn in the set (a mortar's lift, a bomb bay's drop),
  // kept on top of the aim.
  struct Gun {
    TransformRef transform;
    eng::Quat rest{1, 0, 0, 0};
  };
  std::vector<Gun> guns_;
  eng::Ref<eng::GameObject> target_;
  eng::Ref<eng::Rigidbody> heroBody_;
  eng::Ref<eng::Collider> heroCollider_;  // when the hero has no rigid body
  eng::Vec3 aimPoint_{0.0f};
  eng::Vec2 firstPointer_{0.0f};
  bool pointerMoved_ = false;
  std::vector<eng::GameObject*> candidates_;  // kept between frames
};

}  // namespace game
