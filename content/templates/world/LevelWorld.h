#pragma once
// Builds a level's world under its object from the level's catalogue row: the terrain with its
// ground collider, the river's water, and the city the plan lays out, every solid part with a
// collider.

#include <span>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Worlds.h"
#include "content/templates/world/CityPlan.h"

namespace content::templates {

// `open`: what the city keeps clear (see PlanCity).
void BuildLevelWorld(ObjectBuilder& level, const catalog::WorldRow& row, const OpenPlaces& open);

}  // namespace content::templates
