#pragma once
// A timeline of tweens played as one: Append places a tween after everything so far, Join starts
// it with the last appended one, Insert at a given time. Each tween takes its start value when
// its turn comes, so a chain of tweens on one value continues from where the previous one ended.
// The sequence completes (and calls its own completion once) after the longest of them.
//
// Tweens added to a sequence belong to it from then on (the Tweener no longer runs them on their
// own); add them, with their delays set, before the sequence starts. The sequence's clock (scaled
// or unscaled) drives them all; its own ease is not used.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
 public:
  explicit Sequence(Tweener& owner);
  ~Sequence() override;

  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float atSeconds, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  int size() const { return static_cast<int>(entries_.size()); }

 protected:
  void GotoTime(double localTime) override;
  void GotoEnd() override;

 private:
  struct Entry {
    double start = 0;
    std::shared_ptr<Tween> tween;
  };
  void Place(double start, Tween& tween);

  Tweener& owner_;
  std::vector<Entry> entries_;  // by start time, then in the order added
  double lastAppendStart_ = 0;
  double end_ = 0;              // where the next Append goes
};

}  // namespace eng
