#include "content/catalog/Worlds.h"

namespace content::catalog {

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
