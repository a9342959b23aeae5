#pragma once
// A trigger zone of the demonstration: the hero (tag "Player") entering calls onEnter, once per
// scene when triggeredOnce, else on every entry; leaving always calls onExit.

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace game {

class DemoTrigger : public eng::Component {
 public:
  eng::UIEvent onEnter;  // listeners bound in the scene
  eng::UIEvent onExit;
  bool triggeredOnce = true;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  bool triggered() const { return _triggered; }

 private:
  bool _triggered = false;
};

}  // namespace game
