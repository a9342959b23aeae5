/*
 * Opens an SDL window with a current OpenGL context, switches it between windowed and full screen,
 * and sets its swap interval. Open goes from the display check through SDL's start, the window and
 * the context to the version check, and each failed step returns null with its own sentence in
 * `error`. The size in a window is remembered in `windowed_`, which Apply writes and ReadMode
 * refreshes, because it cannot be asked for while full screen.
 */
#include "engine/desktop/GlWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/services/Log.h"

namespace eng::desktop {
namespace {

// A variable that exists but is empty counts as not set.
bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

const std::string kHowToRunWithoutDisplay =
    " To play without a window run `scripts/play --headless --seconds 10`; to get a window in a "
    "virtual display run `xvfb-run -a scripts/play ...` (add `--screenshot shot.png` to see a frame).";

// A missing or refused icon leaves the desktop's default one: worth a line, not a failure.
void SetIcon(SDL_Window* window, const WindowIcon& icon) {
  if (icon.size <= 0) return;
  // Checked before SDL gets a bare pointer with no length, since a short buffer would be read past
  // its end. A 32 x 32 icon needs 32 * 32 * 4 = 4096 bytes; the cast makes the product size_t, so
  // a large size does not overflow int.
  if (icon.rgba.size() != static_cast<size_t>(icon.size) * icon.size * 4) {
    Log::Warning("Window icon not set: " + std::to_string(icon.rgba.size()) + " bytes are no " +
                 std::to_string(icon.size) + " x " + std::to_string(icon.size) + " RGBA picture");
    return;
  }
  // SDL copies the pixels into the window's icon property, so the surface only lives for the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.size,
                                                            icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warning(std::string("Window icon not set: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  Log::Info("Window icon set: " + std::to_string(icon.size) + " x " + std::to_string(icon.size));
}

}  // namespace

std::string NoDisplayReason() {
#if defined(__linux__)
  // SDL_VIDEODRIVER counts too, since it can name a driver that needs no display server. An empty
  // reason only means that trying is worthwhile; SDL can still refuse in Open.
  if (EnvSet("SDL_VIDEODRIVER") || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return {};
  return "No display to open a window on (DISPLAY is not set)." + kHowToRunWithoutDisplay;
#else
  return {};
#endif
}

std::unique_ptr<GlWindow> GlWindow::Open(const DesktopOptions& options, std::string& error) {
  if (std::string reason = NoDisplayReason(); !reason.empty()) {
    error = reason;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("Cannot open a window: ") + SDL_GetError() + "." + kHowToRunWithoutDisplay;
    return nullptr;
  }
  // From here on the object owns the subsystem started above: any early return destroys it, and
  // the destructor undoes as much as was reached. The error text is built before that, while
  // SDL_GetError still describes the failed call.
  std::unique_ptr<GlWindow> window(new GlWindow());
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn off screen, with their own depth
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->window_) {
    error = std::string("Cannot open a window: ") + SDL_GetError() + "." + kHowToRunWithoutDisplay;
    return nullptr;
  }
  // Seeded from the options so that ReadMode has a windowed size to report even if the game starts
  // full screen.
  window->windowed_ = {options.width, options.height, false};
  SetIcon(window->window_, options.icon);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("Cannot get OpenGL 3.3 (core profile) for the window: ") + SDL_GetError() +
            ". Update the graphics driver, or run with --headless.";
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // epoxy gives ten times the major version plus the minor, so 3.3 is 33, and 32 is reported as
  // "3.2". It asks the current context, so this has to follow SDL_GL_MakeCurrent.
  if (epoxy_gl_version() < 33) {
    error = "The graphics driver offers OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + "; the game needs 3.3. Run with --headless.";
    return nullptr;
  }
  Log::Info(std::string("Window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return window;
}

// Tears down in reverse order of creation. Either handle may still be null when Open gave up
// halfway, but the subsystem was started in every case, so its quit is unconditional.
GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void GlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Fullscreen could not be changed: ") + SDL_GetError());
  }
}

void GlWindow::Apply(const WindowMode& mode) {
  // Leave full screen first: a size set while full screen only takes effect on leaving it.
  if (!mode.fullscreen && fullscreen()) SetFullscreen(false);
  SDL_SetWindowSize(window_, std::max(mode.width, 1), std::max(mode.height, 1));
  // Stored here because ReadMode does not ask SDL for the size once the window is full screen. The
  // mode's own flag is left false, as ReadMode takes that from the window.
  windowed_ = {std::max(mode.width, 1), std::max(mode.height, 1), false};
  if (mode.fullscreen && !fullscreen()) SetFullscreen(true);
  Log::Info("Window set to " + std::to_string(mode.width) + " x " + std::to_string(mode.height) +
            (mode.fullscreen ? ", full screen" : ", in a window"));
}

WindowMode GlWindow::ReadMode() {
  const bool full = fullscreen();
  if (!full) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  return {windowed_.width, windowed_.height, full};
}

void GlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

bool GlWindow::ApplyVSync(int vSyncCount) {
  // Every second (third, fourth) blank where the driver can; else every blank, reported as not
  // honoured so that the frame pacer makes up the rest.
  const int wanted = std::clamp(vSyncCount, 0, 4);
  // The driver is asked only when the count changes, so this can be called each frame. The field
  // starts at -1, outside the clamped range, which makes the first call go through even for 0.
  if (wanted != appliedVSync_) {
    appliedVSync_ = wanted;
    // The interval is read back because a driver may accept the call yet use another value. If 2
    // is asked for and 1 comes back, the result is false and the interval is set to 1.
    vsyncHonoured_ = SDL_GL_SetSwapInterval(wanted) == 0 && SDL_GL_GetSwapInterval() == wanted;
    if (!vsyncHonoured_ && wanted > 1) SDL_GL_SetSwapInterval(1);
  }
  return vsyncHonoured_;
}

}  // namespace eng::desktop
