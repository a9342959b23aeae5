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
  stopping_ = false;
  while (static_cast<int>(workers_.size()) < threads_ - 1) {
    workers_.push_back(std::make_unique<Worker>());
    Worker& w = *workers_.back();
    w.thread = std::thread([this, &w, seen = generation_] { Loop(w, seen); });
  }
}

void QueryThreads::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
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

void QueryThreads::Loop(Worker& worker, uint64_t seen) {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    Drain(worker.scratch);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    finished_.notify_one();
  }
}

void QueryThreads::Run(size_t count, size_t chunk, Work work, const void* context, QueryScratch& own) {
  if (count == 0) return;
  chunk = std::max<size_t>(1, chunk);
  if (threads_ == 1 || count <= chunk) {
    work(context, 0, count, own);
    return;
  }
  if (static_cast<int>(workers_.size()) != threads_ - 1) Start();
  {
    std::lock_guard lock(mutex_);
    work_ = work;
    context_ = context;
    count_ = count;
    chunk_ = chunk;
    next_.store(0, std::memory_order_relaxed);
    busy_ = static_cast<int>(workers_.size());
    ++generation_;
  }
  wake_.notify_all();
  Drain(own);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return busy_ == 0; });
}

}  // namespace eng::physics
