#pragma once
// The start-up scene's hand-over: before the first frame it opens the scene with build index 1 and
// asks the channel for the start-up native ad.

#include "engine/core/Component.h"

namespace game {

class loading : public eng::Component {
 public:
  void Start() override;
};

}  // namespace game
