#pragma once
// The world's navigation mesh, built from level geometry by voxelising its walkable surfaces
// (Recast) and searched for paths (Detour). Build it once the level's colliders are placed; agents
// (NavMeshAgent.h) then find their way over it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Math.h"

namespace eng {

class World;

struct NavMeshBuildSettings {
  float cellSize = 0.3f;      // horizontal voxel size, scene units
  float cellHeight = 0.2f;    // vertical voxel size
  float agentHeight = 2.0f;   // clearance an agent needs
  float agentRadius = 0.5f;   // how far paths keep from walls
  float agentMaxClimb = 0.6f; // step height
  float agentMaxSlope = 45;   // degrees
};

// Triangles of the walkable geometry in world space (three vertices each).
struct NavMeshGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  // Adds an axis-aligned box's triangles (its top is what agents walk on).
  void AddBox(const Vec3& center, const Vec3& size);
};

class NavMesh : public WorldSystem {
 public:
  explicit NavMesh(World& world);
  ~NavMesh() override;
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh. False (and a warning) when nothing walkable came out of the geometry.
  bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
  // Collects every enabled box collider's box in the active scene as geometry and builds from it.
  bool BuildFromColliders(const NavMeshBuildSettings& settings = {});
  void Clear();
  bool built() const;

  // The nearest mesh point within `reach` (horizontally and vertically) of `point`, if any.
  std::optional<Vec3> SamplePosition(const Vec3& point, float reach = 1.0f) const;
  // The corners of a path from `from` to `to` (both taken to their nearest mesh points), the last
  // one being the end; empty when either end is off the mesh or no path joins them.
  std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

  void SceneUnloading(World& world, Scene& scene) override { Clear(); }

 private:
  struct Detour;
  World& world_;
  std::unique_ptr<Detour> detour_;
};

}  // namespace eng
