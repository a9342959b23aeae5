/*
 * Translates the world's render components into the plain lists the renderer draws from. Collect
 * empties the outputs, copies the settings and lights, then adds meshes, lines, particles and
 * camera views. Three things outlive a frame to save work: spare point lists, capsule meshes by
 * proportion and ground meshes by height field. The draws share ownership of those meshes, so
 * dropping a cached ground does not pull its mesh from under a list that still holds it.
 */
#include "engine/desktop/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/desktop/MaterialLook.h"
#include "engine/desktop/MeshGeometry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace eng::desktop {
namespace {

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
Vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// The mask keeps the shift within 32 bits; layer 33 would share the bit of layer 1.
uint32_t LayerBit(const Component& c) { return 1u << (c.gameObject().layer & 31); }

desktop::FogMode FogModeOf(eng::FogMode mode) {
  switch (mode) {
    case eng::FogMode::Linear: return desktop::FogMode::Linear;
    case eng::FogMode::Exponential: return desktop::FogMode::Exponential;
    case eng::FogMode::ExponentialSquared: break;
  }
  return desktop::FogMode::ExponentialSquared;
}

void AddSettings(const RenderSettings& s, RenderList& list) {
  list.fog = {s.fog, FogModeOf(s.fogMode), Rgb(s.fogColor), s.fogStartDistance, s.fogEndDistance, s.fogDensity};
  // The fields not given here go back to their defaults, so last frame's haze strength returns to
  // 0 when fog is switched off.
  list.sky = {Rgb(s.skyColor), Rgb(s.horizonColor), Rgb(s.groundColor)};
  if (s.fog) {
    // Beyond the far plane the ground ends; in fog it would have faded into the fog colour, so
    // the sky below the horizon takes that colour and the cut does not show.
    list.sky.ground = Rgb(s.fogColor);
    list.sky.horizon = glm::mix(list.sky.horizon, Rgb(s.fogColor), 0.5f);
    // Far terrain melts into the fog; the haze over the horizon is that same colour.
    list.sky.haze = Rgb(s.fogColor);
    list.sky.hazeStrength = 1;
  }
  list.lighting.ambient = Rgb(s.ambientLight) * s.ambientIntensity;
}

// The strongest directional light becomes the sun, the first one winning a tie, and other
// directional lights are left out. Point and spot lights all go into the list.
void AddLights(const std::vector<Light*>& lights, RenderList& list) {
  const Light* sun = nullptr;
  for (const Light* light : lights) {
    if (light->type == LightType::Directional) {
      if (!sun || light->intensity > sun->intensity) sun = light;
      continue;
    }
    PointLightData lamp{light->transform().position(), Rgb(light->color), light->intensity, light->range};
    if (light->type == LightType::Spot) {
      lamp.direction = light->transform().forward();
      // The angle is the full cone: 60 degrees gives cos 30 = 0.866. The clamp keeps the half
      // angle below 90, so the cosine stays above 0 and cannot be mistaken for the -1 of a point
      // light.
      lamp.coneCos = std::cos(glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f) / 2));
    }
    list.lighting.points.push_back(lamp);
  }
  // Without a sun, direction and colour keep their earlier values; the zero intensity is what
  // turns it off.
  list.lighting.sunIntensity = sun ? sun->intensity : 0.0f;
  if (sun) {
    list.lighting.sunDirection = sun->transform().forward();
    list.lighting.sunColor = Rgb(sun->color);
  }
}

CameraView ViewOf(const Camera& camera) {
  CameraView view;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.position = camera.transform().position();
  const Rect r = camera.pixelRect();
  view.viewport = {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                   static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
  view.drawSky = camera.clearFlags == CameraClearFlags::Skybox;
  // Depth and Nothing are handled alike: both draw over the existing picture.
  view.clearDepthOnly = camera.clearFlags == CameraClearFlags::Depth || camera.clearFlags == CameraClearFlags::Nothing;
  view.clearColor = Rgba(camera.backgroundColor);
  view.cullingMask = camera.cullingMask;
  return view;
}

}  // namespace

