/*
 * Drives a tween from Waiting through Running to Completed or Killed. Advance adds frame time to
 * clock_, calls OnStart when the delay has passed, and hands GotoTime the time without the delay.
 * Reaching the duration and Kill(true) both lead to Finish, the one place that runs completion
 * callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"

namespace eng {

namespace {
// Clock values are sums of frame times; a tween due "exactly" at a frame may be a rounding short.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Tween::Tween(double durationSeconds) : duration_(std::max(0.0, durationSeconds)) {}
Tween::~Tween() = default;

Tween& Tween::SetEase(Ease e) {
  ease_ = e;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // Callbacks add up rather than replace each other; calling an empty one would throw.
  if (callback) onComplete_.push_back(std::move(callback));
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  return SetTarget(target, target ? target->liveness() : nullptr);
}

Tween& Tween::SetTarget(const void* key, std::shared_ptr<Liveness> liveness) {
  target_ = key;
  liveness_ = std::move(liveness);
  return *this;
}

float Tween::elapsed() const { return static_cast<float>(std::max(0.0, clock_ - delay_)); }

bool Tween::targetAlive() const { return !liveness_ || liveness_->alive; }

void Tween::Kill(bool complete) {
  if (!isActive()) return;
  if (complete) Finish();
  else state_ = State::Killed;
}

bool Tween::Advance(double dt) {
  if (!isActive()) return false;
  // Tested before the pause, so a paused tween still ends when its target dies.
  if (!targetAlive()) {
    state_ = State::Killed;
    return false;
  }
  if (paused_) return true;
  clock_ += std::max(0.0, dt);
  if (clock_ < delay_) return true;
  if (state_ == State::Waiting) {
    state_ = State::Running;
    OnStart();
  }
  const double local = clock_ - delay_;
  // A one-second tween at 0.9999995 finishes now instead of a frame later.
  if (local + kTimeTolerance >= duration_) {
    Finish();
    return false;
  }
  GotoTime(local);
  return isActive();  // the step may have run callbacks that killed us
}

void Tween::Finish() {
  if (!isActive()) return;
  if (!targetAlive()) {
    state_ = State::Killed;
    return;
  }
  if (state_ == State::Waiting) {
    state_ = State::Running;
    OnStart();
  }
  // Ending early moves the clock to the end; time already past it is kept.
  clock_ = std::max(clock_, delay_ + duration_);
  GotoEnd();
  if (!isActive()) return;  // killed from inside a nested completion
  state_ = State::Completed;
  // The list is moved out and the state is already Completed, so a callback may call Kill or
  // OnComplete on this tween without disturbing the loop or running twice.
  const auto callbacks = std::move(onComplete_);
  onComplete_.clear();
  for (const auto& callback : callbacks) callback();
}

}  // namespace eng
