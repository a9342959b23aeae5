/*
 * Pins down what happens between a call to Destroy and the moment its target is gone. Destroy
 * without a delay only marks the target and the teardown runs at the end of the next Step, so each
 * test destroys, steps the world, then looks at refs, object counts or journal lines. The later
 * tests let OnDestroy itself start work, move a child or add objects, and check that none of it
 * outlives the dying hierarchy. Journals and counters handed to components by reference are
 * declared before the World, because its teardown may still write to them.
 */
#include <gtest/gtest.h>

#include "CallbackRecorder.h"

using namespace eng;
using namespace eng::test;

namespace {

struct Marker : Component {};

TEST(Destruction, RefsReadEmptyOnceDestructionTakesEffect) {
  World world;
  GameObject& go = world.CreateObject("target");
  Marker& marker = go.AddComponent<Marker>();
  Ref<GameObject> objectRef(go);
  Ref<Marker> componentRef(marker);
  world.Destroy(go);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(objectRef);
  // Destroying the object alone is enough to empty a ref to one of its components.
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.get(), nullptr);
}

TEST(Destruction, DestroyingAParentDestroysItsChildrenParentFirst) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  GameObject& parent = world.CreateObject("P");
  parent.AddComponent<CallbackRecorder>(journal, "P");
  GameObject& child = world.CreateObject("C", &parent.transform());
  child.AddComponent<CallbackRecorder>(journal, "C");
  Ref<GameObject> childRef(child);
  journal.clear();
  world.Destroy(parent);
  // The marked pair still gets this frame's callbacks before it goes, so only the last four
  // journal lines belong to the teardown. OnDisable reaches the whole hierarchy before the first
  // OnDestroy runs.
  world.Step(0.001);
  // Order of the teardown itself:
  std::vector<std::string> teardown(journal.end() - 4, journal.end());
  EXPECT_EQ(teardown, (Journal{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.activeScene().objectCount(), 0u);
}

TEST(Destruction, DelayedDestructionWaitsForScaledTime) {
  World world;
  GameObject& go = world.CreateObject("later");
  Ref<GameObject> ref(go);
  world.Destroy(go, 1.0f);
  StepFrames(world, 30);  // 0.5 s
  EXPECT_TRUE(ref);
  world.time().timeScale = 0;
  StepFrames(world, 120);  // two real seconds, frozen game
  EXPECT_TRUE(ref) << "a frozen game does not count down";
  world.time().timeScale = 1;
  // 31 more frames bring the scaled time to 61/60 s, one frame past the 1 s delay, so rounding in
  // the summed clock cannot decide the result.
  StepFrames(world, 31);
  EXPECT_FALSE(ref);
}

TEST(Destruction, DestroyingDuringAnUpdatePassIsSafe) {
  World world;
  // Each killer destroys the next object in line while the pass is running.
  struct Killer : Component {
    Ref<GameObject> victim;
    int updates = 0;
    void Update() override {
      ++updates;
      if (victim) world().Destroy(*victim);
    }
  };
  std::vector<Killer*> killers;
  for (int i = 0; i < 5; ++i) killers.push_back(&world.CreateObject("k" + std::to_string(i)).AddComponent<Killer>());
  // k0 targets k1 and so on up to k3, which targets k4; k4 has no victim.
  for (int i = 0; i < 4; ++i) killers[static_cast<size_t>(i)]->victim = Ref<GameObject>(killers[static_cast<size_t>(i) + 1]->gameObject());
  Ref<Killer> first(killers[0]);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(first);
  // Just k0 is left, which proves that k1 to k3 still updated after being marked: had a marked
  // object been skipped, its own victim would have survived.
  EXPECT_EQ(world.activeScene().objectCount(), 1u);
  // The victim ref of k0 is empty by now, so this update only counts. The other pointers in
  // killers are dead and must not be read.
  world.Step(1.0 / 60.0);
  EXPECT_EQ(first->updates, 2);
}

TEST(Destruction, DestroyingAComponentKeepsItsObject) {
  Journal journal;  // outlives the world, whose teardown still reports
  World world;
  GameObject& go = world.CreateObject("A");
  // Without a label the journal holds bare callback names, hence the plain "OnDestroy" expected
  // below.
  auto& rec = go.AddComponent<CallbackRecorder>(journal);
  Ref<CallbackRecorder> ref(rec);
  world.Destroy(rec);
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.components().size(), 0u);
  EXPECT_EQ(journal.back(), "OnDestroy");
}

