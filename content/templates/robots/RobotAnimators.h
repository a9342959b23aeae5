#pragma once
// The animator controllers of the robot levels, as content: the robot's locomotion and climbing
// states with their root motion, the mech's power, walk and gun states, the tank's driving,
// track and death states.

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace content::templates {

std::shared_ptr<const eng::AnimatorController> RobotController();
std::shared_ptr<const eng::AnimatorController> MechController();
std::shared_ptr<const eng::AnimatorController> TankController();

}  // namespace content::templates
