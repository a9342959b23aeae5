#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// Recycled coroutine frames, by size in steps of 64 bytes up to 4 KiB (larger ones are not kept).
// Frames live and die on the thread that runs the world's sequences; each thread keeps its own.
class FrameRecycler {
 public:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kClasses = 64;
  static constexpr int kKeptPerClass = 256;

  ~FrameRecycler() {
    for (Free& list : free_) {
      while (Block* b = list.head) {
        list.head = b->next;
        ::operator delete(b);
      }
    }
  }
  void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    Free& list = free_[c];
    if (Block* b = list.head) {
      list.head = b->next;
      --list.count;
      return b;
    }
    return ::operator new((c + 1) * kStep);
  }
  void Give(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || free_[c].count >= kKeptPerClass) {
      ::operator delete(frame);
      return;
    }
    Block* b = static_cast<Block*>(frame);
    b->next = free_[c].head;
    free_[c].head = b;
    ++free_[c].count;
  }

 private:
  struct Block {
    Block* next;
  };
  struct Free {
    Block* head = nullptr;
    int count = 0;
  };
  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }
  Free free_[kClasses];
};

FrameRecycler& Recycler() {
  thread_local FrameRecycler recycler;
  return recycler;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Recycler().Take(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Recycler().Give(frame, size); }

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A timed sequence stopped on an error: ") + e.what());
  } catch (...) {
    Log::Error("A timed sequence stopped on an unknown error");
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, const Time& time) {
  if (!routine.valid()) return 0;
  const RoutineId id = Adopt(owner, routine.Release(), time);
  return IsRunning(id) ? id : 0;
}

RoutineId RoutineScheduler::Start(Component* owner, SteppedSequence& sequence, const Time& time) {
  const RoutineId id = nextId_++;
  stepped_.push_back(SteppedEntry{id, owner, &sequence, time.frameCount});
  return id;
}

RoutineId RoutineScheduler::Adopt(Component* owner, Routine::Handle handle, const Time& time) {
  const RoutineId id = nextId_++;
  entries_.push_back(Entry{id, owner, handle});
  Resume(entries_.size() - 1, time);
  Collect();
  return id;
}

bool RoutineScheduler::Resume(size_t index, const Time& time) {
  const RoutineId id = entries_[index].id;
  const Routine::Handle handle = entries_[index].handle;
  const RoutineId outer = running_;
  running_ = id;
  ++passDepth_;
  handle.resume();
  --passDepth_;
  running_ = outer;
  // The vector may have grown while the sequence ran; find the entry again.
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (handle.done() || it->stopped) {
    it->stopped = true;
    // Stopped on its way into a nested sequence: that one never starts, and nothing else owns it.
    if (!handle.done()) {
      if (const Routine::Handle child = std::exchange(handle.promise().childHandle, {})) child.destroy();
    }
    return false;
  }
  Entry& entry = *it;
  Arm(entry, time);
  auto& promise = handle.promise();
  if (promise.waitKind == Routine::WaitKind::Child) {
    const Routine::Handle child = std::exchange(promise.childHandle, {});
    if (!child) {
      promise.waitKind = Routine::WaitKind::Frame;
      return true;
    }
    Component* owner = entry.owner;
    const RoutineId childId = nextId_++;
    entries_.push_back(Entry{childId, owner, child});
    // The parent waits for the child even if the child finishes at once: it then resumes on
    // the next pass, as a nested sequence would.
    std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; })->waitingFor = childId;
    Resume(entries_.size() - 1, time);
  }
  return true;
}

void RoutineScheduler::Arm(Entry& entry, const Time& time) {
  const auto& promise = entry.handle.promise();
  entry.suspendedFrame = time.frameCount;
  switch (promise.waitKind) {
    case Routine::WaitKind::ScaledSeconds: entry.deadline = time.time + promise.waitSeconds; break;
    case Routine::WaitKind::RealSeconds: entry.deadline = time.realtimeSinceStartup + promise.waitSeconds; break;
    default: entry.deadline = 0; break;
  }
}

bool RoutineScheduler::Ready(const Entry& entry, const Time& time, bool fixedPass) const {
  const auto& promise = entry.handle.promise();
  using K = Routine::WaitKind;
  if (fixedPass) return promise.waitKind == K::FixedStep;
  if (promise.waitKind == K::FixedStep) return false;
  if (entry.suspendedFrame >= time.frameCount) return false;
  switch (promise.waitKind) {
    case K::None:
    case K::Frame: return true;
    case K::ScaledSeconds: return time.time >= entry.deadline;
    case K::RealSeconds: return time.realtimeSinceStartup >= entry.deadline;
    case K::Condition: return !promise.condition || promise.condition();
    case K::Child: return !IsRunning(entry.waitingFor);
    case K::FixedStep: return false;
  }
  return false;
}

