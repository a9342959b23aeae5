#pragma once
// A small pool of threads that answers batches of queries. The calling thread takes part, so a
// pool of n threads has n - 1 workers, and a pool of one (a one-core machine) runs every batch on
// the caller. Work is handed out in chunks of consecutive queries; each query writes its own
// result slot, so results come out in input order whatever thread answered them. Each thread
// has its own query scratch. Nothing is allocated per batch. Internal to engine/physics.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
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
  // A thread is only woken for this much work: for fewer queries the wake-up costs more than
  // it saves.
  static constexpr size_t kQueriesPerThread = 256;

  QueryThreads() = default;
  ~QueryThreads();
  QueryThreads(const QueryThreads&) = delete;
  QueryThreads& operator=(const QueryThreads&) = delete;

  int size() const { return threads_; }
  // Takes effect at the next batch (workers start on first use).
  void SetSize(int threads);

  // Runs `work` over [0, count) in chunks of at most `chunk` (smaller when there are many
  // threads); `own` is the calling thread's scratch. Returns when every chunk is done.
  void Run(size_t count, size_t chunk, Work work, const void* context, QueryScratch& own);

 private:
  struct Worker {
    std::thread thread;
    QueryScratch scratch;
    std::atomic<uint32_t> go{0};  // bumped to hand the worker a batch (or to stop it); 32 bits wait on a futex
  };
  void Start();
  void Stop();
  void Loop(Worker& worker);
  void Drain(QueryScratch& scratch);

  int threads_ = MachineThreads();
  std::vector<std::unique_ptr<Worker>> workers_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> busy_{0};  // workers still on the current batch

  Work work_ = nullptr;
  const void* context_ = nullptr;
  size_t count_ = 0, chunk_ = 1;
  std::atomic<size_t> next_{0};
};

}  // namespace eng::physics
