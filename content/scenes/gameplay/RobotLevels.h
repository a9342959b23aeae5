#pragma once
// What a robot level adds to its level object: the mechs to climb into, the tanks on their
// routes, and the follow camera that frames the robot or the mech it drives.

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Levels.h"

namespace content::scenes {

void BuildRobotLevelContent(ObjectBuilder& level, const catalog::LevelRow& row);

}  // namespace content::scenes
