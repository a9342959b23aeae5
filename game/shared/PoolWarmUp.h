#pragma once
// Pools make their copies before a fight needs them by building each one switched on and then
// switching it off (SmallObjectPool, ProjectilePool::Prewarm). Being switched on wakes a copy's
// components and makes what they keep (physics bodies, query buffers, frame-list places), so that
// taking the copy later allocates nothing. That first switching on is no spawn, though: it happens
// where the copy is made (the origin, or the pool's container), and nothing may go off there.
// While a PoolWarmUp is open, components whose enabling is a gameplay event (a blast's damage, push
// or sound) skip the event and only get ready.

namespace game {

class PoolWarmUp {
 public:
  PoolWarmUp() { ++depth_; }
  ~PoolWarmUp() { --depth_; }
  PoolWarmUp(const PoolWarmUp&) = delete;
  PoolWarmUp& operator=(const PoolWarmUp&) = delete;

  // True while a pool is making copies: an OnEnable now is a warm-up, not a spawn.
  static bool Running() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;  // warm-ups may nest: a copy's Awake may build a pool of its own
};

}  // namespace game
