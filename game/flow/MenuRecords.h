#pragma once
// Small records of the menu scenes: the selectable heroes and the controls of the player-selection
// screen, the cross-promotion entries, and one record nothing uses.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// One selectable hero on the player-selection screen.
struct PlayerAttributes {
  std::string Name;
  std::string Info;
  eng::Ref<eng::GameObject> PlayerObject;  // shown while the entry is selected
  int Speed = 0;                           // 0..100, shown as a bar filled to value / 100
  int Handling = 0;
  int Acceleration = 0;
  bool Locked = false;
  int LevelRequired = 0;                   // compared with SaveData.Level
  // A hero of its own kind of level (the robot): its play button starts this level at once
  // instead of opening the next scene. 0: the next scene (the level selection).
  int StartLevel = 0;
};

// The player-selection screen's controls.
struct Selection_Elements {
  eng::Ref<eng::GameObject> LoadingScreen;
  eng::Ref<eng::Slider> FillBar;
  eng::Ref<eng::Image> Speed_Bar;
  eng::Ref<eng::Image> Handling_Bar;
  eng::Ref<eng::Image> Acceleration_Bar;
  eng::Ref<eng::Text> InfoText;
  eng::Ref<eng::Button> PlayBtn;
  eng::Ref<eng::GameObject> NextBtn;
  eng::Ref<eng::GameObject> PrevBtn;
};

// One entry of the cross-promotion list.
struct Games {
  std::string Name;
  eng::Sprite Icon;
  std::string BundleID;
  std::string AppID;

  Games() = default;
  Games(std::string name, eng::Sprite icon, std::string bundleId, std::string appId)
      : Name(std::move(name)), Icon(std::move(icon)), BundleID(std::move(bundleId)), AppID(std::move(appId)) {}
};

// Declared by the game and used nowhere.
struct Player_Attributes {
  eng::Ref<eng::GameObject> PlayerObject;
  eng::Ref<eng::CanvasGroup> PlayerControls;
};

}  // namespace game
