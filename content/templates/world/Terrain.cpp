#include "content/templates/world/Terrain.h"

#include <algorithm>
#include <cmath>

#include "content/catalog/Weapons.h"

namespace content::templates {
namespace {

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Value noise on a lattice hashed with the row's seed: 0..1, smooth, the same for every run.
float Lattice(uint32_t seed, int x, int z) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(z) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float Noise(uint32_t seed, float x, float z) {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  const float ux = Smooth(0, 1, x - fx), uz = Smooth(0, 1, z - fz);
  const float a = Lattice(seed, ix, iz), b = Lattice(seed, ix + 1, iz);
  const float c = Lattice(seed, ix, iz + 1), d = Lattice(seed, ix + 1, iz + 1);
  return (a + (b - a) * ux) + ((c + (d - c) * ux) - (a + (b - a) * ux)) * uz;
}

// Rolling hills: three octaves, 0..1.
float Hills(uint32_t seed, float x, float z) {
  return 0.55f * Noise(seed, x / 140, z / 140) + 0.3f * Noise(seed + 1, x / 60, z / 60) +
         0.15f * Noise(seed + 2, x / 25, z / 25);
}

}  // namespace

float TerrainFloor() { return catalog::kRiverBedLevel; }
float TerrainCeiling(const catalog::WorldRow& row) { return row.hillHeight; }

float TerrainHeight(const catalog::WorldRow& row, float x, float z) {
  const float fromRiver = std::fabs(z - catalog::kRiverCentre.z);
  const float riverHalf = catalog::kRiverSize.z / 2;
  // Hills start beyond the flat core and keep a valley open along the river.
  const float r = std::sqrt(x * x + z * z);
  const float rise = Smooth(row.flatRadius, row.flatRadius + 160, r) * Smooth(riverHalf, riverHalf + 70, fromRiver);
  float height = rise * row.hillHeight * (0.35f + 0.65f * Hills(row.seed, x, z));
  // The channel: the bed under the water, banks sloping up to the ground.
  const float bank = Smooth(riverHalf - catalog::kRiverBankWidth, riverHalf + catalog::kRiverBankWidth, fromRiver);
  height = catalog::kRiverBedLevel + (height - catalog::kRiverBedLevel) * bank;
  return std::clamp(height, TerrainFloor(), TerrainCeiling(row));
}

namespace {

float SampleAt(const catalog::WorldRow& row, int index) {
  const int n = std::max(row.terrainSamples, 2);
  return -row.terrainSize / 2 + row.terrainSize / static_cast<float>(n - 1) * static_cast<float>(index);
}

// Heights 0..1 of every sample, `lowered` metres lower under the level grounds.
std::shared_ptr<const eng::HeightFieldData> Sampled(const catalog::WorldRow& row, float lowered) {
  auto data = std::make_shared<eng::HeightFieldData>();
  const int n = std::max(row.terrainSamples, 2);
  data->columns = data->rows = n;
  data->heights.resize(static_cast<size_t>(n) * n);
  const float step = row.terrainSize / static_cast<float>(n - 1);
  const float range = TerrainCeiling(row) - TerrainFloor();
  const std::vector<LevelGround> grounds = lowered > 0 ? LevelGrounds(row) : std::vector<LevelGround>{};
  // A sample is lowered only when every cell around it is under a ground, so that the slope down
  // to it stays hidden under the box too.
  auto underGround = [&](float x, float z) {
    for (const LevelGround& g : grounds) {
      if (x - step >= g.minX && x + step <= g.maxX && z - step >= g.minZ && z + step <= g.maxZ) return true;
    }
    return false;
  };
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const float x = SampleAt(row, i), z = SampleAt(row, j);
      const float height = TerrainHeight(row, x, z) - (underGround(x, z) ? lowered : 0.0f);
      data->heights[static_cast<size_t>(j) * n + i] = (height - TerrainFloor()) / range;
    }
  }
  return data;
}

}  // namespace

std::vector<LevelGround> LevelGrounds(const catalog::WorldRow& row) {
  // The square inside the flat radius, less the river's channel and banks.
  const float half = row.flatRadius / std::sqrt(2.0f);
  const float channel = catalog::kRiverSize.z / 2 + catalog::kRiverBankWidth;
  const float near = catalog::kRiverCentre.z - channel, far = catalog::kRiverCentre.z + channel;
  std::vector<LevelGround> grounds;
  if (near > -half) grounds.push_back({-half, half, -half, std::min(near, half)});
  if (far < half) grounds.push_back({-half, half, std::max(far, -half), half});
  return grounds;
}

std::shared_ptr<const eng::HeightFieldData> TerrainHeights(const catalog::WorldRow& row) { return Sampled(row, 0); }

std::shared_ptr<const eng::HeightFieldData> TerrainColliderHeights(const catalog::WorldRow& row) {
  return Sampled(row, kUnderLevelGround);
}

}  // namespace content::templates
