#pragma once
// What a robot level adds to its level object: the mechs to climb into, the tanks on their
// routes, and the follow camera that frames the robot or the mech it drives.

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Levels.h"

namespace content::scenes {

void BuildRobotLevelContent(ObjectBuilder& level, const catalog::LevelRow& row);
// The robot's on-screen controls ("Canvas/RobotControls"), hidden until a robot level's camera
// shows them: the movement stick and the climb-in, climb-out and gun buttons.
void BuildRobotControls(eng::GameObject& canvas);

}  // namespace content::scenes
