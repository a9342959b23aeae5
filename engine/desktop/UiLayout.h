#pragma once
// Where a world-space canvas shows on the screen, so that its tree can be laid out from there
// with RectTransform::FrameIn: a bar floating over an enemy, facing the screen.

#include <optional>

#include "engine/ui/RectTransform.h"

namespace eng {
class Camera;
class Canvas;
}  // namespace eng

namespace eng::desktop {

using ScreenFrame = RectTransform::ScreenFrame;

// Where a world-space canvas shows: its rectangle (sizeDelta units times the object's world
// scale, in metres) around its position, as `camera` sees it. Empty when it is behind the camera.
std::optional<ScreenFrame> WorldCanvasFrame(const Canvas& canvas, const Camera& camera);

}  // namespace eng::desktop
