/*
 * Works out where the pieces of a level's city go and returns them as plain data, building no
 * objects. Roads and bridges come first, then blocks, the optional harbour and the trees outside.
 * One random generator, seeded from the row, passes through these steps in a fixed order, so the
 * same row and open places give the same city; an added or removed draw shifts what follows.
 * Obstructs keeps buildings, parks, trees and the quay off the places and routes the level needs
 * free. A piece's base is the middle of its footprint at its lowest level.
 */
#include "content/templates/world/CityPlan.h"

#include <algorithm>
#include <cmath>

#include "content/catalog/Weapons.h"
#include "content/templates/world/Terrain.h"
#include "engine/services/Random.h"

namespace content::templates {
namespace {

// The city grid's middle: south of the river, so that most blocks are on the near bank and the
// last row faces it across the water.
constexpr float kCityCentreZ = 20;
constexpr float kPlazaHeight = 0.03f;
constexpr float kRoadHeight = 0.05f;
constexpr int kFacadeLooks = 4;
constexpr int kContainerLooks = 4;

// Both river edges include the bank: a river centred at 100, 40 wide with banks of 5, runs from 75
// to 125.
float RiverNear() { return catalog::kRiverCentre.z - catalog::kRiverSize.z / 2 - catalog::kRiverBankWidth; }
float RiverFar() { return catalog::kRiverCentre.z + catalog::kRiverSize.z / 2 + catalog::kRiverBankWidth; }

// Whether the ground under a footprint dips into the river's channel.
bool TouchesRiver(float z, float depth, float margin = 2) {
  // Only z counts, because the river runs along x. With a near edge of 75 and a margin of 2, a
  // footprint reaching to 73 is still dry and one reaching to 74 is not.
  return z + depth / 2 > RiverNear() - margin && z - depth / 2 < RiverFar() + margin;
}

// Distance on the ground from a point to the piece's rectangle, zero inside it; height is ignored.
// For a 10 by 10 piece at the origin, the point (8, 9) is 3 and 4 outside, so 5 away.
float RectDistance(const Piece& p, float x, float z) {
  const float dx = std::max(std::fabs(x - p.base.x) - p.size.x / 2, 0.0f);
  const float dz = std::max(std::fabs(z - p.base.z) - p.size.z / 2, 0.0f);
  return std::sqrt(dx * dx + dz * dz);
}

// Samples the segment at steps of at most 2 and takes the nearest sample; a length of 7 gives 4
// steps of 1.75. The result may exceed the true distance by up to 1. A segment of no length still
// gets one step, which avoids dividing by zero.
float SegmentDistance(const Piece& p, const eng::Vec3& a, const eng::Vec3& b) {
  const float length = std::hypot(b.x - a.x, b.z - a.z);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / 2)));
  float best = RectDistance(p, a.x, a.z);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    best = std::min(best, RectDistance(p, a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t));
  }
  return best;
}

// Edges are numbered from 0 to the block count inclusive, so there is one more road line than
// there are blocks.
struct Grid {
  int bx, bz;
  float size;
  float minX, minZ;
  float X(int edge) const { return minX + size * static_cast<float>(edge); }
  float Z(int edge) const { return minZ + size * static_cast<float>(edge); }
};

