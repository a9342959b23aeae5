#pragma once
// A robot's hit points on the tag path. An enemy robot (tagged "Enemy") loses 10 per player bullet
// and 20 per player rocket; at zero it explodes, drops its minimap marker and completes one
// objective. A robot on the hero's side loses 10 per enemy bullet and loses the level at zero.
// A destroyed robot takes no further hits, so it reports once and its wreck never loses the level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Slider.h"

namespace game {

class RoboHealth : public eng::Component {
 public:
  float health = 0;                  // mirror of the bar's value, taken on bullet hits
  eng::TemplateRef explosive;        // explosion effect
  eng::Ref<eng::Slider> healthBar;   // its value is the hit points

  void Awake() override;
  void OnCollisionEnter(const eng::Collision& collision) override;
  bool destroyed() const { return destroyed_; }

 private:
  // Lowers the bar by `amount`, and with `mirror` copies the bar's new value into `health`; true
  // when the bar has reached zero.
  bool Hit(float amount, bool mirror);
  void Explode();
  bool destroyed_ = false;
};

}  // namespace game
