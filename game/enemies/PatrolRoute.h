#pragma once
// A route a droid patrols instead of standing at home: points in the route object's own space,
// walked in a loop or back and forth (pingPong).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game {

class PatrolRoute : public eng::Component {
 public:
  bool pingPong = false;
  std::vector<eng::Vec3> points;  // local to the route object

  eng::Vec3 GetPoint(int index) const;  // in world space
  const std::vector<eng::Vec3>& GetPoints() const { return points; }
};

}  // namespace game
