#pragma once
// A small pool of threads that answers batches of queries. The calling thread takes part, so a
// pool of n threads has n - 1 workers, and a pool of one (a one-core machine) runs every batch on
// the caller. Work is handed out in chunks of consecutive queries; each query writes its own
// result slot, so results come out in input order whatever thread answered them. Each thread
// has its own query scratch. Nothing is allocated per batch. Internal to engine/physics.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/physics/internal/QueryScratch.h"

namespace eng::physics {

class QueryThreads {
 public:
  // Answers queries [begin, end) of a batch.
  using Work = void (*)(const void* context, size_t begin, size_t end, QueryScratch& scratch);

  // The machine's cores, at least 1 and at most kMaxThreads.
  static int MachineThreads();
  static constexpr int kMaxThreads = 16;

  QueryThreads() = default;
  ~QueryThreads();
  QueryThreads(const QueryThreads&) = delete;
  QueryThreads& operator=(const QueryThreads&) = delete;

  int size() const { return threads_; }
  // Takes effect at the next batch (workers start on first use).
  void SetSize(int threads);

  // Runs `work` over [0, count) in chunks of `chunk`; `own` is the calling thread's scratch.
  // Returns when every chunk is done.
  void Run(size_t count, size_t chunk, Work work, const void* context, QueryScratch& own);

 private:
  struct Worker {
    std::thread thread;
    QueryScratch scratch;
  };
  void Start();
  void Stop();
  // `seen`: the batch generation when the worker started (it waits for the next one).
  void Loop(Worker& worker, uint64_t seen);
  void Drain(QueryScratch& scratch);

  int threads_ = MachineThreads();
  std::vector<std::unique_ptr<Worker>> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  uint64_t generation_ = 0;
  bool stopping_ = false;
  int busy_ = 0;

  Work work_ = nullptr;
  const void* context_ = nullptr;
  size_t count_ = 0, chunk_ = 1;
  std::atomic<size_t> next_{0};
};

}  // namespace eng::physics
