#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/tween/Tweener.h"

namespace eng {

namespace {

// A point on the timeline that only calls back.
class CallbackTween final : public Tween {
 public:
  explicit CallbackTween(std::function<void()> callback) : Tween(0) { OnComplete(std::move(callback)); }

 protected:
  void GotoTime(double) override {}
  void GotoEnd() override {}
};

}  // namespace

Sequence::Sequence(Tweener& owner) : Tween(0), owner_(owner) {}
Sequence::~Sequence() = default;

void Sequence::Place(double start, Tween& tween) {
  std::shared_ptr<Tween> owned = owner_.Adopt(tween);
  if (!owned) {
    Log::Error("Sequence: a tween can join one sequence only, before it has started; ignored");
    return;
  }
  owned->inSequence_ = true;
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                   [](double s, const Entry& e) { return s < e.start; });
  entries_.insert(at, Entry{start, std::move(owned)});
  const double finish = start + tween.delay_ + tween.duration_;
  end_ = std::max(end_, finish);
  SetDuration(std::max(duration_, finish));
}

Sequence& Sequence::Append(Tween& tween) {
  lastAppendStart_ = end_;
  Place(end_, tween);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Place(lastAppendStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
  Place(std::max(0.0f, atSeconds), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  end_ += std::max(0.0f, seconds);
  SetDuration(std::max(duration_, end_));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  auto& point = owner_.Add(std::make_shared<CallbackTween>(std::move(callback)));
  const double at = end_;
  Place(at, point);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  auto& point = owner_.Add(std::make_shared<CallbackTween>(std::move(callback)));
  Place(std::max(0.0f, atSeconds), point);
  return *this;
}

void Sequence::GotoTime(double localTime) {
  // Earlier tweens first, so a later one starts from the value an earlier one has just finished.
  const auto entries = entries_;  // completions may add to or kill us
  for (const Entry& e : entries) {
    if (!isActive()) return;
    const double wanted = localTime - e.start;
    if (wanted < 0) break;
    Tween& t = *e.tween;
    // A tween due to start right now still gets its first step (a callback placed here fires).
    const bool due = wanted > t.clock_ || (t.state_ == State::Waiting && t.clock_ == 0);
    if (t.isActive() && due) t.Advance(wanted - t.clock_);
  }
}

void Sequence::GotoEnd() {
  const auto entries = entries_;
  for (const Entry& e : entries) {
    if (!isActive()) return;
    e.tween->Finish();
  }
}

}  // namespace eng
