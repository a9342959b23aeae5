#include <gtest/gtest.h>

#include "CallbackRecorder.h"

using namespace eng;
using namespace eng::test;

namespace {

void AddScenes(World& world, Journal& journal) {
  world.sceneRegistry().Add("First", [&](Scene& scene) {
    scene.CreateObject("first").AddComponent<CallbackRecorder>(journal, "first");
  });
  world.sceneRegistry().Add("Second", [&](Scene& scene) {
    scene.CreateObject("second").AddComponent<CallbackRecorder>(journal, "second");
  });
}

TEST(Scenes, LoadingReplacesTheSceneAtTheEndOfTheFrame) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  AddScenes(world, journal);
  ASSERT_TRUE(world.LoadSceneImmediately(0));
  EXPECT_EQ(world.activeScene().name(), "First");
  Ref<GameObject> first(world.Find("first"));
  journal.clear();
  EXPECT_TRUE(world.LoadScene("Second"));
  EXPECT_TRUE(first) << "the old scene lives until the end of the frame";
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(first);
  EXPECT_EQ(world.activeScene().name(), "Second");
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  // The old scene's components are torn down before the new scene's wake.
  const Journal tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (Journal{"first:OnDisable", "first:OnDestroy", "second:Awake", "second:OnEnable"}));
}

TEST(Scenes, UnknownScenesAreRefused) {
  World world;
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  EXPECT_FALSE(world.LoadScene(3));
  EXPECT_EQ(world.LoadSceneAsync("Nowhere"), nullptr);
}

TEST(Scenes, AsyncLoadReportsProgressThenActivates) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  AddScenes(world, journal);
  world.LoadSceneImmediately(0);
  auto op = world.LoadSceneAsync("Second");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 10; ++i) {
    world.Step(1.0 / 60.0);
    progress.push_back(op->progress);
  }
  EXPECT_GT(progress.front(), 0.0f);
  EXPECT_LT(progress.front(), 0.9f);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.activeScene().name(), "First");
  op->allowSceneActivation = true;
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(world.activeScene().name(), "Second");
}

TEST(Scenes, PersistentObjectsSurviveLoads) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  AddScenes(world, journal);
  world.LoadSceneImmediately(0);
  GameObject& keeper = world.CreateObject("keeper");
  world.CreateObject("child", &keeper.transform());
  world.DontDestroyOnLoad(keeper);
  Ref<GameObject> ref(keeper);
  world.LoadScene(1);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(ref);
  EXPECT_NE(world.Find("keeper/child"), nullptr);
}

// A scene object given a persistent parent goes with the parent's hierarchy: were it left in its
// scene, unloading that scene would free it while the persistent parent still lists it as a child.
TEST(Scenes, AnObjectParentedUnderAPersistentOneSurvivesLoadsWithIt) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  AddScenes(world, journal);
  world.LoadSceneImmediately(0);
  GameObject& keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  GameObject& carried = world.CreateObject("carried");
  carried.transform().SetParent(&keeper.transform());
  EXPECT_EQ(&carried.scene(), &world.persistentScene());
  Ref<GameObject> ref(carried);
  world.LoadScene(1);
  world.Step(1.0 / 60.0);
  ASSERT_TRUE(ref);
  EXPECT_EQ(keeper.transform().childCount(), 1);
  EXPECT_EQ(world.Find("keeper/carried"), &carried);
}

}  // namespace