void RoutineScheduler::ResumeAfterFrame(const Time& time) {
  // The whole pass counts as running: a condition (game code) may start or stop sequences, and
  // the list must keep its order and its frames until the pass ends.
  ++passDepth_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped || !Ready(entries_[i], time, false)) continue;
    if (entries_[i].stopped) continue;  // its condition stopped it
    Resume(i, time);
  }
  // Those started during the pass wait for the next one; a step may start or stop sequences,
  // which moves the list but keeps every index until the pass ends.
  const size_t steppedCount = stepped_.size();
  for (size_t i = 0; i < steppedCount; ++i) {
    if (stepped_[i].stopped || stepped_[i].startedFrame >= time.frameCount) continue;
    const RoutineId outer = running_;
    running_ = stepped_[i].id;
    const bool goesOn = stepped_[i].sequence->Step();
    running_ = outer;
    if (!goesOn) stepped_[i].stopped = true;
  }
  --passDepth_;
  Collect();
}

void RoutineScheduler::ResumeAfterFixedStep(const Time& time) {
  // The whole pass counts as running: a condition (game code) may start or stop sequences, and
  // the list must keep its order and its frames until the pass ends.
  ++passDepth_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped || !Ready(entries_[i], time, true)) continue;
    if (entries_[i].stopped) continue;  // its condition stopped it
    Resume(i, time);
  }
  --passDepth_;
  Collect();
}

void RoutineScheduler::Stop(RoutineId id) {
  for (SteppedEntry& e : stepped_) {
    if (e.id == id) e.stopped = true;
  }
  for (Entry& e : entries_) {
    if (e.id != id) continue;
    e.stopped = true;
    // A nested sequence goes with its parent.
    if (e.waitingFor) Stop(e.waitingFor);
  }
  Collect();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner) e.stopped = true;
  }
  for (SteppedEntry& e : stepped_) {
    if (e.owner == owner) e.stopped = true;
  }
  Collect();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.stopped; }) ||
         std::any_of(stepped_.begin(), stepped_.end(), [id](const SteppedEntry& e) { return e.id == id && !e.stopped; });
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }) +
                             std::count_if(stepped_.begin(), stepped_.end(), [](const SteppedEntry& e) { return !e.stopped; }));
}

void RoutineScheduler::Collect() {
  if (passDepth_ > 0) return;  // a sequence is running: its frame must stay alive until it yields
  std::erase_if(stepped_, [](const SteppedEntry& e) { return e.stopped; });
  // Stopped entries leave the list in place, keeping the order of the others; their frames go in
  // a kept list (no buffer per collection).
  std::vector<Routine::Handle>& finished = finished_;
  if (!finished.empty()) return;  // a frame being destroyed below asked for a collection
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].stopped) {
      finished.push_back(entries_[i].handle);
    } else {
      if (kept != i) entries_[kept] = std::move(entries_[i]);
      ++kept;
    }
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  // Destroying a frame runs its destructors, which may stop other sequences: do it last.
  for (size_t i = 0; i < finished.size(); ++i) finished[i].destroy();
  finished.clear();
}

void RoutineScheduler::Invoke(Component* owner, std::string key, std::function<void()> call, float delay,
                              float rate, const Time& time) {
  invokes_.push_back(InvokeEntry{owner, std::move(key), std::move(call), time.time + std::max(0.0f, delay), rate});
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string& key) {
  for (InvokeEntry& e : invokes_) {
    if (e.owner == owner && (key.empty() || e.key == key)) e.cancelled = true;
  }
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& key) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
    return e.owner == owner && !e.cancelled && (key.empty() || e.key == key);
  });
}

void RoutineScheduler::RunInvokes(const Time& time) {
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    // A long frame may owe several calls of a fast repeating call; a bound keeps it finite.
    for (int guard = 0; guard < 64; ++guard) {
      InvokeEntry& e = invokes_[i];
      if (e.cancelled || time.time < e.nextTime) break;
      if (e.rate < 0) e.cancelled = true;
      else e.nextTime += std::max(e.rate, 0.001f);
      std::function<void()> call = e.call;  // the call may add invokes and move the vector
      call();
    }
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace eng
