#pragma once
// What the radar knows of its targets: their kinds, the icons of each kind, and the pair of
// icons it keeps for each registered target.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace game::radar {

enum class RadarTargetType { Simple = 0, Building = 1, Turrel = 2, RocketTurrel = 3 };

struct RadarTypeInfo {
  RadarTargetType Type = RadarTargetType::Simple;
  eng::Sprite Icon;       // the blip
  eng::Sprite ArrowIcon;  // the arrow
};

struct EnemyMap {
  eng::Ref<eng::GameObject> EnemyPoint;  // the blip
  eng::Ref<eng::GameObject> EnemyArrow;  // the arrow
};

}  // namespace game::radar
