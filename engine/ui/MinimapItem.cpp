/*
 * Registers its object with the minimap found at start, and unregisters it when destroyed.
 */
#include "engine/ui/MinimapItem.h"

#include "engine/core/World.h"

namespace eng {

void MinimapItem::Start() {
  map_ = world().FindObjectOfType<Minimap>(true);
  if (map_) map_->AddMarker(gameObject(), color);
}

void MinimapItem::OnDestroy() {
  if (map_) map_->RemoveMarker(gameObject());
}

}  // namespace eng
