/*
 * Flashes a whole body by giving its renderers one common material, so that a single colour write
 * reaches them all. The routine then moves that colour's alpha up and down, one step per frame.
 */
#include "game/enemies/DamageFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

std::shared_ptr<eng::Material> ShareOneMaterial(eng::GameObject& root) {
  std::vector<eng::MeshRenderer*> renderers = root.GetComponentsInChildren<eng::MeshRenderer>(true);
  if (renderers.empty()) return nullptr;
  std::shared_ptr<eng::Material> shared = renderers.front()->material();
  for (eng::MeshRenderer* r : renderers) r->SetSharedMaterial(shared);
  return shared;
}

eng::Routine DamageFlash(std::shared_ptr<eng::Material> material, float speed) {
  if (!material) co_return;
  constexpr const char* kProperty = "_DamageColor";
  // Starting from the current alpha lets a flash restarted halfway carry on without a jump.
  eng::Color c = material->GetColor(kProperty);
  while (c.a < 1) {
    c.a += speed * eng::World::Current()->time().deltaTime;
    material->SetColor(kProperty, c);
    co_await eng::NextFrame{};
  }
  co_await eng::NextFrame{};
  while (c.a > 0) {
    // Fading runs at half speed: at speed 10 the rise from 0 takes about 0.1 s and the fall about
    // 0.2 s.
    c.a -= speed * 0.5f * eng::World::Current()->time().deltaTime;
    material->SetColor(kProperty, c);
    co_await eng::NextFrame{};
  }
}

}  // namespace game
