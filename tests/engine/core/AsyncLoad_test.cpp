// Asynchronous loads build the new scene in parts, one per frame, into a dormant scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "CallbackRecorder.h"
#include "engine/services/Log.h"

using namespace eng;
using namespace eng::test;

namespace {

Journal* gJournal = nullptr;  // the part recipes are free functions: they note into this

SceneBuild ThreeParts(Scene& scene) {
  scene.CreateObject("a").AddComponent<CallbackRecorder>(*gJournal, "a");
  gJournal->push_back("part 1");
  co_yield 0.25f;
  scene.CreateObject("b").AddComponent<CallbackRecorder>(*gJournal, "b");
  gJournal->push_back("part 2");
  co_yield 0.5f;
  // Objects made the usual ways during a part land in the scene being built.
  GameObject& c = scene.world().CreateObject("c");
  c.AddComponent<CallbackRecorder>(*gJournal, "c");
  scene.world().Instantiate("Crate", Vec3(1, 0, 0));
  gJournal->push_back("part 3");
}

SceneBuild FailsInPartTwo(Scene& scene) {
  scene.CreateObject("kept");
  co_yield 0.5f;
  throw std::runtime_error("missing mesh");
}

// Notes when a scene change is announced, to show it comes before the new recipe runs.
class UnloadListener : public WorldSystem {
 public:
  explicit UnloadListener(World&) {}
  void SceneUnloading(World&, Scene& scene) override { gJournal->push_back("unloading " + scene.name()); }
};

// Leaves something behind when it goes, as an explosion effect spawned from OnDestroy would.
class SpawnsOnDestroy : public Component {
 public:
  void OnDestroy() override {
    world().CreateObject("leftover").AddComponent<CallbackRecorder>(*gJournal, "leftover");
  }
};

class AsyncLoad : public ::testing::Test {
 protected:
  AsyncLoad() {
    gJournal = &journal;
    world.sceneRegistry().Add("Menu", [this](Scene& scene) {
      scene.CreateObject("menu").AddComponent<CallbackRecorder>(journal, "menu");
    });
    world.sceneRegistry().AddInParts("Level", ThreeParts);
    world.sceneRegistry().AddInParts("Broken", FailsInPartTwo);
    world.templates().Add("Crate", [](GameObject&) {});
    world.LoadSceneImmediately(0);
    StepFrames(world, 1);
    journal.clear();
  }
  ~AsyncLoad() override { gJournal = nullptr; }

  // Progress after each of `frames` frames.
  std::vector<float> Progress(const std::shared_ptr<AsyncOperation>& op, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      world.Step(1.0 / 60.0);
      out.push_back(op->progress);
    }
    return out;
  }

  Journal journal;  // outlives the world, whose teardown still reports
  World world;
};

TEST_F(AsyncLoad, BuildsOnePartPerFrameAndProgressFollowsTheWorkDone) {
  auto op = world.LoadSceneAsync("Level");
  const std::vector<float> progress = Progress(op, 4);

  // Opening, then the parts at 1/4, 1/2 and all of the scene built.
  EXPECT_FLOAT_EQ(progress[0], 0.9f * 0.1f);
  EXPECT_FLOAT_EQ(progress[1], 0.9f * (0.1f + 0.9f * 0.25f));
  EXPECT_FLOAT_EQ(progress[2], 0.9f * (0.1f + 0.9f * 0.5f));
  EXPECT_FLOAT_EQ(progress[3], 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.activeScene().name(), "Menu");

  world.Step(1.0 / 60.0);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(world.activeScene().name(), "Level");
}

TEST_F(AsyncLoad, TheOldSceneRunsAndTheNewOneSleepsUntilActivation) {
  auto op = world.LoadSceneAsync("Level");
  op->allowSceneActivation = false;
  StepFrames(world, 10);

  EXPECT_FLOAT_EQ(op->progress, 0.9f) << "built, waiting for activation";
  EXPECT_EQ(world.Find("a"), nullptr) << "the dormant scene is not visible to lookups";
  EXPECT_EQ(world.Find("c"), nullptr);
  EXPECT_EQ(world.activeScene().objectCount(), 1u) << "nothing built lands in the running scene";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "menu:Update"), 10);
  for (const std::string& line : journal) {
    EXPECT_EQ(line.find("a:"), std::string::npos) << "no callback before activation: " << line;
  }

  journal.clear();
  op->allowSceneActivation = true;
  StepFrames(world, 2);
  ASSERT_TRUE(op->isDone);
  EXPECT_NE(world.Find("a"), nullptr);
  EXPECT_NE(world.Find("Crate"), nullptr);
  // The old scene goes first; the new one wakes in creation order, and starts before its updates.
  const auto change = std::find(journal.begin(), journal.end(), "menu:OnDisable");
  ASSERT_LE(change + 11, journal.end());
  EXPECT_EQ(Journal(change, change + 11),
            (Journal{"menu:OnDisable", "menu:OnDestroy", "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake",
                     "c:OnEnable", "a:Start", "b:Start", "c:Start"}));
}

