/*
 * Fills a world with a fixed scene of plain shapes, lights, a line and particles, then adds two
 * cameras that view it. Shape creates each solid object and gives it a material from Paint, while
 * the rest are set up in place. Positions, colours and terrain heights come from constants and
 * formulas, so each build gives the same layout. The ground's layer and the radar camera's mask
 * work as a pair and must change together.
 */
#include "FixtureLevel.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace testing_desktop {
namespace {

using namespace eng;

// Makes a new material for each call, so recolouring one shape leaves the others alone.
std::shared_ptr<Material> Paint(const Color& c) {
  auto m = std::make_shared<Material>("paint");
  m->SetColor(c);
  return m;
}

GameObject& Shape(World& world, const char* name, const Mesh& mesh, const Vec3& at, const Color& c) {
  GameObject& object = world.CreateObject(name);
  object.transform().SetPosition(at);
  auto& renderer = object.AddComponent<MeshRenderer>(mesh);
  renderer.SetSharedMaterial(Paint(c));
  return object;
}

}  // namespace

void BuildFixtureLevel(World& world) {
  RenderSettings& settings = world.system<RenderWorld>().settings;
  settings.fog = true;
  settings.fogMode = FogMode::Linear;
  // Linear fog: none up to 30 units, half at 75, full from 120.
  settings.fogStartDistance = 30;
  settings.fogEndDistance = 120;
  settings.fogColor = Color(0.75f, 0.82f, 0.9f);
  settings.ambientLight = Color(0.38f, 0.4f, 0.46f);

  GameObject& sun = world.CreateObject("Sun");
  sun.transform().SetEulerAngles(Vec3(50, -30, 0));
  sun.AddComponent<Light>().type = LightType::Directional;

  Shape(world, "Ground", Mesh::Plane(200, 200), Vec3(0), Color(0.35f, 0.55f, 0.3f)).layer = kGroundLayer;
  auto heights = std::make_shared<HeightFieldData>();
  heights->columns = heights->rows = 16;
  // Heights are stored row by row with x running fastest. The sine and cosine product lies between
  // -1 and 1, so halving it and adding 0.5 keeps each height between 0 and 1.
  for (int z = 0; z < 16; ++z)
    for (int x = 0; x < 16; ++x) heights->heights.push_back(0.5f + 0.5f * std::sin(x * 0.6f) * std::cos(z * 0.5f));
  Shape(world, "Hills", Mesh::Terrain(heights, Vec3(60, 8, 30)), Vec3(0, -2, 45), Color(0.45f, 0.5f, 0.32f));
  for (int i = 0; i < 12; ++i) {
    // Two rows of six: i = 7 gives column 1, row 1, so x = -5.5 and z = 14. A height of 0.75 is
    // half the crate's 1.5, which rests it on the ground.
    Shape(world, "Crate", Mesh::Box(Vec3(1.5f)), Vec3(-9 + (i % 6) * 3.5f, 0.75f, 8 + (i / 6) * 6), Color(0.7f, 0.5f, 0.25f));
  }
  Shape(world, "Hero", Mesh::Capsule(0.5f, 2), Vec3(0, 1, 2), Color(0.2f, 0.4f, 0.9f));
  // Turned 90 degrees about z, the capsule lies on its side along x.
  Shape(world, "Tank", Mesh::Capsule(1.0f, 2.5f), Vec3(4, 1.25f, 6), Color(0.3f, 0.3f, 0.3f)).transform().SetEulerAngles(Vec3(0, 0, 90));
  Shape(world, "Orb", Mesh::Sphere(1.5f), Vec3(-4, 1.5f, 5), Color(0.9f, 0.2f, 0.2f));
  Shape(world, "Tower", Mesh::Cylinder(1, 6), Vec3(7, 3, 16), Color(0.6f, 0.6f, 0.65f));

  GameObject& lamp = world.CreateObject("Lamp");
  lamp.transform().SetPosition(Vec3(-4, 3, 3));
  auto& light = lamp.AddComponent<Light>();
  light.color = Color(1, 0.6f, 0.2f);
  light.intensity = 2;
  light.range = 8;

  GameObject& ray = world.CreateObject("Ray");
  auto& line = ray.AddComponent<LineRenderer>();
  line.SetPositions({Vec3(0, 1.5f, 2), Vec3(6, 1.5f, 14)});
  line.SetWidth(0.15f, 0.05f);
  line.SetColors(Color(1, 0.2f, 0.1f), Color(1, 0.9f, 0.2f));

  GameObject& smoke = world.CreateObject("Smoke");
  smoke.transform().SetPosition(Vec3(4, 2, 6));
  auto& particles = smoke.AddComponent<ParticleSystem>();
  particles.startSpeed = 1;
  particles.startLifetime = 2;
  particles.startSize = 0.8f;
  particles.startColor = Color(0.3f, 0.3f, 0.3f, 0.7f);
  // At 20 a second with a life of 2 seconds, about 40 particles are alive once the puff has
  // settled. It needs the world to step before it shows.
  particles.rateOverTime = 20;

  GameObject& eye = world.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition(Vec3(0, 4, -7));
  eye.transform().SetEulerAngles(Vec3(15, 0, 0));
  eye.AddComponent<Camera>();

  GameObject& radar = world.CreateObject("Radar Camera");
  radar.transform().SetPosition(Vec3(0, 40, 8));
  // Pitched 90 degrees, it looks straight down from a height of 40.
  radar.transform().SetEulerAngles(Vec3(90, 0, 0));
  auto& radarCamera = radar.AddComponent<Camera>();
  radarCamera.orthographic = true;
  radarCamera.orthographicSize = 15;
  // Fractions of the screen from the bottom left: 0.75 + 0.25 reaches the right edge. At 1280 x
  // 720 this is 320 x 216 pixels.
  radarCamera.rect = Rect(0.75f, 0.0f, 0.25f, 0.3f);
  radarCamera.depth = 1;
  radarCamera.clearFlags = CameraClearFlags::SolidColor;
  radarCamera.backgroundColor = Color(0.05f, 0.1f, 0.05f);
  // Every layer bit but the ground's. Only the Ground object is put on that layer, so the hills
  // stay visible to this camera.
  radarCamera.cullingMask = ~(1u << kGroundLayer);
}

}  // namespace testing_desktop
