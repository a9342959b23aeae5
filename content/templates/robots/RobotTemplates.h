#pragma once
// The robot levels' templates: the robot hero ("Robot"), the mech it climbs into ("Mech") with
// its shell ("MechShell"), and the tank ("Tank"), from low-poly parts.

namespace eng {
class World;
}

namespace content::templates {

void RegisterRobotTemplates(eng::World& world);

}  // namespace content::templates
