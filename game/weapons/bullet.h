#pragma once
// A projectile pushed along its forward axis by a force every rendered frame (so the push depends
// on the frame rate).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class bullet : public eng::Component {
 public:
  float shootForce = 5000;
  eng::Ref<eng::GameObject> Cursor;  // not read

  void Update() override;
};

}  // namespace game
