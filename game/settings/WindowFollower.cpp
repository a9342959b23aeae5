/*
 * Compares the window with the previous frame's copy; the first frame has none and only records
 * it.
 */
#include "game/settings/WindowFollower.h"

#include "engine/core/World.h"
#include "game/settings/Settings.h"

namespace game {

void WindowFollower::EndFrame(eng::World& world) {
  const eng::WindowMode& now = world.app().window;
  if (seen_ && *seen_ != now) Settings::FollowWindow(world, *seen_, now);
  seen_ = now;
  Settings::SaveSettledWindow(world);
}

}  // namespace game
