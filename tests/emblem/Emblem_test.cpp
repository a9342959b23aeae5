// The emblem drawn for the icons: a badge in the middle of a transparent square, the same at every size.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CaseName.h"
#include "emblem/Emblem.h"

namespace icon {
namespace {

class EmblemAtSize : public testing::TestWithParam<int> {};

TEST_P(EmblemAtSize, IsAnOpaqueSymmetricBadgeOnATransparentSquare) {
  const int size = GetParam();
  const Canvas canvas = DrawEmblem(size);
  ASSERT_EQ(canvas.size(), size);

  const int last = size - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
    EXPECT_EQ(canvas.At(x, y).a, 0) << "corner " << x << "," << y;
  }
  EXPECT_NEAR(canvas.At(size / 2, size / 2).a, 1, 1e-9) << "the middle of the badge";

  // The outline is mirror-symmetric; only colours inside it (the beak) may differ side to side.
  double worst = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) worst = std::max(worst, std::abs(canvas.At(x, y).a - canvas.At(last - x, y).a));
  }
  EXPECT_LT(worst, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Icons, EmblemAtSize, testing::ValuesIn(kIconSizes),
                         test_names::NamedBy([](int size) { return "Size" + std::to_string(size); }));

TEST(Emblem, ShowsWhiteWingsOnABlueShieldUnderAGoldStar) {
  const Canvas canvas = DrawEmblem(256);
  const auto at = [&](double x, double y) { return canvas.At(static_cast<int>(x * 256), static_cast<int>(y * 256)); };
  const Colour wing = at(0.30, 0.42), field = at(0.30, 0.70), star = at(0.50, 0.22), rim = at(0.50, 0.07);
  EXPECT_GT(wing.r, 0.9);
  EXPECT_GT(wing.b, 0.9);
  EXPECT_GT(field.b, field.r + 0.2);
  EXPECT_GT(star.r, star.b + 0.3);
  EXPECT_GT(rim.r, rim.b + 0.3);
}

}  // namespace
}  // namespace icon
