#include "content/catalog/Worlds.h"

#include <vector>

namespace content::catalog {

std::span<const WorldRow> Worlds() {
  // level, seed, terrain size, samples, flat radius, hill height, blocks x/z, block size, road
  // width, building heights, park share, bridges, harbour, grass colour[, sun elevation and yaw].
  static const std::vector<WorldRow> worlds = {
      {"Level1", 1101, 900, 161, 175, 38, 6, 5, 34, 8, 8, 42, 0.2f, 2, true, {0.33f, 0.52f, 0.25f, 1}},
      {"Level2", 2202, 900, 161, 180, 30, 7, 5, 32, 9, 7, 36, 0.15f, 3, false, {0.36f, 0.54f, 0.26f, 1}, 50, 30},
      {"Level3", 3303, 900, 161, 170, 44, 5, 5, 36, 8, 6, 30, 0.25f, 1, true, {0.31f, 0.5f, 0.27f, 1}},
      {"Level4", 4404, 900, 161, 175, 34, 6, 6, 34, 8, 8, 40, 0.2f, 2, false, {0.35f, 0.5f, 0.24f, 1}},
      {"Level5", 5535, 900, 161, 180, 48, 6, 6, 36, 9, 10, 55, 0.15f, 2, true, {0.3f, 0.48f, 0.24f, 1}, 50, 30},
      {"Level6", 6626, 900, 161, 190, 52, 7, 6, 34, 9, 10, 60, 0.1f, 3, true, {0.32f, 0.5f, 0.23f, 1}},
      // The robot levels: a smaller town between higher hills.
      {"Level7", 7707, 900, 161, 160, 56, 5, 4, 34, 9, 8, 34, 0.25f, 2, false, {0.34f, 0.5f, 0.26f, 1}},
      {"Level8", 8828, 900, 161, 165, 60, 7, 5, 34, 9, 8, 40, 0.2f, 2, true, {0.32f, 0.49f, 0.25f, 1}},
  };
  return worlds;
}

const WorldRow& WorldOf(std::string_view level) {
  for (const WorldRow& row : Worlds()) {
    if (level == row.level) return row;
  }
  return Worlds().front();
}

std::span<const eng::RenderQuality> QualityPresets() {
  // name, shadow map size, cascades, shadow distance, filter taps, view distance, particle
  // budget, surface detail, ground sample step. Low is what a software rasteriser on two cores
  // draws at 30 frames per second (README: the level frame figures): one sun cascade would cost
  // it 9 to 13 ms, and the terrain drawn from every other height sample saves it about 5 ms.
  static const eng::RenderQuality presets[] = {
      {"low", 0, 0, 0, 1, 320, 1500, false, 2},
      {"medium", 1024, 2, 220, 4, 450, 3000, true, 1},
      {"high", 2048, 3, 320, 9, 600, 6000, true, 1},
  };
  return presets;
}

const eng::RenderQuality& QualityPreset(std::string_view name) {
  for (const eng::RenderQuality& preset : QualityPresets()) {
    if (name == preset.name) return preset;
  }
  for (const eng::RenderQuality& preset : QualityPresets()) {
    if (kDefaultQuality == preset.name) return preset;
  }
  return QualityPresets().front();
}

}  // namespace content::catalog
