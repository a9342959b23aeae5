#include "game/enemies/AI.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "game/enemies/AIActivator.h"
#include "game/enemies/AIBehaviour.h"
#include "game/enemies/AISight.h"
#include "game/enemies/DroidReport.h"
#include "game/enemies/IMovementMotor.h"
#include "game/shared/IWeapon.h"

namespace game {
namespace {

// The state hashes include the layer name because they are compared with fullPathHash; the
// parameter hash is of the bare name.
const int kActive = eng::Animator::StringToHash("active");
const int kActiveState = eng::Animator::StringToHash("Base Layer.Active");
const int kInactiveState = eng::Animator::StringToHash("Base Layer.Inactive");

}  // namespace

void AI::Awake() {
  ReportDroids();
  FindReferences();
}

void AI::FindReferences() {
  // AIBehaviour::ai() may call this before Awake does. The later call must then do nothing, or it
  // would overwrite a spawn position, motor or weapon set in between.
  if (referencesFound_ || _character) return;
  referencesFound_ = true;
  eng::Transform* parent = transform().parent();
  // A brain without a parent acts as its own root. Motor, weapon and agent are looked up on the
  // root itself, the animator and the sight from the brain downwards.
  eng::GameObject& root = parent ? parent->gameObject() : gameObject();
  _character = root;
  _spawnPos = transform().position();
  _animator = gameObject().GetComponentInChildren<eng::Animator>(true);
  _sight = gameObject().GetComponentInChildren<AISight>(true);
  _motor = root.GetComponent<IMovementMotor>();
  _weapon = root.GetComponent<IWeapon>();
  _agent = root.GetComponent<eng::NavMeshAgent>();
}

void AI::Start() {
  WarnAboutMissingParts();
  if (AIBehaviour* back = behaviourOnLostTrack.get()) back->SetEnabled(true);
  if (AIBehaviour* attack = behaviourOnSpotted.get()) attack->SetEnabled(false);
  // Enabling the activator can put the droid to sleep and deactivate its root, so the behaviour
  // flags are set before it.
  if (AIActivator* sleeper = activator.get()) sleeper->gameObject().SetActive(true);
}

// Bad droid content idles instead of failing: the behaviours skip what is missing.
void AI::WarnAboutMissingParts() {
  const std::string& droid = _character ? _character->name : gameObject().name;
  eng::Animator* brainAnimator = _animator.get();
  if (!brainAnimator) {
    eng::Log::Warning("Droid " + droid + " has no brain animator; it stays inactive");
  } else if (!brainAnimator->HasParameter(kActive)) {
    eng::Log::Warning("Droid " + droid + ": its brain animator has no bool \"active\"; it stays inactive");
  }
  if (!_sight) eng::Log::Warning("Droid " + droid + " has no AISight; it idles");
  if (!_motor) eng::Log::Warning("Droid " + droid + " has no movement motor; it does not move");
  if (!_weapon) eng::Log::Warning("Droid " + droid + " has no weapon; it does not fire");
}

// Leaves both modes off, so IsAttacking and IsReturning are both false until OnSpotted or
// OnLostTrack enables one again.
void AI::OnDisable() {
  if (AIBehaviour* attack = behaviourOnSpotted.get()) attack->SetEnabled(false);
  if (AIBehaviour* back = behaviourOnLostTrack.get()) back->SetEnabled(false);
}

void AI::OnTriggerEnter(eng::Collider& other) {
  AISight* eye = _sight.get();
  if (eye && eye->player() && &other.transform() == eye->player()) OnSpotted();
}

void AI::Activate(bool active) {
  if (eng::Animator* brainAnimator = _animator.get()) brainAnimator->SetBool(kActive, active);
}

bool AI::IsActive() const {
  eng::Animator* brainAnimator = _animator.get();
  return brainAnimator && brainAnimator->HasParameter(kActive) && brainAnimator->GetBool(kActive);
}

// IsActive tells what was asked for, this what has been reached: during power-up IsActive is true
// while IsReady and IsOffline are both false.
bool AI::IsReady() const {
  eng::Animator* brainAnimator = _animator.get();
  return brainAnimator && brainAnimator->GetCurrentAnimatorStateInfo(0).fullPathHash == kActiveState;
}

bool AI::IsOffline() const {
  eng::Animator* brainAnimator = _animator.get();
  return brainAnimator && brainAnimator->GetCurrentAnimatorStateInfo(0).fullPathHash == kInactiveState;
}

bool AI::IsAttacking() const {
  AIBehaviour* attack = behaviourOnSpotted.get();
  return attack && attack->enabled();
}

bool AI::IsReturning() const {
  AIBehaviour* back = behaviourOnLostTrack.get();
  return back && back->enabled();
}

bool AI::CanSeePlayer() const {
  AISight* eye = _sight.get();
  return eye && eye->playerVisible();
}

// Activation comes before the early return, so a droid that is already attacking is still powered
// up again if its flag was cleared. Without an attack behaviour the droid wakes but stays in its
// present mode.
void AI::OnSpotted() {
  if (!IsActive()) Activate(true);
  AIBehaviour* attack = behaviourOnSpotted.get();
  if (!attack || attack->enabled()) return;
  attack->SetEnabled(true);
  if (AIBehaviour* back = behaviourOnLostTrack.get()) back->SetEnabled(false);
}

// The animator's flag is left alone, so the droid stays powered while it returns. Without a return
// behaviour the attack goes on.
void AI::OnLostTrack() {
  AIBehaviour* back = behaviourOnLostTrack.get();
  if (!back || back->enabled()) return;
  back->SetEnabled(true);
  if (AIBehaviour* attack = behaviourOnSpotted.get()) attack->SetEnabled(false);
}

}  // namespace game
