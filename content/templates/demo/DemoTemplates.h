#pragma once
// The demonstration's actors: the dinosaur ("Tyrannosaurus", with its walk and bite clips) and the
// dummy figure ("Dummy", idle, walk and run by its "Forward" float).

namespace eng {
class World;
}

namespace content::templates {

inline constexpr const char* kDinosaurTemplate = "Tyrannosaurus";
inline constexpr const char* kDummyTemplate = "Dummy";

void RegisterDemoTemplates(eng::World& world);

}  // namespace content::templates
