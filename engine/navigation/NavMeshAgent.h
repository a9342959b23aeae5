#pragma once
// An agent that walks the world's navigation mesh (NavMesh.h): given a destination it finds a
// path over the mesh and moves its object along it at `speed`, stopping `stoppingDistance` short.
// An agent whose object is not on the mesh (or a world without a mesh) says so once in a warning
// and stands still; its remaining distance then reads as infinity, so nothing waiting for it to
// arrive believes it has.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;            // scene units per second
  float stoppingDistance = 0.0f; // scene units
  float angularSpeed = 120.0f;   // degrees per second the object turns towards its way
  bool updateRotation = true;

  // Plans a path from where the agent stands to the nearest mesh point of `target`. False (and a
  // warning once) when the agent or the target is off the mesh.
  bool SetDestination(const Vec3& target);
  const Vec3& destination() const { return destination_; }
  // Along the path still to walk; infinity while there is no path.
  float remainingDistance() const;
  bool hasPath() const { return !corners_.empty(); }
  bool isOnNavMesh() const;
  void ResetPath();
  const std::vector<Vec3>& corners() const { return corners_; }

  void Awake() override;
  void Update() override;

 private:
  void WarnOnce(const char* what);

  Vec3 destination_{0.0f};
  std::vector<Vec3> corners_;  // the path's remaining corners, the destination last
  size_t nextCorner_ = 0;
  bool warned_ = false;
};

}  // namespace eng
