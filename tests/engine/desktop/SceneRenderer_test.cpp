// The GL scene passes on a fixture frame: what a player would see at known pixels.

#include "engine/desktop/SceneRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FrameImage.h"
#include "VirtualDisplay.h"
#include "engine/desktop/FrameTarget.h"
#include "engine/desktop/GlWindow.h"
#include "engine/desktop/MeshGeometry.h"

namespace eng::desktop {
namespace {

using testing_desktop::FrameImage;
using testing_desktop::Rgb;

// Draws small hand-built scenes through the real GL renderer, reads the picture back and judges
// chosen pixels or the draw statistics. Tests edit the fixture's list_ and call Draw, which
// renders it for the given cameras and returns the image. Edits to list_ stay in place between
// draws of one test, while the statistics start afresh with each draw. Scenes are seen either from
// five metres back along +z or from ten metres straight above the ground.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// GoogleTest builds a new fixture for each test, so a test starts with a default list_ apart from
// the sun direction set in SetUp.
class SceneRendererTest : public ::testing::Test {
 protected:
  // A failed ASSERT or a skip here leaves SetUp early; the test body is then not run but TearDown
  // still is, so its resets must cope with pointers that were never filled.
  void SetUp() override {
    REQUIRE_VIRTUAL_DISPLAY();
    DesktopOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.title = "renderer test";
    std::string error;
    window_ = GlWindow::Open(options, error);
    ASSERT_TRUE(window_) << error;
    // Made after the window because their GL objects need its context.
    renderer_ = std::make_unique<SceneRenderer>();
    target_ = std::make_unique<FrameTarget>();
    ASSERT_TRUE(renderer_->Init(error)) << error;
    list_.lighting.sunDirection = Vec3(0, 0, 1);  // from behind the camera: faces towards it are lit
  }
  void TearDown() override {
    renderer_.reset();  // GL objects go while the context still exists
    target_.reset();
  }

  // A camera at (0, 0, -5) looking down +z at the origin.
  static CameraView Camera() {
    CameraView camera;
    camera.position = Vec3(0, 0, -5);
    camera.view = CameraViewMatrix(camera.position, math::kIdentity);
    camera.projection = PerspectiveProjection(60, static_cast<float>(kWidth) / kHeight, 0.3f, 500);
    camera.viewport = {0, 0, kWidth, kHeight};
    return camera;
  }
  // Seen from Camera(), the near face of a unit box at the origin is 4.5 m away and about 23
  // pixels across, so the centre pixel falls well inside it.
  static MeshDraw Box(const Vec3& at, const Vec4& color, float scale = 1) {
    MeshDraw draw;
    draw.shape = MeshShape::Box;
    draw.model = glm::scale(glm::translate(Mat4(1.0f), at), Vec3(scale));
    draw.look.color = color;
    return draw;
  }

  // Clearing the statistics first makes the counts belong to this draw alone. A failed read is
  // reported with EXPECT because ASSERT cannot be used in a function that returns a value.
  FrameImage Draw(const std::vector<CameraView>& cameras = {Camera()}) {
    stats_.Reset();
    target_->Begin(kWidth, kHeight);
    renderer_->Render(list_, cameras, stats_);
    FrameImage image;
    EXPECT_TRUE(target_->Read(image.rgba, image.width, image.height));
    return image;
  }

