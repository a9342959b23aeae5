#pragma once
// The radar's icons: the blip of a target within range and the arrow towards one outside.

namespace eng {
class World;
}

namespace content::templates {

void RegisterRadarTemplates(eng::World& world);

}  // namespace content::templates
