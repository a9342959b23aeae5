#pragma once
// A fixed number of copies of an often-spawned template (droid shots, hit effects), made once and
// handed out in turn. When every copy is out, the oldest in turn is taken back (with a warning):
// a steady fight builds nothing and frees nothing.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class World;
}

namespace game {

class SmallObjectPool {
 public:
  static constexpr const char* kContainerName = "_SmallObjectPoolContainer_";

  SmallObjectPool() = default;
  // Builds `poolSize` inactive copies of the template under the shared container; none (with a
  // warning) when the template is unknown. Each copy is woken once and switched off again, as a
  // warm-up (PoolWarmUp): ready to be taken without allocating, and having set nothing off.
  SmallObjectPool(eng::World& world, const std::string& templateName, int poolSize);

  // An inactive copy for the caller to place and activate; null when the pool is empty.
  eng::GameObject* Get();
  // Back under the container, inactive.
  void Destroy(eng::GameObject& copy);
  // Forgets the copies without destroying them.
  void Clear() { pool.clear(); }

  std::vector<eng::Ref<eng::GameObject>> pool;
  int cacheIndex = 0;
  std::string name;

 private:
  eng::GameObject* Container() const;
  eng::Ref<eng::GameObject> container_;
};

}  // namespace game
