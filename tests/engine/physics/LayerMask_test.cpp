/*
 * Checks the mapping between layer names and numbers and the bit masks built from them. The names
 * are set through static calls and so are shared by the tests in this program, which is why a name
 * given here is cleared again at the end.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/services/Log.h"

using namespace eng;

namespace {

TEST(LayerMask, BuiltInLayersHaveTheirNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  // Failed lookups do not raise errors: an unknown name gives -1 and a number past the 32 mask
  // bits gives an empty name.
  EXPECT_EQ(LayerMask::NameToLayer("Nothing Like It"), -1);
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_FALSE(LayerMask(kDefaultRaycastLayers).Contains(layers::kIgnoreRaycast));
  EXPECT_TRUE(LayerMask(kDefaultRaycastLayers).Contains(layers::kWater));
}

TEST(LayerMask, ContentNamesFreeLayersButNotBuiltInOnes) {
  ASSERT_TRUE(LayerMask::SetLayerName(9, "Enemy"));
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
  // A name that is not known adds no bit, so the mask is 512 + 16 = 528.
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Water", "Unknown"}).value, (1u << 9) | (1u << 4));
  EXPECT_EQ(LayerMask(512).value, LayerMask::GetMask({"Enemy"}).value);

  LogCapture log;
  EXPECT_FALSE(LayerMask::SetLayerName(layers::kWater, "Lava"));
  EXPECT_EQ(LayerMask::LayerToName(layers::kWater), "Water");
  EXPECT_EQ(log.count(LogLevel::Error, "cannot be named"), 1);
  // An empty name frees the layer again, and the old name stops resolving.
  LayerMask::SetLayerName(9, "");
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

}  // namespace
