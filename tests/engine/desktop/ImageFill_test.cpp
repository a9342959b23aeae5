// Filled images show the fraction of their square that the fill amount says, from their origin.

#include "engine/desktop/ImageFill.h"

#include <gtest/gtest.h>

#include "engine/physics/AllocationCounter.h"  // tests/engine/physics

namespace eng::desktop {
namespace {

using Fill = Image::FillMethod;

Vec2 Centroid(const std::vector<Vec2>& p) {
  Vec2 sum(0.0f);
  for (const Vec2& v : p) sum += v;
  return sum / static_cast<float>(p.size());
}

// Linear fills cover the amount's share of the area; radial fills turn through the amount's share
// of their angle, which covers the same share of the area where the sweep is symmetric.
TEST(ImageFillTest, ShownAreaMatchesTheFillAmount) {
  struct Case {
    Fill method;
    std::vector<float> amounts;
  };
  const Case cases[] = {
      {Fill::Horizontal, {0.1f, 0.25f, 0.5f, 0.8f, 1}},
      {Fill::Vertical, {0.1f, 0.25f, 0.5f, 0.8f, 1}},
      {Fill::Radial90, {0.5f, 1}},
      {Fill::Radial180, {0.5f, 1}},
      {Fill::Radial360, {0.25f, 0.5f, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    for (int origin = 0; origin < 4; ++origin) {
      for (bool clockwise : {true, false}) {
        for (float amount : c.amounts) {
          EXPECT_NEAR(PolygonArea(FilledShape(c.method, origin, clockwise, amount)), amount, 1e-4f)
              << "method " << static_cast<int>(c.method) << " origin " << origin << " clockwise " << clockwise
              << " amount " << amount;
        }
      }
    }
  }
  // A quarter of a corner fan turns 22.5 degrees: a triangle of area tan(22.5 deg) / 2.
  EXPECT_NEAR(PolygonArea(FilledShape(Fill::Radial90, 0, true, 0.25f)), std::tan(math::kPi / 8) / 2, 1e-4f);
}

TEST(ImageFillTest, FillGrowsFromItsOriginInItsDirection) {
  struct Case {
    const char* name;
    Fill method;
    int origin;
    bool clockwise;
    Vec2 towards;  // where the shown part lies, from the middle
  };
  const Case cases[] = {
      {"horizontal from the left", Fill::Horizontal, 0, true, {-1, 0}},
      {"horizontal from the right", Fill::Horizontal, 1, true, {1, 0}},
      {"vertical from the top", Fill::Vertical, 1, true, {0, 1}},
      {"dial from the bottom, clockwise, first quarter is bottom-left", Fill::Radial360, 0, true, {-1, -1}},
      {"dial from the bottom, anticlockwise, first quarter is bottom-right", Fill::Radial360, 0, false, {1, -1}},
      {"dial from the top, clockwise, first quarter is top-right", Fill::Radial360, 2, true, {1, 1}},
      {"half dial about the bottom edge, clockwise, starts on the left", Fill::Radial180, 0, true, {-1, 0}},
      {"corner fan about the bottom left, clockwise, starts at the top", Fill::Radial90, 0, true, {-1, 1}},
  };
  for (const Case& c : cases) {
    const Vec2 offset = Centroid(FilledShape(c.method, c.origin, c.clockwise, 0.25f)) - Vec2(0.5f);
    EXPECT_GT(glm::dot(offset, c.towards), 0.05f) << c.name;
  }
}

TEST(ImageFillTest, NothingShowsAtZeroAndAmountsOutsideTheRangeAreClamped) {
  EXPECT_TRUE(FilledShape(Fill::Radial360, 0, true, 0).empty());
  EXPECT_TRUE(FilledShape(Fill::Horizontal, 0, true, -2).empty());
  EXPECT_NEAR(PolygonArea(FilledShape(Fill::Radial360, 0, true, 5)), 1, 1e-5f);
}

// The HUD redraws its gauges every frame into one kept list: once it has room, no allocation.
TEST(ImageFillTest, RefillingAKeptListAllocatesNothing) {
  std::vector<Vec2> points;
  points.reserve(8);
  const auto sweepAll = [&] {
    for (const Fill method : {Fill::Horizontal, Fill::Vertical, Fill::Radial90, Fill::Radial180, Fill::Radial360})
      for (int origin = 0; origin < 4; ++origin)
        for (const bool clockwise : {false, true})
          for (float amount = 0; amount <= 1.0f; amount += 0.05f) {
            FilledShape(method, origin, clockwise, amount, points);
            ASSERT_LE(points.size(), 8u);
          }
  };
  EXPECT_EQ(test::AllocationsDuring(sweepAll), 0u);
  FilledShape(Fill::Radial360, 0, true, 0.5f, points);
  EXPECT_NEAR(PolygonArea(points), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace eng::desktop
