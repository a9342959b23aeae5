/*
 * Turns the hero's entries and exits into UI events; _triggered blocks further entries until an
 * exit clears it, which needs triggeredOnce off.
 */
#include "game/enemies/demo/DemoTrigger.h"

#include "engine/physics/Collider.h"
#include "game/shared/Tags.h"

namespace game {

void DemoTrigger::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag(tags::Player) || _triggered) return;
  onEnter.Invoke();
  _triggered = true;
}

void DemoTrigger::OnTriggerExit(eng::Collider& other) {
  if (!other.CompareTag(tags::Player)) return;
  onExit.Invoke();
  if (!triggeredOnce) _triggered = false;
}

}  // namespace game
