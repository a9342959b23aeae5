// The windowed runtime attached to a world: the frame reaches the window and a screenshot, the
// world learns the screen, and a machine without a display gets a sentence it can act on.

#include "engine/desktop/DesktopRuntime.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "FixtureHud.h"
#include "FixtureLevel.h"
#include "FrameImage.h"
#include "VirtualDisplay.h"
#include "engine/channel/ActivityReplySystem.h"
#include "engine/channel/PublisherShell.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/AllocationCounter.h"  // tests/engine/physics
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

using testing_desktop::FrameImage;
using testing_desktop::Rgb;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DesktopRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_VIRTUAL_DISPLAY();
    world_.time().vSyncCount = 0;  // as fast as it goes: tests do not wait for frames
    DesktopOptions options;
    options.width = 320;
    options.height = 180;
    std::string error;
    runtime_ = DesktopRuntime::Create(world_, options, error);
    ASSERT_TRUE(runtime_) << error;
  }
  void TearDown() override { runtime_.reset(); }

  // A left click (press and release) at a window point, then one frame.
  void ClickAt(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    }
    runtime_->ProcessEvents();
    world_.Step(1.0 / 60);
  }

  World world_;
  std::unique_ptr<DesktopRuntime> runtime_;
};

TEST_F(DesktopRuntimeTest, FramesReachTheScreenshotAndTheWorldKnowsTheDrawableSize) {
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(runtime_->ProcessEvents());
    world_.Step(1.0 / 60);
  }
  EXPECT_FALSE(world_.app().headless);
  EXPECT_EQ(world_.app().screenWidth, 320);
  EXPECT_EQ(world_.app().screenHeight, 180);

  FrameImage frame;
  ASSERT_TRUE(runtime_->ReadFrame(frame.rgba, frame.width, frame.height));
  EXPECT_EQ(frame.width, 320);
  EXPECT_GT(frame.distinctColours(), 10u);  // the sky gradient at least

  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "desktop_runtime_shot.png";
  ASSERT_TRUE(runtime_->SaveScreenshot(file));
  int width = 0, height = 0, channels = 0;
  unsigned char* png = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 180);
  EXPECT_EQ(std::memcmp(png, frame.rgba.data(), frame.rgba.size()), 0);
  stbi_image_free(png);
}

TEST_F(DesktopRuntimeTest, FixtureLevelIsDrawnLitWithTheRadarInItsCorner) {
  testing_desktop::BuildFixtureLevel(world_);
  for (int i = 0; i < 10; ++i) world_.Step(1.0 / 60);
  FrameImage frame;
  ASSERT_TRUE(runtime_->ReadFrame(frame.rgba, frame.width, frame.height));
  if (const char* keep = std::getenv("DESKTOP_TEST_SHOTS")) runtime_->SaveScreenshot(std::filesystem::path(keep) / "fixture_level.png");
  EXPECT_GT(frame.distinctColours(), 500u);
  const testing_desktop::Rgb ground = frame.at(40, 170);  // grass in front of the camera
  EXPECT_GT(ground.g, ground.r) << ground;
  EXPECT_GT(ground.g, ground.b) << ground;
  // The radar (bottom right quarter, 30% high) clears to its dark green where nothing is below it.
  EXPECT_LT(frame.at(318, 178).r, 60) << frame.at(318, 178);
}

// The HUD's elements show where their layout puts them, in their colours: the canvas scales the
// 640x360 reference to the 320x180 window, fills cut bars, canvas groups fade.
TEST_F(DesktopRuntimeTest, HudElementsAreDrawnScaledFilledAndFaded) {
  testing_desktop::BuildFixtureLevel(world_);
  const testing_desktop::FixtureHud hud = testing_desktop::BuildFixtureHud(world_);
  world_.Step(1.0 / 60);
  world_.Step(1.0 / 60);
  FrameImage frame;
  ASSERT_TRUE(runtime_->ReadFrame(frame.rgba, frame.width, frame.height));
  if (const char* keep = std::getenv("DESKTOP_TEST_SHOTS")) runtime_->SaveScreenshot(std::filesystem::path(keep) / "fixture_hud.png");

  using testing_desktop::Rgb;
  EXPECT_GT(frame.shareNear(0, 0, 40, 20, Rgb{26, 51, 204}, 2), 0.99);        // the top bar, 20 px high
  EXPECT_LT(frame.shareNear(0, 21, 40, 30, Rgb{26, 51, 204}, 2), 0.01);       // and no more
  EXPECT_GT(frame.shareNear(120, 2, 200, 18, Rgb{255, 255, 255}, 60), 0.02);  // the score's white strokes
  EXPECT_GT(frame.shareNear(11, 161, 59, 169, Rgb{0, 255, 0}, 1), 0.99);      // filled half of the bar
  EXPECT_LT(frame.shareNear(61, 161, 109, 169, Rgb{0, 255, 0}, 60), 0.01);    // empty half
  EXPECT_GT(frame.shareNear(252, 152, 308, 168, Rgb{217, 38, 26}, 3), 0.5);   // the fire button's face

  // Half the canvas group's alpha: the panel is halfway between white and what lies behind.
  const Rgb panel = frame.at(160, 90);
  hud.panel->SetActive(false);
  world_.Step(1.0 / 60);
  FrameImage behind;
  ASSERT_TRUE(runtime_->ReadFrame(behind.rgba, behind.width, behind.height));
  const Rgb under = behind.at(160, 90);
  EXPECT_TRUE(panel.near({(under.r + 255) / 2, (under.g + 255) / 2, (under.b + 255) / 2}, 3)) << panel << " over " << under;
}

