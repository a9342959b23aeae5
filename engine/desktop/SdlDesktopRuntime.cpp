/*
 * Ties the window, devices, sound and painters to a World and carries out each frame in three
 * hooks that the two linked systems call. The first hook applies window requests, drains SDL's
 * events and feeds input; the second collects the scene and draws it into an offscreen target; the
 * third draws the UI on top, copies the target to the window, presents and waits for the next
 * frame. Screen size, window mode and quit requests pass through the world's app state. The hooks
 * run only between Create's Link calls and the destructor.
 */
#include "engine/desktop/SdlDesktopRuntime.h"

#include <imgui.h>

#include "engine/channel/PublisherShell.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopSystems.h"
#include "engine/desktop/KeyMapping.h"
#include "engine/audio/Audio.h"
#include "engine/desktop/PngFile.h"
#include "engine/desktop/SdlAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/services/Log.h"

namespace eng::desktop {

std::unique_ptr<SdlDesktopRuntime> SdlDesktopRuntime::Create(World& world, const DesktopOptions& options,
                                                             std::string& error) {
  // From here a failed step just returns null: the destructor then runs on a half-built runtime,
  // which is why it tests input_ and present_ before unlinking.
  std::unique_ptr<SdlDesktopRuntime> runtime(new SdlDesktopRuntime(world));
  runtime->window_ = GlWindow::Open(options, error);
  if (!runtime->window_) return nullptr;
  std::string detail;
  if (!runtime->renderer_.Init(detail) ||
      !runtime->imgui_.Init(runtime->window_->handle(), runtime->window_->context(), detail)) {
    error = "The graphics driver could not build the game's shaders (" + detail + "). Run with --headless.";
    return nullptr;
  }
  runtime->devices_ = std::make_unique<DeviceInput>();
  // Sound is optional: a failure here is logged and Create goes on.
  runtime->OpenSound();
  runtime->rendererName_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  runtime->input_ = &world.system<DeviceInputSystem>();
  runtime->present_ = &world.system<PresentSystem>();
  // Linked only once the window, renderer and devices exist, because the hooks use them without
  // checking.
  runtime->input_->Link(runtime.get());
  runtime->present_->Link(runtime.get());
  world.app().headless = false;
  runtime->UpdateScreenSize();
  world.app().window = runtime->window_->ReadMode();
  return runtime;
}

SdlDesktopRuntime::~SdlDesktopRuntime() {
  // The world outlives this object, so its systems must drop their pointers or the next frame
  // would call into a destroyed runtime.
  if (input_) input_->Link(nullptr);
  if (present_) present_->Link(nullptr);
  // The world may run on without the window (tests): it keeps its sound in the null backend.
  if (Audio* audio = world_.findSystem<Audio>(); audio && dynamic_cast<SdlAudioBackend*>(&audio->backend())) {
    audio->SetBackend(std::make_unique<NullAudioBackend>());
  }
}

void SdlDesktopRuntime::OpenSound() {
  std::string why;
  if (auto sound = SdlAudioBackend::Open(why)) {
    Log::Info("Sound on: " + std::to_string(sound->sampleRate()) + " Hz through " +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "SDL"));
    Audio::Of(world_).SetBackend(std::move(sound));
  } else {
    Log::Warning("No sound device (" + why + "); the game plays silently (SDL_AUDIODRIVER=dummy runs without this warning).");
  }
}

// Returns false once the window has been closed, and keeps doing so, since closed_ is never set
// back.
bool SdlDesktopRuntime::ProcessEvents() {
  UpdateScreenSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  // After the events: F11 and the window's edges change it here (the game follows in its settings).
  world_.app().window = window_->ReadMode();
  return !closed_;
}

