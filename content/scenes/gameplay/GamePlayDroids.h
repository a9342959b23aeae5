#pragma once
// The droids, turrets and grounded shooters of a level (catalog/Droids.h), placed under the
// level's object so that they come and go with it.

#include "content/builder/ObjectBuilder.h"

namespace content::scenes {

void PlaceDroids(ObjectBuilder& level, const char* levelName);

}  // namespace content::scenes
