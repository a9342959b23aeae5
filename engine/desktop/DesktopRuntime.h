#pragma once
// The windowed runtime: an SDL2 window with an OpenGL 3.3 core context, drawing, UI, input
// devices and sound, attached to a world as systems. The program creates it for windowed runs;
// headless runs never touch this folder.
//
// Keys of the window itself: F11 toggles fullscreen, F3 the debug overlay. Closing the window
// asks the application to quit. The frame rate follows Time::vSyncCount and
// Time::targetFrameRate; Application::screenWidth/screenHeight hold the drawable size and
// Application::window the window's mode (F11 and the window's edges change it too).
// Destroy the runtime before its world.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class World;

// A square picture for the window's title bar and task switcher: RGBA rows from the top.
struct WindowIcon {
  int size = 0;  // 0: the desktop's default icon
  std::vector<uint8_t> rgba;
};

struct DesktopOptions {
  int width = 1280;           // window size in screen pixels
  int height = 720;
  bool fullscreen = false;    // F11 toggles it at run time
  std::string title = "Sky Patrol";
  WindowIcon icon;
};

class DesktopRuntime {
 public:
  virtual ~DesktopRuntime() = default;
  // Opens the window and attaches drawing, input and sound to `world`. Null, with `error` set to
  // a sentence a player can act on, when no window can be opened (no display, no GL 3.3).
  static std::unique_ptr<DesktopRuntime> Create(World& world, const DesktopOptions& options, std::string& error);

  // Reads window and device events; false once the window has been closed.
  virtual bool ProcessEvents() = 0;
  // Writes the last presented frame as a PNG. False (and an error line) on failure.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // The last presented frame as RGBA rows from the top; false before the first frame.
  virtual bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

  // The developer overlay (frame time, draw calls), also toggled by F3.
  virtual void SetDebugOverlayVisible(bool visible) = 0;
  virtual bool debugOverlayVisible() const = 0;
  virtual std::string DebugOverlayText() const = 0;
  // The window covers the screen (F11 or DesktopOptions::fullscreen).
  virtual bool fullscreen() const = 0;
};

}  // namespace eng