void SceneCollector::Collect(World& world, RenderList& list, std::vector<CameraView>& cameras,
                             std::vector<TextureView>& textureCameras) {
  // Last frame's strips give their point lists back for this frame's lines.
  for (LineStrip& strip : list.lines) {
    strip.points.clear();
    sparePoints_.push_back(std::move(strip.points));
  }
  // Must follow the loop above, since clearing the lines destroys the point lists still in them.
  list.Clear();
  cameras.clear();
  textureCameras.clear();
  const RenderWorld* render = world.findSystem<RenderWorld>();
  // With no render system the draw and camera lists stay empty, while fog, sky, quality and time
  // keep their last values.
  if (!render) return;
  AddSettings(render->settings, list);
  list.quality = render->quality;
  list.time = world.time().time;
  AddLights(render->lights(), list);
  for (const Renderer* renderer : render->renderers()) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) AddMesh(*mesh, list);
    else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) AddLine(*line, list);
  }
  for (const ParticleSystem* system : render->particleSystems()) AddParticles(*system, list);
  Camera::allCameras(world, cameraOrder_);
  for (const Camera* camera : cameraOrder_) {
    CameraView view = ViewOf(*camera);
    if (camera->targetTexture.empty()) {
      cameras.push_back(view);
    } else {
      // The texture is only as large as the camera's rectangle, so the rectangle's place on the
      // screen must not shift the drawing.
      view.viewport.x = view.viewport.y = 0;
      textureCameras.push_back({camera->targetTexture, view});
    }
  }
  // The map is keyed by address, so entries whose height field is gone must not linger until that
  // address is used again.
  std::erase_if(grounds_, [](const auto& g) { return g.second.source.expired(); });
}

void SceneCollector::AddMesh(const MeshRenderer& renderer, RenderList& list) {
  const Mesh& mesh = renderer.mesh;
  MeshDraw draw;
  const Ground* ground = nullptr;
  draw.layerBit = LayerBit(renderer);
  Vec3 scale = mesh.size;
  switch (mesh.shape) {
    case eng::MeshShape::Box: draw.shape = desktop::MeshShape::Box; break;
    case eng::MeshShape::Sphere: draw.shape = desktop::MeshShape::Sphere; break;
    case eng::MeshShape::Cylinder: draw.shape = desktop::MeshShape::Cylinder; break;
    case eng::MeshShape::Plane:
      draw.shape = desktop::MeshShape::Plane;
      // A plane is flat, so its size along y means nothing; 1 keeps a zero there from collapsing
      // the matrix.
      scale.y = 1;
      break;
    case eng::MeshShape::Quad:
      draw.shape = desktop::MeshShape::Quad;
      scale.z = 1;
      break;
    case eng::MeshShape::Capsule: {
      // The narrower side sets the diameter, and the height is never less than that: size (1, 3,
      // 2) gives diameter 1, height 3 and proportion 3, a custom mesh. Size (1, 2, 1) gives 2 and
      // uses the built-in capsule.
      const float diameter = std::min(mesh.size.x, mesh.size.z);
      const float height = std::max(mesh.size.y, diameter);
      const float proportion = diameter > 0 ? height / diameter : 1;
      scale = Vec3(diameter, height, diameter);
      if (std::fabs(proportion - 2) < 0.01f) {
        draw.shape = desktop::MeshShape::Capsule;
      } else {
        draw.shape = desktop::MeshShape::Custom;
        draw.custom = CapsuleFor(proportion);
      }
      break;
    }
    case eng::MeshShape::HeightField:
      if (!mesh.heightField) return;
      draw.shape = desktop::MeshShape::Custom;
      ground = GroundFor(mesh.heightField, list.quality.groundSampleStep);
      if (!ground) return;
      draw.custom = ground->mesh;
      draw.castsShadow = false;  // the ground receives; hills shading hills is not worth a pass
      break;
  }
  // The mesh's own size and centre apply first, then the object's transform. NoteGround below
  // compares this matrix, so it must be set by then.
  draw.model = renderer.transform().localToWorldMatrix() * math::TRS(mesh.center, math::kIdentity, scale);
  if (ground) NoteGround(draw, *ground, list.ground);
  draw.look = LookOf(renderer.sharedMaterial().get());
  draw.castsShadow = draw.castsShadow && renderer.castShadows && draw.shape != desktop::MeshShape::Plane;
  list.meshes.push_back(std::move(draw));
}

