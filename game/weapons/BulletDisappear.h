#pragma once
// A bullet that vanishes on touching an enemy: it is deactivated, not destroyed.

#include "engine/core/Component.h"

namespace game {

class BulletDisappear : public eng::Component {
 public:
  void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
