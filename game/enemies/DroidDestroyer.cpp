/*
 * Swaps a droid for its debris and runs the debris through a timed end. SetTarget poses the
 * switched-off debris on the droid, hands over its motion, then switches the droid off and the
 * debris on, which lets OnEnable start Destruction. That coroutine burns the material, changes the
 * look, strips the physics, fades and finally destroys or deactivates the object, unless
 * OnTriggerExit cuts it short.
 */
#include "game/enemies/DroidDestroyer.h"

#include <functional>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Random.h"
#include "game/enemies/DamageFlash.h"
#include "game/shared/Tags.h"

namespace game {
namespace {

// The first transform of `root`'s hierarchy (itself included, inactive ones too) named `name`.
eng::Transform* FindNamesake(eng::Transform& root, const std::string& name) {
  // Depth first: when names repeat, the match met first wins, so same-named debris parts all take
  // one pose.
  if (root.gameObject().name == name) return &root;
  for (eng::Transform* child : root.children()) {
    if (eng::Transform* found = FindNamesake(*child, name)) return found;
  }
  return nullptr;
}

void ForEachTransform(eng::Transform& root, const std::function<void(eng::Transform&)>& visit) {
  // Parents come before children. AlignToTransform sets world poses, and moving a parent
  // afterwards would carry already placed children away.
  visit(root);
  for (eng::Transform* child : root.children()) ForEachTransform(*child, visit);
}

}  // namespace

void DroidDestroyer::AlignToTransform(eng::Transform& target, eng::Transform& ragdoll) {
  ForEachTransform(ragdoll, [&](eng::Transform& part) {
    if (eng::Transform* namesake = FindNamesake(target, part.gameObject().name)) {
      part.SetPositionAndRotation(namesake->position(), namesake->rotation());
    }
  });
}

void DroidDestroyer::SetTarget(eng::Transform& target) {
  gameObject().SetActive(false);
  AlignToTransform(target, transform());
  if (!_rigidbody) _rigidbody = gameObject().GetComponent<eng::Rigidbody>();
  eng::Rigidbody* own = _rigidbody.get();
  eng::Rigidbody* droidBody = target.gameObject().GetComponent<eng::Rigidbody>();
  if (own && droidBody) {
    // Read while the droid is still active: FreeMovementMotor::OnDisable zeroes its body's
    // velocities, so switching the droid off first would lose them.
    own->SetVelocity(droidBody->velocity());
    if (addTorque) {
      own->AddRelativeTorque(eng::Random::Game().OnUnitSphere() * torqueScale, mode);
    } else {
      own->SetAngularVelocity(droidBody->angularVelocity());
    }
  }
  target.gameObject().SetActive(false);
  gameObject().SetActive(true);
}

// The sequence starts when the debris first becomes active in the droid's place; deactivating it
// on the way (SetTarget does, right after it is built) stops it, so it starts again then.
void DroidDestroyer::OnEnable() {
  // finished_ keeps debris that was only deactivated from burning again when it is switched back
  // on.
  if (finished_ || IsRunning(destruction_)) return;
  destruction_ = StartCoroutine(Destruction());
}

void DroidDestroyer::OnTriggerExit(eng::Collider& other) {
  if (other.CompareTag(tags::Player)) world().Destroy(gameObject());
}

eng::Routine DroidDestroyer::Destruction() {
  co_await eng::WaitForSeconds(1.0f);
  if (!_rigidbody) _rigidbody = gameObject().GetComponent<eng::Rigidbody>();
  // A body that starts out kinematic is released to physics here, a second in.
  if (eng::Rigidbody* own = _rigidbody.get()) own->isKinematic = false;
  material_ = ShareOneMaterial(gameObject());
  if (eng::GameObject* fire = effect.get()) fire->SetActive(true);
  // Without a material the level starts at 1, which skips the loop and its use of material_.
  float burn = material_ ? material_->GetFloat("_BurnLevel") : 1.0f;
  while (burn < 1) {
    burn += time().deltaTime * destructionSpeed;
    material_->SetFloat("_BurnLevel", burn);
    co_await eng::NextFrame{};
  }
  for (const auto& part : partsToDestroy) {
    if (eng::GameObject* p = part.get()) p->SetActive(false);
  }
  for (const auto& flames : burnEffects) {
    if (eng::GameObject* f = flames.get()) f->SetActive(true);
  }
  // Cloned so that the fade changes this debris alone and not others using burnMaterial.
  std::shared_ptr<eng::Material> fading = burnMaterial ? burnMaterial->Clone() : material_;
  for (eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true)) r->SetSharedMaterial(fading);
  // Bodies and colliders go before the fade, so the fading pieces neither fall nor block anything.
  for (eng::Rigidbody* body : gameObject().GetComponentsInChildren<eng::Rigidbody>(true)) world().Destroy(*body);
  for (eng::Collider* c : gameObject().GetComponentsInChildren<eng::Collider>(true)) world().Destroy(*c);
  float visibility = fading ? fading->GetFloat("_Visibility") : 0.0f;
  while (visibility > 0) {
    // A visibility of 1 takes 4 seconds to fade at 0.25 per second.
    visibility -= time().deltaTime * 0.25f;
    fading->SetFloat("_Visibility", visibility);
    co_await eng::NextFrame{};
  }
  co_await eng::WaitForSeconds(1.0f);
  // Set before the switch-off below, since OnEnable relies on it afterwards.
  finished_ = true;
  if (deactivateOnly) {
    gameObject().SetActive(false);
  } else {
    world().Destroy(gameObject());
  }
}

}  // namespace game
