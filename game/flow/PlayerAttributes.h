#pragma once
// One selectable hero of the player-selection screen, as the scene describes it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

struct PlayerAttributes {
  std::string Name;
  std::string Info;                        // shown while the hero is locked
  eng::Ref<eng::GameObject> PlayerObject;  // shown while the hero is selected
  int Speed = 0;                           // 0..100, shown as a bar filled to value / 100
  int Handling = 0;                        // 0..100
  int Acceleration = 0;                    // 0..100
  bool Locked = false;                     // written by the screen from LevelRequired
  int LevelRequired = 1;                   // playable once SaveData.Level reaches it
};

}  // namespace game
