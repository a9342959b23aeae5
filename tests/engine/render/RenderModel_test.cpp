/*
 * Checks what the render world lists for drawing, when its settings reset, and how a line renderer
 * resolves its points. Components enter and leave the lists as they are enabled, disabled or
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Log.h"

using namespace eng;

TEST(RenderWorld, ListsEnabledRenderersAndLightsOnActiveObjectsInOrder) {
  World world;
  auto& a = world.CreateObject("a").AddComponent<MeshRenderer>(Mesh::Sphere(2));
  auto& b = world.CreateObject("b").AddComponent<LineRenderer>();
  auto& lamp = world.CreateObject("lamp").AddComponent<Light>();
  RenderWorld& render = world.system<RenderWorld>();
  // The order is that of creation, across different renderer types.
  EXPECT_EQ(render.renderers(), (std::vector<Renderer*>{&a, &b}));
  EXPECT_EQ(render.lights(), (std::vector<Light*>{&lamp}));

  a.SetEnabled(false);  // a shell hides its renderer on impact
  EXPECT_EQ(render.renderers(), (std::vector<Renderer*>{&b}));
  lamp.gameObject().SetActive(false);
  EXPECT_TRUE(render.lights().empty());
  world.Destroy(b.gameObject());
  // The destroyed object is checked after a step, unlike the disabling above, which shows at once.
  world.Step(1.0 / 60);
  EXPECT_TRUE(render.renderers().empty());
  EXPECT_EQ(a.mesh.shape, MeshShape::Sphere);
  EXPECT_EQ(a.mesh.size, Vec3(2.0f));
}

TEST(RenderWorld, SettingsReturnToDefaultsWhenTheSceneUnloads) {
  World world;
  world.sceneRegistry().Add("One", [](Scene& scene) { scene.world().system<RenderWorld>().settings.fog = true; });
  world.sceneRegistry().Add("Two", [](Scene&) {});
  // Scenes are loaded by index in the order they were added, so 0 is One, which turns fog on.
  world.LoadSceneImmediately(0);
  EXPECT_TRUE(world.system<RenderWorld>().settings.fog);
  world.LoadSceneImmediately(1);
  EXPECT_FALSE(world.system<RenderWorld>().settings.fog);
}

TEST(LineRenderer, PointsWidthsAndSpaces) {
  World world;
  GameObject& go = world.CreateObject("ray");
  go.transform().SetPosition({0, 1, 0});
  auto& line = go.AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(1, {0, 0, 100});
  line.SetWidth(0.2f, 0.1f);
  // Halfway between 0.2 and 0.1.
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.15f);
  EXPECT_EQ(line.WorldPosition(1), Vec3(0, 0, 100));
  line.useWorldSpace = false;
  // The same stored point is now relative to the object at y = 1, so it moves up by 1.
  EXPECT_EQ(line.WorldPosition(1), Vec3(0, 1, 100));

  LogCapture capture;
  // A bad index logs an error and does not grow the line.
  line.SetPosition(5, {1, 1, 1});
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_EQ(capture.count(LogLevel::Error, "out of range"), 1);
}
