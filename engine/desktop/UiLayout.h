#pragma once
// Screen frames of UI elements worked out top-down while drawing (each from its parent's, the
// same rules as RectTransform::FrameOf), which also lets a world-space canvas be placed where
// the main camera sees it: a bar floating over an enemy, facing the screen.

#include <optional>

#include "engine/ui/RectTransform.h"

namespace eng {
class Camera;
class Canvas;
}  // namespace eng

namespace eng::desktop {

using ScreenFrame = RectTransform::ScreenFrame;

// The frame of `child` inside its parent's frame (RectTransform::FrameOf's rules).
ScreenFrame ChildFrame(const ScreenFrame& parent, const GameObject& child);

// Where a world-space canvas shows: its rectangle (sizeDelta units times the object's world
// scale, in metres) around its position, as `camera` sees it. Empty when it is behind the camera.
std::optional<ScreenFrame> WorldCanvasFrame(const Canvas& canvas, const Camera& camera);

}  // namespace eng::desktop
