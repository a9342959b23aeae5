#pragma once
// The hero's hit points on the tag path: each enemy bullet entering its trigger costs 10; at zero
// the hero explodes, is removed 2 s later and the level is lost (reason 2), once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Slider.h"

namespace game {

class PlayerHealth : public eng::Component {
 public:
  float health = 0;
  eng::TemplateRef explosive;
  eng::Ref<eng::Slider> healhtBar;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  bool dead_ = false;
};

}  // namespace game
