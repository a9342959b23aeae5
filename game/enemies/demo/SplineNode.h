#pragma once
// One node of a camera path: where the camera is and how it is turned on arrival, when it arrives
// (seconds from the start of the path), how long it stays, and how much it eases into and out of
// the node.

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game {

struct SplineNode {
  std::string Name;
  eng::Vec3 Point{0.0f};
  eng::Quat Rot = eng::math::kIdentity;
  float ArrivalTime = 0;  // seconds from the start of the path
  float BreakTime = 0;    // seconds spent at the node before leaving it
  eng::Vec2 EaseIO{0.0f}; // x: ease into the node, y: ease out of it (0 none, 1 full)

  SplineNode() = default;
  SplineNode(std::string name, const eng::Vec3& point, const eng::Quat& rotation, float arrivalTime, float breakTime,
             const eng::Vec2& easeInOut)
      : Name(std::move(name)), Point(point), Rot(rotation), ArrivalTime(arrivalTime), BreakTime(breakTime), EaseIO(easeInOut) {}
  SplineNode(const SplineNode& other) = default;
  SplineNode& operator=(const SplineNode& other) = default;
  // A node at a transform's world position and rotation, arriving at time 0 until the path is timed.
  SplineNode(std::string name, const eng::Transform& transform, float breakTime)
      : Name(std::move(name)), Point(transform.position()), Rot(transform.rotation()), BreakTime(breakTime) {}

  float GetLeaveTime() const { return ArrivalTime + BreakTime; }
};

}  // namespace game
