#pragma once
// A level's ground: flat at y = 0 around the level (so objectives, spawn points and routes sit
// where the catalogue puts them), hills beyond, and the river's channel cut through both.

#include <memory>

#include "content/catalog/Worlds.h"
#include "engine/render/Mesh.h"

namespace content::templates {

// Height of the ground at (x, z), metres; the same function the height field samples.
float TerrainHeight(const catalog::WorldRow& row, float x, float z);

// The height field of a row: heights 0..1 between `TerrainFloor()` and `TerrainCeiling(row)`.
std::shared_ptr<const eng::HeightFieldData> TerrainHeights(const catalog::WorldRow& row);
float TerrainFloor();
float TerrainCeiling(const catalog::WorldRow& row);

}  // namespace content::templates
