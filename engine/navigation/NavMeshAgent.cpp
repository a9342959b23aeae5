/*
 * Walks an object along the corners NavMesh::FindPath returns. SetDestination plans once and
 * Update advances each frame; nothing replans if the mesh changes later. Passed corners stay in
 * corners_, and nextCorner_ marks the progress, so hasPath() remains true after arrival until
 * ResetPath or a new destination.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/services/Log.h"

namespace eng {

void NavMeshAgent::Awake() { destination_ = transform().position(); }

bool NavMeshAgent::isOnNavMesh() const {
  const NavMesh* mesh = world().findSystem<NavMesh>();
  return mesh && mesh->SamplePosition(transform().position()).has_value();
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  destination_ = target;
  corners_.clear();
  nextCorner_ = 0;
  const NavMesh* mesh = world().findSystem<NavMesh>();
  if (!mesh || !mesh->built()) {
    WarnOnce("there is no navigation mesh");
    return false;
  }
  corners_ = mesh->FindPath(transform().position(), target);
  if (corners_.empty()) {
    WarnOnce("it or its destination is off the navigation mesh");
    return false;
  }
  return true;
}

float NavMeshAgent::remainingDistance() const {
  // An empty list means no path, hence infinity; an index past the last corner means the path is
  // walked, hence 0.
  if (nextCorner_ >= corners_.size()) return corners_.empty() ? math::kInfinity : 0.0f;
  float total = math::Distance(transform().position(), corners_[nextCorner_]);
  for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i) total += math::Distance(corners_[i - 1], corners_[i]);
  return total;
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  nextCorner_ = 0;
}

void NavMeshAgent::Update() {
  if (nextCorner_ >= corners_.size()) return;
  if (remainingDistance() <= stoppingDistance) return;
  const float dt = time().deltaTime;
  Vec3 position = transform().position();
  float step = speed * dt;
  // Spends the frame's step across corners, so none costs speed. With a step of 0.35 and a corner
  // 0.1 away, 0.25 is left for the next leg. A corner at distance 0 is consumed here, which keeps
  // the division below from dividing by zero.
  while (step > 0 && nextCorner_ < corners_.size()) {
    const Vec3 toCorner = corners_[nextCorner_] - position;
    const float distance = math::Magnitude(toCorner);
    if (distance <= step) {
      position = corners_[nextCorner_];
      step -= distance;
      ++nextCorner_;
      continue;
    }
    const Vec3 way = toCorner / distance;
    position += way * step;
    step = 0;
    // Only the horizontal part sets the facing, so slopes don't tilt the object; a purely vertical
    // way gives no heading and is skipped.
    if (updateRotation && (way.x != 0 || way.z != 0)) {
      const Quat facing = math::LookRotation(Vec3(way.x, 0, way.z));
      transform().SetRotation(math::RotateTowards(transform().rotation(), facing, angularSpeed * dt));
    }
  }
  transform().SetPosition(position);
}

void NavMeshAgent::WarnOnce(const char* what) {
  if (warned_) return;
  warned_ = true;
  Log::Warning("NavMeshAgent " + gameObject().name + " cannot plan a path: " + std::string(what) + "; it stands still");
}

}  // namespace eng
