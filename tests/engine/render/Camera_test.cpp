#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

using namespace eng;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

Camera& MakeCamera(World& world, const char* name, const char* tag = "MainCamera") {
  GameObject& go = world.CreateObject(name);
  go.tag = tag;
  return go.AddComponent<Camera>();
}

}  // namespace

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  World world;
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera& radar = MakeCamera(world, "Radar", "Untagged");
  Camera& first = MakeCamera(world, "Eagle");
  Camera& second = MakeCamera(world, "Car");
  EXPECT_EQ(Camera::main(world), &first);

  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(world), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
  first.gameObject().SetActive(true);  // enabled again: now the newest, but the only one tagged
  EXPECT_EQ(Camera::main(world), &first);
  EXPECT_EQ(Camera::allCameras(world).size(), 2u);
  (void)radar;
}

TEST(Camera, CentreOfViewAndCornersLandWhereExpected) {
  World world;
  world.app().screenWidth = 800;
  world.app().screenHeight = 400;
  Camera& cam = MakeCamera(world, "cam");
  cam.fieldOfView = 90;  // half height at distance d is d
  // Looking along +z from the origin: a point 10 ahead is at the screen centre, 10 deep.
  ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {400, 200, 10});
  // Upper edge at distance 10 is y = 10; right edge x = 10 * aspect 2 = 20. Origin bottom-left.
  ExpectNear(cam.WorldToScreenPoint({20, 10, 10}), {800, 400, 10});
  ExpectNear(cam.WorldToScreenPoint({-20, -10, 10}), {0, 0, 10});
  ExpectNear(cam.WorldToViewportPoint({10, 5, 10}), {0.75f, 0.75f, 10});
  // Behind the camera the depth is negative.
  EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0);
}

TEST(Camera, ViewportRectangleMapsToItsPartOfTheScreen) {
  World world;
  world.app().screenWidth = 1000;
  world.app().screenHeight = 500;
  Camera& radar = MakeCamera(world, "radar", "Untagged");
  radar.rect = Rect(0, 0, 200.0f / 1000, 200.0f / 500);  // a 200 x 200 pixel corner
  EXPECT_EQ(radar.pixelRect(), Rect(0, 0, 200, 200));
  EXPECT_FLOAT_EQ(radar.aspect(), 1.0f);
  const Vec3 centre = radar.WorldToScreenPoint({0, 0, 30});
  ExpectNear(centre, {100, 100, 30});
}

TEST(Camera, ScreenToRayAndWorldToScreenAreInverse) {
  World world;
  world.app().screenWidth = 1280;
  world.app().screenHeight = 720;
  Camera& cam = MakeCamera(world, "cam");
  cam.transform().SetPosition({3, 4, -5});
  cam.transform().SetEulerAngles({20, 35, 0});
  cam.rect = Rect(0.1f, 0.2f, 0.7f, 0.6f);

  const Vec3 target = cam.transform().position() + cam.transform().rotation() * Vec3(2.0f, -1.5f, 12.0f);
  const Vec3 screen = cam.WorldToScreenPoint(target);
  ASSERT_GT(screen.z, 0);
  const Ray ray = cam.ScreenPointToRay(screen);
  // The ray starts on the near plane and passes through the point.
  EXPECT_NEAR(glm::dot(ray.origin - cam.transform().position(), cam.transform().forward()), cam.nearClipPlane, 1e-4f);
  const float along = glm::dot(target - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), target);
  // And the screen point with its depth comes back to the same world point.
  ExpectNear(cam.ScreenToWorldPoint(screen), target);
}

TEST(Camera, OrthographicRaysAreParallel) {
  World world;
  Camera& cam = MakeCamera(world, "top", "Untagged");
  cam.orthographic = true;
  cam.transform().SetEulerAngles({90, 0, 0});  // looking straight down
  const Ray a = cam.ScreenPointToRay(Vec2(10, 10));
  const Ray b = cam.ScreenPointToRay(Vec2(900, 600));
  ExpectNear(a.direction, {0, -1, 0});
  ExpectNear(b.direction, {0, -1, 0});
  const Vec3 p{2, -20, 3};
  ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p);
}

TEST(Camera, ProjectionMatrixAgreesWithWorldToViewport) {
  World world;
  Camera& cam = MakeCamera(world, "cam");
  cam.transform().SetPosition({1, 2, 3});
  cam.transform().SetEulerAngles({10, -40, 5});
  const Vec3 p{-4, 1, 15};
  const Vec4 clip = cam.projectionMatrix() * cam.worldToCameraMatrix() * Vec4(p, 1);
  const Vec3 viewport = cam.WorldToViewportPoint(p);
  EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
  EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
  EXPECT_NEAR(clip.w, viewport.z, 1e-4f);
}

TEST(Camera, ShakeMovesTheDrawnViewOnlyAlongTheCamerasOwnAxes) {
  World world;
  Camera& shaken = MakeCamera(world, "shaken");
  Camera& moved = MakeCamera(world, "moved", "Untagged");
  for (Camera* cam : {&shaken, &moved}) {
    cam->transform().SetPosition({1, 2, 3});
    cam->transform().SetEulerAngles({0, 90, 0});  // looking along +x: its right is -z
  }
  shaken.shakeOffset = {0.5f, 0.25f, 0};
  shaken.shakeRollDegrees = 2;
  moved.transform().SetPosition({1, 2.25f, 2.5f});
  moved.transform().SetEulerAngles({0, 90, 2});
  const Mat4 a = shaken.worldToCameraMatrix(), b = moved.worldToCameraMatrix();
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << c << "," << r;
  }
  ExpectNear(shaken.transform().position(), {1, 2, 3});  // the rig's pose is left alone
}