TEST(Destruction, RefsToInterfacesExpireWithTheirComponent) {
  struct IThing {
    virtual ~IThing() = default;
    virtual int value() const = 0;
  };
  struct Thing : Component, IThing {
    int value() const override { return 7; }
  };
  World world;
  GameObject& go = world.CreateObject("A");
  go.AddComponent<Thing>();
  // IThing is not a Component, so the ref has to follow the life of the component behind the
  // interface pointer.
  Ref<IThing> ref(go.GetComponent<IThing>());
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->value(), 7);
  world.Destroy(go);
  world.Step(0.01);
  EXPECT_FALSE(ref);
}

// A dying component that starts a sequence or a delayed call from OnDestroy must not leave it
// running on the freed component.
class StartsWorkWhenDestroyed : public Component {
 public:
  explicit StartsWorkWhenDestroyed(int& ticks) : ticks_(ticks) {}
  void OnDestroy() override {
    StartCoroutine(Tick());
    InvokeRepeating("tick", [this] { ++ticks_; }, 0.0f, 0.01f);
  }

 private:
  Routine Tick() {
    while (true) {
      // The wait comes before the count, so a tick is recorded only if the sequence survives into
      // a later frame.
      co_await NextFrame{};
      ++ticks_;
    }
  }
  int& ticks_;
};

TEST(Destruction, SequencesAndCallsStartedInOnDestroyDieWithTheComponent) {
  // Destroying a component and destroying its whole object are separate requests, and both must
  // stop the work.
  for (const bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
    int ticks = 0;
    World world;
    GameObject& go = world.CreateObject("dying");
    StartsWorkWhenDestroyed& dying = go.AddComponent<StartsWorkWhenDestroyed>(ticks);
    if (wholeObject) world.Destroy(go);
    else world.Destroy(dying);
    // Five frames last about 0.083 s, long enough for a surviving 0.01 s repeat or sequence to
    // show up in ticks.
    StepFrames(world, 5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(world.routines().runningCount(), 0u);
  }
}

// An effect detached in OnDestroy to outlive its owner is too late to be saved, but must not stay
// listed under the object it was handed to (nor under the root) once it is freed.
class HandsItsChildOver : public Component {
 public:
  Transform* child = nullptr;
  // Null makes the child a root object.
  Transform* newParent = nullptr;
  void OnDestroy() override { child->SetParent(newParent); }
};

TEST(Destruction, AChildHandedToALivingObjectFromOnDestroyIsNotLeftListedThere) {
  for (const bool underLivingObject : {true, false}) {
    SCOPED_TRACE(underLivingObject ? "handed to a living object" : "made a root");
    World world;
    GameObject& keeper = world.CreateObject("keeper");
    GameObject& owner = world.CreateObject("owner");
    GameObject& trail = world.CreateObject("trail", &owner.transform());
    HandsItsChildOver& hands = owner.AddComponent<HandsItsChildOver>();
    hands.child = &trail.transform();
    hands.newParent = underLivingObject ? &keeper.transform() : nullptr;
    Ref<GameObject> trailRef(trail);
    world.Destroy(owner);
    world.Step(1.0 / 60);
    // The trail was already going down with its owner when OnDestroy moved it, so the new parent
    // does not save it.
    EXPECT_FALSE(trailRef);
    EXPECT_EQ(keeper.transform().childCount(), 0);
    EXPECT_EQ(world.activeScene().rootObjects(), std::vector<GameObject*>{&keeper});
  }
}

}  // namespace

namespace {

// An OnDestroy that gives its dying object a new child and a new component.
struct LastWish : Component {
  // Static, so the count can be read after the components that raise it are gone.
  static int updates;
  struct Ticker : Component {
    void Update() override { ++LastWish::updates; }
  };
  // Adds to both places a teardown could miss: a new object below the dying one, and a new
  // component on the dying object itself.
  void OnDestroy() override {
    GameObject& orphan = world().CreateObject("orphan", &transform());
    orphan.AddComponent<Ticker>();
    gameObject().AddComponent<Ticker>();
  }
};
int LastWish::updates = 0;

TEST(Destruction, WhatOnDestroyAddsToTheDyingHierarchyGoesWithIt) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  world.CreateObject("child", &parent.transform()).AddComponent<LastWish>();
  LastWish::updates = 0;
  world.Destroy(parent);
  StepFrames(world, 3);
  EXPECT_EQ(world.activeScene().objectCount(), 0u);
  EXPECT_EQ(world.Find("orphan"), nullptr);
  // An empty update list shows that neither Ticker stayed registered for later frames.
  EXPECT_EQ(world.frameListSize(Callback::Update), 0u);
  EXPECT_EQ(LastWish::updates, 0);
}

}  // namespace
