/*
 * Routes creation and removal through the world's ProjectilePool when it has one, and falls back
 * to plain instantiation and destruction when there is no pool or it declines.
 */
#include "game/weapons/Spawning.h"

#include "engine/core/World.h"
#include "game/weapons/ProjectilePool.h"

namespace game::weapons {

eng::GameObject* Spawn(const eng::TemplateRef& recipe, const eng::Vec3& position, const eng::Quat& rotation,
                       eng::Transform* parent) {
  eng::World* world = eng::World::Current();
  if (!world || !recipe) return nullptr;
  if (ProjectilePool* pool = world->findSystem<ProjectilePool>()) {
    if (eng::GameObject* reused = pool->Take(recipe.name, position, rotation, parent)) return reused;
  }
  return world->Instantiate(recipe, position, rotation, parent);
}

void Despawn(eng::GameObject& object, float delay) {
  if (ProjectilePool* pool = object.world().findSystem<ProjectilePool>()) {
    // False means the pool did not take the object, so it is destroyed after the same delay.
    if (pool->Return(object, delay)) return;
  }
  object.world().Destroy(object, delay);
}

}  // namespace game::weapons
