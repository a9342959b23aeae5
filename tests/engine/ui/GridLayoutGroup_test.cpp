/*
 * Checks that the grid places its active children in centred rows during the world step and leaves
 * no gap for a hidden child.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

TEST(GridLayoutGroup, PlacesActiveChildrenRowByRowCentredAndSkipsHiddenOnes) {
  World world;
  GameObject& group = world.CreateObject("Group");
  group.AddComponent<RectTransform>();
  GridLayoutGroup& grid = group.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 10};
  grid.columns = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&world.CreateObject("c", &group.transform()).AddComponent<RectTransform>());
  cells[1]->gameObject().SetActive(false);
  world.Step(1.0 / 60.0);  // laid out after the frame's updates
  // Three columns are 3 * 100 + 2 * 10 = 320 wide, so the first centre is at -160 + 50 = -110. Two
  // rows are 110 high, which puts them at 30 and -30.
  EXPECT_EQ(cells[0]->anchoredPosition, Vec2(-110, 30));
  EXPECT_EQ(cells[2]->anchoredPosition, Vec2(0, 30));
  EXPECT_EQ(cells[3]->anchoredPosition, Vec2(110, 30));
  EXPECT_EQ(cells[4]->anchoredPosition, Vec2(-110, -30));
  EXPECT_EQ(cells[4]->sizeDelta, Vec2(100, 50));
}

}  // namespace
}  // namespace eng