void AddRoads(const catalog::WorldRow& row, const Grid& grid, eng::Random& random, CityPlan& plan) {
  const float w = row.roadWidth;
  const float spanX = grid.size * static_cast<float>(grid.bx);
  // Roads along x, except where one would lie in the river.
  for (int j = 0; j <= grid.bz; ++j) {
    const float z = grid.Z(j);
    if (TouchesRiver(z, w)) continue;
    // Longer than the grid by one road width, so that the outer crossings are filled to their
    // corners.
    plan.roads.push_back({{grid.X(0) + spanX / 2, kRoadHeight, z}, {spanX + w, kRoadHeight, w}});
  }
  // Roads along z, cut at the river except the ones that cross it on a bridge, spread evenly.
  const float zFrom = grid.Z(0) - w / 2, zTo = grid.Z(grid.bz) + w / 2;
  const int bridges = std::clamp(row.bridges, 0, grid.bx + 1);
  std::vector<int> bridged;
  // With 6 roads and 2 bridges this picks roads 2 and 4. Clamping the count to the number of roads
  // keeps the picks distinct and in range.
  for (int b = 0; b < bridges; ++b) bridged.push_back((b + 1) * (grid.bx + 1) / (bridges + 1));
  for (int i = 0; i <= grid.bx; ++i) {
    const float x = grid.X(i);
    // Both stretches stop 1 short of the river's edges. The tests below drop a stretch that would
    // have no length, as when the grid ends before the far bank.
    const float southEnd = std::min(zTo, RiverNear() - 1), northStart = std::max(zFrom, RiverFar() + 1);
    if (southEnd > zFrom) plan.roads.push_back({{x, kRoadHeight, (zFrom + southEnd) / 2}, {w, kRoadHeight, southEnd - zFrom}});
    if (zTo > northStart) plan.roads.push_back({{x, kRoadHeight, (northStart + zTo) / 2}, {w, kRoadHeight, zTo - northStart}});
    if (std::find(bridged.begin(), bridged.end(), i) == bridged.end() || zTo < RiverFar()) continue;
    // The deck spans bank to bank at road level; piers stand on the bed, railings line it.
    const float length = RiverFar() - RiverNear() + 2;
    const float mid = (RiverNear() + RiverFar()) / 2;
    // Two longer than the river with its banks, so the deck's ends meet the road ends on both
    // sides.
    plan.bridgeDecks.push_back({{x, -0.35f, mid}, {w + 1, 0.6f, length}});
    for (float side : {-1.0f, 1.0f}) {
      plan.bridgeParts.push_back({{x + side * (w / 2 + 0.3f), 0.25f, mid}, {0.3f, 1.0f, length}});
    }
    // The pier's height is the distance from the bed up to -0.35, where the deck's base is.
    plan.bridgeParts.push_back({{x, catalog::kRiverBedLevel, mid}, {w * 0.6f, -0.35f - catalog::kRiverBedLevel, 2.5f}});
  }
  (void)random;
}

