/*
 * Wraps getter and setter closures in tweens and drives them from shared pointers. The value and
 * transform factories build a ValueTween and hand it to Add, which numbers it and files it in
 * tweens_, or in added_ while a pass is running. AfterUpdate advances a copy of tweens_, drops the
 * ended tweens and then merges added_. Killing, finding and counting look through both lists, so a
 * tween made during a pass can be reached before its first frame.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"

namespace eng {

namespace {

// The arithmetic does not clamp t: an ease value of 1.1 between 0 and 10 gives 11.
float Blend(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Blend(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * t; }
Vec3 Blend(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Color Blend(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
Quat Blend(const Quat& a, const Quat& b, float t) { return math::SlerpUnclamped(a, b, t); }

// A value moved from wherever it is when the tween starts to `end`. Overshooting eases
// (elastic, back) carry the value past the end and back; the last frame sets `end` exactly.
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

 protected:
  void OnStart() override { start_ = get_(); }
  void GotoTime(double localTime) override {
    // The division relies on the base class's rule 0 < localTime < duration, which rules out a
    // zero duration here.
    set_(Blend(start_, end_, EaseValue(ease(), static_cast<float>(localTime / duration()))));
  }
  // Writes the stored end instead of blending at 1, because start + (end - start) need not equal
  // end in floating point.
  void GotoEnd() override { set_(end_); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_;
  T start_{};
};

// A null target leaves the tween without a key, so Kill by target cannot find it until a caller
// sets one, as OnTransform does.
template <class T>
Tween& MakeValue(Tweener& tweener, std::function<T()> get, std::function<void(T)> set, T end, float duration,
                 const Object* target) {
  Tween& t = tweener.Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration));
  return target ? t.SetTarget(target) : t;
}

// The transform closures capture the Transform by bare reference, so the tween also needs the
// liveness of the game object to notice that it is gone. The key is the Transform's address, not
// the game object's.
Tween& OnTransform(Tween& tween, Transform& t) { return tween.SetTarget(&t, t.gameObject().liveness()); }

}  // namespace

Tweener::Tweener(World&) {}
Tweener::~Tweener() = default;

Tween& Tweener::Add(std::shared_ptr<Tween> tween) {
  // Incremented before use, so the first id is 1 and 0 stays the mark of a tween that was never
  // added.
  tween->id_ = ++nextId_;
  // Taken before the pointer is moved away. It refers to the tween itself, not to a list slot, so
  // it survives the vector growing.
  Tween& ref = *tween;
  (advancing_ ? added_ : tweens_).push_back(std::move(tween));
  return ref;
}

// Hands ownership from the list to the caller, provided the tween is still waiting at clock 0 and
// in no sequence. In the middle of a pass the copy in AfterUpdate still holds it, which is why
// that loop tests inSequence_.
std::shared_ptr<Tween> Tweener::Adopt(Tween& tween) {
  if (tween.inSequence_ || tween.state_ != Tween::State::Waiting || tween.clock_ > 0) return nullptr;
  for (auto* list : {&tweens_, &added_}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& t) { return t.get() == &tween; });
    if (it == list->end()) continue;
    std::shared_ptr<Tween> owned = std::move(*it);
    list->erase(it);
    return owned;
  }
  return nullptr;
}

void Tweener::AfterUpdate(World& world) {
  const Time& time = world.time();
  advancing_ = true;
  // Completions run game code, which may kill tweens or move fresh ones into sequences.
  const auto pass = tweens_;
  // Adopt may erase from tweens_ during this loop, which would break iteration over the list
  // itself. The copy also keeps each tween alive until the pass is over.
  for (const auto& tween : pass) {
    if (tween->inSequence_) continue;
    tween->Advance(tween->unscaledTime() ? time.unscaledDeltaTime : time.frameDeltaTime);
  }
  advancing_ = false;
  // Sweeps before the merge, so a tween killed while in added_ enters tweens_ inactive and leaves
  // at a later sweep.
  std::erase_if(tweens_, [](const auto& t) { return !t->isActive(); });
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

Tween& Tweener::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                   const Object* target) {
  return MakeValue<float>(*this, std::move(get), std::move(set), end, duration, target);
}
Tween& Tweener::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
                   const Object* target) {
  return MakeValue<Vec2>(*this, std::move(get), std::move(set), end, duration, target);
}
Tween& Tweener::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
                   const Object* target) {
  return MakeValue<Vec3>(*this, std::move(get), std::move(set), end, duration, target);
}
Tween& Tweener::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                   const Object* target) {
  return MakeValue<Color>(*this, std::move(get), std::move(set), end, duration, target);
}

Tween& Tweener::Fade(std::function<Color()> get, std::function<void(Color)> set, float endAlpha, float duration,
                     const Object* target) {
  auto getAlpha = [get] { return get().a; };
  // Reads the whole colour again on each write: if the game turns it red during the fade, an alpha
  // of 0.5 is applied to the red.
  auto setAlpha = [get, set](float a) { set(get().WithAlpha(a)); };
  return MakeValue<float>(*this, getAlpha, setAlpha, endAlpha, duration, target);
}

Tween& Tweener::Move(Transform& t, const Vec3& end, float duration) {
  return OnTransform(MakeValue<Vec3>(*this, [&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, end,
                                     duration, nullptr),
                     t);
}

Tween& Tweener::LocalMove(Transform& t, const Vec3& end, float duration) {
  return OnTransform(MakeValue<Vec3>(*this, [&t] { return t.localPosition(); },
                                     [&t](Vec3 p) { t.SetLocalPosition(p); }, end, duration, nullptr),
                     t);
}

Tween& Tweener::Scale(Transform& t, const Vec3& end, float duration) {
  return OnTransform(MakeValue<Vec3>(*this, [&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); },
                                     end, duration, nullptr),
                     t);
}

Tween& Tweener::Rotate(Transform& t, const Quat& end, float duration) {
  return OnTransform(MakeValue<Quat>(*this, [&t] { return t.rotation(); }, [&t](Quat q) { t.SetRotation(q); }, end,
                                     duration, nullptr),
                     t);
}

Tween& Tweener::LocalRotate(Transform& t, const Quat& end, float duration) {
  return OnTransform(MakeValue<Quat>(*this, [&t] { return t.localRotation(); },
                                     [&t](Quat q) { t.SetLocalRotation(q); }, end, duration, nullptr),
                     t);
}

// The cast holds because Add returns the very object made here. A sequence is itself a tween in
// the list and is advanced by the same pass.
Sequence& Tweener::CreateSequence() { return static_cast<Sequence&>(Add(std::make_shared<Sequence>(*this))); }

int Tweener::Kill(const void* target, bool complete) {
  // Without this test null would match every tween that has no target.
  if (!target) return 0;
  int n = 0;
  for (auto* list : {&tweens_, &added_}) {
    const auto snapshot = *list;  // completions may start new tweens
    for (const auto& t : snapshot) {
      // A completion run earlier in this loop may have ended this entry already; it is then
      // neither stopped nor counted again.
      if (t->isActive() && t->target() == target) {
        t->Kill(complete);
        ++n;
      }
    }
  }
  // Outside a pass added_ is empty, so sweeping tweens_ is enough. During one, AfterUpdate does
  // the sweep.
  if (!advancing_) std::erase_if(tweens_, [](const auto& t) { return !t->isActive(); });
  return n;
}

int Tweener::Kill(int id, bool complete) {
  Tween* t = Find(id);
  if (!t) return 0;
  t->Kill(complete);
  if (!advancing_) std::erase_if(tweens_, [](const auto& tw) { return !tw->isActive(); });
  return 1;
}

// Outside a pass, tweens started by the completions are not in the snapshot and keep running.
void Tweener::KillAll(bool complete) {
  for (auto* list : {&tweens_, &added_}) {
    const auto snapshot = *list;
    for (const auto& t : snapshot) t->Kill(complete);
  }
  if (!advancing_) std::erase_if(tweens_, [](const auto& t) { return !t->isActive(); });
}

Tween* Tweener::Find(int id) const {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) {
      // Ended tweens can stay listed until the next sweep, so the active test is what hides them.
      if (t->id() == id && t->isActive()) return t.get();
    }
  }
  return nullptr;
}

// Null is compared like any other key, so it answers true while an active tween without a target
// exists.
bool Tweener::IsTweening(const void* target) const {
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) {
      if (t->isActive() && t->target() == target) return true;
    }
  }
  return false;
}

// Paused and waiting tweens count too.
int Tweener::activeCount() const {
  int n = 0;
  for (const auto* list : {&tweens_, &added_}) {
    for (const auto& t : *list) n += t->isActive();
  }
  return n;
}

}  // namespace eng
