/*
 * Checks how a child's pose and active state follow from its parent, and what SetParent keeps,
 * changes or refuses. Poses are compared approximately because rotations bring rounding; parent
 * links are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {

TEST(Transform, ChildPoseFollowsTheParent) {
  World world;
  GameObject& parent = world.CreateObject("P");
  GameObject& child = world.CreateObject("C", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 2});
  parent.transform().SetPosition({1, 0, 0});
  // A quarter turn about Y takes +Z to +X, so the child's offset (0, 0, 2) becomes (2, 0, 0) and
  // lands at x = 1 + 2 = 3. Scale 2 later doubles the offset: 1 + 4 = 5.
  parent.transform().SetRotation(math::Euler(0, 90, 0));
  EXPECT_TRUE(math::Approximately(child.transform().position(), Vec3(3, 0, 0)));
  EXPECT_TRUE(math::Approximately(child.transform().forward(), Vec3(1, 0, 0)));
  parent.transform().SetLocalScale({2, 2, 2});
  EXPECT_TRUE(math::Approximately(child.transform().position(), Vec3(5, 0, 0)));
  EXPECT_TRUE(math::Approximately(parent.transform().InverseTransformPoint({5, 0, 0}), Vec3(0, 0, 2)));
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPoseAsAsked) {
  World world;
  GameObject& parent = world.CreateObject("P");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& a = world.CreateObject("A");
  a.transform().SetPosition({1, 2, 3});
  a.transform().SetParent(&parent.transform(), true);
  EXPECT_TRUE(math::Approximately(a.transform().position(), Vec3(1, 2, 3)));
  // Keeping the world pose rewrites the local one: 1 - 10 = -9. With false the local x of 1 stays,
  // giving 10 + 1 = 11.
  EXPECT_TRUE(math::Approximately(a.transform().localPosition(), Vec3(-9, 2, 3)));
  GameObject& b = world.CreateObject("B");
  b.transform().SetPosition({1, 2, 3});
  b.transform().SetParent(&parent.transform(), false);
  EXPECT_TRUE(math::Approximately(b.transform().position(), Vec3(11, 2, 3)));
}

TEST(Transform, CyclesAreRefused) {
  World world;
  GameObject& a = world.CreateObject("A");
  GameObject& b = world.CreateObject("B", &a.transform());
  // The refusal leaves both existing links as they were.
  a.transform().SetParent(&b.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
  World world;
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& a = world.CreateObject("A");
  a.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(a.activeInHierarchy());
  // Leaving the parent is enough to become active again: the inactivity was inherited, not stored
  // in A's own flag.
  a.transform().SetParent(nullptr);
  EXPECT_TRUE(a.activeInHierarchy());
}

}  // namespace
