#pragma once
// Bullet's hashed pair cache, plus the partners of each proxy. Bullet finds a leaving object's
// pairs by walking every pair in the world; with thousands of contacts that made each removal
// (a spent bullet, a scene teardown) cost tens of microseconds. Here it costs its own pairs.
// A leaving proxy's entry is kept for the next proxy to come (a pooled projectile rejoining),
// so that objects coming and going allocate nothing once the world is warm.
// Internal to engine/physics.

#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace eng::physics {

class PairCache : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

 private:
  static constexpr size_t kPartnersReserved = 16;
  void Link(btBroadphaseProxy* from, btBroadphaseProxy* to);
  void Unlink(btBroadphaseProxy* from, btBroadphaseProxy* to);
  // Takes a proxy's entry out of the map, keeping it (and its list's room) for reuse.
  void Retire(btBroadphaseProxy* proxy);
  using Partners = std::unordered_map<btBroadphaseProxy*, std::vector<btBroadphaseProxy*>>;
  Partners partners_;
  std::vector<Partners::node_type> retired_;  // entries of proxies gone, lists emptied
  std::vector<btBroadphaseProxy*> leaving_;   // the partners of a proxy being removed
};

}  // namespace eng::physics
