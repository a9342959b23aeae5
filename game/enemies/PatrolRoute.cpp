/*
 * Converts a stored point to world space; an index out of range throws.
 */
#include "game/enemies/PatrolRoute.h"

#include "engine/core/Transform.h"

namespace game {

eng::Vec3 PatrolRoute::GetPoint(int index) const {
  return transform().TransformPoint(points.at(static_cast<size_t>(index)));
}

}  // namespace game
