#pragma once
// Places the active children of a UI element in a grid of equal cells, row by row from the top
// left, the whole grid centred in the element. Children added at run time (items made from a
// template) find their place on the next layout pass, after the frame's updates.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class GridLayoutGroup : public Component {
 public:
  Vec2 cellSize{100, 100};  // canvas units
  Vec2 spacing{0, 0};       // canvas units between cells
  int columns = 1;          // cells per row (at least 1)

  void LateUpdate() override { Layout(); }
  // Places the children now.
  void Layout();
};

}  // namespace eng
