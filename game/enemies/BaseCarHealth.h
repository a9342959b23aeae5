#pragma once
// An enemy car's hit points on the tag path: 10 per player bullet or rocket; at zero it explodes,
// drops its minimap marker, is removed a second later and completes one objective, once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Slider.h"

namespace game {

class BaseCarHealth : public eng::Component {
 public:
  float health = 200;
  eng::TemplateRef explosive;
  eng::Ref<eng::Slider> healthSlider;

  void Awake() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  bool destroyed() const { return carHealth; }

 private:
  bool carHealth = false;  // zero already reached
};

}  // namespace game
