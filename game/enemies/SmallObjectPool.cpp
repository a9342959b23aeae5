#include "game/enemies/SmallObjectPool.h"

#include "engine/core/Contract.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/shared/PoolWarmUp.h"

namespace game {

SmallObjectPool::SmallObjectPool(eng::World& world, const std::string& templateName, int poolSize) : name(templateName) {
  // The container is looked up by name first, so pools in the same world share one parent object.
  eng::GameObject* container = world.Find(kContainerName);
  if (!container) container = &world.CreateObject(kContainerName);
  container_ = container;
  if (!world.templates().Has(templateName)) {
    eng::Log::Warning("SmallObjectPool: no template \"" + templateName + "\"; nothing is spawned from it");
    return;
  }
  // A negative size would turn into a huge unsigned number in the cast; clamped to 0 it reserves
  // nothing, and the loop below does not run.
  pool.reserve(static_cast<size_t>(std::max(poolSize, 0)));
  const PoolWarmUp warmUp;  // each copy wakes under the container: nothing goes off there
  for (int i = 0; i < poolSize; ++i) {
    eng::GameObject* copy = world.Instantiate(templateName, eng::Vec3(0.0f), eng::math::kIdentity, &container->transform());
    if (!copy) break;
    copy->name = templateName + std::to_string(i);
    copy->SetActive(false);
    pool.emplace_back(copy);
  }
}

eng::GameObject* SmallObjectPool::Container() const { return container_.get(); }

eng::GameObject* SmallObjectPool::Get() {
  const int size = static_cast<int>(pool.size());
  if (size == 0) return nullptr;
  if (!eng::contract::Holds(cacheIndex >= 0 && cacheIndex < size, [&] {
        return "SmallObjectPool " + name + ": cacheIndex " + std::to_string(cacheIndex) + " outside its " +
               std::to_string(size) + " copies (set from outside, or the pool was cut down)";
      }))
    cacheIndex = 0;
  eng::GameObject* result = nullptr;
  for (int examined = 0; examined < size; ++examined) {
    eng::GameObject* copy = pool[static_cast<size_t>(cacheIndex)].get();
    if (copy && !copy->activeSelf()) {
      result = copy;
      break;
    }
    cacheIndex = (cacheIndex + 1) % size;
  }
  if (!result) {
    // Every copy is out: take back the one examined last, just before the starting index.
    cacheIndex = (cacheIndex + size - 1) % size;
    result = pool[static_cast<size_t>(cacheIndex)].get();
    eng::Log::Warning("Spawn of " + name + " exceeds cache size of " + std::to_string(size) +
                      "! Reusing already active object.");
    if (!result) return nullptr;  // its scene took it with it
    Destroy(*result);
  }
  cacheIndex = (cacheIndex + 1) % size;
  return result;
}

void SmallObjectPool::Destroy(eng::GameObject& copy) {
  eng::GameObject* container = Container();
  if (container && copy.transform().parent() != &container->transform()) copy.transform().SetParent(&container->transform(), true);
  copy.SetActive(false);
}

}  // namespace game
