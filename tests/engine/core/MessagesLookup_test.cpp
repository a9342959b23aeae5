/*
 * Exercises the ways game code reaches objects without holding a pointer to them: messages sent by
 * name, lookups by tag, path or component type, and templates instantiated by name. Each test
 * builds a small hierarchy in its own World and checks which objects answer. Inactive objects are
 * left out of messages and default lookups, and several tests switch one off to show it. Where a
 * request cannot be met, a LogCapture counts the lines it leaves in the log.
 */
#include <gtest/gtest.h>

#include "CallbackRecorder.h"
#include "engine/services/Log.h"

using namespace eng;
using namespace eng::test;

namespace {

struct Health : Component {
  int hp = 100;
  int deaths = 0;
  // Ties each message name to a method when the component is constructed; the tests send by these
  // names, not by calling the methods.
  Health() {
    OnMessage("ApplyDamage", &Health::ApplyDamage);
    OnMessage("OnDead", &Health::OnDead);
  }
  void ApplyDamage(int amount) { hp -= amount; }
  void OnDead() { ++deaths; }
};

TEST(Messages, ReachEveryComponentConvertingNumbers) {
  World world;
  GameObject& go = world.CreateObject("hero");
  Health& a = go.AddComponent<Health>();
  Health& b = go.AddComponent<Health>();
  go.SendMessage("ApplyDamage", 10);
  go.SendMessage("ApplyDamage", 2.9f);  // converts like a cast
  go.SendMessage("OnDead");
  // 100 - 10 - 2 = 88: the 2.9 loses its fraction on the way to the int parameter, and both
  // components on the object receive each message.
  EXPECT_EQ(a.hp, 88);
  EXPECT_EQ(b.hp, 88);
  EXPECT_EQ(a.deaths, 1);
}

TEST(Messages, NoReceiverIsFineUnlessRequired) {
  World world;
  GameObject& go = world.CreateObject("rock");
  LogCapture capture;
  // The return value tells whether anything handled the message; by default a miss is silent.
  EXPECT_FALSE(go.SendMessage("ApplyDamage", 5));
  EXPECT_TRUE(capture.lines().empty());
  go.SendMessage("ApplyDamage", 5, SendMessageOptions::RequireReceiver);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Messages, WrongArgumentTypeIsAnErrorNotACrash) {
  World world;
  GameObject& go = world.CreateObject("hero");
  Health& h = go.AddComponent<Health>();
  LogCapture capture;
  // Text does not convert to int, so the handler is not run and hp stays at 100, with one line
  // logged.
  go.SendMessage("ApplyDamage", std::string("lots"));
  EXPECT_EQ(h.hp, 100);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Messages, UpwardsReachesParentsAndInactiveObjectsGetNothing) {
  World world;
  GameObject& root = world.CreateObject("root");
  Health& rootHealth = root.AddComponent<Health>();
  GameObject& part = world.CreateObject("part", &root.transform());
  // The part has no Health of its own, so the damage climbs to the root: 100 - 30 = 70.
  part.SendMessageUpwards("ApplyDamage", 30);
  EXPECT_EQ(rootHealth.hp, 70);
  root.SetActive(false);
  root.SendMessage("ApplyDamage", 30);
  EXPECT_EQ(rootHealth.hp, 70);
}

TEST(Lookup, ByTagInSceneOrderActiveOnly) {
  World world;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  GameObject& c = world.CreateObject("c");
  for (GameObject* g : {&a, &b, &c}) g->tag = "Enemy";
  a.SetActive(false);
  // The first match in creation order is a, but it is inactive, so b answers.
  EXPECT_EQ(world.FindWithTag("Enemy"), &b);
  EXPECT_EQ(world.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&b, &c}));
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
}

