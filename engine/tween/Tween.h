#pragma once
// One running animation of a value over a duration, owned by the world's Tweener.
//
// Life: created by the Tweener (Tweener.h), it waits its delay, takes the value's start at that
// moment, moves it along its ease each frame, and on the frame its duration is reached sets the
// end value exactly and calls its completion callbacks once. Kill stops it where it is (no
// completion); Complete jumps to the end (with completion). A tween whose target object has been
// destroyed stops silently. Nothing else stops a tween: starting another on the same target
// leaves the first one running.
//
// A Tween& is for configuring it right away (`.SetEase(..).OnComplete(..)`) and is valid until
// the tween ends; to reach it later keep its id() and ask the Tweener.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace eng {

class Object;
struct Liveness;
class Sequence;
class Tweener;

class Tween {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  // True: runs on real time, through pauses of the game (time scale 0). Default: game time.
  Tween& SetUpdate(bool unscaledTime);
  // Called once, after the end value has been set. Several callbacks run in the order added.
  Tween& OnComplete(std::function<void()> callback);
  // What Kill/Complete by target find; with an object, the tween also stops when it is destroyed.
  Tween& SetTarget(const Object* target);
  Tween& SetTarget(const void* key, std::shared_ptr<Liveness> liveness);

  int id() const { return id_; }
  const void* target() const { return target_; }
  Ease ease() const { return ease_; }
  float duration() const { return static_cast<float>(duration_); }
  float delay() const { return static_cast<float>(delay_); }
  bool unscaledTime() const { return unscaled_; }
  // Seconds since the delay ended (0 while waiting).
  float elapsed() const;
  bool isActive() const { return state_ == State::Waiting || state_ == State::Running; }
  bool isPlaying() const { return isActive() && !paused_; }
  bool isComplete() const { return state_ == State::Completed; }

  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  // Stops the tween; with `complete` it first jumps to the end and calls its completion.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

 protected:
  explicit Tween(double durationSeconds);

  // Takes the start value (called once, when the delay is over).
  virtual void OnStart() {}
  // Moves to `localTime` seconds into the tween (0 < localTime < duration).
  virtual void GotoTime(double localTime) = 0;
  // Sets the end exactly.
  virtual void GotoEnd() = 0;
  bool targetAlive() const;
  void SetDuration(double seconds) { duration_ = seconds; }

 private:
  friend class Tweener;
  friend class Sequence;
  enum class State { Waiting, Running, Completed, Killed };

  // Advances by `dt` seconds; false once the tween has ended.
  bool Advance(double dt);
  void Finish();

  int id_ = 0;
  State state_ = State::Waiting;
  bool paused_ = false;
  bool unscaled_ = false;
  bool inSequence_ = false;
  Ease ease_ = kDefaultEase;
  double duration_ = 0;
  double delay_ = 0;
  double clock_ = 0;  // seconds advanced, delay included
  const void* target_ = nullptr;
  std::shared_ptr<Liveness> liveness_;
  std::vector<std::function<void()>> onComplete_;
};

}  // namespace eng