// Compares areas from the lengths of the matrix's x and z axes: a ground scaled 200 by 100 counts
// as 20000. On a tie the ground noted first stays.
void SceneCollector::NoteGround(const MeshDraw& draw, const Ground& mesh, GroundHeights& ground) {
  const auto footprint = [](const Mat4& m) { return glm::length(Vec3(m[0])) * glm::length(Vec3(m[2])); };
  if (ground.mesh && footprint(ground.model) >= footprint(draw.model)) return;
  ground = {mesh.mesh, mesh.columns, mesh.rows, draw.model};
}

void SceneCollector::AddLine(const LineRenderer& line, RenderList& list) {
  if (line.positionCount() < 2) return;
  LineStrip strip;
  if (!sparePoints_.empty()) {
    strip.points = std::move(sparePoints_.back());
    sparePoints_.pop_back();
  }
  strip.layerBit = LayerBit(line);
  for (int i = 0; i < line.positionCount(); ++i) strip.points.push_back(line.WorldPosition(i));
  // Repeating the first point closes the ribbon: four corners become five points.
  if (line.loop) strip.points.push_back(strip.points.front());
  strip.startWidth = line.WidthAt(0);
  strip.endWidth = line.WidthAt(1);
  strip.startColor = Rgba(line.startColor);
  strip.endColor = Rgba(line.endColor);
  list.lines.push_back(std::move(strip));
}

void SceneCollector::AddParticles(const ParticleSystem& system, RenderList& list) const {
  const uint32_t layer = LayerBit(system);
  // Particles without a material keep their own colour, as white multiplies to no change.
  const Vec4 tint = system.material ? Rgba(system.material->color()) : Vec4(1.0f);
  for (const Particle& p : system.particles()) {
    list.billboards.push_back({system.ParticleWorldPosition(p), p.size, Rgba(p.color) * tint, layer});
  }
}

// Rounding to hundredths lets near-equal capsules share a mesh: 3.004 and 2.996 both give key 300.
// The mesh is built from the key, not the argument, so the result does not depend on which came
// first.
std::shared_ptr<const MeshData> SceneCollector::CapsuleFor(float heightOverDiameter) {
  const int key = static_cast<int>(std::lround(heightOverDiameter * 100));
  auto& mesh = capsules_[key];
  if (!mesh) mesh = std::make_shared<MeshData>(BuildCapsuleMesh(static_cast<float>(key) / 100));
  return mesh;
}

const SceneCollector::Ground* SceneCollector::GroundFor(const std::shared_ptr<const HeightFieldData>& heights, int step) {
  const HeightFieldData& field = *heights;
  // The step must divide both sides evenly, or the last samples would miss the ground's edge. With
  // 257 samples, step 4 gives 256 / 4 + 1 = 65 vertices; with 258 it falls back to 1.
  if (step < 1 || field.columns < 2 || field.rows < 2 || (field.columns - 1) % step || (field.rows - 1) % step) step = 1;
  Ground& ground = grounds_[heights.get()];
  // An expired source means the address now belongs to another height field, so the cached mesh is
  // out of date.
  if (!ground.mesh || ground.source.expired() || ground.step != step) {
    const int columns = (field.columns - 1) / step + 1, rows = (field.rows - 1) / step + 1;
    std::vector<float> samples;
    if (step == 1) {
      samples = field.heights;
    } else {
      samples.reserve(static_cast<size_t>(columns) * rows);
      for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) samples.push_back(field.At(x * step, z * step));
      }
    }
    // Unit size on XZ, heights as given (0..1): the renderer's transform scales it to the terrain.
    MeshData data = BuildHeightFieldMesh(samples, columns, rows, Vec2(1, 1));
    // A new entry left empty here has no source, which counts as expired, so Collect removes it at
    // the end of the frame.
    if (data.indices.empty()) return nullptr;
    ground = {heights, std::make_shared<MeshData>(std::move(data)), step, columns, rows};
  }
  // Map entries do not move when others are added, so the pointer holds until Collect erases
  // expired grounds.
  return &ground;
}

}  // namespace eng::desktop
