#pragma once
// A caterpillar track: while the vehicle's animator is in a driving state the track's texture
// scrolls, one step per frame (not scaled by frame time), backwards when reversing.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace game {

class LGT_trackMove : public eng::Component {
 public:
  eng::Animator* animator = nullptr;  // on the vehicle's root, taken before the first frame
  float scrollSpeed = 30;             // thousandths of the texture per frame
  eng::Renderer* rend = nullptr;      // the track's own renderer
  float offset = 0;

  void Start() override;
  void Update() override;
};

}  // namespace game
