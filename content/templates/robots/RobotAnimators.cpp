/*
 * Builds the state machines that turn game values into animation for the robot hero, the mech and
 * the tank. Each function makes a fresh controller, declares its parameters, adds states and links
 * them by transitions that name their target, then returns it as read-only. The robot's states can
 * also carry root motion, so its machine moves the body as well as posing it; the mech's and
 * tank's are given none. Parameters and states are found by their text, so a renamed one must
 * change wherever it is used.
 */
#include "content/templates/robots/RobotAnimators.h"

#include "content/catalog/Robots.h"
#include "game/hero/LocomotionPlayer.h"

namespace content::templates {

using eng::AnimatorConditionMode;
using eng::AnimatorParameterType;

std::shared_ptr<const eng::AnimatorController> RobotController() {
  const catalog::RobotHeroRow& row = catalog::RobotHero();
  const catalog::MechRow& mech = catalog::Mech();
  auto c = std::make_shared<eng::AnimatorController>("Robot");
  for (const char* f : {"Speed", "AngularSpeed", "Direction"}) c->AddParameter(f, AnimatorParameterType::Float);
  c->AddParameter("MountMech", AnimatorParameterType::Bool);
  eng::AnimatorLayer& layer = c->AddLayer("Locomotion");
  const eng::Vec3 turn(0, row.turnPerAngularUnit, 0);

  // The references to states are used again after more states have been added, so the layer must
  // keep them at fixed addresses.
  eng::AnimatorState& idle = layer.AddState("Idle", 2);
  eng::AnimatorState& walk = layer.AddState("WalkRun", 1).RootMotion({0, 0, row.walkSpeedPerUnit}, turn);
  // The parameters scale the root motion: at a walkSpeedPerUnit of 4, a Speed of 0.5 moves the
  // robot forward at 2 units a second. AngularSpeed scales the turn likewise.
  walk.rootVelocityParameter = "Speed";
  walk.rootAngularParameter = "AngularSpeed";
  eng::AnimatorState& onSpot = layer.AddState("TurnOnSpot", 1).RootMotion({0, 0, 0}, turn);
  onSpot.rootAngularParameter = "AngularSpeed";
  // A stick pulled far behind the facing plants a foot and swings the robot round before it walks.
  const float plantTurn = row.plantTurnBeyond;
  // Root motion is a rate per second, so dividing by the state's length makes one full play add up
  // to plantTurn: 120 degrees over 0.6 s is 200 a second. Changing the length means changing the
  // divisor too.
  eng::AnimatorState& plantLeft = layer.AddState("PlantNTurnLeft", 0.6f).Loop(false).RootMotion({0, 0, 0}, {0, -plantTurn / 0.6f, 0});
  eng::AnimatorState& plantRight = layer.AddState("PlantNTurnRight", 0.6f).Loop(false).RootMotion({0, 0, 0}, {0, plantTurn / 0.6f, 0});

  // The climb carries the robot from the mount point to the seat while the 4.5 s run, and back
  // down in the 2 s the robot is free of the seat (LocomotionPlayer's sequences).
  const eng::Vec3 climb = mech.seat - mech.mountPoint;
  // The same rule applies to the climb: the offset divided by the duration covers the whole way
  // from mount point to seat in one play, and the negated offset brings the robot back.
  eng::AnimatorState& climbIn =
      layer.AddState("ClimbIn", game::LocomotionPlayer::kClimbInSeconds).Loop(false).RootMotion(climb / game::LocomotionPlayer::kClimbInSeconds);
  eng::AnimatorState& seated = layer.AddState("Seated", 2);
  eng::AnimatorState& climbOut = layer.AddState("ClimbOut", game::LocomotionPlayer::kClimbOutFreeSeconds)
                                     .Loop(false)
                                     .RootMotion(-climb / game::LocomotionPlayer::kClimbOutFreeSeconds);

  // The climbs are entered and left without a blend, since mixing in another state's root motion
  // would make the robot miss the seat or the mount point.
  idle.AddTransition("ClimbIn").When(AnimatorConditionMode::If, "MountMech").Duration(0);
  // Conditions chained on one transition must all hold: the stick asks for walking and points
  // further left than plantTurn.
  idle.AddTransition("PlantNTurnLeft").When(AnimatorConditionMode::Greater, "Speed", row.walkRunAbove)
      .When(AnimatorConditionMode::Less, "Direction", -plantTurn).Duration(0.1f);
  idle.AddTransition("PlantNTurnRight").When(AnimatorConditionMode::Greater, "Speed", row.walkRunAbove)
      .When(AnimatorConditionMode::Greater, "Direction", plantTurn).Duration(0.1f);
  // This condition is also true whenever a plant's is, so it is listed after them; tested first,
  // it would take every start.
  idle.AddTransition("WalkRun").When(AnimatorConditionMode::Greater, "Speed", row.walkRunAbove).Duration(0.2f);
  walk.AddTransition("ClimbIn").When(AnimatorConditionMode::If, "MountMech").Duration(0);
  // Uses the same threshold as the start of the walk. Both comparisons are strict, so a Speed
  // exactly on it changes nothing.
  walk.AddTransition("Idle").When(AnimatorConditionMode::Less, "Speed", row.walkRunAbove).Duration(0.2f);
  onSpot.AddTransition("Idle").ExitTime(1).Duration(0.1f);
  plantLeft.AddTransition("WalkRun").ExitTime(1).Duration(0.1f);
  plantRight.AddTransition("WalkRun").ExitTime(1).Duration(0.1f);
  climbIn.AddTransition("Seated").ExitTime(1).Duration(0);
  seated.AddTransition("ClimbOut").When(AnimatorConditionMode::IfNot, "MountMech").Duration(0);
  climbOut.AddTransition("Idle").ExitTime(1).Duration(0);
  climbOut.AddTransition("ClimbIn").When(AnimatorConditionMode::If, "MountMech").Duration(0);
  return c;
}

// Movement and gun are separate layers, so the mech can shoot in any movement state.
std::shared_ptr<const eng::AnimatorController> MechController() {
  auto c = std::make_shared<eng::AnimatorController>("Mech");
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("Strafe", AnimatorParameterType::Float);
  c->AddParameter("controll", AnimatorParameterType::Bool);
  c->AddParameter("Shoot", AnimatorParameterType::Bool);
  eng::AnimatorLayer& body = c->AddLayer("Base Layer");
  eng::AnimatorState& off = body.AddState("PoweredDown", 2);
  eng::AnimatorState& idle = body.AddState("Idle", 2);
  eng::AnimatorState& walk = body.AddState("Walk", 1.2f);
  eng::AnimatorState& turn = body.AddState("Turn", 1.2f);
  off.AddTransition("Idle").When(AnimatorConditionMode::If, "controll").Duration(0.5f);
  for (eng::AnimatorState* s : {&idle, &walk, &turn}) s->AddTransition("PoweredDown").When(AnimatorConditionMode::IfNot, "controll").Duration(0.5f);
  // Conditions on one transition are joined by "and", so walking forwards or backwards needs two
  // transitions. The way back at the end of the walk needs both limits at once: 0.03 returns to
  // Idle, -0.2 keeps walking.
  idle.AddTransition("Walk").When(AnimatorConditionMode::Greater, "Speed", 0.05f).Duration(0.2f);
  idle.AddTransition("Walk").When(AnimatorConditionMode::Less, "Speed", -0.05f).Duration(0.2f);
  // Walk and Turn have no direct link; going from one to the other passes through Idle.
  idle.AddTransition("Turn").When(AnimatorConditionMode::Greater, "Strafe", 0.05f).Duration(0.2f);
  idle.AddTransition("Turn").When(AnimatorConditionMode::Less, "Strafe", -0.05f).Duration(0.2f);
  walk.AddTransition("Idle").When(AnimatorConditionMode::Less, "Speed", 0.05f).When(AnimatorConditionMode::Greater, "Speed", -0.05f).Duration(0.2f);
  turn.AddTransition("Idle").When(AnimatorConditionMode::Less, "Strafe", 0.05f).When(AnimatorConditionMode::Greater, "Strafe", -0.05f).Duration(0.2f);
  eng::AnimatorLayer& gun = c->AddLayer("Gun");
  // The target is named before the state is added on the next line, so names can't be resolved at
  // this call.
  gun.AddState("Hold").AddTransition("Shoot").When(AnimatorConditionMode::If, "Shoot").Duration(0.05f);
  gun.AddState("Shoot", 0.5f).AddTransition("Hold").When(AnimatorConditionMode::IfNot, "Shoot").Duration(0.1f);
  return c;
}

std::shared_ptr<const eng::AnimatorController> TankController() {
  auto c = std::make_shared<eng::AnimatorController>("Tank");
  for (const char* b : {"Idle", "MoveForward", "MoveBack", "MoveLeft", "MoveRight", "Dead1", "Dead2", "Dead3"}) {
    c->AddParameter(b, AnimatorParameterType::Bool);
  }
  eng::AnimatorLayer& layer = c->AddLayer("Base Layer");
  // The tank sets a state's bool and never clears the last one: the first bool set wins over
  // the ones set before it, so a tank that has driven shows its tracks running from then on.
  eng::AnimatorState& idle = layer.AddState("Idle", 2);
  // One string serves as both the state's name and its bool. A drive state has no transition of
  // its own, so once entered it is left through a death.
  for (const char* drive : {"MoveForward", "MoveBack", "MoveLeft", "MoveRight"}) {
    layer.AddState(drive, 1);
    idle.AddTransition(drive).When(AnimatorConditionMode::If, drive).Duration(0.2f);
  }
  for (const char* death : {"Dead1", "Dead2", "Dead3"}) {
    layer.AddState(death, 2).Loop(false);
    // Linked from any state, so a death interrupts idling and driving alike. It plays once without
    // looping, and nothing leads back to Idle.
    layer.AddAnyStateTransition(death).When(AnimatorConditionMode::If, death).Duration(0.1f);
  }
  return c;
}

}  // namespace content::templates
