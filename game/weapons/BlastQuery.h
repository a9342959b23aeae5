#pragma once
// The colliders in a blast's sphere, found without allocating once the buffer has grown: the
// warhead and both explosions keep one each. A blast touching more than the buffer holds grows it
// for the next time (and this time sees the first ones found).

#include <span>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace game::weapons {

class BlastQuery {
 public:
  // The colliders touching the sphere, valid until the next call or the end of the frame.
  std::span<eng::Collider* const> Find(eng::World& world, const eng::Vec3& centre, float radius, uint32_t layers,
                                       eng::QueryTriggerInteraction triggers) {
    Reserve();
    const eng::SphereQuery sphere{.center = centre, .radius = radius, .layerMask = layers, .triggers = triggers};
    const int found = world.system<eng::PhysicsWorld>().OverlapSphere(sphere, buffer_);
    const size_t stored = std::min(static_cast<size_t>(found), buffer_.size());
    std::span<eng::Collider* const> result(buffer_.data(), stored);
    if (static_cast<size_t>(found) > buffer_.size()) grow_ = static_cast<size_t>(found);
    return result;
  }
  // Makes the buffer ahead of the first blast (a pool's warm-up), so that it allocates nothing.
  void Reserve() {
    if (buffer_.empty()) buffer_.resize(kInitialCapacity);
  }
  size_t capacity() const { return buffer_.size(); }
  // Call when done with the last result: a buffer found too small grows now.
  void Settle() {
    if (grow_ > buffer_.size()) buffer_.resize(grow_);
    grow_ = 0;
  }

 private:
  static constexpr size_t kInitialCapacity = 64;
  std::vector<eng::Collider*> buffer_;
  size_t grow_ = 0;
};

}  // namespace game::weapons
