#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the frame.
//
//   eng::Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await eng::WaitForSeconds(0.5f);  // scaled game time
//       Toggle();
//     }
//   }
//   ...
//   StartCoroutine(Blink(3));
//
// Write sequences as member functions (their `this` is kept safely); a lambda coroutine with
// captures would outlive its captures. A sequence started with StartCoroutine runs at once up to
// its first wait. It stops when its component is destroyed or its object deactivated, or when
// stopped by handle; a disabled component keeps its sequences running.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

// Resume after this many seconds of scaled game time (never in the frame that started the wait).
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
// Resume after this many seconds of unscaled real time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
// Resume in the next frame, after its per-frame updates.
struct NextFrame {};
// Resume after the next physics step.
struct WaitForFixedUpdate {};
// Resume in the first frame (after its updates) in which the condition holds.
// Name the condition before the wait:
//     auto loaded = [load] { return load->isDone; };
//     co_await WaitUntil(loaded);
// g++ 12 destroys a lambda written inside a co_await expression twice, which frees whatever it
// captured twice; the constructor below refuses such lambdas at compile time.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  template <class F>
    requires std::is_lvalue_reference_v<F>
  explicit WaitUntil(F&& named) : condition(named) {}
  template <class F>
    requires(!std::is_lvalue_reference_v<F> && !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>)
  explicit WaitUntil(F&&) {
    static_assert(sizeof(F) == 0, "Name the condition first (auto ready = [..] {..}; co_await WaitUntil(ready);)");
  }
  std::function<bool()> condition;
};

using RoutineId = uint64_t;

// A timed sequence written as a small state machine rather than a coroutine, for one started so
// often that a coroutine's frame each time would show on the heap (a droid's every shot). Started
// with Component::StartSequence, it is stepped where the coroutines are resumed and by the rules of
// one that waits with NextFrame: once a frame, after the frame's updates, from the frame after it
// was started, until Step returns false; it stops with its owner as a coroutine does (destroyed,
// or its object deactivated) and can be stopped by its id. A time to wait is the state machine's
// own: Step returns true until it is over. The object must outlive its run (a member of the owner).
class SteppedSequence {
 public:
  virtual ~SteppedSequence() = default;
  // One step; false when the sequence has ended.
  virtual bool Step() = 0;
};

class Routine {
 public:
  enum class WaitKind : uint8_t { None, Frame, FixedStep, ScaledSeconds, RealSeconds, Condition, Child };

  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    double waitSeconds = 0;  // duration as asked; the scheduler turns it into a deadline
    std::function<bool()> condition;
    Routine* pendingChild = nullptr;  // set by `co_await childRoutine`
    std::coroutine_handle<promise_type> childHandle;

    // Frames come from a free list of recycled frames by size, so a sequence that effects and
    // shots start again and again (a pooled effect's lifetime watch) allocates nothing once warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w) { return Wait(WaitKind::ScaledSeconds, w.seconds); }
    std::suspend_always await_transform(WaitForSecondsRealtime w) { return Wait(WaitKind::RealSeconds, w.seconds); }
    std::suspend_always await_transform(NextFrame) { return Wait(WaitKind::Frame, 0); }
    std::suspend_always await_transform(WaitForFixedUpdate) { return Wait(WaitKind::FixedStep, 0); }
    std::suspend_always await_transform(WaitUntil w) {
      condition = std::move(w.condition);
      return Wait(WaitKind::Condition, 0);
    }
    // Waits for a nested sequence, which runs with the same owner. The same g++ 12 fault hits a
    // lambda passed to it (`co_await Fade([p] {..})` frees `p` twice): name it first, too.
    std::suspend_always await_transform(Routine&& child);

   private:
    std::suspend_always Wait(WaitKind kind, double seconds) {
      waitKind = kind;
      waitSeconds = seconds;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
  childHandle = child.Release();
  return Wait(WaitKind::Child, 0);
}

}  // namespace eng
