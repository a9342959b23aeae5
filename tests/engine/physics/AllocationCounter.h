#pragma once
// Counts heap allocations made anywhere in the test program: the C++ operators new and Bullet's
// own allocator (which calls malloc directly). Counting is always on; read the difference around
// the code under test. Counts every thread's allocations.

#include <cstdint>

namespace eng::test {

uint64_t HeapAllocations();
// Those of them made through Bullet's allocator.
uint64_t BulletAllocations();

// Heap allocations made while `work` runs.
template <class Work>
uint64_t AllocationsDuring(Work&& work) {
  const uint64_t before = HeapAllocations();
  work();
  return HeapAllocations() - before;
}

}  // namespace eng::test