bool SdlDesktopRuntime::OverlayTakesPointer(const SDL_Event& event) {
  PublisherShell* shell = PublisherShell::Active();
  if (!ShellOverlay::Covers(shell)) return false;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  switch (event.type) {
    // A release ends a press the game saw before the panel came up (a held fire button) so that
    // nothing stays held under the panel; releases of the panel's own presses stay with it.
    case SDL_MOUSEBUTTONUP: {
      // SDL also sends touches as made-up mouse events; the finger event itself reaches the shell
      // below, so this copy is swallowed.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      shell_.Release(shell, ImVec2(event.button.x, event.button.y));
      const int button = MouseButtonFromSdl(event.button.button);
      // A release goes on to the game only if the game holds that button: fire pressed before the
      // panel came up gives false here and is let go, while a click begun on the panel gives true
      // and stays with it.
      return button < 0 || !Input::Of(world_).GetMouseButton(button);
    }
    case SDL_FINGERUP:
      // Finger positions run from 0 to 1 across the window, so 0.5 on a display 1280 wide becomes
      // 640.
      shell_.Release(shell, ImVec2(event.tfinger.x * display.x, event.tfinger.y * display.y));
      return false;  // device input only ends fingers it saw touch down
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      return true;
    default:
      return false;
  }
}

void SdlDesktopRuntime::HandleEvent(const SDL_Event& event) {
  imgui_.ProcessEvent(event);
  // Only device input is withheld while the panel has the pointer; ImGui has already seen the
  // event, and the quit and key cases below still run.
  if (!OverlayTakesPointer(event)) devices_->HandleEvent(event, Input::Of(world_));
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      world_.app().Quit(0);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == window_->id()) {
        closed_ = true;
        world_.app().Quit(0);
      }
      break;
    case SDL_KEYDOWN:
      // A held key repeats its key-down event, which would flip fullscreen or the overlay back and
      // forth.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_F11) window_->SetFullscreen(!window_->fullscreen());
      if (event.key.keysym.sym == SDLK_F3) overlay_.Toggle();
      break;
    default:
      break;
  }
}

void SdlDesktopRuntime::UpdateScreenSize() {
  int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
  // The drawable size is in pixels and the window size in screen units; on a high-density display
  // they may be 2560 and 1280. Device input gets both, the app gets pixels.
  window_->DrawableSize(width, height);
  SDL_GetWindowSize(window_->handle(), &windowWidth, &windowHeight);
  devices_->SetWindowSize(windowWidth, windowHeight, width, height);
  world_.app().screenWidth = width;
  world_.app().screenHeight = height;
}