// Fills one block as a park with trees or as up to four buildings. A block drawn as a park that is
// wet or in the way of a route goes on to the building lots, where each lot is tested separately.
void AddBlock(const catalog::WorldRow& row, const Grid& grid, int i, int j, const OpenPlaces& open,
              eng::Random& random, CityPlan& plan) {
  const float inner = grid.size - row.roadWidth;
  const Piece block{{grid.X(i) + grid.size / 2, kPlazaHeight, grid.Z(j) + grid.size / 2}, {inner, kPlazaHeight, inner}};
  const bool park = random.Value() < row.parkShare;
  const bool wet = TouchesRiver(block.base.z, inner, 0);
  if (park && !wet && !Obstructs(block, open)) {
    plan.parks.push_back(block);
    const int trees = random.Range(5, 10);
    for (int t = 0; t < trees; ++t) {
      const eng::Vec3 at(block.base.x + random.Range(-inner / 2 + 2, inner / 2 - 2), 0,
                         block.base.z + random.Range(-inner / 2 + 2, inner / 2 - 2));
      // A 3 by 3 footprint stands for the tree in the clearance test; the plan itself stores the
      // position and a random size.
      const Piece trunk{at, {3, 8, 3}};
      if (!Obstructs(trunk, open)) plan.trees.push_back({at, random.Range(6.0f, 10.0f)});
    }
    return;
  }
  // Four lots, each a building set back from the lot's edges; taller towards the middle.
  const float lot = inner / 2;
  const float centre = std::hypot(block.base.x, block.base.z - kCityCentreZ);
  const float reach = grid.size * static_cast<float>(std::max(grid.bx, grid.bz)) / 2;
  bool paved = false;
  for (int q = 0; q < 4; ++q) {
    // The two bits of q choose the side in x and in z, so 0 to 3 visit the four quarters.
    const float lx = block.base.x + ((q & 1) ? lot / 2 : -lot / 2);
    const float lz = block.base.z + ((q & 2) ? lot / 2 : -lot / 2);
    const float width = lot - random.Range(1.5f, 3.5f), depth = lot - random.Range(1.5f, 3.5f);
    // The power favours low buildings: a draw of 0.5 becomes about 0.33. The second factor is 1 up
    // to a fifth of the reach from the centre and falls to 0.3 at nine tenths, where it stays.
    const float tall = std::pow(random.Value(), 1.6f) * std::clamp(1.2f - centre / reach, 0.3f, 1.0f);
    const float height = row.buildingMin + (row.buildingMax - row.buildingMin) * tall;
    const Piece building{{lx, 0, lz}, {width, height, depth}, random.Range(0, kFacadeLooks)};
    // Tested after the draws, so a rejected lot uses as many random numbers as a built one and the
    // other lots stay the same.
    if (TouchesRiver(lz, depth) || Obstructs(building, open)) continue;
    plan.buildings.push_back(building);
    paved = true;
  }
  // A block the level's routes leave no lot of is an open lawn.
  if (paved) {
    // One building is enough to pave the block, even one partly in the river. A wet block without
    // buildings gets no ground piece.
    plan.plazas.push_back(block);
  } else if (!wet) {
    plan.parks.push_back(block);
  }
}

void AddHarbour(const catalog::WorldRow& row, const Grid& grid, const OpenPlaces& open, eng::Random& random,
                CityPlan& plan) {
  const float west = grid.X(grid.bx) + row.roadWidth + 6;
  const float bank = RiverNear();
  // A long quay along the near bank, piers out into the water.
  const float length = 90;
  const Piece quay{{west + length / 2, 0, bank - 9}, {length, 0.4f, 18}};
  // The quay stands for the whole harbour in this test: if it is in the way, nothing of the
  // harbour is built, and the later pieces are not tested.
  if (Obstructs(quay, open)) return;
  plan.quays.push_back(quay);
  for (int p = 0; p < 3; ++p) {
    const float x = west + 12 + static_cast<float>(p) * 30;
    // Piers rise from the river bed to 0.4, level with the quay's top, and reach 12 out from the
    // bank.
    plan.quays.push_back({{x, catalog::kRiverBedLevel, bank + 6}, {6, 0.4f - catalog::kRiverBedLevel, 12}});
  }
  // Stacks of containers and two cranes.
  for (int c = 0; c < 10; ++c) {
    // Ten stacks in two rows of five. A spacing of 14 leaves 2 between containers 12 long.
    const float x = west + 8 + static_cast<float>(c % 5) * 14;
    const float z = bank - 14 + static_cast<float>(c / 5) * 5;
    const int stack = random.Range(1, 4);
    for (int s = 0; s < stack; ++s) {
      plan.containers.push_back({{x, 0.4f + 2.6f * static_cast<float>(s), z}, {12, 2.6f, 2.5f}, random.Range(0, kContainerLooks)});
    }
  }
  for (int k = 0; k < 2; ++k) {
    const float x = west + 25 + static_cast<float>(k) * 40;
    plan.cranes.push_back({{x, 0.4f, bank - 3}, {2, 24, 2}});
    // The arm starts at 24.4, the top of the 24 high mast standing on the quay, and reaches from 9
    // behind the bank to 13 beyond it.
    plan.cranes.push_back({{x, 24.4f, bank + 2}, {1.5f, 1.5f, 22}});
  }
}

