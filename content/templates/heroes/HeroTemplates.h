#pragma once
// The heroes' templates, built from their catalogue rows.

namespace eng {
class World;
}

namespace content::templates {

// Registers the stand-in hero body (catalog::StandInHero) with `world`, with materials of its own.
void RegisterHeroTemplates(eng::World& world);

}  // namespace content::templates
