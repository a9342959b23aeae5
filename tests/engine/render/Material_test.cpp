/*
 * Checks how materials store named properties and how renderers share or copy them. Reading a
 * renderer's sharedMaterial leaves sharing as it is, while calling material() gives the renderer a
 * copy of its own and makes it draw with that. Changes to a copy must not reach the original or
 * other renderers using it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Log.h"

using namespace eng;

TEST(Material, NamedPropertiesReadBackAndMissingOnesWarnOnce) {
  Material m("Debris");
  m.SetFloat("_BurnLevel", 0.25f);
  m.SetColor("_DamageColor", Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(m.GetFloat("_BurnLevel"), 0.25f);
  EXPECT_EQ(m.GetColor("_DamageColor"), Color(1, 0, 0, 0.5f));
  EXPECT_TRUE(m.HasProperty("_BurnLevel"));
  EXPECT_TRUE(m.HasProperty("_Color"));  // every material has a main colour
  EXPECT_FALSE(m.HasProperty("_Visibility"));

  LogCapture capture;
  EXPECT_EQ(m.GetFloat("_Visibility"), 0.0f);
  // The second read is deliberate: both return 0, but the name is warned about once.
  EXPECT_EQ(m.GetFloat("_Visibility"), 0.0f);
  EXPECT_EQ(capture.count(LogLevel::Warning, "_Visibility"), 1);
}

TEST(Material, PerObjectInstanceLeavesTheSharedMaterialAlone) {
  World world;
  auto shared = std::make_shared<Material>("Track");
  shared->SetFloat("_BurnLevel", 0.0f);
  auto& a = world.CreateObject("a").AddComponent<MeshRenderer>();
  auto& b = world.CreateObject("b").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  const auto instance = a.material();
  instance->SetFloat("_BurnLevel", 0.8f);
  instance->SetColor(Color::Red());
  instance->mainTextureOffset = Vec2(0, 0.03f);

  EXPECT_NE(instance, shared);
  EXPECT_EQ(a.sharedMaterial(), instance);  // the object now draws with its own copy
  EXPECT_EQ(a.material(), instance);        // cloned once, not on every access
  EXPECT_EQ(instance->name, "Track (Instance)");
  EXPECT_FLOAT_EQ(shared->GetFloat("_BurnLevel"), 0.0f);
  EXPECT_EQ(shared->color(), Color::White());
  EXPECT_EQ(shared->mainTextureOffset, Vec2(0.0f));
  // The other renderer still points at the original, so cloning for one object leaves its
  // neighbours alone.
  EXPECT_EQ(b.sharedMaterial(), shared);
}

// An instance made by one renderer can be handed to another, and a change then shows on both.
TEST(Material, OneInstanceCanBeSharedAcrossABodyAndANewSharedMaterialEndsIt) {
  World world;
  auto& first = world.CreateObject("hull").AddComponent<MeshRenderer>();
  auto& second = world.CreateObject("turret").AddComponent<MeshRenderer>();
  first.SetSharedMaterial(std::make_shared<Material>("Droid"));
  const auto flash = first.material();
  second.SetSharedMaterial(flash);
  flash->SetColor("_DamageColor", Color(1, 0, 0, 1));
  EXPECT_EQ(second.sharedMaterial()->GetColor("_DamageColor"), Color(1, 0, 0, 1));

  auto burn = std::make_shared<Material>("Burn");
  first.SetSharedMaterial(burn);
  EXPECT_FALSE(first.hasMaterialInstance());
  // With the old instance dropped, the next access clones Burn instead of returning it.
  EXPECT_NE(first.material(), burn);
}

// The shared material stays null until material() is called, which then supplies a white one.
TEST(Material, RendererWithoutMaterialGetsADefaultInstance) {
  World world;
  auto& r = world.CreateObject("bare").AddComponent<MeshRenderer>();
  EXPECT_EQ(r.sharedMaterial(), nullptr);
  ASSERT_NE(r.material(), nullptr);
  EXPECT_EQ(r.material()->color(), Color::White());
}
