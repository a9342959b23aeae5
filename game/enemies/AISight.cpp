#include "game/enemies/AISight.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/Sight.h"
#include "game/shared/IHealth.h"
#include "game/shared/Tags.h"

namespace game {

void AISight::Awake() {
  if (!sight) sight = &transform();
  ownBody_ = gameObject().GetComponentInParent<eng::Rigidbody>(true);
  physics_ = &world().system<eng::PhysicsWorld>();
}

void AISight::Start() { FindPlayer(); }

void AISight::FindPlayer() {
  eng::GameObject* hero = world().FindWithTag(tags::Player);
  _player = hero;
  if (!hero) return;
  playerCollider = hero->GetComponentInChildren<eng::Collider>();
  playerRigidbody = hero->GetComponent<eng::Rigidbody>();
  playerHealth = hero->GetComponentInChildren<IHealth>();
}

eng::Transform* AISight::player() const {
  eng::GameObject* hero = _player.get();
  return hero ? &hero->transform() : nullptr;
}

bool AISight::playerVisible() {
  eng::Transform* hero = player();
  eng::Collider* heroCollider = playerCollider.get();
  if (!hero || !heroCollider || !sight || !physics_) return false;
  // The geometric test comes first because it spares the raycast for a hero outside the cone or
  // range.
  if (!Sight::IsVisible(heroCollider->bounds(), *sight, FOV, rangeMin, rangeMax)) return false;
  const eng::Vec3 eye = sight->position();
  const eng::Vec3 toHero = hero->position() - eye;
  // The ray ends at the hero's root position, so nothing behind the hero can be hit.
  eng::RayQuery ray{.origin = eye, .direction = toHero, .maxDistance = eng::math::Magnitude(toHero)};
  // Trigger volumes (other droids' activators and spotting spheres) do not block the view, and
  // the ray passes out of the droid's own body.
  ray.triggers = eng::QueryTriggerInteraction::Ignore;
  if (eng::Rigidbody* own = ownBody_.get()) ray.ignore = eng::QueryIgnore(*own);
  const std::optional<eng::RaycastHit> found = physics_->Raycast(ray);
  if (!found) return false;
  // Stored for a blocked view too, when it holds the obstacle. If an earlier test fails or the ray
  // meets nothing, the previous hit stays.
  hit = *found;
  return hit.collider && &hit.collider->transform() == hero;
}

bool AISight::CanHearPlayer() const {
  eng::Transform* hero = player();
  if (!hero || !sight) return false;
  // Squares are compared to avoid a root. With a range of 30 the limit is 900: a hero at offset
  // (18, 0, 24) gives 324 + 576 = 900 and is just not heard.
  return eng::math::SqrMagnitude(hero->position() - sight->position()) < hearingRange * hearingRange;
}

bool AISight::IsPlayerDead() const {
  IHealth* health = playerHealth.get();
  return health && health->Dead();
}

// The zero vector for a missing hero looks like a real position, so callers check hasPlayer()
// first.
eng::Vec3 AISight::playerCenter() const {
  eng::Collider* heroCollider = playerCollider.get();
  if (heroCollider) return heroCollider->bounds().center;
  eng::Transform* hero = player();
  return hero ? hero->position() : eng::Vec3(0.0f);
}

eng::Vec3 AISight::playerDirection() const {
  return playerCenter() - (sight ? sight->position() : transform().position());
}

eng::Vec3 AISight::playerDirectionHorizontal() const {
  eng::Vec3 d = playerDirection();
  d.y = 0;
  return d;
}

eng::Vec3 AISight::playerVelocity() const {
  eng::Rigidbody* body = playerRigidbody.get();
  return body ? body->velocity() : eng::Vec3(0.0f);
}

// Only the horizontal part is shortened. For d = (3, 1, 4) and an offset of 2, h is (0.6, 0, 0.8)
// and the result (1.8, 1, 2.4): 3 units away instead of 5, at the same height. An offset beyond
// the horizontal distance turns the result away from the hero.
eng::Vec3 AISight::GetPlayerNearestDirection(float offsetFromTarget) const {
  const eng::Vec3 d = playerDirection();
  const eng::Vec3 h = eng::math::Normalized(eng::Vec3(d.x, 0, d.z));
  return d - h * offsetFromTarget;
}

}  // namespace game
