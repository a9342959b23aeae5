/*
 * Turns the child nodes into a timed list, hands it to the path and moves its own transform to the
 * pose sampled at the elapsed time. Play restarts the clock and may be called again with another
 * list; Update advances it just while the state is "Playing".
 */
#include "game/enemies/demo/CameraSplineInterpolator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "game/enemies/demo/SplineNodeProperties.h"

namespace game {

void CameraSplineInterpolator::Start() {
  if (playOnStart && pathRoot) Play(NodesOfPathRoot());
}

std::vector<SplineNode> CameraSplineInterpolator::NodesOfPathRoot() const {
  std::vector<SplineNode> nodes;
  if (!pathRoot) return nodes;
  for (eng::Transform* child : pathRoot->children()) {
    const SplineNodeProperties* properties = child->gameObject().GetComponent<SplineNodeProperties>();
    if (!properties) continue;
    const std::string& name = properties->Name.empty() ? child->gameObject().name : properties->Name;
    nodes.emplace_back(name, *child, properties->BreakTime);
  }
  // Each arrival builds on the previous node's leave time. With legs of 3 s and rests of 0, 2 and
  // 0, the arrivals are 0, 3 and 8.
  float arrival = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    SplineNode& node = nodes[i];
    node.ArrivalTime = arrival;
    const bool rests = node.BreakTime > 0;
    // The first value eases the arrival and the second the departure; a middle node without a rest
    // gets 0 for both, so the camera passes without slowing.
    node.EaseIO = {(i + 1 == nodes.size() || rests) ? 1.0f : 0.0f, (i == 0 || rests) ? 1.0f : 0.0f};
    arrival = node.GetLeaveTime() + legTime;
  }
  return nodes;
}

void CameraSplineInterpolator::Play(const std::vector<SplineNode>& nodes) {
  path_.SetNodes(nodes);
  time_ = 0;
  // An empty path must not reach "Playing", since Update reads the last node's name when the path
  // finishes.
  if (path_.empty()) {
    state_ = "Stopped";
    return;
  }
  state_ = "Playing";
  Apply(path_.Sample(0));
}

void CameraSplineInterpolator::Update() {
  if (state_ != "Playing") return;
  time_ += Component::time().deltaTime;
  const SplinePose pose = path_.Sample(time_);
  // Applied before the finish test, so the camera takes the final pose too.
  Apply(pose);
  if (pose.finished) {
    state_ = "Stopped";
    eng::Log::Info("Camera path stopped at \"" + path_.nodes().back().Name + "\"");
  }
}

void CameraSplineInterpolator::Apply(const SplinePose& pose) {
  transform().SetPosition(pose.position);
  transform().SetRotation(pose.rotation);
}

}  // namespace game
