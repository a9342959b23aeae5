#pragma once
// The camera-path follower: plays a timed SplinePath on its own object (the main camera), in
// scaled game time. Its nodes are the children of `pathRoot` that carry SplineNodeProperties, in
// child order, each leg `legTime` seconds of travel after the node's rest; or a list handed in by
// SetNodes. state() reads "Reset" before playing, "Playing" while it plays and "Stopped" once the
// path has been played to its end (or could not be played at all).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/demo/SplinePath.h"
#include "game/shared/TransformRef.h"

namespace game {

class CameraSplineInterpolator : public eng::Component {
 public:
  TransformRef pathRoot;   // parent of the node objects; none: nodes come from SetNodes
  float legTime = 3;       // seconds of travel between two nodes of pathRoot
  bool playOnStart = true; // play the nodes of pathRoot before the first frame

  void Start() override;
  void Update() override;

  // Times the nodes of pathRoot (eased out of the first, into the last and through every rest).
  std::vector<SplineNode> NodesOfPathRoot() const;
  // Plays `nodes` from their time 0 (their own ArrivalTime values).
  void Play(const std::vector<SplineNode>& nodes);
  const std::string& state() const { return state_; }
  float playedTime() const { return time_; }  // seconds since the path started
  const SplinePath& path() const { return path_; }

 private:
  void Apply(const SplinePose& pose);

  SplinePath path_;
  float time_ = 0;  // seconds since the path started
  std::string state_ = "Reset";
};

}  // namespace game
