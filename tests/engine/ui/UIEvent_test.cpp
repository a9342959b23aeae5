#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/AllocationCounter.h"  // tests/engine/physics

namespace eng {
namespace {

TEST(UIEvent, AnEventInvokedEveryFrameAllocatesNothingOnceWarm) {
  UIEvent event;
  int calls = 0;
  event.AddPersistentListener([&] { ++calls; }, "Hud.Fire");
  event.AddListener([&] { ++calls; });
  event.Invoke();  // the kept call list grows to its size
  EXPECT_EQ(test::AllocationsDuring([&] {
              for (int i = 0; i < 100; ++i) event.Invoke();
            }),
            0u)
      << "a fire key held down presses the fire button every frame";
  EXPECT_EQ(calls, 202);
}

TEST(UIEvent, AListenerMayInvokeTheEventAgainAndTheOuterCallGoesOn) {
  UIEvent event;
  std::vector<std::string> calls;
  int depth = 0;
  event.AddListener([&] {
    calls.push_back("first " + std::to_string(depth));
    if (depth++ == 0) event.Invoke();
  });
  event.AddListener([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first 0", "first 1", "second", "second"}));
}

TEST(UIEvent, RemovingRunTimeListenersKeepsTheSceneBoundOnes) {
  UIEvent event;
  std::vector<std::string> calls;
  event.AddPersistentListener([&] { calls.push_back("scene"); }, "Levels.PlayLevel");
  event.AddListener([&] { calls.push_back("runtime"); });

  event.RemoveAllListeners();
  event.Invoke();

  EXPECT_EQ(calls, std::vector<std::string>{"scene"});
  EXPECT_EQ(event.persistentListenerCount(), 1);
  EXPECT_EQ(event.runtimeListenerCount(), 0);
}

TEST(UIEvent, SceneBoundListenersRunBeforeRunTimeOnesEachInOrderAdded) {
  UIEvent event;
  std::vector<int> calls;
  // The numbers are the expected places in the call order; the two kinds are added alternately so
  // that plain insertion order would give 3, 1, 4, 2.
  event.AddListener([&] { calls.push_back(3); });
  event.AddPersistentListener([&] { calls.push_back(1); });
  event.AddListener([&] { calls.push_back(4); });
  event.AddPersistentListener([&] { calls.push_back(2); });

  event.Invoke();

  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));
}

TEST(UIEvent, RemoveListenerByIdRemovesOnlyThatOne) {
  UIEvent event;
  std::vector<int> calls;
  const ListenerId first = event.AddListener([&] { calls.push_back(1); });
  event.AddListener([&] { calls.push_back(2); });

  EXPECT_TRUE(event.RemoveListener(first));
  // An id is spent once its listener is gone, so a second removal reports false.
  EXPECT_FALSE(event.RemoveListener(first));
  event.Invoke();

  EXPECT_EQ(calls, std::vector<int>{2});
}

TEST(UIEvent, AListenerMayRemoveItselfAndOthersDuringTheCall) {
  UIEvent event;
  std::vector<int> calls;
  ListenerId self = 0;
  self = event.AddListener([&] {
    calls.push_back(1);
    event.RemoveAllListeners();  // also drops the one after it, which must not run any more
  });
  event.AddListener([&] { calls.push_back(2); });

  event.Invoke();
  // The second call finds no listeners left, so the record still holds a single 1.
  event.Invoke();

  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_FALSE(event.RemoveListener(self));
}

TEST(UIEvent, AListenerAddedDuringTheCallRunsFromTheNextCall) {
  UIEvent event;
  int added = 0;
  event.AddListener([&] { event.AddListener([&] { ++added; }); });

  event.Invoke();
  EXPECT_EQ(added, 0);
  // This call runs the first added listener and also adds another, which waits in turn; the count
  // is therefore 1 and not 2.
  event.Invoke();
  EXPECT_EQ(added, 1);
}

TEST(UIEvent, ValueEventsPassTheirValue) {
  UIFloatEvent event;
  float seen = -1;
  event.AddListener([&](float v) { seen = v; });
  event.Invoke(0.25f);
  EXPECT_FLOAT_EQ(seen, 0.25f);
}

}  // namespace
}  // namespace eng
