// A turned UI element: its drawn vertices turn about its pivot, counterclockwise on the screen for
// positive angles about +z, and only those drawn from the element on.

#include "engine/desktop/UiDrawing.h"

#include <gtest/gtest.h>

namespace eng::desktop {
namespace {

ImDrawVert At(float x, float y) {
  ImDrawVert v{};
  v.pos = ImVec2(x, y);
  return v;
}

TEST(RotateVerticesTest, TurnsWhatWasDrawnFromTheFirstVertexAboutThePivot) {
  ImDrawList draw(nullptr);
  draw.VtxBuffer.push_back(At(5, 5));     // drawn before: stays
  draw.VtxBuffer.push_back(At(110, 50));  // right of the pivot (100, 50)
  draw.VtxBuffer.push_back(At(100, 40));  // above it (display points run down)
  RotateVertices(draw, 1, ImVec2(100, 50), math::AngleAxis(90, {0, 0, 1}));
  EXPECT_FLOAT_EQ(draw.VtxBuffer[0].pos.x, 5);
  EXPECT_FLOAT_EQ(draw.VtxBuffer[0].pos.y, 5);
  // A quarter turn counterclockwise: right goes up, up goes left.
  EXPECT_NEAR(draw.VtxBuffer[1].pos.x, 100, 1e-4f);
  EXPECT_NEAR(draw.VtxBuffer[1].pos.y, 40, 1e-4f);
  EXPECT_NEAR(draw.VtxBuffer[2].pos.x, 90, 1e-4f);
  EXPECT_NEAR(draw.VtxBuffer[2].pos.y, 50, 1e-4f);
  // The radar's clockwise turns (about -z) go the other way.
  RotateVertices(draw, 1, ImVec2(100, 50), math::AngleAxis(90, {0, 0, -1}));
  EXPECT_NEAR(draw.VtxBuffer[1].pos.x, 110, 1e-4f);
  EXPECT_NEAR(draw.VtxBuffer[1].pos.y, 50, 1e-4f);
}

}  // namespace
}  // namespace eng::desktop
