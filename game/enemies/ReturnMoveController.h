#pragma once
// Return of a moving droid: back home to where its brain was created, then offline; or, with a
// patrol route, along the route for good. A droid with a navigation-mesh agent lets the agent
// find the way home.

#include "engine/core/Ref.h"
#include "game/enemies/AIBehaviour.h"

namespace game {

class PatrolRoute;

class ReturnMoveController : public AIBehaviour {
 public:
  enum class Step { None, NavMesh, Patrol, Simple };
  static constexpr float patrolPointRadius = 0.5f;

  eng::Ref<PatrolRoute> patrolRoute;  // optional
  Step onUpdate = Step::None;         // the navigation step chosen when enabled

  void OnEnable() override;
  void Update() override;

  int nextPatrolPoint() const { return nextPatrolPoint_; }
  int patrolDirection() const { return patrolDirection_; }

 private:
  void NavMeshStep(AI& brain);
  void SimpleStep(AI& brain);
  void PatrolStep(AI& brain);

  int nextPatrolPoint_ = 0;
  int patrolDirection_ = 1;
  bool warnedEmptyRoute_ = false;
};

}  // namespace game
