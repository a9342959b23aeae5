#pragma once
// A timed camera path through a list of nodes: a smooth curve through the points (Catmull-Rom,
// the end points repeated), rotations blended along it, a rest of BreakTime at each node, and
// eased departures and arrivals. Pure arithmetic, so it can be checked against points worked out
// by hand.

#include <vector>

#include "game/enemies/demo/SplineNode.h"

namespace game {

struct SplinePose {
  eng::Vec3 position{0.0f};
  eng::Quat rotation = eng::math::kIdentity;
  bool finished = false;  // the time is at or past the last node's leave time
};

class SplinePath {
 public:
  // Takes the nodes that can be played: a node that arrives before the previous one is left is
  // dropped with a warning. Fewer than two playable nodes leave the path empty (a warning too).
  void SetNodes(const std::vector<SplineNode>& nodes);
  bool empty() const { return nodes_.size() < 2; }
  const std::vector<SplineNode>& nodes() const { return nodes_; }
  // Seconds from the start until the camera leaves the last node; 0 for an empty path.
  float duration() const { return empty() ? 0.0f : nodes_.back().GetLeaveTime(); }

  // The pose at `seconds` from the start (clamped to the path's ends).
  SplinePose Sample(float seconds) const;

  // Progress along a leg (0..1) for a share of the leg's travel time, slowed at the start by
  // `easeOut` of the node left and at the end by `easeIn` of the node reached (each 0..1): a cubic
  // whose slope is 1 - ease at either end, so 0 and 0 give the share itself and 1 and 1 smoothstep.
  static float Ease(float share, float easeOut, float easeIn);
  // The Catmull-Rom point between p1 and p2 at s (0..1), p0 and p3 being their neighbours.
  static eng::Vec3 CatmullRom(const eng::Vec3& p0, const eng::Vec3& p1, const eng::Vec3& p2, const eng::Vec3& p3, float s);

 private:
  std::vector<SplineNode> nodes_;
};

}  // namespace game
