/*
 * Does all its work in Start: one random sound, then a loop that spawns each piece, books its
 * removal, sizes it and pushes it. Without a Prefab only the sound remains.
 */
#include "game/weapons/ExplosionObject.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Random.h"
#include "game/weapons/Spawning.h"

namespace game::weapons {

void ExplosionObject::Start() {
  eng::Random& random = eng::Random::Game();
  const eng::Vec3 centre = transform().position();
  if (!Sounds.empty()) {
    eng::Audio::Of(world()).PlayClipAtPoint(Sounds[static_cast<size_t>(random.Range(0, static_cast<int>(Sounds.size())))], centre);
  }
  if (!Prefab) return;
  for (int i = 0; i < Num; ++i) {
    // Whole numbers with the upper end left out: after the division by 10, x and z lie in -1.0 to
    // 0.9 and y in -1.0 to 1.9.
    const eng::Vec3 offset(random.Range(-10, 10), random.Range(-10, 20), random.Range(-10, 10));
    eng::GameObject* piece = Spawn(Prefab, centre + offset / 10.0f, random.Rotation());
    // One failed spawn ends the whole burst; the pieces already thrown stay.
    if (!piece) return;
    Despawn(*piece, LifeTimeObject);
    const int size = RandomScale ? random.Range(1, Scale) : Scale;
    // A size below 1 leaves the piece at the scale it spawned with.
    if (size >= 1) piece->transform().SetLocalScale(eng::Vec3(static_cast<float>(size)));
    if (eng::Rigidbody* body = piece->GetComponent<eng::Rigidbody>()) {
      body->AddForce({random.Range(-Force.x, Force.x), random.Range(-Force.y, Force.y), random.Range(-Force.z, Force.z)});
    }
  }
}

}  // namespace game::weapons
