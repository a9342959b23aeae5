#pragma once
// The first real scene: makes sure progress is loaded, waits a moment, then opens the next screen.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shared/Scenes.h"

namespace game {

class Nimbo_SplashScreen : public eng::Component {
 public:
  Scenes NextScene = Scenes::MainMenu;
  float WaitTime = 3;  // seconds of game time before NextScene opens

  void Start() override;

 private:
  eng::Routine WaitThenLoad();
};

}  // namespace game