TEST(Lookup, ByNameAndPath) {
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& panel = world.CreateObject("LevelsPanel", &canvas.transform());
  GameObject& three = world.CreateObject("3", &panel.transform());
  world.CreateObject("3");  // a root with the same name, created later
  EXPECT_EQ(world.Find("Canvas/LevelsPanel/3"), &three);
  // Without a leading slash a path may begin at any depth; with one, its first name must be a
  // root.
  EXPECT_EQ(world.Find("LevelsPanel/3"), &three);
  EXPECT_EQ(world.Find("/LevelsPanel/3"), nullptr);
  // Each step of a path must be a direct child, so the panel in between cannot be left out.
  EXPECT_EQ(world.Find("Canvas/3"), nullptr);
  EXPECT_EQ(canvas.transform().Find("LevelsPanel/3"), &three.transform());
  EXPECT_EQ(three.path(), "Canvas/LevelsPanel/3");
  // Object 3 stays active itself, but an inactive ancestor is enough to hide it from Find.
  panel.SetActive(false);
  EXPECT_EQ(world.Find("Canvas/LevelsPanel/3"), nullptr);
  EXPECT_EQ(world.FindIncludingInactive("Canvas/LevelsPanel/3"), &three);
}

TEST(Lookup, ComponentsOnChildrenParentsAndInterfaces) {
  struct IHealthLike {
    virtual ~IHealthLike() = default;
  };
  struct Body : Component, IHealthLike {};
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& mid = world.CreateObject("mid", &root.transform());
  GameObject& leaf = world.CreateObject("leaf", &mid.transform());
  Body& body = leaf.AddComponent<Body>();
  EXPECT_EQ(root.GetComponentInChildren<Body>(), &body);
  EXPECT_EQ(root.GetComponentInChildren<IHealthLike>(), &body);
  // A decoy below mid: the upward search from mid must pass over it and reach the one on root.
  leaf.AddComponent<Health>();
  // The upward search starts with the object itself, so leaf finds its own Body.
  EXPECT_EQ(leaf.GetComponentInParent<Body>(), &body);
  Health& rootHealth = root.AddComponent<Health>();
  EXPECT_EQ(mid.GetComponentInParent<Health>(), &rootHealth);
  // Switching mid off makes leaf inactive too; passing true brings such objects back into the
  // search.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Body>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Body>(true), &body);
  EXPECT_EQ(world.FindObjectOfType<Body>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Body>(true), &body);
}

TEST(Templates, InstantiateAtAPoseUnderAParent) {
  World world;
  world.templates().Add("Crate", [](GameObject& root) {
    root.tag = "Crate";
    root.scene().CreateObject("Lid", &root.transform()).transform().SetLocalPosition({0, 1, 0});
  });
  GameObject& holder = world.CreateObject("holder");
  holder.transform().SetPosition({10, 0, 0});
  GameObject* crate = world.Instantiate("Crate", {10, 0, 5}, math::Euler(0, 90, 0), &holder.transform());
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->name, "Crate");
  EXPECT_EQ(crate->transform().parent(), &holder.transform());
  EXPECT_TRUE(math::Approximately(crate->transform().position(), Vec3(10, 0, 5)));
  // The position passed in is in world space: under a holder at (10, 0, 0), world (10, 0, 5)
  // becomes local (0, 0, 5).
  EXPECT_TRUE(math::Approximately(crate->transform().localPosition(), Vec3(0, 0, 5)));
  // A turn about the vertical axis leaves the lid's offset (0, 1, 0) unchanged, so it sits one
  // unit above the crate.
  EXPECT_TRUE(math::Approximately(crate->transform().Find("Lid")->position(), Vec3(10, 1, 5)));
  LogCapture capture;
  EXPECT_EQ(world.Instantiate("Nope"), nullptr);
  EXPECT_EQ(capture.lines().size(), 1u);
}

// No recipe adds this component, so asking for it must come back empty.
struct NeverBuilt : Component {};

TEST(Templates, InstantiateCanHandBackTheComponentAsked) {
  World world;
  world.templates().Add("Medic", [](GameObject& root) { root.AddComponent<Health>().hp = 40; });
  Health* health = world.Instantiate<Health>("Medic", {0, 1, 0});
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(health->hp, 40);
  LogCapture capture;
  // The template exists and only the component is absent; the caller gets null and one log line,
  // as with an unknown template.
  EXPECT_EQ(world.Instantiate<NeverBuilt>("Medic"), nullptr);
  EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