  // Declared before the renderer and the target, so member destruction, which runs in reverse,
  // also lets the window go last.
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<FrameTarget> target_;
  RenderList list_;
  RenderStats stats_;
};

TEST_F(SceneRendererTest, EmptySceneShowsTheSkyFromZenithColourDownToTheHorizon) {
  list_.sky.zenith = Vec3(0, 0, 1);
  list_.sky.horizon = Vec3(1, 1, 1);
  const FrameImage image = Draw();
  // Row 0 is the top of the picture and looks only about 30 degrees up, partway to the zenith, so
  // the check asks for a bluer pixel and not for pure blue.
  const Rgb top = image.at(kWidth / 2, 0);
  // Row 59 is the last one above the horizon, which lies at half the height for a level camera.
  const Rgb middle = image.at(kWidth / 2, kHeight / 2 - 1);
  EXPECT_GT(top.b, top.r + 40) << top;  // bluer towards the zenith
  EXPECT_TRUE(middle.near({255, 255, 255}, 12)) << middle;
  EXPECT_EQ(stats_.drawCalls, 1);
}

TEST_F(SceneRendererTest, TheSkyShowsTheSunsDiscAndAHazeBandInTheFogsColourOnTheHorizon) {
  list_.sky.zenith = Vec3(0, 0, 1);
  list_.sky.horizon = Vec3(0, 0, 1);
  list_.sky.haze = Vec3(1, 0, 0);
  list_.sky.hazeStrength = 1;
  // The sun 10 degrees above the horizon straight ahead: the light travels towards the camera.
  const Vec3 toSun(0, std::sin(glm::radians(10.0f)), std::cos(glm::radians(10.0f)));
  list_.lighting.sunDirection = -toSun;
  const FrameImage image = Draw();
  const CameraView camera = Camera();
  // Projects a point 100 m towards the sun to find its pixel. The height is tan 10° / tan 30°,
  // about 0.305 in clip units, which gives row 41 in column 80; y is flipped because image rows
  // count downwards.
  const Vec4 clip = camera.projection * camera.view * Vec4(camera.position + toSun * 100.0f, 1);
  const int sunX = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
  const int sunY = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kHeight);
  EXPECT_GT(image.at(sunX, sunY).r, 200) << image.at(sunX, sunY) << ": the sun's disc";
  // Red could come from the haze, but neither the sky nor the haze has any green here, so this
  // green must be the sun's.
  EXPECT_GT(image.at(sunX, sunY).g, 200) << image.at(sunX, sunY);
  // Column 5 keeps both samples far from the sun in column 80.
  const Rgb horizon = image.at(5, kHeight / 2 - 1), top = image.at(5, 0);
  EXPECT_GT(horizon.r, horizon.b + 150) << horizon << ": the haze's colour just over the horizon";
  EXPECT_GT(top.b, top.r + 100) << top << ": the sky's own colour above the haze";
}

TEST_F(SceneRendererTest, LitBoxShowsItsColourInFrontOfTheSky) {
  list_.meshes.push_back(Box(Vec3(0), Vec4(0.8f, 0.1f, 0.1f, 1)));
  const FrameImage image = Draw();
  const Rgb centre = image.at(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 150) << centre;
  EXPECT_GT(centre.r, centre.g + 100) << centre;
  EXPECT_FALSE(image.at(2, 2).near(centre, 30));  // sky around it
}

TEST_F(SceneRendererTest, BrightLightRollsOffTowardsWhiteInsteadOfClipping) {
  list_.meshes.push_back(Box(Vec3(0), Vec4(0.9f, 0.9f, 0.9f, 1)));
  list_.lighting.sunIntensity = 1.5f;
  const Rgb bright = Draw().at(kWidth / 2, kHeight / 2);
  // Only the intensity changes between the two draws, so the difference in red is the tone curve's
  // response to more light.
  list_.lighting.sunIntensity = 4;
  const Rgb brighter = Draw().at(kWidth / 2, kHeight / 2);
  EXPECT_LT(bright.r, 250) << bright << ": past the knee, not clipped";
  EXPECT_GT(bright.r, 225) << bright;
  EXPECT_GT(brighter.r, bright.r + 3) << brighter << " vs " << bright << ": brighter light still shows brighter";
}

TEST_F(SceneRendererTest, SameMeshesShareOneDrawCallWhateverTheirCount) {
  // The boxes are 15 m away, where the view reaches 8.7 m up and down, and they extend no further
  // than 5.25 m. None is culled, so the instance count can be exact.
  for (int i = 0; i < 100; ++i) list_.meshes.push_back(Box(Vec3(i % 10 - 5, i / 10 - 5, 10), Vec4(0.5f, 0.5f, 0.5f, 1), 0.5f));
  for (int i = 0; i < 50; ++i) {
    MeshDraw sphere = Box(Vec3(i % 10 - 5, i / 10, 12), Vec4(0.2f, 0.6f, 0.2f, 1));
    sphere.shape = MeshShape::Sphere;
    list_.meshes.push_back(sphere);
  }
  Draw();
  EXPECT_EQ(stats_.drawCalls, 3);  // sky, boxes, spheres
  EXPECT_EQ(stats_.instances, 150);
}

// The check is a function and not a fixed colour, because the see-through cases have to be
// compared with the sky measured at run time.
struct LookCase {
  const char* name;
  SurfaceLook look;
  std::function<void(const Rgb& centre, const Rgb& withoutBox)> check;
};

TEST_F(SceneRendererTest, MaterialPropertiesChangeWhatTheSurfaceShows) {
  // Each look lists colour, tint, darkening and emission. With emission 1 the lighting drops out
  // and the colour can be predicted: 0.8, 0.4 and 0.2 become 204, 102 and 51.
  const LookCase cases[] = {
      {"a full damage flash shows the flash colour",
       {Vec4(0.2f, 0.2f, 0.8f, 1), Vec4(0, 1, 0, 1), 0, 0},
       [](const Rgb& c, const Rgb&) { EXPECT_TRUE(c.near({0, 255, 0}, 2)) << c; }},
      {"full burn darkens to near black",
       {Vec4(0.9f, 0.9f, 0.9f, 1), Vec4(0), 1, 0},
       [](const Rgb& c, const Rgb&) { EXPECT_LT(c.r + c.g + c.b, 90) << c; }},
      {"full emission shows the colour unlit",
       {Vec4(0.8f, 0.4f, 0.2f, 1), Vec4(0), 0, 1},
       [](const Rgb& c, const Rgb&) { EXPECT_TRUE(c.near({204, 102, 51}, 2)) << c; }},
      {"zero visibility hides the surface",
       {Vec4(1, 0, 0, 0), Vec4(0), 0, 1},
       [](const Rgb& c, const Rgb& sky) { EXPECT_TRUE(c.near(sky, 1)) << c << " vs " << sky; }},
      {"half visibility blends with what is behind",
       {Vec4(1, 0, 0, 0.5f), Vec4(0), 0, 1},
       [](const Rgb& c, const Rgb& sky) {
         // Half the box's red plus half the sky's: with a sky red of 101 this expects 178. The box
         // has no blue, so only half of the sky's blue remains.
         EXPECT_NEAR(c.r, (255 + sky.r) / 2, 3) << c;
         EXPECT_NEAR(c.b, sky.b / 2, 3) << c;
       }},
  };
  // Taken while the list still has no meshes, so it is the background at the very pixel the box
  // will cover.
  const Rgb sky = Draw().at(kWidth / 2, kHeight / 2);
  for (const LookCase& test : cases) {
    SCOPED_TRACE(test.name);
    list_.meshes = {Box(Vec3(0), Vec4(1))};
    list_.meshes[0].look = test.look;
    test.check(Draw().at(kWidth / 2, kHeight / 2), sky);
  }
}

TEST_F(SceneRendererTest, TextureOffsetMovesTheMaterialsPattern) {
  MeshDraw box = Box(Vec3(0), Vec4(1));
  box.look.emission = 1;  // unlit: the pattern's two shades show as they are
  box.look.patterned = true;
  box.model = glm::translate(Mat4(1.0f), Vec3(0.1f, 0.1f, 0));  // the centre pixel away from a tile edge
  list_.meshes = {box};
  const Rgb before = Draw().at(kWidth / 2, kHeight / 2);
  list_.meshes[0].look.patternOffset = Vec2(1, 0);  // one tile along
  const Rgb after = Draw().at(kWidth / 2, kHeight / 2);
  // Which shade comes first does not matter: the two pixels must differ, the darker being 0.72 of
  // white (about 184) and the lighter full white.
  EXPECT_NE(std::max(before.r, after.r), std::min(before.r, after.r)) << before << " " << after;
  EXPECT_NEAR(std::min(before.r, after.r), 255 * 0.72, 2);
  EXPECT_EQ(std::max(before.r, after.r), 255);
}

TEST_F(SceneRendererTest, FogHidesFarObjectsInTheFogColour) {
  // Linear fog from 10 to 50 m. The first box's near face is 90 m from the camera, past the end,
  // so only the fog's colour is left: 0.5, 0.25 and 0.75 become 128, 64 and 191.
  list_.fog = {true, FogMode::Linear, Vec3(0.5f, 0.25f, 0.75f), 10, 50, 0};
  list_.meshes.push_back(Box(Vec3(0, 0, 100), Vec4(1), 30));
  const Rgb far = Draw().at(kWidth / 2, kHeight / 2);
  EXPECT_TRUE(far.near({128, 64, 191}, 2)) << far;
  // The new matrix also drops the scale of 30, which would put the camera inside the box.
  list_.meshes[0].model = glm::translate(Mat4(1.0f), Vec3(0, 0, 2));  // 6.5 m away: before the fog starts
  const Rgb near = Draw().at(kWidth / 2, kHeight / 2);
  EXPECT_GT(near.g, 200) << near;
}

TEST_F(SceneRendererTest, PointLightsLightOnlyWithinTheirRange) {
  // With the sun and the ambient light off the face stays black until a point light reaches it,
  // which the first draw confirms.
  list_.lighting.sunIntensity = 0;
  list_.lighting.ambient = Vec3(0);
  list_.meshes.push_back(Box(Vec3(0), Vec4(1)));
  EXPECT_TRUE(Draw().at(kWidth / 2, kHeight / 2).near({0, 0, 0}, 2));

  list_.lighting.points.push_back({Vec3(0, 0, -2), Vec3(1, 0, 0), 2, 5});
  const Rgb lit = Draw().at(kWidth / 2, kHeight / 2);
  EXPECT_GT(lit.r, 120) << lit;
  EXPECT_LT(lit.g, 5) << lit;

  list_.lighting.points[0].range = 1;  // the box face is 1.5 m away
  EXPECT_TRUE(Draw().at(kWidth / 2, kHeight / 2).near({0, 0, 0}, 2));
}

TEST_F(SceneRendererTest, ASecondCameraDrawsOnlyInsideItsViewport) {
  CameraView radar = Camera();
  // Viewports count from the bottom and image rows from the top, so these 30 rows are rows 90 to
  // 119 of the image, and the pixel read at row 115 lies inside.
  radar.viewport = {0, 0, kWidth / 4, kHeight / 4};  // bottom left
  radar.drawSky = false;
  radar.clearColor = Vec4(0, 0, 0, 1);
  const FrameImage image = Draw({Camera(), radar});
  EXPECT_TRUE(image.at(5, kHeight - 5).near({0, 0, 0}, 1));  // inside the radar view
  EXPECT_FALSE(image.at(kWidth - 5, kHeight - 5).near({0, 0, 0}, 20));  // the main view's sky
}

TEST_F(SceneRendererTest, ParticlesAndLinesShowTheirColoursFacingTheCamera) {
  list_.billboards.push_back({Vec3(0), 2, Vec4(1, 0, 1, 1)});
  LineStrip ray;
  // The ends lie far outside the view, which is about 3.8 m wide to each side here, so the line
  // crosses the whole picture.
  ray.points = {Vec3(-10, 1.2f, 0), Vec3(10, 1.2f, 0)};
  ray.startWidth = ray.endWidth = 0.4f;
  ray.startColor = ray.endColor = Vec4(1, 1, 0, 1);
  list_.lines.push_back(ray);
  const FrameImage image = Draw();
  EXPECT_TRUE(image.at(kWidth / 2, kHeight / 2).near({255, 0, 255}, 3)) << image.at(kWidth / 2, kHeight / 2);
  // y = 1.2 m at 5 m with a 60 degree view lands about 23% of the height above the centre.
  const int lineRow = kHeight / 2 - static_cast<int>(kHeight * 0.5f * 1.2f / (5 * std::tan(math::kPi / 6)));
  // The row works out as 60 - 24 = 36, and the line is about 8 pixels thick, which absorbs the
  // rounding. Column 10 is clear of the particle in the middle.
  EXPECT_TRUE(image.at(10, lineRow).near({255, 255, 0}, 3)) << image.at(10, lineRow);
  EXPECT_EQ(stats_.drawCalls, 3);  // sky, lines, particles
}

// A camera 10 m above the origin looking straight down, and where a ground point shows in it.
CameraView TopDownCamera() {
  // Turning 90 degrees about x points the view down, with +x to the right and +z up in the
  // picture. It covers about 7.7 m to each side in x and 5.7 m in z at ground level; points to be
  // sampled must stay within that.
  CameraView camera;
  camera.position = Vec3(0, 10, 0);
  camera.view = CameraViewMatrix(camera.position, glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
  camera.projection = PerspectiveProjection(60, static_cast<float>(kWidth) / kHeight, 0.3f, 500);
  camera.viewport = {0, 0, kWidth, kHeight};
  return camera;
}
// The point must lie in front of the camera, since the result is divided by w, and inside the
// view, since no bounds are checked here. From TopDownCamera, (3, 0, 0) lands in column 111.
Rgb PixelOf(const FrameImage& image, const CameraView& camera, const Vec3& world) {
  const Vec4 clip = camera.projection * camera.view * Vec4(world, 1);
  const Vec2 ndc = Vec2(clip) / clip.w;
  return image.at(static_cast<int>((ndc.x * 0.5f + 0.5f) * kWidth), static_cast<int>((0.5f - ndc.y * 0.5f) * kHeight));
}
// Spans 20 m to each side, more than the top-down view covers. It casts no shadow, which keeps it
// out of the cascade draws counted in the shadow test.
MeshDraw Ground(const Vec4& color) {
  MeshDraw ground;
  ground.shape = MeshShape::Plane;
  ground.model = glm::scale(Mat4(1.0f), Vec3(40, 1, 40));
  ground.look.color = color;
  ground.castsShadow = false;
  return ground;
}

TEST_F(SceneRendererTest, TheSunThrowsABuildingsShadowOnTheGroundWhereTheLightSaysItFalls) {
  const CameraView camera = TopDownCamera();
  list_.lighting.sunDirection = glm::normalize(Vec3(1, -1, 0));  // shadows fall towards +x
  list_.meshes = {Ground(Vec4(0.6f, 0.6f, 0.6f, 1)), Box(Vec3(0, 2, 0), Vec4(0.8f, 0.2f, 0.2f, 1), 2)};
  // The box fills heights 1 to 3 and x from -1 to 1. Light at 45 degrees shifts each point along x
  // by its height, so the shadow covers x from 0 to 4: 3 is inside it and -3 outside. From above,
  // the box hides the ground only to about x = 1.4, so both points are visible.
  const Vec3 shaded(3, 0, 0), open(-3, 0, 0);
  const FrameImage flat = Draw({camera});
  // Without a map the two differ only by the sun's highlight.
  EXPECT_TRUE(PixelOf(flat, camera, shaded).near(PixelOf(flat, camera, open), 20)) << "no shadows without a map";

  for (int cascades = 1; cascades <= 3; ++cascades) {
    SCOPED_TRACE(cascades);
    list_.quality = {"test", 512, cascades, 60, 4, 0, 0};
    const FrameImage image = Draw({camera});
    const Rgb inShadow = PixelOf(image, camera, shaded), inLight = PixelOf(image, camera, open);
    EXPECT_LT(inShadow.r + 60, inLight.r) << inShadow << " vs " << inLight;
    EXPECT_GT(inShadow.r, 40) << "the sky's light still reaches into the shadow";
    EXPECT_EQ(stats_.drawCalls, 3 + cascades);  // sky, ground, box, and the box once per cascade
  }
}

TEST_F(SceneRendererTest, ASpotLightLightsInsideItsConeOnly) {
  const CameraView camera = TopDownCamera();
  list_.lighting.sunIntensity = 0;
  list_.lighting.ambient = Vec3(0);
  list_.meshes = {Ground(Vec4(1))};
  PointLightData spot{Vec3(0, 5, 0), Vec3(1), 2, 20};
  spot.direction = Vec3(0, -1, 0);
  // The cone is stored as a cosine, so a wider cone has a smaller value. The point 3 m out is 31
  // degrees off the axis, cosine 0.86, below the 0.97 of this cone; -1 is the cosine of 180
  // degrees and takes in every direction.
  spot.coneCos = std::cos(glm::radians(15.0f));  // 1.3 m wide at the ground
  list_.lighting.points = {spot};
  FrameImage image = Draw({camera});
  EXPECT_GT(PixelOf(image, camera, Vec3(0.3f, 0, 0)).r, 150);
  EXPECT_LT(PixelOf(image, camera, Vec3(3, 0, 0)).r, 5);
  list_.lighting.points[0].coneCos = -1;  // a point light shines all round
  image = Draw({camera});
  EXPECT_GT(PixelOf(image, camera, Vec3(3, 0, 0)).r, 60);
}

TEST_F(SceneRendererTest, SurfaceDetailBreaksUpAFlatColour) {
  const CameraView camera = TopDownCamera();
  list_.lighting.sunDirection = Vec3(0, -1, 0);
  for (SurfaceDetail detail : {SurfaceDetail::None, SurfaceDetail::Asphalt, SurfaceDetail::Grass,
                               SurfaceDetail::Concrete, SurfaceDetail::Water}) {
    SCOPED_TRACE(static_cast<int>(detail));
    list_.meshes = {Ground(Vec4(0.4f, 0.5f, 0.3f, 1))};
    list_.meshes[0].model[3] = Vec4(0, 0, 0, 1);  // level ground, above the sand of river banks
    list_.meshes[0].look.detail = detail;
    list_.meshes[0].look.emission = 1;  // unlit: only the detail varies the colour
    const FrameImage image = Draw({camera});
    // Starting at the opposite extremes lets the first pixel set both. The spread along one row
    // then measures how much the detail varies the colour.
    int lowest = 255, highest = 0;
    for (int x = 10; x < kWidth - 10; ++x) {
      lowest = std::min(lowest, image.at(x, kHeight / 2).g);
      highest = std::max(highest, image.at(x, kHeight / 2).g);
    }
    if (detail == SurfaceDetail::None) EXPECT_LE(highest - lowest, 3);
    else EXPECT_GE(highest - lowest, 12);
  }
}

TEST_F(SceneRendererTest, WaterShowsFoamWhereTheGroundRisesThroughIt) {
  // A bank rising along x through the water: 4 m under it at x = -20, the shore at x = 0.
  constexpr int kColumns = 41;
  // Both rows hold the same rise from 0 to 1, so the bank's height changes along x only.
  std::vector<float> heights;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < kColumns; ++column) heights.push_back(static_cast<float>(column) / (kColumns - 1));
  }
  auto bank = std::make_shared<MeshData>(BuildHeightFieldMesh(heights, kColumns, 2, Vec2(1, 1)));
  MeshDraw ground;
  ground.shape = MeshShape::Custom;
  ground.custom = bank;
  // Height becomes 8 * h - 4 over 40 m of x, a rise of 0.2 m per metre that meets the water's
  // level, 0, at x = 0.
  ground.model = glm::scale(glm::translate(Mat4(1.0f), Vec3(0, -4, 0)), Vec3(40, 8, 40));
  ground.look.color = Vec4(0.4f, 0.5f, 0.3f, 1);
  MeshDraw water = Ground(Vec4(0.14f, 0.36f, 0.52f, 1));
  water.look.detail = SurfaceDetail::Water;
  water.look.emission = 1;  // unlit: what the water paints shows as it is
  list_.meshes = {ground, water};
  const CameraView camera = TopDownCamera();
  // The water is 5 cm deep at the first point and 1.2 m at the second.
  const Vec3 shore(-0.25f, 0, 2), deep(-6, 0, 2);

