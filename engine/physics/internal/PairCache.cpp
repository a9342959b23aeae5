#include "engine/physics/internal/PairCache.h"

#include <algorithm>

namespace eng::physics {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
  // The broadphase offers every overlapping pair again each step; only a new pair grows the
  // list, which saves a second hash lookup for the thousands already known.
  const int before = getNumOverlappingPairs();
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
  if (pair && getNumOverlappingPairs() != before) {
    Link(proxy0, proxy1);
    Link(proxy1, proxy0);
  }
  return pair;
}

void PairCache::Link(btBroadphaseProxy* from, btBroadphaseProxy* to) {
  auto it = partners_.find(from);
  if (it == partners_.end() && !retired_.empty()) {
    Partners::node_type entry = std::move(retired_.back());
    retired_.pop_back();
    entry.key() = from;
    it = partners_.insert(std::move(entry)).position;
  }
  if (it == partners_.end()) it = partners_.try_emplace(from).first;
  std::vector<btBroadphaseProxy*>& list = it->second;
  // Room for a crowd's neighbours from the start, so that the lists seldom grow in a frame.
  if (list.capacity() == 0) list.reserve(kPartnersReserved);
  list.push_back(to);
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) {
  Unlink(proxy0, proxy1);
  Unlink(proxy1, proxy0);
  return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  // Removing a pair edits the list, so walk a copy (in the same order: the pair array's order
  // after the removals depends on it).
  leaving_.assign(it->second.begin(), it->second.end());
  for (btBroadphaseProxy* other : leaving_) removeOverlappingPair(proxy, other, dispatcher);
  Retire(proxy);
}

void PairCache::Retire(btBroadphaseProxy* proxy) {
  Partners::node_type entry = partners_.extract(proxy);
  if (entry.empty()) return;
  entry.mapped().clear();
  retired_.push_back(std::move(entry));
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = partners_.find(proxy);
  if (it == partners_.end()) return;
  for (btBroadphaseProxy* other : it->second) {
    if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
  }
}

void PairCache::Unlink(btBroadphaseProxy* from, btBroadphaseProxy* to) {
  auto it = partners_.find(from);
  if (it == partners_.end()) return;
  auto& list = it->second;
  auto at = std::find(list.begin(), list.end(), to);
  if (at == list.end()) return;
  *at = list.back();
  list.pop_back();
  // An empty list stays (until its proxy goes): pairs come and go every step in a crowd, and
  // a list freed and made again each time would allocate in every frame.
}

}  // namespace eng::physics
