#pragma once
// Forwards two scene buttons straight to the Android activity: show an ad, and exit. Exists once
// per process, like the channel receiver.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AdController : public eng::Component {
 public:
  // The registered instance of this run (held weakly: empty once it is destroyed).
  static eng::Ref<AdController>& _AdController();

  void Awake() override;
  void ShowAD();
  void exit();
};

}  // namespace game
