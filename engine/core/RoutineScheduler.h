#pragma once
// Runs the timed sequences and repeating calls of one world.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;
struct Time;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the sequence up to its first wait; returns 0 if it finished right away.
  RoutineId Start(Component* owner, Routine routine, const Time& time);
  // Steps `sequence` from the next pass after the frame's updates on; allocates nothing once the
  // scheduler's list has grown to the number of such sequences running at a time.
  RoutineId Start(Component* owner, SteppedSequence& sequence, const Time& time);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineId id) const;
  size_t runningCount() const;

  // Resumes every sequence whose wait is over. Sequences started during this pass wait for the
  // next one.
  void ResumeAfterFrame(const Time& time);
  void ResumeAfterFixedStep(const Time& time);

  // ---- repeating and delayed calls (scaled time) ----
  // `rate` < 0 calls once. A `key` lets the owner cancel or query the call by name.
  void Invoke(Component* owner, std::string key, std::function<void()> call, float delay, float rate,
              const Time& time);
  void CancelInvoke(const Component* owner, const std::string& key);  // empty key: all of the owner's
  bool IsInvoking(const Component* owner, const std::string& key) const;
  void RunInvokes(const Time& time);

 private:
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    RoutineId waitingFor = 0;  // child sequence
    double deadline = 0;       // for timed waits, in the wait's own clock
    int suspendedFrame = 0;
    bool stopped = false;
  };
  struct SteppedEntry {
    RoutineId id;
    Component* owner;
    SteppedSequence* sequence;
    int startedFrame;
    bool stopped = false;
  };
  struct InvokeEntry {
    Component* owner;
    std::string key;
    std::function<void()> call;
    double nextTime;
    float rate;
    bool cancelled = false;
  };

  RoutineId Adopt(Component* owner, Routine::Handle handle, const Time& time);
  // Resumes one entry and records what it waits for next; false when it is finished.
  bool Resume(size_t index, const Time& time);
  void Arm(Entry& entry, const Time& time);
  bool Ready(const Entry& entry, const Time& time, bool fixedPass) const;
  void Collect();

  std::vector<Entry> entries_;
  std::vector<Routine::Handle> finished_;  // frames of the sequences being collected
  std::vector<SteppedEntry> stepped_;
  std::vector<InvokeEntry> invokes_;
  RoutineId nextId_ = 1;
  RoutineId running_ = 0;
  int passDepth_ = 0;
};

}  // namespace eng
