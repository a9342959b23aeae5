#pragma once
// The eagle: the flying hero of the hero-switch levels, and the flight model it copies.

namespace eng {
class World;
}

namespace content::templates {

void RegisterEagleTemplates(eng::World& world);

}  // namespace content::templates
