#pragma once
// How much the renderer spends on a frame: the quality preset a player picks (low, medium, high).
// The values come from the game's catalogue; the engine only carries them to the backend.
// Held by the RenderWorld apart from the scene's look, so it survives scene changes.

namespace eng {

struct RenderQuality {
  const char* name = "medium";
  int shadowMapSize = 1024;     // texels per side of each cascade; 0 turns sun shadows off
  int shadowCascades = 2;       // 1..3 slices of the view, near ones sharper
  float shadowDistance = 220;   // metres from the camera that receive sun shadows
  int shadowFilterTaps = 4;     // 1 (hardware 2 x 2 only), 4 or 9 filtered samples per pixel
  float viewDistance = 450;     // metres; meshes wholly beyond it are not drawn (0: no limit)
  int particleBudget = 1500;    // particles drawn per frame at most, nearest first (0: no cap)
  bool surfaceDetail = true;    // procedural surface detail (asphalt, grass, ...); off: flat colours
  int groundSampleStep = 1;     // every Nth height sample of a height-field ground is drawn (2: a quarter of the triangles)
};

}  // namespace eng