  // Has to be drawn before list_.ground is filled in, as it shows the water without that
  // knowledge.
  const FrameImage unknownGround = Draw({camera});
  EXPECT_LT(PixelOf(unknownGround, camera, shore).r, PixelOf(unknownGround, camera, deep).r + 25)
      << "without the ground's heights the water cannot tell the shore";
  // Takes the same mesh and matrix as the bank that is drawn, so the heights given to the water
  // match the visible ground.
  list_.ground = {bank, kColumns, 2, ground.model};
  const FrameImage image = Draw({camera});
  const Rgb atShore = PixelOf(image, camera, shore), farOut = PixelOf(image, camera, deep);
  EXPECT_GT(atShore.r, farOut.r + 40) << atShore << " vs " << farOut << ": foam at the shore";
  EXPECT_LT(farOut.r, 90) << farOut << ": open water keeps its colour";
}

TEST_F(SceneRendererTest, MeshesOutsideTheViewOrBeyondTheViewDistanceAreNotDrawn) {
  // The box at z = 100 is straight ahead and well within the projection's far limit of 500, so
  // only this distance can drop it.
  list_.quality.viewDistance = 50;
  list_.meshes = {Box(Vec3(0, 0, 20), Vec4(1)), Box(Vec3(0, 0, 100), Vec4(1)), Box(Vec3(0, 0, -20), Vec4(1)),
                  Box(Vec3(60, 0, 5), Vec4(1))};
  Draw();
  EXPECT_EQ(stats_.instances, 1);  // ahead and near; not far, behind or off to the side
}

}  // namespace
}  // namespace eng::desktop
