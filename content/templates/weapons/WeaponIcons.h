#pragma once
// The weapons HUD's icons, painted in code: a tinted rounded tile with a white silhouette of the
// weapon. Sprites are named "icon_<weapon>".

#include "content/catalog/Weapons.h"
#include "engine/ui/Sprite.h"

namespace content::templates {

eng::Sprite WeaponIcon(const catalog::WeaponRow& row);

}  // namespace content::templates
