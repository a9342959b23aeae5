/*
 * Brings a droid back to its spawn point or along a patrol. Enabling picks one of three ways, and
 * each update runs that step once the brain is ready. The two homeward steps finish by
 * deactivating the brain and disabling this behaviour; a patrol has no end.
 */
#include "game/enemies/ReturnMoveController.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/services/Log.h"
#include "game/enemies/AI.h"
#include "game/enemies/IMovementMotor.h"
#include "game/enemies/PatrolRoute.h"

namespace game {

void ReturnMoveController::OnEnable() {
  AI* brain = ai();
  // Navigation wins over a patrol route when both are available.
  if (brain && brain->SupportsNavMesh()) {
    brain->agent()->SetDestination(brain->spawnPos());
    onUpdate = Step::NavMesh;
  } else if (patrolRoute) {
    onUpdate = Step::Patrol;
    if (patrolRoute->points.empty() && !warnedEmptyRoute_) {
      warnedEmptyRoute_ = true;
      eng::Log::Warning("PatrolRoute " + patrolRoute->gameObject().name + " has no points; the droid idles");
    }
  } else {
    onUpdate = Step::Simple;
  }
}

void ReturnMoveController::Update() {
  AI* brain = ai();
  if (!brain) return;
  if (!brain->IsActive()) brain->Activate(true);
  if (!brain->IsReady()) return;
  switch (onUpdate) {
    case Step::NavMesh: NavMeshStep(*brain); break;
    case Step::Patrol: PatrolStep(*brain); break;
    case Step::Simple: SimpleStep(*brain); break;
    case Step::None: break;
  }
}

void ReturnMoveController::NavMeshStep(AI& brain) {
  eng::NavMeshAgent* agent = brain.agent();
  if (!agent || agent->remainingDistance() >= agent->stoppingDistance) return;
  brain.Activate(false);
  // Needed after the deactivation: another Update would wake the brain again.
  SetEnabled(false);
}

void ReturnMoveController::SimpleStep(AI& brain) {
  IMovementMotor* body = brain.motor();
  eng::Transform* root = brain.character();
  if (!body || !root) return;
  eng::Vec3 home = brain.spawnPos() - root->position();
  // Height is ignored, so a droid hovering above its home still arrives.
  home.y = 0;
  // Full speed beyond one unit; nearer, the length is the distance left, so 0.5 units away asks
  // for half speed.
  if (eng::math::SqrMagnitude(home) > 1) home = eng::math::Normalized(home);
  body->SetMovementDirection(home);
  // The length is squared: 0.01 means within 0.1 units of home.
  if (eng::math::SqrMagnitude(home) < 0.01f) {
    body->SetMovementTarget(eng::Vec3(0.0f));
    body->SetMovementDirection(eng::Vec3(0.0f));
    brain.Activate(false);
    SetEnabled(false);
  }
}

void ReturnMoveController::PatrolStep(AI& brain) {
  const PatrolRoute* route = patrolRoute.get();
  IMovementMotor* body = brain.motor();
  eng::Transform* root = brain.character();
  if (!route || route->points.empty() || !body || !root) return;
  const int count = static_cast<int>(route->points.size());
  if (nextPatrolPoint_ < 0 || nextPatrolPoint_ >= count) nextPatrolPoint_ = 0;  // the route was edited
  eng::Vec3 d = route->GetPoint(nextPatrolPoint_) - root->position();
  d.y = 0;
  if (eng::math::SqrMagnitude(d) < patrolPointRadius * patrolPointRadius) {
    nextPatrolPoint_ += patrolDirection_;
    // Walking back past the start turns forward again at point 1, as point 0 was just visited.
    if (nextPatrolPoint_ < 0) {
      nextPatrolPoint_ = 1;
      patrolDirection_ = 1;
    }
    if (nextPatrolPoint_ >= count) {
      if (route->pingPong) {
        patrolDirection_ = -1;
        // With three points the order is 0, 1, 2, 1, 0, 1: index 3 is past the end and becomes 1.
        nextPatrolPoint_ = count - 2;
      } else {
        nextPatrolPoint_ = 0;
      }
    }
    // A one-point ping-pong route would point before its start: it parks on its point.
    if (nextPatrolPoint_ < 0 || nextPatrolPoint_ >= count) nextPatrolPoint_ = 0;
  }
  // On the frame of arrival d still leads to the point just reached; the next one is steered for
  // from the following update.
  if (eng::math::SqrMagnitude(d) > 1) d = eng::math::Normalized(d);
  body->SetMovementDirection(d);
  body->SetFacingDirection(d);
}

}  // namespace game
