/*
 * Replaces the global new and delete operators so that a request bumps an atomic counter before it
 * goes on to the C allocator. A namespace-scope initializer routes Bullet's allocations through a
 * hook that bumps the same counter and a second one, so Bullet's number is a part of the total and
 * not an addition to it. The two readers at the end load the counters, which are never reset.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace {

// Constant-initialized, so allocations made by other static initializers can already be counted.
// Relaxed order is enough because no other data is published through the counters.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> bulletAllocations{0};

void* Allocate(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure, so a zero-size new asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(size_t size, size_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 gives 35 / 16 * 16 = 32. A
  // size of 0 stays 0 here and becomes one whole alignment unit below.
  const size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
  throw std::bad_alloc();
}

void* BulletAllocate(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  bulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

// Bullet's allocator is malloc-compatible, so memory taken before this runs is freed correctly.
const bool installed = [] {
  btAlignedAllocSetCustom(&BulletAllocate, &std::free);
  return true;
}();

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(size_t size, std::align_val_t a) { return AllocateAligned(size, static_cast<size_t>(a)); }
void* operator new[](size_t size, std::align_val_t a) { return AllocateAligned(size, static_cast<size_t>(a)); }
// Plain, sized and aligned deletes can share free because both malloc and aligned_alloc hand out
// memory that free accepts.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

namespace eng::test {

uint64_t HeapAllocations() { return allocations.load(std::memory_order_relaxed) + (installed ? 0 : 1); }
uint64_t BulletAllocations() { return bulletAllocations.load(std::memory_order_relaxed); }

}  // namespace eng::test
