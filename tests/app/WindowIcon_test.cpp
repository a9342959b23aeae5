// The window's icon is the emblem the icon theme's files are drawn from, pixel for pixel.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/WindowIcon.h"
#include "emblem/Emblem.h"

namespace app {
namespace {

TEST(WindowIcon, IsTheEmblemAsTheIconToolDrawsIt) {
  const eng::WindowIcon icon = DrawWindowIcon();
  ASSERT_EQ(icon.size, kWindowIconSize);
  ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(icon.size * icon.size * 4));
  EXPECT_EQ(icon.rgba, icon::DrawEmblem(kWindowIconSize).Rgba8());
  // Not a blank square: some pixels are opaque (the badge), some transparent (the corners).
  int opaque = 0, clear = 0;
  for (size_t i = 3; i < icon.rgba.size(); i += 4) {
    opaque += icon.rgba[i] == 255;
    clear += icon.rgba[i] == 0;
  }
  EXPECT_GT(opaque, icon.size * icon.size / 4);
  EXPECT_GT(clear, 0);
}

}  // namespace
}  // namespace app
