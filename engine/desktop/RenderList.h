#pragma once
// What the GL renderer draws in one frame, in plain values: filled from the world's render
// components each frame (SceneCollector) and consumed by SceneRenderer. Keeping the GL side on
// this neutral description lets it be tested with fixture frames and keeps GL out of the model.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/SurfaceDetail.h"

namespace eng::desktop {

// The built-in meshes, each filling the box -0.5..0.5 (as the render model's Mesh.h says): box,
// sphere, capsule twice as high as wide (other proportions are Custom meshes, see
// BuildCapsuleMesh), cylinder, plane on XZ facing up, quad on XY facing -z.
enum class MeshShape : uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad, Custom };
inline constexpr int kBuiltInShapeCount = 6;

// A mesh built by content (a height-field ground). The renderer uploads it once per `version`.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;     // one per position
  std::vector<uint32_t> indices; // triangles; cross(b - a, c - a) points along the normals
  uint32_t version = 0;          // bump after editing so the GPU copy is rebuilt
};

// How a surface looks; the material's named properties end up here.
struct SurfaceLook {
  Vec4 color{1.0f};         // base colour; alpha below 1 draws blended, sorted back to front
  Vec4 tint{0.0f};          // rgb laid over the lit colour by `tint.a` (0..1): a damage flash
  float darken = 0;         // 0..1: how far the surface is burnt towards black
  float emission = 0;       // 0..1: share of the colour shown unlit (lamps, muzzle flashes)
  // A material with a main texture shows it as a checker in the mesh's own coordinates (we have
  // no image files), moved by the texture offset, so scrolling tracks visibly roll.
  bool patterned = false;
  Vec2 patternOffset{0.0f};  // in texture widths
  Vec2 patternScale{1.0f};   // repeats per unit, times four
  SurfaceDetail detail = SurfaceDetail::None;  // procedural detail over the colour (world space)
};

struct MeshDraw {
  MeshShape shape = MeshShape::Box;
  uint32_t layerBit = 1;                   // 1 << object layer; cameras draw what their mask holds
  std::shared_ptr<const MeshData> custom;  // only for MeshShape::Custom
  Mat4 model{1.0f};                        // local to world
  SurfaceLook look;
  bool castsShadow = true;                 // into the sun's shadow map (grounds do not)
};

struct PointLightData {
  Vec3 position{0.0f};
  Vec3 color{1.0f};
  float intensity = 1;
  float range = 10;  // metres; no light beyond it
  // A spot light shines along `direction` inside a cone whose half angle has this cosine; a
  // point light (-1) shines all round.
  Vec3 direction{0, 0, 1};
  float coneCos = -1;
};

struct Lighting {
  Vec3 sunDirection = glm::normalize(Vec3(-0.4f, -1.0f, 0.6f));  // the way the light travels
  Vec3 sunColor{1.0f, 0.96f, 0.88f};
  float sunIntensity = 1;  // 0 when the scene has no directional light
  Vec3 ambient{0.35f, 0.38f, 0.45f};
  std::vector<PointLightData> points;  // the nearest kMaxPointLights are used
};
inline constexpr int kMaxPointLights = 8;

enum class FogMode : uint8_t { Linear, Exponential, ExponentialSquared };
struct FogSettings {
  bool enabled = false;
  FogMode mode = FogMode::Linear;
  Vec3 color{0.6f, 0.7f, 0.8f};
  float start = 30;       // metres (linear)
  float end = 200;        // metres (linear)
  float density = 0.01f;  // per metre (exponential modes)
};

// The background where nothing is drawn: a gradient from the horizon to the zenith, a haze band
// over the horizon and the sun's disc where the directional light comes from.
struct SkySettings {
  Vec3 zenith{0.33f, 0.55f, 0.85f};
  Vec3 horizon{0.72f, 0.82f, 0.92f};
  Vec3 ground{0.35f, 0.36f, 0.34f};  // below the horizon
  Vec3 haze{0.72f, 0.82f, 0.92f};    // the band's colour at the horizon (the fog's, in fog)
  float hazeStrength = 0;            // 0..1; 0: no band
};

// One particle, drawn as a camera-facing soft quad.
struct Billboard {
  Vec3 position{0.0f};
  float size = 1;  // metres across
  Vec4 color{1.0f};
  uint32_t layerBit = 1;
};

// A line renderer: a camera-facing ribbon through its points.
struct LineStrip {
  uint32_t layerBit = 1;
  std::vector<Vec3> points;
  float startWidth = 0.1f;  // metres
  float endWidth = 0.1f;
  Vec4 startColor{1.0f};
  Vec4 endColor{1.0f};
};

// The frame's widest height-field ground (the level's terrain), which water reads to know how
// deep it is: shallows and foam where it meets the bank.
struct GroundHeights {
  std::shared_ptr<const MeshData> mesh;  // the ground's mesh: its positions' y are the heights (0..1); null: none
  int columns = 0;                       // samples along x
  int rows = 0;                          // samples along z
  Mat4 model{1.0f};                      // the unit ground (x, z in -0.5..0.5) to world
};

struct RenderList {
  Lighting lighting;
  RenderQuality quality{"fixture", 0, 0, 0, 1, 0, 0};  // no shadows, no distance limit, no particle cap
  float time = 0;  // seconds of scene time: moves the water
  FogSettings fog;
  SkySettings sky;
  std::vector<MeshDraw> meshes;
  std::vector<Billboard> billboards;
  std::vector<LineStrip> lines;
  GroundHeights ground;

  void Clear() {
    ground = {};
    meshes.clear();
    billboards.clear();
    lines.clear();
    lighting.points.clear();
  }
};

// Pixel rectangle with the origin at the bottom left (GL's convention).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// One camera's view of the scene.
struct CameraView {
  Mat4 view{1.0f};        // world to camera (camera looks down +z)
  Mat4 projection{1.0f};  // camera to clip, GL depth range
  Vec3 position{0.0f};
  PixelRect viewport;
  bool drawSky = true;     // false: clear to `clearColor` (a radar camera)
  bool clearDepthOnly = false;  // true: draw over what is already there
  uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
  Vec4 clearColor{0, 0, 0, 1};
};

// A camera that draws into a named texture instead of the screen; its viewport starts at 0, 0.
struct TextureView {
  std::string texture;
  CameraView camera;
};

// Frame figures for the debug overlay.
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int triangles = 0;
  void Reset() { *this = {}; }
};

}  // namespace eng::desktop
