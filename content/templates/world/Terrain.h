#pragma once
// A level's ground: flat at y = 0 around the level (so objectives, spawn points and routes sit
// where the catalogue puts them), hills beyond, and the river's channel cut through both.

#include <memory>
#include <vector>

#include "content/catalog/Worlds.h"
#include "engine/render/Mesh.h"

namespace content::templates {

// Height of the ground at (x, z), metres; the same function the height field samples.
float TerrainHeight(const catalog::WorldRow& row, float x, float z);

// The height field of a row: heights 0..1 between `TerrainFloor()` and `TerrainCeiling(row)`.
std::shared_ptr<const eng::HeightFieldData> TerrainHeights(const catalog::WorldRow& row);
float TerrainFloor();
float TerrainCeiling(const catalog::WorldRow& row);

// Rectangles (x and z ranges) of the flat core where the ground is exactly level at y = 0: one on
// each side of the river, inside the flat radius. The heroes play there, and there they stand
// on boxes: Bullet's contacts with a height field's triangles nudge a landing or driving hero
// sideways by centimetres, which the committed playthroughs (input alone, no feedback) cannot
// absorb, while a box top gives the same contacts as the old ground always did.
struct LevelGround {
  float minX, maxX, minZ, maxZ;
};
std::vector<LevelGround> LevelGrounds(const catalog::WorldRow& row);

// The height field of the terrain's collider: `TerrainHeights` with the samples whose cells all
// lie under a level ground a little lower, so that only the box is touched there.
std::shared_ptr<const eng::HeightFieldData> TerrainColliderHeights(const catalog::WorldRow& row);
inline constexpr float kUnderLevelGround = 0.3f;  // metres

}  // namespace content::templates
