/*
 * Registers a template whose recipe is written with ObjectBuilder, instantiates it, and checks the
 * resulting object tree. The recipe runs during Instantiate, and components wake only after it has
 * finished, so values set in a With callback are in place by then.
 */
#include <gtest/gtest.h>

#include "content/builder/ObjectBuilder.h"
#include "engine/core/World.h"

using namespace content;

namespace {

struct Speed : eng::Component {
  float value = 1;
  bool awoken = false;
  void Awake() override { awoken = true; }
};

TEST(ObjectBuilder, RecipeReadsAsADescriptionAndWakesAfterBuilding) {
  eng::World world;
  world.templates().Add("Car", [](eng::GameObject& root) {
    ObjectBuilder(root).Tag("Enemy").With<Speed>([](Speed& s) {
      EXPECT_FALSE(s.awoken) << "scene values are set before the component wakes";
      s.value = 5;
    });
    // Positions are local to the parent: {1, 0, 0} under a root placed at {0, 0, 10} gives the
    // world position (1, 0, 10) checked below.
    Build(root, "Wheel").At({1, 0, 0}).Euler({0, 0, 90}).Scale(0.5f);
    ObjectBuilder(root).Child("Hidden", [](ObjectBuilder& b) { b.Active(false).With<Speed>(); });
  });
  eng::GameObject* car = world.Instantiate("Car", {0, 0, 10});
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->tag, "Enemy");
  EXPECT_EQ(car->GetComponent<Speed>()->value, 5);
  EXPECT_TRUE(car->GetComponent<Speed>()->awoken);
  eng::Transform* wheel = car->transform().Find("Wheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(eng::math::Approximately(wheel->position(), eng::Vec3(1, 0, 10)));
  EXPECT_FLOAT_EQ(wheel->localScale().x, 0.5f);
  eng::GameObject& hidden = car->transform().Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden.GetComponent<Speed>()->awoken) << "inactive objects wake when first activated";
}

}  // namespace