// Everything a windowed frame does besides drawing the world (events, the cameras' order, the HUD
// with its filled bar and texts, the overlay's facts, present and pacing) allocates nothing once
// the frames are steady. The cameras draw nothing here: the scene's drawing is measured apart.
TEST_F(DesktopRuntimeTest, ASteadyFrameAroundTheSceneAllocatesNothing) {
  testing_desktop::BuildFixtureLevel(world_);
  testing_desktop::BuildFixtureHud(world_);
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      runtime_->ProcessEvents();
      for (Camera* camera : Camera::allCameras(world_)) camera->cullingMask = 0;
      world_.Step(1.0 / 60);
    }
  };
  frames(150);  // shaders, glyphs and lists settle; the smoke reaches its steady count
  const std::vector<Camera*> cameras = Camera::allCameras(world_);
  ASSERT_GE(cameras.size(), 2u);  // the order of several is sorted every frame
  std::vector<Camera*> order;
  order.reserve(cameras.size());
  EXPECT_EQ(test::AllocationsDuring([&] {
              for (int i = 0; i < 10; ++i) {
                runtime_->ProcessEvents();
                Camera::allCameras(world_, order);
                world_.Step(1.0 / 60);
              }
            }),
            0u);
  EXPECT_EQ(order, cameras);
}

TEST_F(DesktopRuntimeTest, ARawImageShowsWhatACameraDrawsIntoItsNamedTexture) {
  GameObject& box = world_.CreateObject("Box");
  box.transform().SetPosition(Vec3(0, -100, 20));
  auto material = std::make_shared<Material>("glow", "Unlit/Color");
  material->SetColor(Color(1, 0.5f, 0));
  box.AddComponent<MeshRenderer>(Mesh::Box(Vec3(100, 100, 1))).SetSharedMaterial(material);
  GameObject& eye = world_.CreateObject("Rear Camera");
  eye.transform().SetPosition(Vec3(0, -100, -5));
  eye.AddComponent<Camera>().targetTexture = "RearView";

  GameObject& canvas = world_.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  GameObject& screen = world_.CreateObject("Screen", &canvas.transform());
  auto& rect = screen.AddComponent<RectTransform>();
  rect.SetAnchors(Vec2(0, 0), Vec2(0.5f, 0.5f));  // the bottom-left quarter
  rect.sizeDelta = Vec2(0);
  screen.AddComponent<RawImage>().textureName = "RearView";

  world_.Step(1.0 / 60);
  FrameImage frame;
  ASSERT_TRUE(runtime_->ReadFrame(frame.rgba, frame.width, frame.height));
  EXPECT_GT(frame.shareNear(10, 100, 150, 170, testing_desktop::Rgb{255, 128, 0}, 2), 0.99);
  EXPECT_LT(frame.shareNear(170, 10, 310, 80, testing_desktop::Rgb{255, 128, 0}, 30), 0.01);  // not on the screen itself
}

