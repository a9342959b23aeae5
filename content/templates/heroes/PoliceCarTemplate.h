#pragma once
// The police car the eagle turns into.

namespace eng {
class World;
}

namespace content::templates {

void RegisterPoliceCarTemplate(eng::World& world);

}  // namespace content::templates
