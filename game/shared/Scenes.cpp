#include "game/shared/Scenes.h"

namespace game {

std::string_view SceneName(Scenes scene) {
  switch (scene) {
    case Scenes::SplashScreen: return "SplashScreen";
    case Scenes::MainMenu: return "MainMenu";
    case Scenes::LevelSelection: return "LevelSelection";
    case Scenes::PlayerSelection: return "PlayerSelection";
    case Scenes::GamePlay: return "GamePlay";
  }
  return "";  // a value outside the enumeration names no scene; loading it fails with a log line
}

}  // namespace game
