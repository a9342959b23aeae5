#pragma once
// Heap allocations made through operator new since the program started, for benchmarks that
// report allocations per frame or step. HeapAllocations.cpp replaces the global operator new, so
// link it into a bench once.

namespace bench {

long long HeapAllocations();

}  // namespace bench
