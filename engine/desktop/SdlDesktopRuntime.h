#pragma once
// The desktop runtime behind DesktopRuntime: owns the window, the renderer, the UI layer, the
// devices and the sound output, and does the work of the frame hooks in DesktopSystems.h.

#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/DebugOverlay.h"
#include "engine/desktop/DeviceInput.h"
#include "engine/desktop/DesktopRuntime.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/FrameTarget.h"
#include "engine/desktop/GlWindow.h"
#include "engine/desktop/GuiPainter.h"
#include "engine/desktop/ImGuiLayer.h"
#include "engine/desktop/RenderTextures.h"
#include "engine/desktop/SceneCollector.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/ShellOverlay.h"
#include "engine/desktop/TextureCache.h"
#include "engine/desktop/UiPainter.h"

namespace eng::desktop {

class DeviceInputSystem;
class PresentSystem;

class SdlDesktopRuntime final : public DesktopRuntime {
 public:
  static std::unique_ptr<SdlDesktopRuntime> Create(World& world, const DesktopOptions& options, std::string& error);
  ~SdlDesktopRuntime() override;

  bool ProcessEvents() override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void SetDebugOverlayVisible(bool visible) override { overlay_.SetVisible(visible); }
  bool debugOverlayVisible() const override { return overlay_.visible(); }
  bool fullscreen() const override { return window_->fullscreen(); }
  std::string DebugOverlayText() const override;

  // ---- frame hooks (called by the systems) ----
  void OnBeginFrame();
  void OnDrawScene();
  void OnDrawUiAndPresent();

 private:
  explicit SdlDesktopRuntime(World& world)
      : world_(world), ui_(imgui_, textures_), gui_(imgui_, textures_), shell_(imgui_) {}
  void HandleEvent(const SDL_Event& event);
  // The shell's video panel takes pointer presses while it shows; true if it took this one.
  bool OverlayTakesPointer(const SDL_Event& event);
  void UpdateScreenSize();
  void OpenSound();
  OverlayFacts Facts() const;

  World& world_;
  std::unique_ptr<GlWindow> window_;
  ImGuiLayer imgui_;
  TextureCache textures_;
  UiPainter ui_;
  GuiPainter gui_;
  ShellOverlay shell_;
  std::unique_ptr<DeviceInput> devices_;
  SceneCollector collector_;
  SceneRenderer renderer_;
  FrameTarget target_;
  RenderTextures renderTextures_;
  DebugOverlay overlay_;
  FramePacer pacer_;
  RenderList list_;
  std::vector<CameraView> cameras_;
  std::vector<TextureView> textureCameras_;
  RenderStats sceneStats_;
  RenderStats uiStats_;
  std::string rendererName_;
  DeviceInputSystem* input_ = nullptr;
  PresentSystem* present_ = nullptr;
  bool closed_ = false;
  int appliedSleepTimeout_ = 0;  // Application::sleepTimeout last handed to the system
  bool sceneDrawn_ = false;  // this frame's scene pass ran (AfterLateUpdate)
};

}  // namespace eng::desktop
