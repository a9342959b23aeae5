/*
 * Counts the active children, then gives each a cell from the top left, with the grid centred on
 * the element.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::Layout() {
  const int perRow = std::max(columns, 1);
  int count = 0;
  for (const Transform* child : transform().children()) count += child->gameObject().activeSelf() ? 1 : 0;
  if (count == 0) return;
  // Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  const int used = std::min(count, perRow);
  const Vec2 step = cellSize + spacing;
  // Cell centres relative to the element's centre; the grid as a whole is centred.
  const Vec2 origin(-(used - 1) * step.x / 2, (rows - 1) * step.y / 2);
  int i = 0;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    RectTransform* rect = child->gameObject().GetComponent<RectTransform>();
    if (rect) {
      rect->SetAnchors({0.5f, 0.5f});
      rect->pivot = {0.5f, 0.5f};
      rect->sizeDelta = cellSize;
      rect->anchoredPosition = origin + Vec2((i % perRow) * step.x, -(i / perRow) * step.y);
    }
    // Advances even for a child without a RectTransform, which was counted above and so leaves its
    // cell empty.
    ++i;
  }
}

}  // namespace eng
