#include "content/catalog/Worlds.h"

namespace content::catalog {

std::span<const eng::RenderQuality> QualityPresets() {
  // Low is what a software rasteriser on two cores draws at 30 frames per second (README: the
  // level frame figures): one sun cascade would cost it 9 to 13 ms, and the terrain drawn from
  // every other height sample saves it about 5 ms. Each preset names every value, those equal to
  // the engine's defaults too: the presets are the game's, whatever the engine starts a
  // RenderQuality with.
  static const eng::RenderQuality presets[] = {
      {.name = "low", .shadowMapSize = 0, .shadowCascades = 0, .shadowDistance = 0, .shadowFilterTaps = 1,
       .viewDistance = 320, .particleBudget = 1500, .surfaceDetail = false, .groundSampleStep = 2},
      {.name = "medium", .shadowMapSize = 1024, .shadowCascades = 2, .shadowDistance = 220, .shadowFilterTaps = 4,
       .viewDistance = 450, .particleBudget = 3000, .surfaceDetail = true, .groundSampleStep = 1},
      {.name = "high", .shadowMapSize = 2048, .shadowCascades = 3, .shadowDistance = 320, .shadowFilterTaps = 9,
       .viewDistance = 600, .particleBudget = 6000, .surfaceDetail = true, .groundSampleStep = 1},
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
