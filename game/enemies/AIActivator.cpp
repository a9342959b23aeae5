/*
 * Puts a droid to sleep and wakes it by rearranging the hierarchy, which is also the only record
 * of the state: asleep() reads the parent link. Deactivate and Activate return at once when the
 * droid is already in the wanted state, so the enable and trigger callbacks can call them
 * repeatedly. Both derive the sphere from activeRadius, so it does not grow from cycle to cycle.
 */
#include "game/enemies/AIActivator.h"

#include <array>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Log.h"
#include "game/shared/Tags.h"

namespace game {

void AIActivator::OnEnable() {
  // This must run once only: during sleep the parent is no longer the droid's root, and after a
  // wake-up the radius is the enlarged one.
  if (!initialised_) {
    initialised_ = true;
    eng::Transform* parent = transform().parent();
    targetCharacter = parent ? &parent->gameObject() : nullptr;
    sphereCollider = gameObject().GetComponent<eng::SphereCollider>();
    if (eng::SphereCollider* sphere = sphereCollider.get()) activeRadius = sphere->radius;
    if (!targetCharacter || !sphereCollider) {
      eng::Log::Warning("AIActivator " + gameObject().name + " needs a droid root above it and a sphere collider; the droid stays awake");
    }
  }
  eng::SphereCollider* sphere = sphereCollider.get();
  if (!sphere || !targetCharacter) return;
  // Bounded: the hero is one object, so the first few overlaps are plenty to look at.
  std::array<eng::Collider*, 32> found{};
  const eng::SphereQuery query{.center = transform().TransformPoint(sphere->center), .radius = sphere->radius};
  const int count = world().system<eng::PhysicsWorld>().OverlapSphere(query, found);
  for (int i = 0; i < std::min(count, static_cast<int>(found.size())); ++i) {
    if (found[i]->CompareTag(tags::Player)) return;
  }
  Deactivate();
}

bool AIActivator::asleep() const {
  eng::GameObject* root = targetCharacter.get();
  return root && root->transform().parent() == &transform();
}

void AIActivator::Deactivate() {
  eng::GameObject* root = targetCharacter.get();
  if (!root || asleep()) return;
  // The activator has to leave the root before the root can go under it, or the two would form a
  // cycle. The root is deactivated last, when the trigger no longer hangs below it.
  transform().SetParent(root->transform().parent(), true);
  root->transform().SetParent(&transform(), true);
  root->SetActive(false);
  if (eng::SphereCollider* sphere = sphereCollider.get()) sphere->radius = activeRadius;
}

void AIActivator::Activate() {
  eng::GameObject* root = targetCharacter.get();
  if (!root || !asleep()) return;
  root->transform().SetParent(transform().parent(), true);
  root->SetActive(true);
  transform().SetParent(&root->transform(), true);
  // The gap keeps a hero at the border from toggling the droid: with a radius of 20 it wakes at 20
  // and sleeps again beyond 22.
  if (eng::SphereCollider* sphere = sphereCollider.get()) sphere->radius = activeRadius * 1.1f;
}

void AIActivator::OnTriggerEnter(eng::Collider& other) {
  if (other.CompareTag(tags::Player) && asleep()) Activate();
}

void AIActivator::OnTriggerExit(eng::Collider& other) {
  if (other.CompareTag(tags::Player)) Deactivate();
}

}  // namespace game
