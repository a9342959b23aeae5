#pragma once
// The droids, turrets and grounded shooters of a level (its row's `droids`, their kinds in
// catalog/Droids.h), placed under the level's object so that they come and go with it.

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Levels.h"

namespace content::scenes {

void PlaceDroids(ObjectBuilder& level, const catalog::LevelRow& row);

}  // namespace content::scenes
