#pragma once
// Reuses the objects of often-spawned templates (bullets, missiles, flashes, casings, effects)
// instead of building and destroying one per shot, so that a steady fight allocates nothing.
//
// A template joins with Reserve(name, capacity). Spawn (Spawning.h) then takes a free instance,
// places it, reactivates it and restores its tag; up to `capacity` instances are built on demand,
// at the pose they are taken to (or in advance with Prewarm), beyond that Spawn builds plain copies. Despawn deactivates a pooled
// instance at once or after a delay. A delayed return that comes due after the instance has been
// taken again is dropped: each take starts a new flight. Returned instances stay active until the
// end of the frame, as destroyed objects do.
//
// Components on a reused instance are not started again. The weapon set's parts re-arm themselves
// before their first update of each flight (BaseWeapon::Rearm); other components keep their state.
// Instances belong to the active scene and are forgotten when it unloads.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Math.h"

namespace game::weapons {

class ProjectilePool : public eng::WorldSystem {
 public:
  explicit ProjectilePool(eng::World& world) : world_(world) {}
  static ProjectilePool& Of(eng::World& world);
  void EndFrame(eng::World& world) override;
  void SceneUnloading(eng::World& world, eng::Scene& scene) override;

  // `name` is pooled with room for `capacity` instances.
  void Reserve(const std::string& name, int capacity);
  // Builds instances of `name` up to `count` (within its capacity) and keeps them inactive. Each
  // is woken once and switched off again, as a warm-up (PoolWarmUp): ready to be taken without
  // allocating, and having set nothing off.
  void Prewarm(const std::string& name, int count);

  // A pooled instance placed at the pose and active, or null when `name` is not pooled or full.
  eng::GameObject* Take(std::string_view name, const eng::Vec3& position, const eng::Quat& rotation,
                        eng::Transform* parent);
  // False when `object` is not a pooled instance (the caller destroys it).
  bool Return(eng::GameObject& object, float delay);

  int freeCount(std::string_view name) const;
  int liveCount(std::string_view name) const;

 private:
  struct Instance {
    eng::Ref<eng::GameObject> object;
    std::string tag;      // the template's tag, restored on every take
    int flight = 0;       // counts takes, so that a stale delayed return is dropped
    bool free = false;
  };
  struct Family {
    int capacity = 0;
    std::vector<Instance> instances;
  };
  struct DelayedReturn {
    double due;
    eng::Ref<eng::GameObject> object;
    int flight;
  };

  Instance* Build(const std::string& name, Family& family, const eng::Vec3& position, const eng::Quat& rotation);
  Instance* Find(const eng::GameObject& object, Family** familyOut = nullptr);
  void Release(Instance& instance);

  // Looked up by the names in template fields without building a string (a name past the
  // small-string buffer would allocate on every shot).
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  eng::World& world_;
  std::unordered_map<std::string, Family, NameHash, std::equal_to<>> families_;
  std::unordered_map<const eng::GameObject*, std::string> familyOf_;
  std::vector<DelayedReturn> delayed_;
};

}  // namespace game::weapons