TEST_F(DesktopRuntimeTest, DebugOverlayShowsFrameTimeAndDrawCallsAndIsDrawnWhenVisible) {
  world_.Step(1.0 / 60);
  FrameImage hidden;
  ASSERT_TRUE(runtime_->ReadFrame(hidden.rgba, hidden.width, hidden.height));

  runtime_->SetDebugOverlayVisible(true);
  world_.Step(1.0 / 60);
  FrameImage shown;
  ASSERT_TRUE(runtime_->ReadFrame(shown.rgba, shown.width, shown.height));
  const std::string text = runtime_->DebugOverlayText();
  EXPECT_NE(text.find("frame "), std::string::npos) << text;
  EXPECT_NE(text.find(" ms"), std::string::npos) << text;
  EXPECT_NE(text.find("draw calls"), std::string::npos) << text;
  // The overlay's dark box sits in the top-left corner.
  EXPECT_LT(shown.at(12, 12).r + shown.at(12, 12).g, hidden.at(12, 12).r + hidden.at(12, 12).g - 60)
      << shown.at(12, 12) << " vs " << hidden.at(12, 12);
}

SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

TEST_F(DesktopRuntimeTest, WindowKeysToggleTheOverlayAndFullscreenAndClosingQuits) {
  SDL_Event f3 = KeyDown(SDLK_F3);
  SDL_PushEvent(&f3);
  ASSERT_TRUE(runtime_->ProcessEvents());
  EXPECT_TRUE(runtime_->debugOverlayVisible());
  SDL_PushEvent(&f3);
  runtime_->ProcessEvents();
  EXPECT_FALSE(runtime_->debugOverlayVisible());

  SDL_Event f11 = KeyDown(SDLK_F11);
  SDL_PushEvent(&f11);
  runtime_->ProcessEvents();
  EXPECT_TRUE(runtime_->fullscreen());
  SDL_PushEvent(&f11);
  runtime_->ProcessEvents();
  EXPECT_FALSE(runtime_->fullscreen());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(runtime_->ProcessEvents());
  EXPECT_TRUE(world_.app().quitRequested);
  EXPECT_EQ(world_.app().exitCode, 0);
}

// The world reads the window back as the player changes it: F11 flips full screen (keeping the
// size the window returns to), a resize by hand gives the new size.
TEST_F(DesktopRuntimeTest, TheWorldSeesTheWindowAsThePlayerChangesIt) {
  world_.Step(1.0 / 60);
  EXPECT_EQ(world_.app().window, (WindowMode{320, 180, false}));
  SDL_Event f11 = KeyDown(SDLK_F11);
  SDL_PushEvent(&f11);
  world_.Step(1.0 / 60);
  EXPECT_EQ(world_.app().window, (WindowMode{320, 180, true}));
  SDL_PushEvent(&f11);
  world_.Step(1.0 / 60);
  EXPECT_FALSE(world_.app().window.fullscreen);

  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 400, 240);  // as the window's edges do, past the game
  for (int i = 0; i < 3; ++i) world_.Step(1.0 / 60);
  EXPECT_EQ(world_.app().window, (WindowMode{400, 240, false}));
  EXPECT_FALSE(world_.app().windowRequest.has_value());
}

// A player's click or tap on the HUD's fire button (bottom right, 120 x 60 units at 20 from the
// corner: pixels 250..310 across, 140..170 down in the 320x180 window) presses it.
TEST_F(DesktopRuntimeTest, MouseClicksAndTapsPressButtons) {
  const testing_desktop::FixtureHud hud = testing_desktop::BuildFixtureHud(world_);
  int presses = 0;
  hud.fireButton->GetComponent<Button>()->onClick.AddListener([&] { ++presses; });
  world_.Step(1.0 / 60);

  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 280;
    e.button.y = 155;
    SDL_PushEvent(&e);
    runtime_->ProcessEvents();
    world_.Step(1.0 / 60);
  }
  EXPECT_EQ(presses, 1);

  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = 5;
    e.tfinger.x = 280.0f / 320;
    e.tfinger.y = 155.0f / 180;
    SDL_PushEvent(&e);
    runtime_->ProcessEvents();
    world_.Step(1.0 / 60);
  }
  EXPECT_EQ(presses, 2);
}

