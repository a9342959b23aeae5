// The mech's shell flies through a droid's wake and spot spheres on its way and bursts on the
// tank it was fired at.

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "content/catalog/Robots.h"
#include "game/hero/UnitMovement.h"

namespace content::test {
namespace {

class MechShellTest : public ContentFixture {};

TEST_F(MechShellTest, PassesADroidsSensorSpheresAndHitsTheTankBeyond) {
  eng::GameObject* tank = world_.Instantiate(catalog::Tank().templateName, {0, 0, 30}, eng::math::kIdentity);
  ASSERT_NE(tank, nullptr);
  game::UnitMovement* unit = tank->GetComponent<game::UnitMovement>();
  ASSERT_NE(unit, nullptr);
  const auto before = unit->currentHealth;
  // A sleeping droid beside the line: its wake sphere (tens of metres) lies across the shell's way.
  ASSERT_NE(world_.Instantiate("HoverDroid", {4, 1.5f, 14}, eng::math::kIdentity), nullptr);
  Seconds(0.1);
  ASSERT_NE(world_.Instantiate(catalog::Mech().shellTemplate, {0, 1.2f, 2}, eng::math::kIdentity), nullptr);
  Seconds(2);
  EXPECT_LT(unit->currentHealth, before) << "the shell reached the tank";
}

}  // namespace
}  // namespace content::test
