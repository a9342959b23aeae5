#include "game/enemies/PatrolRoute.h"

#include "engine/core/Contract.h"
#include "engine/core/Transform.h"

namespace game {

eng::Vec3 PatrolRoute::GetPoint(int index) const {
  if (!eng::contract::Holds(index >= 0 && index < static_cast<int>(points.size()), [&] {
        return "PatrolRoute::GetPoint(" + std::to_string(index) + ") of a route of " + std::to_string(points.size()) +
               " points: the caller's point index is stale (the route was edited?)";
      }))
    return transform().position();
  return transform().TransformPoint(points[static_cast<size_t>(index)]);
}

}  // namespace game
