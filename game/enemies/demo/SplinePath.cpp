/*
 * Turns a list of timed nodes into a camera pose for a given time. SetNodes filters the list
 * first, so Sample can rely on at least two nodes, each arriving no earlier than the one before is
 * left. Sample then finds the leg under way, converts the time into an eased share, and uses that
 * one share for both position and rotation.
 */
#include "game/enemies/demo/SplinePath.h"

#include <algorithm>
#include <string>

#include "engine/services/Log.h"
#include "game/shared/FloatText.h"

namespace game {

void SplinePath::SetNodes(const std::vector<SplineNode>& nodes) {
  nodes_.clear();
  for (const SplineNode& node : nodes) {
    // The comparison is with the last node kept, not the last one given: if that is left at 5 s, a
    // node arriving at 4 s is skipped and one arriving at 6 s is still taken.
    if (!nodes_.empty() && node.ArrivalTime < nodes_.back().GetLeaveTime()) {
      eng::Log::Warning("Camera path: node \"" + node.Name + "\" arrives at " + FloatText(node.ArrivalTime) +
                        " s, before node \"" + nodes_.back().Name + "\" is left at " +
                        FloatText(nodes_.back().GetLeaveTime()) + " s; the node is skipped");
      continue;
    }
    nodes_.push_back(node);
  }
  if (nodes_.size() < 2) {
    eng::Log::Warning("Camera path: " + std::to_string(nodes_.size()) +
                      " playable node(s), a path needs at least two; the camera stays where it is");
    nodes_.clear();
  }
}

// At share 0.25, both eases at 1 make the end slopes 0 and give 0.15625; both at 0 give 0.25.
float SplinePath::Ease(float share, float easeOut, float easeIn) {
  const float u = eng::math::Clamp01(share);
  const float m0 = 1.0f - eng::math::Clamp01(easeOut);
  const float m1 = 1.0f - eng::math::Clamp01(easeIn);
  const float u2 = u * u, u3 = u2 * u;
  // Hermite basis from 0 to 1 with end slopes m0 and m1; monotonic for slopes within 0..3.
  return (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) + (u3 - u2) * m1;
}

eng::Vec3 SplinePath::CatmullRom(const eng::Vec3& p0, const eng::Vec3& p1, const eng::Vec3& p2, const eng::Vec3& p3,
                                 float s) {
  const float s2 = s * s, s3 = s2 * s;
  return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

SplinePose SplinePath::Sample(float seconds) const {
  if (empty()) return {eng::Vec3(0.0f), eng::math::kIdentity, true};
  const SplineNode& last = nodes_.back();
  // Returning here keeps nodes_[i + 1] in range below: while the time is before the last arrival,
  // the search cannot step onto the last node.
  if (seconds >= last.ArrivalTime) return {last.Point, last.Rot, seconds >= last.GetLeaveTime()};
  // The leg under way: the last node already reached.
  size_t i = 0;
  while (i + 1 < nodes_.size() && nodes_[i + 1].ArrivalTime <= seconds) ++i;
  const SplineNode& from = nodes_[i];
  const SplineNode& to = nodes_[i + 1];
  if (seconds <= from.GetLeaveTime()) return {from.Point, from.Rot, false};
  const float travel = to.ArrivalTime - from.GetLeaveTime();
  const float share = travel > 0 ? (seconds - from.GetLeaveTime()) / travel : 1.0f;
  const float s = Ease(share, from.EaseIO.y, to.EaseIO.x);
  const eng::Vec3& before = nodes_[i == 0 ? 0 : i - 1].Point;
  const eng::Vec3& after = nodes_[std::min(i + 2, nodes_.size() - 1)].Point;
  return {CatmullRom(before, from.Point, to.Point, after, s), eng::math::Slerp(from.Rot, to.Rot, s), false};
}

}  // namespace game
