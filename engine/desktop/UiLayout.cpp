/*
 * Projects a world-space canvas's position onto the screen and sizes a rectangle there from its
 * depth, the camera's view and the object's world scale.
 */
#include "engine/desktop/UiLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng::desktop {

std::optional<ScreenFrame> WorldCanvasFrame(const Canvas& canvas, const Camera& camera) {
  const Transform& t = canvas.transform();
  const Vec3 screen = camera.WorldToScreenPoint(t.position());
  if (screen.z <= camera.nearClipPlane) return std::nullopt;
  const float pixelHeight = camera.pixelRect().height;
  // Height in metres that the view covers at the canvas's depth. At 60 degrees and 10 metres it is
  // 2 * tan(30) * 10, about 11.5, so a view 1080 pixels high shows about 94 pixels per metre.
  const float viewHeight = camera.orthographic ? 2 * camera.orthographicSize
                                               : 2 * std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad) * screen.z;
  const float pixelsPerMetre = viewHeight > 0 ? pixelHeight / viewHeight : 0;
  const Vec3 worldScale = t.lossyScale();
  const Vec2 pixelsPerUnit = Vec2(worldScale.x, worldScale.y) * pixelsPerMetre;
  Vec2 size(100), pivot(0.5f);
  if (const auto* rt = canvas.gameObject().GetComponent<RectTransform>()) {
    size = rt->sizeDelta;
    pivot = rt->pivot;
  }
  const Vec2 sizePixels = size * pixelsPerUnit;
  return ScreenFrame{RectTransform::Normalized(Vec2(screen) - pivot * sizePixels, sizePixels), pixelsPerUnit};
}

}  // namespace eng::desktop
