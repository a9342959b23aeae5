/*
 * Turns triangles into a Detour navigation mesh and answers nearest-point and path queries on it.
 * Build drops the old mesh, derives voxel settings in ConfigFor, runs the Recast stages in
 * BuildPolygons, then packs the polygons for Detour and keeps mesh, query and filter together in
 * detour_. BuildFromColliders feeds the same route with boxes. While detour_ is null,
 * SamplePosition returns nothing and FindPath an empty list, so a build must succeed before either
 * is useful.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Log.h"

namespace eng {

// Owns both Detour objects. The query keeps a pointer to the mesh, so it is freed first; either
// pointer may still be null if a build stops halfway.
struct NavMesh::Detour {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  ~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

namespace {

// Recast's working sets, freed however the build ends.
struct RecastBuild {
  // False turns off Recast's own logging and timers.
  rcContext context{false};
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastBuild() {
    rcFreePolyMeshDetail(detail);
    rcFreePolyMesh(polys);
    rcFreeContourSet(contours);
    rcFreeCompactHeightfield(compact);
    rcFreeHeightField(solid);
  }
};

// Recast counts in voxels, so agent sizes are converted here. Height and radius round up and climb
// rounds down, which errs towards keeping agents out of tight places: with the defaults, radius
// 0.5 / 0.3 = 1.67 becomes 2 cells, or 0.6 units. The vertex list must not be empty, as its first
// element is addressed.
rcConfig ConfigFor(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// Voxelises the triangles and turns the walkable voxels into polygons; false when nothing is left.
bool BuildPolygons(const NavMeshGeometry& geometry, const rcConfig& cfg, RecastBuild& b) {
  const int vertexCount = static_cast<int>(geometry.vertices.size());
  const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
  const float* verts = &geometry.vertices[0].x;
  if (!rcCreateHeightfield(&b.context, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return false;
  // Area 0 means unwalkable; the next call marks only triangles whose slope is within the limit,
  // so steep ones still enter the heightfield as obstacles.
  std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
  rcMarkWalkableTriangles(&b.context, cfg.walkableSlopeAngle, verts, vertexCount, geometry.triangles.data(), triangleCount,
                          areas.data());
  if (!rcRasterizeTriangles(&b.context, verts, vertexCount, geometry.triangles.data(), areas.data(), triangleCount, *b.solid,
                            cfg.walkableClimb)) {
    return false;
  }
  // The filters work on the solid spans, so they come before the compact heightfield is built. Low
  // obstacles go first: this pass can make spans walkable again and would otherwise undo the ledge
  // filter.
  rcFilterLowHangingWalkableObstacles(&b.context, cfg.walkableClimb, *b.solid);
  rcFilterLedgeSpans(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
  rcFilterWalkableLowHeightSpans(&b.context, cfg.walkableHeight, *b.solid);
  if (!rcBuildCompactHeightfield(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact)) return false;
  // Shrinks the walkable area by the agent's radius, so that paths can treat the agent as a point.
  // It must precede the regions, which are grown from what remains.
  if (!rcErodeWalkableArea(&b.context, cfg.walkableRadius, *b.compact)) return false;
  // rcBuildRegions needs this distance field for its watershed partitioning.
  if (!rcBuildDistanceField(&b.context, *b.compact)) return false;
  if (!rcBuildRegions(&b.context, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
  if (!rcBuildContours(&b.context, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours)) return false;
  if (!rcBuildPolyMesh(&b.context, *b.contours, cfg.maxVertsPerPoly, *b.polys)) return false;
  if (!rcBuildPolyMeshDetail(&b.context, *b.polys, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.detail)) {
    return false;
  }
  // Each stage can succeed on an empty result, so the polygon count decides.
  return b.polys->npolys > 0;
}

}  // namespace

// The bits of a corner's index choose its side: 1 for +x, 2 for +y, 4 for +z. Corner 5 (1 + 4) is
// thus at +x, -y, +z, and the top face is made of corners 2, 3, 6 and 7.
void NavMeshGeometry::AddBox(const Vec3& center, const Vec3& size) {
  const Vec3 h = size * 0.5f;
  // Read before the corners are added, so the face indices point at this box's vertices and not at
  // those of earlier boxes.
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    vertices.push_back(center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
  }
  // Counter-clockwise seen from outside, as Recast reads upward faces.
  static const int kFaces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                    {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
  for (const auto& face : kFaces) {
    for (int corner : face) triangles.push_back(base + corner);
  }
}

NavMesh::NavMesh(World& world) : world_(world) {}
// Defaulted here because unique_ptr can only delete Detour where the type is complete.
NavMesh::~NavMesh() = default;

bool NavMesh::built() const { return detour_ != nullptr; }
void NavMesh::Clear() { detour_.reset(); }

// The old mesh goes first, so after any failure built() is false rather than reporting a mesh of
// outdated geometry.
bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  Clear();
  if (geometry.vertices.empty() || geometry.triangles.size() < 3) {
    Log::Warning("NavMesh: no geometry to build from; agents stay where they are");
    return false;
  }
  const rcConfig cfg = ConfigFor(geometry, settings);
  RecastBuild b;
  if (!BuildPolygons(geometry, cfg, b)) {
    Log::Warning("NavMesh: nothing walkable in the geometry; agents stay where they are");
    return false;
  }
  // Recast leaves the flags at 0, and a Detour filter rejects polygons that share no bit with its
  // include flags. Bit 1 lets them pass the 0xffff set below.
  for (int i = 0; i < b.polys->npolys; ++i) b.polys->flags[i] = 1;
  dtNavMeshCreateParams params{};
  params.verts = b.polys->verts;
  params.vertCount = b.polys->nverts;
  params.polys = b.polys->polys;
  params.polyAreas = b.polys->areas;
  params.polyFlags = b.polys->flags;
  params.polyCount = b.polys->npolys;
  params.nvp = b.polys->nvp;
  params.detailMeshes = b.detail->meshes;
  params.detailVerts = b.detail->verts;
  params.detailVertsCount = b.detail->nverts;
  params.detailTris = b.detail->tris;
  params.detailTriCount = b.detail->ntris;
  // Detour takes the agent's sizes in scene units, not the voxel counts held in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  std::memcpy(params.bmin, b.polys->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, b.polys->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Warning("NavMesh: the polygons could not be made into a mesh");
    return false;
  }
  auto detour = std::make_unique<Detour>();
  detour->mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; after a failure it is still
  // ours to free.
  if (dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Log::Warning("NavMesh: the mesh could not be loaded");
    return false;
  }
  detour->query = dtAllocNavMeshQuery();
  if (dtStatusFailed(detour->query->init(detour->mesh, 2048))) return false;
  detour->filter.setIncludeFlags(0xffff);
  // Stored only after mesh and query are both initialised, so a non-null detour_ can be queried
  // without further checks.
  detour_ = std::move(detour);
  return true;
}

// Disabled boxes and triggers are left out, so they neither carry nor block agents. With no box
// left, Build gets empty geometry, warns and returns false.
bool NavMesh::BuildFromColliders(const NavMeshBuildSettings& settings) {
  NavMeshGeometry geometry;
  for (BoxCollider* box : world_.FindObjectsOfType<BoxCollider>()) {
    if (!box->enabled() || box->isTrigger) continue;
    const Bounds b = box->bounds();
    geometry.AddBox(b.center, b.size());
  }
  return Build(geometry, settings);
}

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float reach) const {
  if (!detour_) return std::nullopt;
  const float extents[3] = {reach, reach, reach};
  dtPolyRef ref = 0;
  float nearest[3];
  // A search that finds nothing still reports success and leaves ref at 0, hence the second test.
  if (dtStatusFailed(detour_->query->findNearestPoly(&point.x, extents, &detour_->filter, &ref, nearest)) || !ref) {
    return std::nullopt;
  }
  return Vec3(nearest[0], nearest[1], nearest[2]);
}

// Works in two steps: findPath gives the chain of polygons between the ends, then findStraightPath
// pulls it tight into corner points. The first corner is the start point on the mesh.
std::vector<Vec3> NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
  std::vector<Vec3> corners;
  if (!detour_) return corners;
  // Half sizes of the search box: each end may lie up to 1 unit sideways and 2 units vertically
  // from the mesh.
  const float extents[3] = {1.0f, 2.0f, 1.0f};
  dtPolyRef start = 0, end = 0;
  float startPoint[3], endPoint[3];
  dtNavMeshQuery& q = *detour_->query;
  q.findNearestPoly(&from.x, extents, &detour_->filter, &start, startPoint);
  q.findNearestPoly(&to.x, extents, &detour_->filter, &end, endPoint);
  if (!start || !end) return corners;
  // Limits both the polygon chain and the corners; each corner takes three floats in straight.
  constexpr int kMaxPolys = 256;
  dtPolyRef path[kMaxPolys];
  int pathCount = 0;
  if (dtStatusFailed(q.findPath(start, end, startPoint, endPoint, &detour_->filter, path, &pathCount, kMaxPolys)) ||
      pathCount == 0) {
    return corners;
  }
  float straight[kMaxPolys * 3];
  int straightCount = 0;
  q.findStraightPath(startPoint, endPoint, path, pathCount, straight, nullptr, nullptr, &straightCount, kMaxPolys);
  for (int i = 0; i < straightCount; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return corners;
}

}  // namespace eng
