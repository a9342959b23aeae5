/*
 * Stores the line's points with checked indices and converts them to world space on request.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace eng {

// A negative count empties the line. Points below the new count keep their positions.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count)), Vec3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range (positionCount " +
               std::to_string(positionCount()) + "); set positionCount first");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index is not logged here; it reads as the origin, which
  // WorldPosition then transforms when points are local.
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return positions_[static_cast<size_t>(index)];
}

Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 p = GetPosition(index);
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace eng