void SdlDesktopRuntime::OnBeginFrame() {
  // Held by reference so that the reset clears the app's own request and it is applied once. Doing
  // this before ProcessEvents lets the size and mode read there reflect the change.
  if (std::optional<WindowMode>& request = world_.app().windowRequest) {
    window_->Apply(*request);
    request.reset();
  }
  ProcessEvents();
  world_.app().headless = false;
  // "Never sleep" keeps the screen saver away while playing; any other value leaves it to the system.
  if (world_.app().sleepTimeout != appliedSleepTimeout_) {
    appliedSleepTimeout_ = world_.app().sleepTimeout;
    if (appliedSleepTimeout_ == -1) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
  // Comes after ProcessEvents so that the events just drained count for this frame.
  devices_->Feed(Input::Of(world_));
}

void SdlDesktopRuntime::OnDrawScene() {
  const int width = world_.app().screenWidth;
  const int height = world_.app().screenHeight;
  sceneStats_.Reset();
  collector_.Collect(world_, list_, cameras_, textureCameras_);
  // Texture cameras draw first, so that the main cameras can show this frame's pictures rather
  // than the last ones. The target begins only after them.
  for (const TextureView& view : textureCameras_) {
    const GpuTexture texture = renderTextures_.Begin(view.texture, view.camera.viewport.width, view.camera.viewport.height);
    renderer_.Render(list_, {view.camera}, sceneStats_);
    textures_.RegisterExternal(view.texture, texture);
  }
  target_.Begin(width, height);
  if (cameras_.empty()) {
    // No camera in the scene: an empty sky, like an engine shows for a scene without one.
    CameraView view;
    view.position = Vec3(0, 1, -10);
    view.view = CameraViewMatrix(view.position, math::kIdentity);
    // The max avoids a division by zero when the drawable has no height; Render then skips the
    // empty viewport.
    view.projection = PerspectiveProjection(60, static_cast<float>(width) / std::max(height, 1), 0.3f, 1000);
    view.viewport = {0, 0, width, height};
    renderer_.Render(list_, {view}, sceneStats_);
  } else {
    renderer_.Render(list_, cameras_, sceneStats_);
  }
  sceneDrawn_ = true;
}

void SdlDesktopRuntime::OnDrawUiAndPresent() {
  // Draws the scene now if the late-update hook did not run this frame; clearing the flag readies
  // it for the next one.
  if (!sceneDrawn_) OnDrawScene();
  sceneDrawn_ = false;
  // This frame's UI is not counted until EndFrame, after the overlay is drawn, so the overlay
  // shows the previous frame's UI counts beside the current scene counts.
  const RenderStats previousUi = uiStats_;
  PublisherShell* shell = PublisherShell::Active();
  ui_.CollectTexts(world_);
  gui_.CollectTexts(world_);
  shell_.CollectTexts(shell);
  imgui_.BeginFrame();
  const ImGuiIO& io = ImGui::GetIO();
  // Converts target pixels to ImGui units: a display 1280 wide over a target of 2560 gives 0.5. A
  // target without width falls back to 1.
  const float pointsPerPixel = target_.width() > 0 ? io.DisplaySize.x / static_cast<float>(target_.width()) : 1.0f;
  ui_.Draw(world_, *ImGui::GetBackgroundDrawList(), pointsPerPixel);
  gui_.Draw(world_, *ImGui::GetBackgroundDrawList(), pointsPerPixel);
  // The background list lies under ImGui's windows and the foreground list over them, so the shell
  // covers the debug overlay too.
  shell_.Draw(shell, *ImGui::GetForegroundDrawList(), io.DisplaySize);
  OverlayFacts facts = Facts();
  facts.ui = previousUi;
  overlay_.Draw(facts);
  uiStats_.Reset();
  // The last camera may have left a smaller viewport behind.
  glViewport(0, 0, target_.width(), target_.height());
  imgui_.EndFrame(uiStats_);
  target_.BlitToWindow();
  window_->Present();
  if (world_.time().frameCount % 300 == 0) textures_.Sweep();

  const Time& time = world_.time();
  const bool honoured = window_->ApplyVSync(time.vSyncCount);
  SDL_DisplayMode mode{};
  // If SDL cannot tell the display mode, pacing assumes 60 Hz.
  const int refresh = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_->handle()), &mode) == 0 ? mode.refresh_rate : 60;
  pacer_.Wait(PacedFrameInterval(time.vSyncCount, honoured, time.targetFrameRate, refresh));
}

OverlayFacts SdlDesktopRuntime::Facts() const {
  OverlayFacts facts;
  facts.frameSeconds = world_.time().unscaledDeltaTime;
  facts.scene = sceneStats_;
  facts.ui = uiStats_;
  facts.width = target_.width();
  facts.height = target_.height();
  facts.vsync = world_.time().vSyncCount > 0;
  facts.targetFrameRate = world_.time().targetFrameRate;
  facts.glyphs = static_cast<int>(imgui_.glyphs().size());
  facts.atlasWidth = imgui_.atlasWidth();
  facts.atlasHeight = imgui_.atlasHeight();
  facts.renderer = rendererName_.c_str();
  return facts;
}

std::string SdlDesktopRuntime::DebugOverlayText() const { return overlay_.Text(Facts()); }

bool SdlDesktopRuntime::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  return target_.Read(rgba, width, height);
}

bool SdlDesktopRuntime::SaveScreenshot(const std::filesystem::path& file) {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!ReadFrame(rgba, width, height)) {
    Log::Error("Screenshot not written: no frame has been drawn yet.");
    return false;
  }
  // A failed write returns false without a message from here.
  if (!WritePng(file, rgba, width, height)) return false;
  Log::Info("Screenshot written: " + file.string());
  return true;
}

// Without a linked runtime, the hooks of both systems do nothing, so a world can run with no
// window.
void DeviceInputSystem::BeginFrame(World&) {
  if (runtime_) runtime_->OnBeginFrame();
}

void PresentSystem::AfterLateUpdate(World&) {
  if (runtime_) runtime_->OnDrawScene();
}

void PresentSystem::AfterGui(World&) {
  if (runtime_) runtime_->OnDrawUiAndPresent();
}

}  // namespace eng::desktop
