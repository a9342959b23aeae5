// The material properties the game's effects write reach the surface look.

#include "engine/desktop/MaterialLook.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/services/Log.h"

namespace eng::desktop {
namespace {

// Makes one edit to a fresh Material per case, turns it into a SurfaceLook with LookOf and
// compares colour, tint, darkening and emission with the expected values. A null material is
// converted as well and has to give plain white.
TEST(MaterialLookTest, NamedPropertiesDriveColourFlashBurnAndVisibility) {
  struct Case {
    const char* name;
    // A lambda without captures converts to this plain function pointer, so a case can hold its
    // edit directly.
    void (*edit)(Material&);
    SurfaceLook expected;
  };
  const Case cases[] = {
      {"plain colour", [](Material& m) { m.SetColor(Color(0.2f, 0.4f, 0.6f, 1)); },
       {Vec4(0.2f, 0.4f, 0.6f, 1), Vec4(0), 0, 0}},
      {"visibility fades the alpha", [](Material& m) { m.SetFloat("_Visibility", 0.25f); },
       {Vec4(1, 1, 1, 0.25f), Vec4(0), 0, 0}},
      {"visibility below zero is invisible, not negative", [](Material& m) { m.SetFloat("_Visibility", -0.5f); },
       {Vec4(1, 1, 1, 0), Vec4(0), 0, 0}},
      {"damage colour is the flash", [](Material& m) { m.SetColor("_DamageColor", Color(1, 0, 0, 0.5f)); },
       {Vec4(1), Vec4(1, 0, 0, 0.5f), 0, 0}},
      {"burn level darkens, clamped", [](Material& m) { m.SetFloat("_BurnLevel", 1.7f); },
       {Vec4(1), Vec4(0), 1, 0}},
      {"unlit shaders glow fully", [](Material& m) { m.shader = "Unlit/Color"; },
       {Vec4(1), Vec4(0), 0, 1}},
  };
  // Spans all the cases, so a warning logged by any single conversion fails the check after the
  // loop.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Material material;
    c.edit(material);
    const SurfaceLook look = LookOf(&material);
    EXPECT_EQ(look.color, c.expected.color);
    EXPECT_EQ(look.tint, c.expected.tint);
    EXPECT_FLOAT_EQ(look.darken, c.expected.darken);
    EXPECT_FLOAT_EQ(look.emission, c.expected.emission);
  }
  EXPECT_TRUE(log.lines().empty()) << "drawing must not warn about properties a material lacks";
}

TEST(MaterialLookTest, NoMaterialDrawsPlainWhite) {
  const SurfaceLook look = LookOf(nullptr);
  EXPECT_EQ(look.color, Vec4(1));
  // Only the alpha is checked: at zero the flash has no weight, whatever its colour.
  EXPECT_EQ(look.tint.a, 0);
}

}  // namespace
}  // namespace eng::desktop