// Trees scattered over the hills outside the flat core, standing on the terrain.
void AddCountryside(const catalog::WorldRow& row, const OpenPlaces& open, eng::Random& random, CityPlan& plan) {
  const float half = row.terrainSize / 2 - 20;
  // These are attempts, not trees: a spot that is too near the city, the river or a route is
  // skipped without another try.
  for (int t = 0; t < 140; ++t) {
    const float x = random.Range(-half, half), z = random.Range(-half, half);
    if (std::hypot(x, z) < row.flatRadius + 20 || TouchesRiver(z, 6, 8)) continue;
    const Piece trunk{{x, 0, z}, {3, 8, 3}};
    if (Obstructs(trunk, open)) continue;
    // Sunk by 0.3 so that the trunk's foot does not hang in the air on a slope.
    plan.trees.push_back({{x, TerrainHeight(row, x, z) - 0.3f, z}, random.Range(7.0f, 12.0f)});
  }
}

}  // namespace

// Tells whether a piece comes too close to a place or path that must stay open. A distance exactly
// equal to the clearance is accepted.
bool Obstructs(const Piece& piece, const OpenPlaces& open) {
  const auto& route = open.route;
  // Between two places a pilot flies straight, or along x then z, or along z then x.
  auto wayClear = [&](const eng::Vec3& a, const eng::Vec3& b) {
    // The two corners of the rectangle between a and b, one for each order of the axes.
    const eng::Vec3 xFirst(b.x, 0, a.z), zFirst(a.x, 0, b.z);
    return SegmentDistance(piece, a, b) >= kRouteClearance && SegmentDistance(piece, a, xFirst) >= kRouteClearance &&
           SegmentDistance(piece, xFirst, b) >= kRouteClearance && SegmentDistance(piece, a, zFirst) >= kRouteClearance &&
           SegmentDistance(piece, zFirst, b) >= kRouteClearance;
  };
  for (size_t i = 0; i < route.size(); ++i) {
    if (RectDistance(piece, route[i].x, route[i].z) < kClearance) return true;
    // The first place is a hub: the ways from it to each later place must be clear, as well as
    // those between neighbours. The next test starts at the third place, because for the second
    // the neighbour is the hub itself.
    if (i > 0 && !wayClear(route[0], route[i])) return true;
    if (i > 1 && !wayClear(route[i - 1], route[i])) return true;
  }
  for (const eng::Vec3& post : open.posts) {
    if (RectDistance(piece, post.x, post.z) < kClearance) return true;
  }
  for (const std::vector<eng::Vec3>& drive : open.drives) {
    for (size_t i = 0; i < drive.size(); ++i) {
      // Drives are closed loops, so the last point leads back to the first. An empty drive is
      // passed over, and a single point is measured as a segment of no length.
      const eng::Vec3& next = drive[(i + 1) % drive.size()];
      if (SegmentDistance(piece, drive[i], next) < kRouteClearance) return true;
    }
  }
  return false;
}

CityPlan PlanCity(const catalog::WorldRow& row, const OpenPlaces& openPlaces) {
  CityPlan plan;
  eng::Random random(row.seed);
  // At least one block each way, so the grid is never empty. It is centred on x = 0 and on
  // kCityCentreZ: 4 blocks of 50 put the first edge at x = -100.
  const Grid grid{std::max(row.blocksX, 1), std::max(row.blocksZ, 1), row.blockSize,
                  -row.blockSize * static_cast<float>(std::max(row.blocksX, 1)) / 2,
                  kCityCentreZ - row.blockSize * static_cast<float>(std::max(row.blocksZ, 1)) / 2};
  AddRoads(row, grid, random, plan);
  for (int j = 0; j < grid.bz; ++j) {
    for (int i = 0; i < grid.bx; ++i) AddBlock(row, grid, i, j, openPlaces, random, plan);
  }
  if (row.harbour) AddHarbour(row, grid, openPlaces, random, plan);
  AddCountryside(row, openPlaces, random, plan);
  return plan;
}

}  // namespace content::templates
