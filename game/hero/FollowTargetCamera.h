#pragma once
// The camera rig of the flying hero: each physics step it closes part of the gap to its target's
// position and turns towards the target's heading (never its pitch or roll). The view offset is
// the camera's place inside the rig. Without a target it stays where it is.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shared/IPlayerGhost.h"

namespace game {

class FollowTargetCamera : public eng::Component, public IPlayerGhost {
 public:
  eng::Ref<eng::GameObject> Target;  // the player, whose transform is followed; empty when none
  float PositionFolowForce = 5;     // share of the gap closed per second
  float RotationFolowForce = 5;     // share of the heading difference closed per second

  void SetPlayer(PlayerController& player) override;
  // Lets go of `player`; a rig following another target keeps it.
  void DeletePlayer(PlayerController& player) override;
  void FixedUpdate() override;

  // The flattened heading of `forward`: world forward when it points straight up or down.
  static eng::Vec3 Heading(const eng::Vec3& forward);

 private:
  bool reportedNoTarget_ = false;
};

}  // namespace game
