#pragma once
// Keeps the settings' window values on the window as the player changes it by hand (F11, dragging
// its edges, the window manager's maximise): what changed flows into the settings at once, so that
// the settings screen shows it, and is saved once the window has kept still for a moment, so that
// a drag, which changes the size every frame, writes the file once (Settings::FollowWindow).
// Reads Application::window at the end of each frame. Headless runs have no window and never
// change it; a window changed at the game's own request (the settings screen) changes nothing.

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/WorldSystem.h"

namespace game {

class WindowFollower : public eng::WorldSystem {
 public:
  explicit WindowFollower(eng::World&) {}
  void EndFrame(eng::World& world) override;

 private:
  std::optional<eng::WindowMode> seen_;  // the window as the last frame left it
};

}  // namespace game
