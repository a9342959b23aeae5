#pragma once
// Every template family and asset the scenes name, registered with a world from the catalogue.

namespace eng {
class World;
}

namespace content::templates {

void RegisterTemplates(eng::World& world);

}  // namespace content::templates
