#pragma once
// What a level's world looks like (each level's row in Levels.cpp holds one): the seed its terrain
// and city are grown from and the numbers that shape them. The same row and seed always give the
// same world. Also the renderer's quality presets.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/RenderQuality.h"

namespace content::catalog {

// A row names what its world sets; what it leaves out is the default below. Every level's terrain
// is the same size, so a row gives only what shapes its own ground and city.
struct WorldRow {
  uint32_t seed = 0;
  // Terrain: a square height field around the origin, flat at ground level (y = 0) within
  // `flatRadius` of the level's centre, rising to hills of up to `hillHeight` beyond it.
  float terrainSize = 900;    // metres per side
  int terrainSamples = 161;   // per side
  float flatRadius = 0;       // metres
  float hillHeight = 0;       // metres
  // City: a grid of blocks around the origin, split by roads; a block on the level's routes is a
  // park without trees, so objectives, spawn points and the ways between them stay open.
  int blocksX = 0, blocksZ = 0;
  float blockSize = 0;        // metres, road centre to road centre
  float roadWidth = 0;        // metres
  float buildingMin = 0, buildingMax = 0;  // heights, metres
  float parkShare = 0;        // 0..1 of the other blocks that are parks with trees
  int bridges = 0;            // roads that cross the river on a bridge
  bool harbour = false;       // quays, cranes and containers on the river's near bank, east
  eng::Color grass{};
  // The sun: its height above the horizon and the way it faces (degrees, as a light's Euler
  // angles). Each level's sun is set so that the buildings' shadows fall on the side of them the
  // hero sees from the spawn point, not behind them.
  float sunElevation = 50;
  float sunYaw = -30;
};

// The river every level shares: a band along x, its water surface a little below the ground,
// its bed lower still.
inline constexpr float kRiverWaterLevel = -0.45f;
inline constexpr float kRiverBedLevel = -3.0f;
inline constexpr float kRiverBankWidth = 4.0f;  // metres of sloping bank each side

// The renderer's quality presets, low to high; `kDefaultQuality` is what a fresh install uses:
// the one that holds its frame rate under software GL.
std::span<const eng::RenderQuality> QualityPresets();
inline constexpr std::string_view kDefaultQuality = "low";
// The preset called `name`, or the default one.
const eng::RenderQuality& QualityPreset(std::string_view name);

}  // namespace content::catalog
