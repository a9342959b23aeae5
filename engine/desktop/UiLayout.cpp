#include "engine/desktop/UiLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng::desktop {
namespace {

Rect Normalized(Vec2 min, Vec2 size) {
  if (size.x < 0) {
    min.x += size.x;
    size.x = -size.x;
  }
  if (size.y < 0) {
    min.y += size.y;
    size.y = -size.y;
  }
  return Rect(min.x, min.y, size.x, size.y);
}

}  // namespace

ScreenFrame ChildFrame(const ScreenFrame& parent, const GameObject& child) {
  // An object without a RectTransform fills its parent.
  Vec2 anchorMin(0), anchorMax(1), pivot(0.5f), position(0), sizeDelta(0);
  if (const auto* rt = child.GetComponent<RectTransform>()) {
    anchorMin = rt->anchorMin;
    anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    position = rt->anchoredPosition;
    sizeDelta = rt->sizeDelta;
  }
  const Vec2 parentUnits{parent.pixelsPerUnit.x != 0 ? parent.rect.width / parent.pixelsPerUnit.x : 0,
                         parent.pixelsPerUnit.y != 0 ? parent.rect.height / parent.pixelsPerUnit.y : 0};
  const Vec2 sizeUnits = parentUnits * (anchorMax - anchorMin) + sizeDelta;
  const Vec2 anchorReference = parent.rect.position() + parent.rect.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  const Vec2 pivotPixels = anchorReference + position * parent.pixelsPerUnit;
  const Vec3& scale = child.transform().localScale();
  const Vec2 ownPixelsPerUnit = parent.pixelsPerUnit * Vec2(scale.x, scale.y);
  const Vec2 sizePixels = sizeUnits * ownPixelsPerUnit;
  return {Normalized(pivotPixels - pivot * sizePixels, sizePixels), ownPixelsPerUnit};
}

std::optional<ScreenFrame> WorldCanvasFrame(const Canvas& canvas, const Camera& camera) {
  const Transform& t = canvas.transform();
  const Vec3 screen = camera.WorldToScreenPoint(t.position());
  if (screen.z <= camera.nearClipPlane) return std::nullopt;
  const float pixelHeight = camera.pixelRect().height;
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
  return ScreenFrame{Normalized(Vec2(screen) - pivot * sizePixels, sizePixels), pixelsPerUnit};
}

}  // namespace eng::desktop
