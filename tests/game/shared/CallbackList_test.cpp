// The notification lists held in fields: a steady list calls its receivers without touching the
// heap, and receivers that add and remove receivers (themselves too) during a call are safe.

#include "game/shared/CallbackList.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/physics/AllocationCounter.h"  // tests/engine/physics

namespace game {
namespace {

// More state than a std::function keeps without the heap, as a receiver capturing a few refs has.
struct Payload {
  std::array<int, 16> values{};
  explicit Payload(int v) { values.fill(v); }
};

TEST(CallbackList, ASteadyListCallsItsReceiversWithoutAllocating) {
  CallbackList<int> list;
  int sum = 0;
  for (int i = 1; i <= 4; ++i) {
    list.Add([&sum, payload = Payload(i)](int times) { sum += payload.values[15] * times; });
  }
  list.Invoke(1);
  const uint64_t allocations = eng::test::AllocationsDuring([&] {
    for (int i = 0; i < 100; ++i) list.Invoke(1);
  });
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(sum, 101 * (1 + 2 + 3 + 4));
}

// A receiver that grows the list far past its storage and removes itself still runs on its own
// captures to the end of its call; those it added wait for the next call, it is not called again.
TEST(CallbackList, AReceiverMayAddReceiversAndRemoveItselfDuringTheCall) {
  CallbackList<> list;
  std::vector<int> calls;
  CallbackId self = 0;
  self = list.Add([&, payload = Payload(7)] {
    for (int i = 0; i < 64; ++i) list.Add([&calls] { calls.push_back(1); });
    list.Remove(self);
    calls.push_back(payload.values[0] + payload.values[15]);  // its captures outlive the removal
  });
  list.Add([&calls] { calls.push_back(2); });
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{14, 2}));
  EXPECT_EQ(list.count(), 65);
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls.size(), 65u);
  EXPECT_EQ(calls[0], 2);
  EXPECT_FALSE(list.Remove(self));
  EXPECT_FALSE(list.Remove(0)) << "0 is never an id";
}

}  // namespace
}  // namespace game
