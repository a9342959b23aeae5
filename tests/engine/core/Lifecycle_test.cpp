#include <gtest/gtest.h>

#include <functional>

#include "CallbackRecorder.h"
#include "engine/physics/AllocationCounter.h"  // tests/engine/physics

using namespace eng;
using namespace eng::test;

namespace {

TEST(Lifecycle, CallbacksRunInTheDocumentedOrder) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  GameObject& go = world.CreateObject("A");
  go.AddComponent<CallbackRecorder>(journal);
  EXPECT_EQ(journal, (Journal{"Awake", "OnEnable"}));

  journal.clear();
  world.Step(0.02);  // exactly one physics step
  EXPECT_EQ(journal, (Journal{"Start", "FixedUpdate", "Update", "LateUpdate", "OnGUI"}));

  journal.clear();
  world.Destroy(go);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  world.Step(0.02);
  EXPECT_EQ(journal, (Journal{"FixedUpdate", "Update", "LateUpdate", "OnGUI", "OnDisable", "OnDestroy"}));
}

TEST(Lifecycle, ComponentsAddedMidFrameStartBeforeTheirFirstUpdate) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;

  struct Spawner : Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      gameObject().AddComponent<CallbackRecorder>(*journal, "late");
    }
  };
  GameObject& go = world.CreateObject("spawner");
  go.AddComponent<Spawner>().journal = &journal;
  world.Step(1.0 / 60.0);
  // Woken at once; not updated in the pass that added it, but its LateUpdate comes after Start.
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable", "late:Start", "late:LateUpdate", "late:OnGUI"}));
}

TEST(Lifecycle, OnlyOverriddenCallbacksAreDispatched) {
  World world;
  struct OnlyUpdate : Component {
    void Update() override {}
  };
  struct Nothing : Component {};
  world.CreateObject("a").AddComponent<OnlyUpdate>();
  world.CreateObject("b").AddComponent<Nothing>();
  EXPECT_EQ(world.frameListSize(Callback::Update), 1u);
  EXPECT_EQ(world.frameListSize(Callback::FixedUpdate), 0u);
  EXPECT_EQ(world.frameListSize(Callback::LateUpdate), 0u);
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrUpdated) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  GameObject& go = world.CreateObject("A");
  go.SetActive(false);
  auto& rec = go.AddComponent<CallbackRecorder>(journal);
  EXPECT_TRUE(journal.empty()) << "inactive objects do not wake their components";
  rec.SetEnabled(false);
  go.SetActive(true);
  EXPECT_EQ(journal, (Journal{"Awake"}));
  StepFrames(world, 2);
  EXPECT_EQ(rec.count("Update"), 0);
  rec.SetEnabled(true);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(rec.count("OnEnable"), 1);
  EXPECT_EQ(rec.count("Start"), 1);
  EXPECT_EQ(rec.count("Update"), 1);
}

TEST(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivationEnablesThem) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  GameObject& parent = world.CreateObject("P");
  GameObject& child = world.CreateObject("C", &parent.transform());
  auto& rec = child.AddComponent<CallbackRecorder>(journal);
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(rec.count("OnDisable"), 1);
  StepFrames(world, 3);
  EXPECT_EQ(rec.count("Update"), 0);
  parent.SetActive(true);
  EXPECT_EQ(rec.count("OnEnable"), 2);
  EXPECT_EQ(rec.count("Awake"), 1);
}

TEST(Lifecycle, BuildingWakesOnlyOnceTheHierarchyIsComplete) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  world.templates().Add("Pair", [&](GameObject& root) {
    root.AddComponent<CallbackRecorder>(journal, "root");
    journal.push_back("built root");
    GameObject& child = root.scene().CreateObject("Child", &root.transform());
    child.AddComponent<CallbackRecorder>(journal, "child");
    journal.push_back("built child");
  });
  world.Instantiate("Pair", {1, 2, 3});
  EXPECT_EQ(journal, (Journal{"built root", "built child", "root:Awake", "root:OnEnable", "child:Awake",
                              "child:OnEnable"}));
}

}  // namespace

namespace {

TEST(Lifecycle, ObjectsActivatedWhileBuildingWakeWhenTheBuildEnds) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  GameObject& existing = world.CreateObject("existing");
  existing.SetActive(false);
  existing.AddComponent<CallbackRecorder>(journal, "existing");
  world.templates().Add("Switch", [&](GameObject& root) {
    existing.SetActive(true);
    journal.push_back("recipe done");
    (void)root;
  });
  world.Instantiate("Switch");
  EXPECT_EQ(journal, (Journal{"recipe done", "existing:Awake", "existing:OnEnable"}));
}

// Counts its switches without a journal (whose lines would allocate) and may act when disabled.
struct Switched : Component {
  int enabled = 0, disabled = 0;
  std::function<void()> whenDisabled;
  void OnEnable() override { ++enabled; }
  void OnDisable() override {
    ++disabled;
    if (whenDisabled) whenDisabled();
  }
  void Update() override {}
};

// A pooled effect with parts, switched off and on every frame as pools do.
TEST(Lifecycle, SwitchingAHierarchyOffAndOnAllocatesNothingOnceWarm) {
  World world;
  GameObject& effect = world.CreateObject("Effect");
  for (int i = 0; i < 6; ++i) world.CreateObject("Part", &effect.transform()).AddComponent<Switched>();
  const auto cycle = [&] {
    effect.SetActive(false);
    effect.SetActive(true);
    world.Step(1.0 / 60.0);
  };
  for (int i = 0; i < 10; ++i) cycle();
  EXPECT_EQ(AllocationsDuring([&] {
              for (int i = 0; i < 100; ++i) cycle();
            }),
            0u);
  EXPECT_EQ(effect.transform().GetChild(5)->gameObject().GetComponent<Switched>()->enabled, 111);
}

// Game code run by the switch-off changes the children being walked: one moves out, one joins,
// one is destroyed. Each child that stays is switched off once, the one that left is untouched.
TEST(Lifecycle, ChildrenChangedWhileTheParentSwitchesOffEndInTheRightState) {
  World world;
  GameObject& parent = world.CreateObject("P");
  Switched* child[4];
  for (Switched*& c : child) c = &world.CreateObject("C", &parent.transform()).AddComponent<Switched>();
  Switched* joined = nullptr;
  child[0]->whenDisabled = [&] {
    child[1]->transform().SetParent(nullptr);
    joined = &world.CreateObject("Joined", &parent.transform()).AddComponent<Switched>();
  };
  child[2]->whenDisabled = [&] { world.Destroy(child[3]->gameObject()); };
  parent.SetActive(false);
  EXPECT_EQ(child[0]->disabled, 1);
  EXPECT_EQ(child[1]->disabled, 0);
  EXPECT_TRUE(child[1]->gameObject().activeInHierarchy());
  EXPECT_EQ(child[2]->disabled, 1);
  EXPECT_EQ(child[3]->disabled, 1) << "destroyed at the end of the frame, switched off now";
  ASSERT_NE(joined, nullptr);
  EXPECT_FALSE(joined->gameObject().activeInHierarchy());
  EXPECT_EQ(joined->enabled, 0);
  world.Step(1.0 / 60.0);
  parent.SetActive(true);
  EXPECT_EQ(parent.transform().childCount(), 3);
  EXPECT_EQ(child[2]->enabled, 2);
  EXPECT_EQ(joined->enabled, 1);
  // The world switches everything off as it goes, after this test's locals are gone.
  child[0]->whenDisabled = nullptr;
  child[2]->whenDisabled = nullptr;
}

}  // namespace