TEST_F(AsyncLoad, TheSceneChangeIsAnnouncedBeforeTheRecipeRuns) {
  world.system<UnloadListener>();
  auto op = world.LoadSceneAsync("Level");
  StepFrames(world, 1);
  EXPECT_EQ(journal.back(), "unloading Menu");
  StepFrames(world, 5);

  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "unloading Menu"), 1) << "announced once";
  const auto announced = std::find(journal.begin(), journal.end(), "unloading Menu");
  EXPECT_LT(announced, std::find(journal.begin(), journal.end(), "part 1"));
}

// What the old scene spawns while it is torn down goes with it: nothing of it reaches the new
// scene or runs on after the change.
TEST_F(AsyncLoad, ObjectsSpawnedWhileTheOldSceneGoesAreDestroyedWithIt) {
  for (const bool async : {true, false}) {
    SCOPED_TRACE(async ? "asynchronous load" : "plain load");
    world.LoadSceneImmediately(0);
    world.Find("menu")->AddComponent<SpawnsOnDestroy>();
    StepFrames(world, 1);
    journal.clear();
    if (async) world.LoadSceneAsync("Level");
    else world.LoadScene("Level");
    StepFrames(world, async ? 5 : 1);
    ASSERT_EQ(world.activeScene().name(), "Level");
    EXPECT_EQ(world.FindIncludingInactive("leftover"), nullptr);
    journal.clear();
    StepFrames(world, 2);
    for (const std::string& line : journal) EXPECT_EQ(line.rfind("leftover", 0), std::string::npos) << line;
  }
}

// A plain load asked for while a staged one builds waits its turn: the staged scene still
// becomes active (and wakes) first, then the plain one replaces it in the same step.
TEST_F(AsyncLoad, APlainLoadAskedForDuringAnAsynchronousOneFollowsIt) {
  auto op = world.LoadSceneAsync("Level");
  StepFrames(world, 2);
  ASSERT_TRUE(world.LoadScene("Menu"));
  StepFrames(world, 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "menu:Awake"), 0) << "the plain load waits";
  StepFrames(world, 1);
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(world.activeScene().name(), "Menu") << "the plain load is not lost";
  const auto woke = std::find(journal.begin(), journal.end(), "a:Awake");
  const auto went = std::find(journal.begin(), journal.end(), "a:OnDestroy");
  EXPECT_LT(woke, went);
  EXPECT_NE(went, journal.end());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "menu:Awake"), 1);
}

TEST_F(AsyncLoad, WhatTheLastSceneSpawnsWhenTheWorldEndsNeverWakes) {
  {
    World other;
    other.CreateObject("menu").AddComponent<SpawnsOnDestroy>();
    StepFrames(other, 1);
  }
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "leftover:Awake"), 0);
}

TEST_F(AsyncLoad, PlainLoadsBuildEveryPartAtOnce) {
  ASSERT_TRUE(world.LoadScene("Level"));
  StepFrames(world, 1);
  EXPECT_EQ(world.activeScene().name(), "Level");
  EXPECT_NE(world.Find("c"), nullptr);

  ASSERT_TRUE(world.LoadSceneImmediately(world.sceneRegistry().IndexOf("Level")));
  EXPECT_NE(world.Find("c"), nullptr);
  EXPECT_NE(world.Find("Crate"), nullptr);
}

TEST_F(AsyncLoad, APartThatFailsEndsTheBuildWithWhatWasBuilt) {
  LogCapture log;
  auto op = world.LoadSceneAsync("Broken");
  StepFrames(world, 5);

  ASSERT_TRUE(op->isDone);
  EXPECT_NE(world.Find("kept"), nullptr);
  EXPECT_TRUE(log.contains("missing mesh"));
}

TEST_F(AsyncLoad, AWorldEndingDuringALoadSendsNoCallbacksToTheDormantScene) {
  {
    World other;
    other.sceneRegistry().AddInParts("Level", ThreeParts);
    other.templates().Add("Crate", [](GameObject&) {});
    other.LoadSceneAsync("Level");
    StepFrames(other, 3);
  }
  for (const std::string& line : journal) EXPECT_EQ(line.rfind("part", 0), 0u) << line;
}

}  // namespace
