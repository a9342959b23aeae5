#include "engine/physics/internal/QueryThreads.h"

#include <algorithm>

namespace eng::physics {

int QueryThreads::MachineThreads() {
  const unsigned cores = std::thread::hardware_concurrency();  // 0 when unknown
  return std::clamp(static_cast<int>(cores), 1, kMaxThreads);
}

QueryThreads::~QueryThreads() { Stop(); }

void QueryThreads::SetSize(int threads) {
  threads = std::clamp(threads, 1, kMaxThreads);
  if (threads == threads_) return;
  Stop();
  threads_ = threads;
}

void QueryThreads::Start() {
  stopping_.store(false);
  while (static_cast<int>(workers_.size()) < threads_ - 1) {
    workers_.push_back(std::make_unique<Worker>());
    Worker& w = *workers_.back();
    w.thread = std::thread([this, &w] { Loop(w); });
  }
}

void QueryThreads::Stop() {
  stopping_.store(true);
  for (auto& w : workers_) {
    w->go.fetch_add(1, std::memory_order_release);
    w->go.notify_one();
  }
  for (auto& w : workers_) w->thread.join();
  workers_.clear();
}

void QueryThreads::Drain(QueryScratch& scratch) {
  for (;;) {
    const size_t begin = next_.fetch_add(chunk_, std::memory_order_relaxed);
    if (begin >= count_) return;
    work_(context_, begin, std::min(count_, begin + chunk_), scratch);
  }
}

// Each worker sleeps on its own counter, so a batch wakes exactly the workers it wants and
// nobody queues for a lock.
void QueryThreads::Loop(Worker& worker) {
  uint32_t seen = 0;
  for (;;) {
    worker.go.wait(seen, std::memory_order_acquire);
    seen = worker.go.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    Drain(worker.scratch);
    if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) busy_.notify_one();
  }
}

void QueryThreads::Run(size_t count, size_t chunk, Work work, const void* context, QueryScratch& own) {
  if (count == 0) return;
  const int active = std::clamp(static_cast<int>(count / kQueriesPerThread), 1, threads_);
  if (active == 1 || count <= chunk) {
    work(context, 0, count, own);
    return;
  }
  if (static_cast<int>(workers_.size()) != threads_ - 1) Start();
  work_ = work;
  context_ = context;
  count_ = count;
  // About four chunks per thread, so that a late thread still finds work, but no smaller than
  // a quarter of `chunk`, so that handing out stays cheap.
  chunk_ = std::clamp(count / (static_cast<size_t>(active) * 4), std::max<size_t>(1, chunk / 4), chunk);
  next_.store(0, std::memory_order_relaxed);
  busy_.store(active - 1, std::memory_order_relaxed);
  for (int i = 0; i < active - 1; ++i) {
    workers_[static_cast<size_t>(i)]->go.fetch_add(1, std::memory_order_release);
    workers_[static_cast<size_t>(i)]->go.notify_one();
  }
  Drain(own);
  // The workers are about done when the caller runs out of chunks: a short spin saves a sleep
  // and the wake-up after it.
  for (int spin = 0; spin < 20000 && busy_.load(std::memory_order_acquire) != 0; ++spin) std::this_thread::yield();
  for (int left; (left = busy_.load(std::memory_order_acquire)) != 0;) busy_.wait(left, std::memory_order_acquire);
}

}  // namespace eng::physics
