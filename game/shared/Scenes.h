#pragma once
// The scenes of the build by name. Scene controllers hold fields of this type and load the scene
// whose name is the value's name, never by the number (the build order may change).

#include <string_view>

namespace game {

enum class Scenes { SplashScreen = 0, MainMenu = 1, LevelSelection = 2, PlayerSelection = 3, GamePlay = 4 };

// The value's name, which is also the name of its scene in the build ("GamePlay").
std::string_view SceneName(Scenes scene);

}  // namespace game