// The publisher shell's rewarded video covers the game with its countdown; its close button ends
// it (the SDK's failure reply), and clicks on the panel reach nothing underneath.
TEST_F(DesktopRuntimeTest, RewardedVideoPanelCoversTheGameAndClosesWithItsButton) {
  ActivityBridge::Install(std::make_unique<PublisherShell>());
  PublisherShell* shell = PublisherShell::Active();
  ASSERT_NE(shell, nullptr);
  world_.system<ActivityReplySystem>();
  world_.Step(1.0 / 60);
  FrameImage before;
  ASSERT_TRUE(runtime_->ReadFrame(before.rgba, before.width, before.height));

  shell->Call("ADShowVideo", "unlock");
  shell->Call("ADShowTost", "观看完整视频即可解锁下一关");
  world_.Step(1.0 / 60);
  FrameImage covered;
  ASSERT_TRUE(runtime_->ReadFrame(covered.rgba, covered.width, covered.height));
  if (const char* keep = std::getenv("DESKTOP_TEST_SHOTS")) runtime_->SaveScreenshot(std::filesystem::path(keep) / "rewarded_video.png");
  EXPECT_GT(covered.shareNear(0, 100, 320, 180, Rgb{10, 12, 20}, 12), 0.8);  // the dark panel
  EXPECT_LT(before.shareNear(0, 100, 320, 180, Rgb{10, 12, 20}, 12), 0.1);

  ClickAt(20, 160);  // on the panel, away from the close button
  EXPECT_TRUE(shell->video().has_value());
  EXPECT_FALSE(Input::Of(world_).GetMouseButtonUp(0));  // the game never saw that click
  ClickAt(280, 20);  // the close button, top right
  EXPECT_FALSE(shell->video().has_value());
  ActivityBridge::Install(std::make_unique<RecordingBridge>());
}

// The platform's alert dialog shows over the game as a white box; clicks beside its button reach
// nothing, its button closes it.
TEST_F(DesktopRuntimeTest, AlertDialogCoversTheGameUntilItsButtonIsPressed) {
  ActivityBridge::Install(std::make_unique<PublisherShell>());
  PublisherShell* shell = PublisherShell::Active();
  ASSERT_NE(shell, nullptr);
  shell->ShowAlert({"Alert", " You Don't Have Enough Coins !", "Ok"});
  world_.Step(1.0 / 60);
  FrameImage shown;
  ASSERT_TRUE(runtime_->ReadFrame(shown.rgba, shown.width, shown.height));
  if (const char* keep = std::getenv("DESKTOP_TEST_SHOTS")) runtime_->SaveScreenshot(std::filesystem::path(keep) / "alert.png");
  EXPECT_GT(shown.shareNear(40, 40, 280, 110, Rgb{250, 250, 252}, 12), 0.6);  // the box, mostly white

  ClickAt(160, 60);  // on the message
  EXPECT_TRUE(shell->openAlert().has_value());
  EXPECT_FALSE(Input::Of(world_).GetMouseButtonUp(0));
  ClickAt(160, 132);  // the button along the bottom of the box
  EXPECT_FALSE(shell->openAlert().has_value());
  ActivityBridge::Install(std::make_unique<RecordingBridge>());
}

// A press the game saw before the panel came up (holding fire when the video starts) ends when it
// is released over the panel, instead of staying held for the rest of the game.
TEST_F(DesktopRuntimeTest, PressesHeldWhenTheVideoPanelOpensAreReleasedUnderIt) {
  ActivityBridge::Install(std::make_unique<PublisherShell>());
  PublisherShell* shell = PublisherShell::Active();
  ASSERT_NE(shell, nullptr);
  world_.system<ActivityReplySystem>();
  const auto send = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) {
      e.tfinger.type = type;
      e.tfinger.fingerId = 9;
      e.tfinger.x = e.tfinger.y = 0.5f;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 20;
      e.button.y = 160;
    }
    SDL_PushEvent(&e);
    runtime_->ProcessEvents();
    world_.Step(1.0 / 60);
  };
  send(SDL_MOUSEBUTTONDOWN);
  send(SDL_FINGERDOWN);
  ASSERT_TRUE(Input::Of(world_).GetMouseButton(0));
  ASSERT_EQ(Input::Of(world_).touchCount(), 1);

  shell->Call("ADShowVideo", "unlock");
  world_.Step(1.0 / 60);
  send(SDL_MOUSEBUTTONUP);
  send(SDL_FINGERUP);
  world_.Step(1.0 / 60);
  EXPECT_TRUE(shell->video().has_value());  // released on the panel, away from its close button
  EXPECT_FALSE(Input::Of(world_).GetMouseButton(0));
  EXPECT_EQ(Input::Of(world_).touchCount(), 0);
  ActivityBridge::Install(std::make_unique<RecordingBridge>());
}

TEST(DesktopRuntimeWithoutDisplayTest, SaysHowToRunHeadlessOrUnderXvfb) {
  const ScopedEnv display("DISPLAY", nullptr);
  const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  World world;
  std::string error;
  EXPECT_EQ(DesktopRuntime::Create(world, DesktopOptions{}, error), nullptr);
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  EXPECT_NE(error.find("xvfb-run -a scripts/play"), std::string::npos) << error;
  EXPECT_TRUE(world.app().headless);
}

}  // namespace
}  // namespace eng
