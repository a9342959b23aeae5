#pragma once
// The world's tweening service: creates tweens and sequences and advances them once per frame,
// after the frame's updates and the animators. Reach it as `world.system<Tweener>()`.
//
//     auto& tweens = world().system<Tweener>();
//     tweens.Scale(body, 0.0f, 0.15f).OnComplete([&] { body.gameObject().SetActive(false); });
//     tweens.Fade([&] { return image.color; }, [&](Color c) { image.color = c; }, 0.5f, 0.2f, &image);
//
// Values are read and written through getter/setter pairs, so any model (UI rectangles, canvas
// groups, materials) can be tweened; the optional target object keys Kill/Complete and stops the
// tween when the object is destroyed. Tweens created while tweens are being advanced (in a
// completion callback) start on the next frame.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SystemOrder.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace eng {

class Object;
class Sequence;
class Transform;

class Tweener : public WorldSystem {
 public:
  explicit Tweener(World& world);
  ~Tweener() override;
  int order() const override { return system_order::kTweens; }
  void AfterUpdate(World& world) override;

  // ---- values through a getter and a setter ----
  Tween& To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
            const Object* target = nullptr);
  Tween& To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
            const Object* target = nullptr);
  Tween& To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
            const Object* target = nullptr);
  Tween& To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
            const Object* target = nullptr);
  // Only the alpha of a colour moves; red, green and blue are read fresh every frame.
  Tween& Fade(std::function<Color()> get, std::function<void(Color)> set, float endAlpha, float duration,
              const Object* target = nullptr);
  // A UI rectangle's anchored position (or any 2-vector).
  Tween& AnchorPos(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
                   const Object* target = nullptr) {
    return To(std::move(get), std::move(set), end, duration, target);
  }

  // ---- transforms (the target is the transform) ----
  Tween& Move(Transform& t, const Vec3& end, float duration);
  Tween& LocalMove(Transform& t, const Vec3& end, float duration);
  Tween& Scale(Transform& t, const Vec3& end, float duration);
  Tween& Scale(Transform& t, float end, float duration) { return Scale(t, Vec3(end), duration); }
  Tween& Rotate(Transform& t, const Quat& end, float duration);       // world rotation, shortest way
  Tween& LocalRotate(Transform& t, const Quat& end, float duration);

  Sequence& CreateSequence();

  // ---- control, by target or by id; each returns how many tweens it stopped ----
  // Tweens inside a sequence are reached through their sequence only.
  int Kill(const void* target, bool complete = false);
  int Kill(int id, bool complete = false);
  int Complete(const void* target) { return Kill(target, true); }
  int Complete(int id) { return Kill(id, true); }
  void KillAll(bool complete = false);
  // A running (or waiting) tween with this id, or null. Valid until the tween ends.
  Tween* Find(int id) const;
  bool IsTweening(const void* target) const;
  int activeCount() const;

  // ---- for Sequence ----
  Tween& Add(std::shared_ptr<Tween> tween);
  // Takes a tween out of the frame list (to live in a sequence). Null if it is not a fresh,
  // free-standing tween of this Tweener.
  std::shared_ptr<Tween> Adopt(Tween& tween);

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> added_;  // created during a pass
  bool advancing_ = false;
  int nextId_ = 0;
};

}  // namespace eng
