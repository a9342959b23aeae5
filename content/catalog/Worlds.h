#pragma once
// What each level's world looks like, one row per level (by the level's name): the seed its
// terrain and city are grown from and the numbers that shape them. The same row and seed always
// give the same world. Also the renderer's quality presets.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/RenderQuality.h"

namespace content::catalog {

struct WorldRow {
  const char* level;          // LevelRow::name
  uint32_t seed;
  // Terrain: a square height field around the origin, flat at ground level (y = 0) within
  // `flatRadius` of the level's centre, rising to hills of up to `hillHeight` beyond it.
  float terrainSize;          // metres per side
  int terrainSamples;         // per side
  float flatRadius;           // metres
  float hillHeight;           // metres
  // City: a grid of blocks around the origin, split by roads; a block on the level's routes is a
  // park without trees, so objectives, spawn points and the ways between them stay open.
  int blocksX, blocksZ;
  float blockSize;            // metres, road centre to road centre
  float roadWidth;            // metres
  float buildingMin, buildingMax;  // heights, metres
  float parkShare;            // 0..1 of the other blocks that are parks with trees
  int bridges;                // roads that cross the river on a bridge
  bool harbour;               // quays, cranes and containers on the river's near bank, east
  eng::Color grass;
  // The sun: its height above the horizon and the way it faces (degrees, as a light's Euler
  // angles). Each level's sun is set so that the buildings' shadows fall on the side of them the
  // hero sees from the spawn point, not behind them.
  float sunElevation = 50;
  float sunYaw = -30;
};

std::span<const WorldRow> Worlds();
// The row of the level named `level`; the first row when there is none (a level added without
// its world still gets one).
const WorldRow& WorldOf(std::string_view level);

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
