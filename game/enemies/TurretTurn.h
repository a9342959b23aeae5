#pragma once
// A turret with a yawing part and a pitching barrel (or one part doing both), as on enemy tanks.
// Every searchTimeDelay seconds it picks the closest object with its enemy tag within range; every
// frame, after the per-frame updates, it turns towards it within its yaw arc and pitch limits by a
// fixed step per frame, and when on target and near enough sets "Fire" on each gun's animator at
// that gun's own rate.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/shared/TransformRef.h"

namespace eng {
class Animator;
}

namespace game {

struct weap {
  TransformRef Weapon;  // carries the gun's animator
  float FireRate = 1;   // countdown start, in hundredths of aligned frames
};

class TurretTurn : public eng::Component {
 public:
  TransformRef HorizontalAxis;
  TransformRef VerticalAxis;  // may be the same transform as HorizontalAxis
  std::string EnemiesTag;
  TransformRef Target;
  float range = 300;              // compared with the squared distance
  float SpeedTurn = 50;           // SpeedTurn / 10 degrees per frame
  float HorizontalConstraint = 90;
  float UpConstraint = 90;
  float DownConstraint = -90;
  std::vector<weap> Weap;
  eng::Ref<eng::Animator> animatorWeap;
  std::vector<float> nextFire;
  eng::Vec3 dirToTarget{0.0f};
  eng::Quat newRotationX{eng::math::kIdentity};
  eng::Quat newRotationY{eng::math::kIdentity};
  float TargetDistance = 0;
  eng::Quat HorizontalAxis_v{eng::math::kIdentity};
  eng::Quat VerticalAxis_v{eng::math::kIdentity};  // not used
  eng::Quat original{eng::math::kIdentity};
  eng::Quat originalBarrel{eng::math::kIdentity};
  eng::Vec3 dirXZ{0.0f}, forwardXZ{0.0f}, dirYZ{0.0f}, forwardYZ{0.0f};
  float searchTimeDelay = 0.1f;

  void Start() override;
  void LateUpdate() override;
  virtual eng::Routine FindClosestTarget();
  // One search, as the repeating routine runs it.
  void SearchOnce();

 private:
  std::vector<eng::GameObject*> candidates_;  // kept from search to search
  void Idle(float step);
  void Track(eng::Transform& target, float step);
  void FireGuns();
};

}  // namespace game
