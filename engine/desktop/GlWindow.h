#pragma once
// The SDL window and its OpenGL 3.3 core context. Owns SDL's video subsystem while alive.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/desktop/DesktopRuntime.h"

namespace eng::desktop {

// Why no window can be opened here (no display server reachable), or empty when one might be.
// The sentence tells the player how to run headless or in a virtual display instead.
std::string NoDisplayReason();

class GlWindow {
 public:
  // Null, with `error` set to a sentence a player can act on, when no window or context opens.
  static std::unique_ptr<GlWindow> Open(const DesktopOptions& options, std::string& error);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* handle() const { return window_; }
  SDL_GLContext context() const { return context_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }

  bool fullscreen() const;
  void SetFullscreen(bool on);
  // Full screen or not, and the window's size for when it is not (kept while full screen).
  void Apply(const WindowMode& mode);
  // The mode the window is in now, as Apply takes it: while full screen, the size it last had in
  // a window (SDL does not tell it).
  WindowMode ReadMode();
  // The size in pixels that drawing covers (larger than the window size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  // Asks the driver to wait for `vSyncCount` vertical blanks per frame (0: none, at most 4).
  // Returns whether the driver honours it; Xvfb's software GL does not, which is harmless.
  bool ApplyVSync(int vSyncCount);
  bool vsyncHonoured() const { return vsyncHonoured_; }
  void Present() const { SDL_GL_SwapWindow(window_); }

 private:
  GlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  WindowMode windowed_;  // the size in a window (fullscreen unused), from the last look in one
  int appliedVSync_ = -1;
  bool vsyncHonoured_ = false;
};

}  // namespace eng::desktop
